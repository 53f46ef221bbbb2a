#pragma once

// Helpers of the progression cell parsers.

#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/core/scan.hpp"

namespace gamedata::progression_detail {

// A decimal whole number within 32 bits, with an optional leading '-' and
// nothing else: no '+', no blanks, not empty.
inline bool read_whole(std::string_view text, std::int32_t& out) noexcept {
    const char* p = text.data();
    const char* const last = p + text.size();
    return detail::read_whole_prefix(p, last, out) && p == last;
}

// A piece of a cell for a diagnostic, in quotes; long pieces are cut.
inline std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kShown)) + "...'";
}

}  // namespace gamedata::progression_detail
