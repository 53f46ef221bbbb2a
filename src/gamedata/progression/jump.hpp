#pragma once

// Jump targets: where the client takes the player from a quest, a daily
// task, a target, a help entry or a guide step. Stored as one string cell:
// the empty string for no jump, else a jump kind and its fields joined by
// ','. Kind 1 names a client view by its dotted path; kinds 2, 3 and 5 carry
// three, four and three whole numbers that the client reads.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/core/arena.hpp"
#include "gamedata/core/cells.hpp"

namespace gamedata {

enum class JumpKind : std::int32_t { view = 1, numbers_2 = 2, numbers_3 = 3, numbers_5 = 5 };

// The number of whole numbers after a kind; 0 for the view kind and for
// numbers that are no kind in use.
constexpr std::size_t jump_field_count(JumpKind kind) noexcept {
    switch (kind) {
        case JumpKind::numbers_2:
        case JumpKind::numbers_5:
            return 3;
        case JumpKind::numbers_3:
            return 4;
        case JumpKind::view:
            break;
    }
    return 0;
}

class JumpTarget {
public:
    JumpTarget() = default;
    static JumpTarget view(std::string_view source, std::string_view path) noexcept {
        JumpTarget out;
        out.source_ = source;
        out.kind_ = JumpKind::view;
        out.path_ = path;
        return out;
    }
    static JumpTarget numbers(std::string_view source, JumpKind kind,
                              std::span<const std::int32_t> numbers) noexcept {
        JumpTarget out;
        out.source_ = source;
        out.kind_ = kind;
        out.numbers_ = numbers;
        return out;
    }

    // Whether the row carries a jump: false for the empty string only.
    [[nodiscard]] bool has_jump() const noexcept { return kind_.has_value(); }
    [[nodiscard]] explicit operator bool() const noexcept { return has_jump(); }
    // The jump kind; none where there is no jump.
    [[nodiscard]] std::optional<JumpKind> kind() const noexcept { return kind_; }
    // The dotted view path of kind 1, as one string; none for other kinds.
    [[nodiscard]] std::optional<std::string_view> view_path() const noexcept {
        if (kind_ != JumpKind::view) return std::nullopt;
        return path_;
    }
    // The whole numbers after the kind, in order; empty for kind 1 and no jump.
    [[nodiscard]] std::span<const std::int32_t> numbers() const noexcept { return numbers_; }
    // The cell as stored.
    [[nodiscard]] std::string_view source() const noexcept { return source_; }

    // Equal parsed targets: the same kind with the same path or numbers.
    friend bool operator==(const JumpTarget& a, const JumpTarget& b) noexcept {
        return a.kind_ == b.kind_ && a.path_ == b.path_ && std::ranges::equal(a.numbers_, b.numbers_);
    }

private:
    std::string_view source_;
    std::optional<JumpKind> kind_;
    std::string_view path_;
    std::span<const std::int32_t> numbers_;
};

// Parses `text`, keeping the numbers in `arena`. On failure returns false and
// sets `expected` to what the text should have been and what it holds.
bool parse_jump_target(std::string_view text, Arena& arena, JumpTarget& out, std::string& expected);

// Whether `path` is a dotted view path: segments of ASCII letters, digits
// and underscores joined by '.', at least two of them.
bool is_view_path(std::string_view path) noexcept;

template <>
struct CellTraits<JumpTarget> {
    static constexpr CellKind kind = CellKind::string;
    static bool parse(const RawCell& cell, JumpTarget& out, const CellContext& ctx);
    static CellValue view(const JumpTarget& v) { return {CellValue::Kind::string, 0, 0.0, v.source()}; }
};

}  // namespace gamedata
