#pragma once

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
Parsed<Row> parse_table(std::string_view text) {
    DiagnosticSink sink("t");
    Parsed<Row> out;
    out.table = Table<Row>::parse(buffer_of(text), sink);
    sink.flush_to(out.diagnostics);
    return out;
}

}  // namespace gamedata::testing
