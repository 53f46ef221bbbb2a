#pragma once

// Helpers of the progression cell parsers.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata::progression_detail {

// A decimal whole number within 32 bits, with an optional leading '-' and
// nothing else: no '+', no blanks, not empty.
inline bool read_whole(std::string_view text, std::int32_t& out) noexcept {
    if (text.empty()) return false;
    const char* const last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, out);
    return ec == std::errc{} && end == last;
}

// A piece of a cell for a diagnostic, in quotes; long pieces are cut.
inline std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kShown)) + "...'";
}

}  // namespace gamedata::progression_detail
