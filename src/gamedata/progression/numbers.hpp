#pragma once

// Helpers of the progression cell parsers.

#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata::progression_detail {

// A decimal whole number within 32 bits, with an optional leading '-' and
// nothing else: no '+', no blanks, not empty.
inline bool read_whole(std::string_view text, std::int32_t& out) noexcept {
    const char* p = text.data();
    const char* const last = p + text.size();
    const bool negative = p != last && *p == '-';
    p += negative;
    if (p == last) return false;
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t magnitude = 0;
    for (; p != last; ++p) {
        const auto digit = static_cast<unsigned char>(*p - '0');
        if (digit > 9) return false;
        magnitude = magnitude * 10 + digit;
        if (magnitude > limit) return false;
    }
    out = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

// A piece of a cell for a diagnostic, in quotes; long pieces are cut.
inline std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kShown)) + "...'";
}

}  // namespace gamedata::progression_detail
