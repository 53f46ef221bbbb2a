#include "gamedata/core/settings.hpp"

#include <charconv>
#include <variant>

#include "gamedata/core/table_file.hpp"

namespace gamedata {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

using Value = std::variant<std::int32_t, bool, std::string>;

std::optional<Value> parse_value(std::string_view text) {
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        const std::string_view inner = text.substr(1, text.size() - 2);
        if (inner.find('"') != std::string_view::npos) return std::nullopt;
        return Value(std::string(inner));
    }
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty()) return Value(number);
    return std::nullopt;
}

}  // namespace

std::optional<Settings> Settings::parse(std::string_view text, DiagnosticSink& sink) {
    if (!detail::check_no_nul(text, sink)) return std::nullopt;
    Settings settings;
    bool in_comment = false;
    std::uint32_t line_number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eol = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++line_number;
        const std::string_view content = trim(line);
        if (in_comment) {
            if (content.find("]]") != std::string_view::npos) in_comment = false;
            continue;
        }
        if (content.starts_with("--[[")) {
            in_comment = content.find("]]", 4) == std::string_view::npos;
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
        const std::string_view raw = trim(content.substr(eq + 1));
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
    if (in_comment) sink.report(line_number, 1, "expected `]]` closing the comment block");
    if (sink.failed()) return std::nullopt;
    return settings;
}

}  // namespace gamedata
