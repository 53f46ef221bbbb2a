#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gamedata/core/cells.hpp"
#include "gamedata/core/diagnostic.hpp"

namespace gamedata::detail {

// Reads the lines of a configuration table file in one pass:
//   -- head: a | b | c
//   cfg_x = {}
//   cfg_x[1]={a=1,_b='key',c='text',}
// Problems go to the sink with their line and column; a malformed row line
// is skipped so that the rest of the file is still checked.
class TableFileReader {
public:
    TableFileReader(std::string_view text, std::string_view table_name, DiagnosticSink& sink);

    // Lines 1 and 2. Column names come back trimmed, in declared order.
    bool read_head(std::vector<std::string_view>& columns);

    enum class Status { row, bad_row, end };
    // The next row line; `cells` is overwritten.
    Status next_row(std::uint32_t& number, std::vector<RawCell>& cells);

    [[nodiscard]] std::uint32_t line() const noexcept { return line_; }

private:
    [[nodiscard]] bool at_end() const noexcept { return pos_ >= text_.size(); }
    [[nodiscard]] std::uint32_t column() const noexcept {
        return static_cast<std::uint32_t>(pos_ - line_start_ + 1);
    }
    void error(std::string message);
    void skip_line();
    bool expect(char c, std::string_view what);
    bool read_cell(RawCell& cell);
    bool read_value(RawCell& cell);

    std::string_view text_;
    std::string_view table_name_;
    DiagnosticSink& sink_;
    std::size_t pos_ = 0;
    std::size_t line_start_ = 0;
    std::uint32_t line_ = 1;
};

// Reports the first NUL byte of `text`, if any; data files are text.
bool check_no_nul(std::string_view text, DiagnosticSink& sink);

}  // namespace gamedata::detail
