#include "gamedata/progression/events.hpp"

#include <string>

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

void TableSpec<SignInDay>::complete(SignInDay& row, const RowCheck& check) {
    // A list that failed to parse has been reported already and holds nothing.
    if (row.rewards.empty()) return;
    for (const std::int32_t at : row.spe_data) {
        if (at < 0 || static_cast<std::size_t>(at) >= row.rewards.size()) {
            check.expected("spe_data", "positions of entries of `rewards`, 0 to " +
                                           std::to_string(row.rewards.size() - 1) + ", found " +
                                           std::to_string(at));
            row.spe_data = {};
            return;
        }
    }
}

// The loading code of the tables declared in events.hpp.
GAMEDATA_COMPILE_TABLE(SignInDay);
GAMEDATA_COMPILE_TABLE(SpecialDateReward);
GAMEDATA_COMPILE_TABLE(OnlineReward);
GAMEDATA_COMPILE_TABLE(ShareEvent);

}  // namespace gamedata
