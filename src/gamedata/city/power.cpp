#include "gamedata/city/power.hpp"

#include <string>

namespace gamedata {

void TableSpec<PowerValue>::complete(PowerValue& row, const RowCheck& check) {
    const PowerKey built(row.tid, row.bid, row.level);
    if (built.view() != row.key) {
        check.expected("key", "the power key `" + std::string(built.view()) +
                                  "` of `tid`, `bid` and `level`, found `" + std::string(row.key) + "`");
    }
}

}  // namespace gamedata
