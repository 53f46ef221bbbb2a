#pragma once

#include <string>
#include <string_view>

#include "gamedata/core/cells.hpp"

namespace gamedata::cli {

// A JSON string literal; UTF-8 passes through, control bytes are escaped.
std::string json_string(std::string_view text);
// A real number always with a point: 2.0, 0.035, 485351.0.
std::string real_text(double value);

}  // namespace gamedata::cli
