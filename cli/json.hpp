#pragma once

#include <string>
#include <string_view>

#include "gamedata/core/cells.hpp"

namespace gamedata::cli {

// A JSON string literal; UTF-8 passes through, control bytes are escaped.
std::string json_string(std::string_view text);
// A real number always with a point: 2.0, 0.035, 485351.0.
std::string real_text(double value);
// `text` for one line of a terminal: control bytes are shown as escapes
// (\r, \t, \n, \x7f), so that a carriage return in a damaged file cannot
// overwrite the line it is reported on; UTF-8 passes through.
std::string shown_line(std::string_view text);

}  // namespace gamedata::cli
