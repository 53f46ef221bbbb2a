/*
 * Turns strings and real numbers into the text that the command line prints. JSON output and
 * terminal output need different escapes: JSON must also escape quotes and backslashes, while a
 * terminal line must also escape byte 0x7f. Both walk the text byte by byte and leave bytes from
 * 0x80 up alone, which keeps UTF-8 sequences whole.
 */
#include "json.hpp"

#include <charconv>
#include <cstdio>

namespace gamedata::cli {

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte would be negative and pass the test for control bytes
        // below; the unsigned value prevents that.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string shown_line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

std::string real_text(double value) {
    char buf[64];
    // Without a precision this gives the shortest digits that read back as the same value, and
    // never an exponent. A value of 2 comes out as `2`, so the point is added afterwards.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string out(buf, ec == std::errc{} ? end : buf);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

}  // namespace gamedata::cli
