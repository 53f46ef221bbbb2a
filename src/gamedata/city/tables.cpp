// The parsing and indexing code of the city tables, compiled once.

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/research.hpp"
#include "gamedata/core/table_loader.hpp"

namespace gamedata {

GAMEDATA_COMPILE_TABLE(Building);
GAMEDATA_COMPILE_TABLE(BuildingLevel);
GAMEDATA_COMPILE_TABLE(BuildingCondition);
GAMEDATA_COMPILE_TABLE(BuildingLevelFunction);
GAMEDATA_COMPILE_TABLE(MarketLimit);
GAMEDATA_COMPILE_TABLE(PowerValue);
GAMEDATA_COMPILE_TABLE(Technology);
GAMEDATA_COMPILE_TABLE(TechnologyLevel);
GAMEDATA_COMPILE_TABLE(TechnologyCondition);

}  // namespace gamedata
