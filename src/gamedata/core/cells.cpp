#include "gamedata/core/cells.hpp"

#include <charconv>
#include <limits>
#include <vector>

namespace gamedata {

std::string_view to_string(CellKind kind) noexcept {
    switch (kind) {
        case CellKind::whole:
            return "a whole number";
        case CellKind::real:
            return "a real number";
        case CellKind::string:
            return "a string";
    }
    return "?";
}

std::string_view to_string(CellValue::Kind kind) noexcept {
    switch (kind) {
        case CellValue::Kind::not_set:
            return "not set";
        case CellValue::Kind::whole:
            return "whole";
        case CellValue::Kind::real:
            return "real";
        case CellValue::Kind::string:
            return "string";
        case CellValue::Kind::text_key:
            return "text key";
    }
    return "?";
}

void CellContext::expected(const RawCell& cell, std::string_view what) const {
    std::string message = "column `";
    message += cell.column;
    message += "`: expected ";
    message += what;
    sink.report(cell.line, cell.column_number, std::move(message));
}

bool parse_whole(const RawCell& cell, std::int32_t& out, const CellContext& ctx) {
    if (cell.whole >= std::numeric_limits<std::int32_t>::min() &&
        cell.whole <= std::numeric_limits<std::int32_t>::max()) {
        out = static_cast<std::int32_t>(cell.whole);
        return true;
    }
    ctx.expected(cell, "a whole number within 32 bits (-2147483648 to 2147483647)");
    return false;
}

bool parse_real(const RawCell& cell, double& out, const CellContext& ctx) {
    const char* first = cell.text.data();
    const char* last = first + cell.text.size();
    const auto [end, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
    if (ec != std::errc{} || end != last) {
        ctx.expected(cell, "a real number within range");
        return false;
    }
    return true;
}

bool parse_number_list(std::string_view text, std::span<const std::int32_t>& out, Arena& arena) {
    if (text.empty()) {
        out = {};
        return true;
    }
    std::size_t count = 1;
    for (const char c : text) count += c == ',';
    std::int32_t* values = arena.allocate<std::int32_t>(count);
    const char* p = text.data();
    const char* const last = p + text.size();
    for (std::size_t i = 0; i < count; ++i) {
        // from_chars takes a leading '-' but no '+' and no blanks.
        const auto [end, ec] = std::from_chars(p, last, values[i]);
        if (ec != std::errc{} || end == p) return false;
        if (i + 1 < count) {
            if (end == last || *end != ',') return false;
            p = end + 1;
        } else if (end != last) {
            return false;
        }
    }
    out = {values, count};
    return true;
}

}  // namespace gamedata

namespace gamedata::detail {

std::optional<std::int64_t> parse_key_part(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace gamedata::detail
