/*
 * Reads the settings text in one pass over its lines. Each line is trimmed, then skipped as blank
 * or comment, or split at its first `=` into a name and a value; the value is parsed into a
 * variant before its name decides which kind it must hold. A problem goes to the sink and reading
 * continues with the next line, so one run can report several. The settings are handed out only if
 * the sink has not failed by the end.
 */
#include "gamedata/core/settings.hpp"

#include <algorithm>
#include <charconv>
#include <utility>
#include <variant>
#include <vector>

#include "gamedata/core/table_file.hpp"

namespace gamedata {
namespace {

// The result still views the caller's text, which the column arithmetic in `parse` relies on. A
// carriage return is dropped only at the back, so CRLF line ends are accepted.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

using Value = std::variant<std::int32_t, bool, std::string>;

std::optional<Value> parse_value(std::string_view text) {
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    // The size check keeps a lone `"` from serving as both opening and closing quote.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        const std::string_view inner = text.substr(1, text.size() - 2);
        // There are no escapes: an inner quote refuses the value, and a backslash is kept as
        // written.
        if (inner.find('"') != std::string_view::npos) return std::nullopt;
        return Value(std::string(inner));
    }
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so `12x` is refused, as is a number outside 32 bits.
    // `from_chars` takes a leading `-` but no `+`.
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty()) return Value(number);
    return std::nullopt;
}

bool is_name(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    // A digit may not come first: `a2` is a name, `2a` is not.
    return !(name.front() >= '0' && name.front() <= '9');
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<Settings> Settings::parse(std::string_view text, DiagnosticSink& sink) {
    if (!detail::check_no_nul(text, sink)) return std::nullopt;
    Settings settings;
    // Each name with the line that set it, to find a name set twice.
    std::vector<std::pair<std::string_view, std::uint32_t>> names;
    bool in_comment = false;
    std::uint32_t line_number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a line feed ends at the end of the text; `pos` then moves past the
        // size and ends the loop.
        const std::size_t eol = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++line_number;
        std::string_view content = trim(line);
        if (line_number == 1 && content.starts_with(kByteOrderMark)) {
            sink.report(1, 1, "expected UTF-8 text without a byte-order mark");
            content = trim(content.substr(kByteOrderMark.size()));
        }
        // Text after the `]]` that closes the comment block would be lost.
        const auto after_comment = [&](std::size_t close) {
            // `close` is an offset in the trimmed content, but the column counts from the start of
            // the line: `]] x` reports column 4.
            const std::string_view rest = trim(content.substr(close + 2));
            if (!rest.empty())
                sink.report(line_number, static_cast<std::uint32_t>(rest.data() - line.data() + 1),
                            "expected the end of the line after `]]` closing the comment block");
        };
        if (in_comment) {
            if (const std::size_t close = content.find("]]"); close != std::string_view::npos) {
                in_comment = false;
                after_comment(close);
            }
            continue;
        }
        // Must be tested before the plain `--` comment below, which would match this opening too
        // and leave the block's later lines to be read as settings.
        if (content.starts_with("--[[")) {
            // The search starts after the four opening characters; a block may close on its own
            // line, and then `in_comment` stays false.
            const std::size_t close = content.find("]]", 4);
            in_comment = close == std::string_view::npos;
            if (!in_comment) after_comment(close);
            continue;
        }
        if (content.empty() || content.starts_with("--")) continue;
        const std::size_t eq = content.find('=');
        const std::string_view name = eq == std::string_view::npos ? content : trim(content.substr(0, eq));
        const auto column = static_cast<std::uint32_t>(content.data() - line.data() + 1);
        if (eq == std::string_view::npos || name.empty()) {
            sink.report(line_number, column, "expected a setting `<name> = <value>`");
            continue;
        }
        if (!is_name(name)) {
            sink.report(
                line_number, column,
                "expected a setting name of letters, digits and `_`, found `" + std::string(name) + "`");
            continue;
        }
        // Names are compared exactly, case included.
        const auto seen =
            std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
        if (seen != names.end()) {
            sink.report(line_number, column,
                        "setting `" + std::string(name) + "` is set again; it was set on line " +
                            std::to_string(seen->second));
            continue;
        }
        // Recorded before the value is parsed, so a name with a bad value still counts as set and
        // a later line repeating it is reported.
        names.emplace_back(name, line_number);
        const std::string_view raw = trim(content.substr(eq + 1));
        // With nothing after the `=`, `raw` is empty but still points into the line: `DEBUG_FPS =`
        // reports column 12.
        const auto value_column = static_cast<std::uint32_t>(raw.data() - line.data() + 1);
        const auto value = parse_value(raw);
        if (!value) {
            sink.report(line_number, value_column,
                        "expected a whole number, `true`, `false` or a string in double quotes");
            continue;
        }
        const auto wrong_kind = [&](std::string_view kind) {
            sink.report(line_number, value_column,
                        "setting `" + std::string(name) + "`: expected " + std::string(kind));
        };
        if (name == "ServerIndex") {
            if (const auto* v = std::get_if<std::int32_t>(&*value))
                settings.server_index_ = *v;
            else
                wrong_kind("a whole number");
        } else if (name == "DEBUG_FPS") {
            if (const auto* v = std::get_if<bool>(&*value))
                settings.debug_fps_ = *v;
            else
                wrong_kind("`true` or `false`");
        } else if (name == "ZEM_CHANNEL") {
            if (auto* v = std::get_if<std::string>(&*value))
                settings.zem_channel_ = std::move(*v);
            else
                wrong_kind("a string in double quotes");
        }
        // Other names are settings of a newer client; they are not handed out.
    }
    // `line_number` is the last line here, since an unclosed block swallows everything to the end.
    if (in_comment) sink.report(line_number, 1, "expected `]]` closing the comment block");
    if (sink.failed()) return std::nullopt;
    return settings;
}

}  // namespace gamedata
