/*
 * Parses the text of a jump cell into a JumpTarget. The cell trait at the end hands text and arena
 * to the parser, which reads the kind before the first comma and takes the rest as a view path or
 * a fixed count of numbers. The target is assigned only on success; a failure fills a message
 * instead, which the trait reports for the cell.
 */
#include "gamedata/progression/jump.hpp"

#include "gamedata/progression/numbers.hpp"

namespace gamedata {

using progression_detail::quoted;
using progression_detail::read_whole;

bool is_view_path(std::string_view path) noexcept {
    // `length` counts the characters since the last dot and `segments` the dots passed: "a.b" ends
    // with 1 and 1 and passes, while "a", "a." and "a..b" fail.
    std::size_t segments = 0;
    std::size_t length = 0;
    for (const char c : path) {
        if (c == '.') {
            if (length == 0) return false;
            ++segments;
            length = 0;
            continue;
        }
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) return false;
        ++length;
    }
    return length != 0 && segments >= 1;
}

bool parse_jump_target(std::string_view text, Arena& arena, JumpTarget& out, std::string& expected) {
    if (text.empty()) {
        out = JumpTarget();
        return true;
    }
    const std::size_t comma = text.find(',');
    std::int32_t kind = 0;
    // Without a comma, `comma` is npos and the whole text is read as the kind.
    if (!read_whole(text.substr(0, comma), kind)) {
        expected = "a jump target: a jump kind and its fields joined by ',', or the empty string; found " +
                   quoted(text);
        return false;
    }
    if (kind != 1 && kind != 2 && kind != 3 && kind != 5) {
        expected = "a jump kind 1, 2, 3 or 5, found " + std::to_string(kind);
        return false;
    }
    const std::string_view rest =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (kind == 1) {
        // The whole rest is the path: it holds dots and no comma.
        if (comma == std::string_view::npos || !is_view_path(rest)) {
            expected = "a dotted view path after jump kind 1, found " + quoted(rest);
            return false;
        }
        out = JumpTarget::view(text, rest);
        return true;
    }
    const auto jump_kind = static_cast<JumpKind>(kind);
    const std::size_t count = jump_field_count(jump_kind);
    const char* const words = count == 3 ? "three" : "four";
    // The target keeps only a span, so the numbers live in the arena, which must outlast it.
    std::int32_t* numbers = arena.allocate<std::int32_t>(count);
    std::string_view fields = rest;
    std::size_t found = 0;
    bool ok = comma != std::string_view::npos;
    while (ok) {
        const std::size_t next = fields.find(',');
        std::int32_t value = 0;
        if (!read_whole(fields.substr(0, next), value)) {
            ok = false;
            break;
        }
        // Surplus fields are counted but not stored, which keeps the writes inside the array:
        // "2,1,2,3,4" ends with `found` 4 against a count of 3 and is refused below.
        if (found < count) numbers[found] = value;
        ++found;
        if (next == std::string_view::npos) break;
        fields = fields.substr(next + 1);
    }
    if (!ok || found != count) {
        expected = "jump kind " + std::to_string(kind) + " with " + words +
                   " whole numbers joined by ',', found " + quoted(rest);
        return false;
    }
    out = JumpTarget::numbers(text, jump_kind, {numbers, count});
    return true;
}

bool CellTraits<JumpTarget>::parse(const RawCell& cell, JumpTarget& out, const CellContext& ctx) {
    std::string expected;
    if (parse_jump_target(cell.text, ctx.arena, out, expected)) return true;
    ctx.expected(cell, expected);
    return false;
}

}  // namespace gamedata
