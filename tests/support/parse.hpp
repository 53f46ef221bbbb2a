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
#include "gamedata/core/table_file.hpp"
#include "scanner.hpp"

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

// Parses `text`. Well-formed rows are read where they stand, but for the
// last lines of a file, which are read from a copy with room after it, and
// lines that are not plainly well-formed go to the checked reader; a small
// fixture would only ever meet the copy. So a fixture that ends with a line
// feed is parsed twice more: with a comment after its rows long enough to
// put them where they stand, and by the checked reader alone. Every parse
// must give the same diagnostics and cells.
template <class Row>
Parsed<Row> parse_table(std::string_view text) {
    Parsed<Row> out = parse_table_as_is<Row>(text);
    if (!text.ends_with('\n')) return out;
    std::vector<std::string> shown;
    for (const auto& d : out.diagnostics) shown.push_back(to_string(d));
    const auto expect_alike = [&](const Parsed<Row>& other, const char* how) {
        std::vector<std::string> shown_other;
        for (const auto& d : other.diagnostics) shown_other.push_back(to_string(d));
        EXPECT_EQ(shown_other, shown) << how;
        EXPECT_EQ(other.table == nullptr, out.table == nullptr) << how;
        if (out.table == nullptr || other.table == nullptr) return;
        EXPECT_EQ(other.table->size(), out.table->size()) << how;
        const std::size_t rows = std::min(out.table->size(), other.table->size());
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < out.table->head().size(); ++c) {
                const CellValue a = out.table->cell(r, c);
                const CellValue b = other.table->cell(r, c);
                EXPECT_TRUE(a.kind == b.kind && a.whole == b.whole && a.real == b.real && a.text == b.text)
                    << how << ": row " << r << ", column " << out.table->head()[c];
            }
        }
    };
    const std::size_t comment = detail::TableFileReader::kPaddedRows + 1024;
    expect_alike(parse_table_as_is<Row>(std::string(text) + "-- " + std::string(comment, '-') + "\n"),
                 "with the rows where they stand");
    const UseScanner checked(detail::Scanner::checked);
    expect_alike(parse_table_as_is<Row>(text), "by the checked reader alone");
    return out;
}

}  // namespace gamedata::testing
