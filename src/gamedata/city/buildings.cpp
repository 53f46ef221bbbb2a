#include "gamedata/city/buildings.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in buildings.hpp.
GAMEDATA_COMPILE_TABLE(Building);
GAMEDATA_COMPILE_TABLE(BuildingLevel);
GAMEDATA_COMPILE_TABLE(BuildingCondition);
GAMEDATA_COMPILE_TABLE(BuildingLevelFunction);
GAMEDATA_COMPILE_TABLE(MarketLimit);

}  // namespace gamedata
