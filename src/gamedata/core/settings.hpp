#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"

namespace gamedata {

// The client settings of res/cfg/cfg_config. A setting that the file lacks
// is not set.
class Settings {
public:
    // Parses the settings file: a comment block `--[[ ... ]]`, then one
    // `<name> = <value>` line per setting, the value a bare whole number, a
    // bare `true` or `false`, or a string in double quotes. A name is made of
    // letters, digits and `_` and is set once; names other than the three
    // are accepted and not handed out. A byte-order mark, text after the
    // `]]` that closes the comment block, a malformed name or a name set
    // twice is reported at its line and column.
    static std::optional<Settings> parse(std::string_view text, DiagnosticSink& sink);

    [[nodiscard]] std::optional<std::int32_t> server_index() const noexcept { return server_index_; }
    [[nodiscard]] std::optional<bool> debug_fps() const noexcept { return debug_fps_; }
    [[nodiscard]] std::optional<std::string_view> zem_channel() const noexcept {
        if (!zem_channel_) return std::nullopt;
        return std::string_view(*zem_channel_);
    }

private:
    std::optional<std::int32_t> server_index_;
    std::optional<bool> debug_fps_;
    std::optional<std::string> zem_channel_;
};

}  // namespace gamedata
