#include "gamedata/city/power.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "gamedata/core/table_loader.hpp"

namespace gamedata {
namespace {

// A real number in its shortest exact form: 77, 27.5.
std::string shortest(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

void TableSpec<PowerValue>::complete(PowerValue& row, const RowCheck& check) {
    const PowerKey built(row.tid, row.bid, row.level);
    if (built.view() != row.key) {
        check.expected("key", "the power key `" + std::string(built.view()) +
                                  "` of `tid`, `bid` and `level`, found `" + std::string(row.key) + "`");
    }
}

void TableSpec<PowerValue>::check_levels(const RowRange<PowerValue>& levels, const TableCheck& check) {
    double value = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PowerValue& row = levels[i];
        const std::size_t at = levels.indices()[i];
        const std::int64_t level = i == 0 ? 1 : static_cast<std::int64_t>(levels[i - 1].level) + 1;
        if (row.level != level) {
            check.expected(at, "level",
                           "level " + std::to_string(level) +
                               (i == 0 ? ", the first level" : ", one above the row before of this id"));
        }
        value = (i == 0 ? 0.0 : levels[i - 1].value) + row.add_value;
        // Whole numbers written as reals add up exactly; a small margin
        // leaves room for fractions.
        if (std::abs(row.value - value) > 1e-9 * std::max(1.0, std::abs(value))) {
            check.expected(at, "value", shortest(value) + ", the value of the level before plus `add_value`");
        }
    }
}

// The loading code of the tables declared in power.hpp.
GAMEDATA_COMPILE_TABLE(PowerValue);

}  // namespace gamedata
