#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace gamedata::detail {

// The offset of the first byte of the first character in `s` that is no
// well-formed UTF-8 (a stray continuation byte, an overlong form, a
// surrogate, a code point above U+10FFFF, a character cut short), or npos
// when all of `s` is UTF-8. Runs of ASCII are passed over eight bytes at a
// time.
inline std::size_t invalid_utf8_at(std::string_view s) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the character and the range of its second byte,
        // which rules out overlong forms, surrogates and values past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        if (n - i < length || p[i + 1] < low || p[i + 1] > high) return i;
        for (std::size_t k = 2; k < length; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

// What a diagnostic says of the byte at which `invalid_utf8_at` stopped.
inline std::string invalid_utf8_message(unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string message = "expected UTF-8 text, found the byte 0x";
    message += kHex[byte >> 4];
    message += kHex[byte & 15];
    message += " that begins no well-formed UTF-8 character";
    return message;
}

}  // namespace gamedata::detail
