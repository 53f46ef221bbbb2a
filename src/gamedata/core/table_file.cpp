#include "gamedata/core/table_file.hpp"

#include <cstring>
#include <string>

namespace gamedata::detail {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string quoted(std::string_view s) { return "`" + std::string(s) + "`"; }

}  // namespace

bool check_no_nul(std::string_view text, DiagnosticSink& sink) {
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul == nullptr) return true;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
    std::uint32_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    sink.report(line, static_cast<std::uint32_t>(at - line_start + 1),
                "expected text, found a NUL byte");
    return false;
}

TableFileReader::TableFileReader(std::string_view text, std::string_view table_name,
                                 DiagnosticSink& sink)
    : text_(text), table_name_(table_name), sink_(sink) {}

void TableFileReader::error(std::string message) { sink_.report(line_, column(), std::move(message)); }

void TableFileReader::skip_line() {
    while (!at_end() && text_[pos_] != '\n') ++pos_;
    if (!at_end()) {
        ++pos_;
        ++line_;
        line_start_ = pos_;
    }
}

bool TableFileReader::expect(char c, std::string_view what) {
    if (!at_end() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    error(std::string("expected ") + std::string(what));
    return false;
}

bool TableFileReader::read_head(std::vector<std::string_view>& columns) {
    columns.clear();
    if (text_.empty()) {
        sink_.report(1, 1, "expected the head line `-- head: ...`, found an empty file");
        return false;
    }
    constexpr std::string_view head_prefix = "-- head: ";
    if (text_.substr(0, head_prefix.size()) != head_prefix) {
        error("expected the head line `-- head: <columns separated by ' | '>`");
        return false;
    }
    pos_ = head_prefix.size();
    const std::size_t eol = std::min(text_.find('\n', pos_), text_.size());
    std::string_view rest = text_.substr(pos_, eol - pos_);
    bool ok = true;
    while (true) {
        const std::size_t bar = rest.find(" | ");
        const std::string_view raw = rest.substr(0, bar);
        const std::string_view name = trim(raw);
        const bool valid = !name.empty() && [&] {
            for (const char c : name)
                if (!is_name_char(c)) return false;
            return true;
        }();
        if (!valid) {
            pos_ = static_cast<std::size_t>(raw.data() - text_.data());
            error("expected a column name of letters, digits and underscores, found " + quoted(raw));
            ok = false;
        } else {
            for (const auto seen : columns) {
                if (seen == name) {
                    pos_ = static_cast<std::size_t>(raw.data() - text_.data());
                    error("expected each column once in the head; " + quoted(name) + " repeats");
                    ok = false;
                }
            }
            columns.push_back(name);
        }
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 3);
    }
    pos_ = eol;
    skip_line();
    if (!ok) return false;

    // Line 2: `<table> = {}`.
    const std::size_t eol2 = std::min(text_.find('\n', pos_), text_.size());
    const std::string_view table_line = text_.substr(pos_, eol2 - pos_);
    const std::size_t eq = table_line.find('=');
    if (at_end() || eq == std::string_view::npos || trim(table_line.substr(0, eq)) != table_name_ ||
        trim(table_line.substr(eq + 1)) != "{}") {
        error("expected the table line `" + std::string(table_name_) + " = {}`");
        return false;
    }
    pos_ = eol2;
    skip_line();
    return true;
}

TableFileReader::Status TableFileReader::next_row(std::uint32_t& number,
                                                  std::vector<RawCell>& cells) {
    cells.clear();
    while (!at_end() && text_.substr(pos_, 2) == "--") skip_line();  // comments
    if (at_end()) return Status::end;

    const std::size_t bracket = pos_ + table_name_.size();
    if (text_.substr(pos_, table_name_.size()) != table_name_ || bracket >= text_.size() ||
        text_[bracket] != '[') {
        error("expected a row line `" + std::string(table_name_) + "[<row number>]={...}`");
        skip_line();
        return Status::bad_row;
    }
    pos_ += table_name_.size() + 1;
    const std::size_t digits_start = pos_;
    std::uint64_t n = 0;
    while (!at_end() && is_digit(text_[pos_]) && pos_ - digits_start < 10) {
        n = n * 10 + static_cast<std::uint64_t>(text_[pos_] - '0');
        ++pos_;
    }
    if (pos_ == digits_start || n == 0 || n > 0xFFFFFFFFu) {
        pos_ = digits_start;
        error("expected a row number from 1");
        skip_line();
        return Status::bad_row;
    }
    number = static_cast<std::uint32_t>(n);
    if (!expect(']', "`]` after the row number") || !expect('=', "`=` after `]`") ||
        !expect('{', "`{` opening the row's cells")) {
        skip_line();
        return Status::bad_row;
    }
    while (!at_end() && text_[pos_] != '}') {
        RawCell cell;
        if (!read_cell(cell)) {
            skip_line();
            return Status::bad_row;
        }
        cells.push_back(cell);
    }
    if (!expect('}', "`}` closing the row (the line ends early)")) {
        skip_line();
        return Status::bad_row;
    }
    if (!at_end() && text_[pos_] != '\n') {
        error("expected the end of the line after `}`");
        skip_line();
        return Status::bad_row;
    }
    skip_line();
    return Status::row;
}

bool TableFileReader::read_cell(RawCell& cell) {
    cell.text_key = !at_end() && text_[pos_] == '_';
    if (cell.text_key) ++pos_;
    const std::size_t name_start = pos_;
    while (!at_end() && is_name_char(text_[pos_])) ++pos_;
    if (pos_ == name_start) {
        error("expected a column name, then `=`");
        return false;
    }
    cell.column = text_.substr(name_start, pos_ - name_start);
    while (!at_end() && text_[pos_] == ' ') ++pos_;
    if (!expect('=', "`=` after the column name " + quoted(cell.column))) return false;
    cell.line = line_;
    cell.column_number = column();
    if (!read_value(cell)) return false;
    return expect(',', "`,` after the value of " + quoted(cell.column));
}

bool TableFileReader::read_value(RawCell& cell) {
    if (at_end() || text_[pos_] == '\n') {
        error("expected a value for " + quoted(cell.column) + ", the line ends");
        return false;
    }
    const char c = text_[pos_];
    if (c == '\'') {
        const std::size_t start = ++pos_;
        while (!at_end() && text_[pos_] != '\'' && text_[pos_] != '\n') ++pos_;
        if (at_end() || text_[pos_] != '\'') {
            pos_ = start - 1;
            error("expected the closing `'` of the string (unterminated string)");
            return false;
        }
        cell.kind = CellKind::string;
        cell.text = text_.substr(start, pos_ - start);
        ++pos_;
        return true;
    }
    if (c == '-' || is_digit(c)) {
        const std::size_t start = pos_;
        if (c == '-') ++pos_;
        const std::size_t int_start = pos_;
        while (!at_end() && is_digit(text_[pos_])) ++pos_;
        if (pos_ == int_start) {
            error("expected digits after `-`");
            return false;
        }
        cell.kind = CellKind::whole;
        if (!at_end() && text_[pos_] == '.') {
            ++pos_;
            const std::size_t frac_start = pos_;
            while (!at_end() && is_digit(text_[pos_])) ++pos_;
            if (pos_ == frac_start) {
                error("expected digits after the decimal point");
                return false;
            }
            cell.kind = CellKind::real;
        }
        if (!at_end() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            error("expected a number without an exponent");
            return false;
        }
        cell.text = text_.substr(start, pos_ - start);
        return true;
    }
    error("expected a whole number, a real number or a string in single quotes for " +
          quoted(cell.column));
    return false;
}

}  // namespace gamedata::detail
