#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../../fuzz/buffer.hpp"
#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata::testing {

using gamedata::buffer_of;

template <class Row>
struct Parsed {
    std::unique_ptr<Table<Row>> table;
    std::vector<Diagnostic> diagnostics;
    [[nodiscard]] std::string first() const {
        return diagnostics.empty() ? std::string() : to_string(diagnostics.front());
    }
};

template <class Row>
Parsed<Row> parse_table_as_is(std::string_view text) {
    DiagnosticSink sink("t");
    Parsed<Row> out;
    out.table = Table<Row>::parse(buffer_of(text), sink);
    sink.flush_to(out.diagnostics);
    return out;
}

// Parses `text`. The row readers that take well-formed rows by blocks leave
// a file's last lines to the checked reader, so a small fixture would only
// ever meet that one: a fixture that ends with a line feed is parsed a
// second time with a long comment line after its rows, which puts its rows
// in reach of every reader, and both parses must give the same diagnostics
// and cells.
template <class Row>
Parsed<Row> parse_table(std::string_view text) {
    Parsed<Row> out = parse_table_as_is<Row>(text);
    if (!text.ends_with('\n')) return out;
    const Parsed<Row> padded =
        parse_table_as_is<Row>(std::string(text) + "-- " + std::string(240, '-') + "\n");
    std::vector<std::string> shown;
    std::vector<std::string> shown_padded;
    for (const auto& d : out.diagnostics) shown.push_back(to_string(d));
    for (const auto& d : padded.diagnostics) shown_padded.push_back(to_string(d));
    EXPECT_EQ(shown_padded, shown) << "with the rows in reach of every reader";
    EXPECT_EQ(padded.table == nullptr, out.table == nullptr);
    if (out.table != nullptr && padded.table != nullptr) {
        EXPECT_EQ(padded.table->size(), out.table->size());
        const std::size_t rows = std::min(out.table->size(), padded.table->size());
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < out.table->head().size(); ++c) {
                const CellValue a = out.table->cell(r, c);
                const CellValue b = padded.table->cell(r, c);
                EXPECT_TRUE(a.kind == b.kind && a.whole == b.whole && a.real == b.real && a.text == b.text)
                    << "row " << r << ", column " << out.table->head()[c];
            }
        }
    }
    return out;
}

}  // namespace gamedata::testing
