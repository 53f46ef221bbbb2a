/*
 * Turns the raw text of table cells into typed values and words the messages for cells that do not
 * fit. The real parser reports its own refusals through CellContext, which hands position and
 * message to the sink; the number list and key parsers only signal failure and leave the report to
 * their caller. Number lists are stored in the caller's Arena, so a returned span relies on that
 * memory staying in place.
 */
#include "gamedata/core/cells.hpp"

#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

#include "gamedata/core/scan.hpp"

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

// The position reported is where the value starts, not the column's name.
void CellContext::expected(const RawCell& cell, std::string_view what) const {
    std::string message = "column `";
    message += cell.column;
    message += "`: expected ";
    message += what;
    sink.report(cell.line, cell.column_number, std::move(message));
}

// The constant false lets parse_whole return this call directly, with its output left untouched.
bool whole_out_of_range(const RawCell& cell, const CellContext& ctx) {
    ctx.expected(cell, "a whole number within 32 bits (-2147483648 to 2147483647)");
    return false;
}

double exact_real(std::uint64_t digits, std::size_t fraction) noexcept {
    // The digits as a whole number, divided by a power of ten, when both are
    // exact doubles, give the correctly rounded value at once, as the
    // general reader would.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return static_cast<double>(digits) / kPowers[fraction];
}

bool parse_real(const RawCell& cell, double& out, const CellContext& ctx) {
    // Most reals have few digits, up to fifteen: read at once.
    const std::string_view text = cell.text;
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t fraction = 0;
    bool point = false;
    bool plain = true;
    for (std::size_t i = negative; i < text.size() && plain; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // This may wrap on a long run of digits, but a count above fifteen discards the result
            // and has the text read afresh below.
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            // Adds one only after the point: "-12.50" ends with digits 1250, count 4 and fraction
            // 2, which gives -(1250 / 100) = -12.5.
            fraction += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            plain = false;
        }
    }
    // A lone "-" or "." is plain yet has no digit, hence the check for zero. Fifteen digits stay
    // below 2^53, and fraction never exceeds count, so it stays inside the table of powers.
    if (plain && count != 0 && count <= 15) {
        const double value = exact_real(digits, fraction);
        out = negative ? -value : value;
        return true;
    }
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
    // The fixed format does not take an exponent: "1e5" stops at the 'e' and is refused, by then
    // with 1 already written to out.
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
    const char* p = text.data();
    const char* const last = p + text.size();
    // Most lists are short: they are read in one pass into a block on the
    // stack and then kept. A longer one has its numbers counted first.
    constexpr std::size_t kOnStack = 64;
    std::int32_t first[kOnStack];
    for (std::size_t count = 0; count < kOnStack;) {
        if (!detail::read_whole_prefix(p, last, first[count++])) return false;
        if (p == last) {
            // Allocating only once the whole text is read means a refused short list takes nothing
            // from the arena. A list of exactly 64 numbers still ends here.
            std::int32_t* const values = arena.allocate<std::int32_t>(count);
            std::memcpy(values, first, count * sizeof *values);
            out = {values, count};
            return true;
        }
        if (*p++ != ',') return false;
    }
    p = text.data();
    // One more than the commas: "20,5,-20" has two, so three numbers are expected.
    std::size_t count = 1;
    for (const char c : text) count += c == ',';
    std::int32_t* values = arena.allocate<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!detail::read_whole_prefix(p, last, values[i])) return false;
        if (i + 1 < count) {
            if (p == last || *p != ',') return false;
            ++p;
        } else if (p != last) {
            return false;
        }
    }
    // Set only on success, so a refusal above leaves the caller's span as it was.
    out = {values, count};
    return true;
}

}  // namespace gamedata

namespace gamedata::detail {

std::optional<std::int64_t> parse_key_part(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12a"; a number beyond 64 bits is refused
    // through ec.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace gamedata::detail
