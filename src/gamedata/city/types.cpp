/*
 * Turns the raw cells of a prerequisite into a typed value and writes power keys as decimal text
 * into their own fixed buffer.
 */
#include "gamedata/city/types.hpp"

#include <charconv>
#include <string>

namespace gamedata {

Prerequisite make_prerequisite(std::int32_t type, std::int32_t id, std::int32_t level, const RowCheck& check,
                               std::string_view type_column) {
    if (type < -1 || type > 2) {
        check.expected(
            type_column,
            "a prerequisite kind: -1 none, 0 building level, 1 technology level or 2 goods; found " +
                std::to_string(type));
        return {};
    }
    // Only the kind is checked; `id` and `level` pass through as read, even for kind none.
    return {static_cast<PrerequisiteKind>(type), id, level};
}

PowerKey::PowerKey(PowerKind kind, std::int32_t id, std::int32_t level) noexcept {
    char* p = text_.data();
    char* const end = text_.data() + text_.size();
    // No conversion can run out of room: three numbers of at most 11 characters, sign included,
    // and two underscores take 35 of the 36 bytes.
    p = std::to_chars(p, end, static_cast<std::int32_t>(kind)).ptr;
    *p++ = '_';
    p = std::to_chars(p, end, id).ptr;
    *p++ = '_';
    p = std::to_chars(p, end, level).ptr;
    size_ = static_cast<std::size_t>(p - text_.data());
}

}  // namespace gamedata
