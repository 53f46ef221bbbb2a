#include "gamedata/progression/daily.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in daily.hpp.
GAMEDATA_COMPILE_TABLE(DailyTask);
GAMEDATA_COMPILE_TABLE(ActivityChest);

}  // namespace gamedata
