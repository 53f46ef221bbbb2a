#include "gamedata/progression/alliance.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in alliance.hpp.
GAMEDATA_COMPILE_TABLE(AllianceFlag);
GAMEDATA_COMPILE_TABLE(AllianceShopItem);
GAMEDATA_COMPILE_TABLE(AllianceTarget);
GAMEDATA_COMPILE_TABLE(AllianceCityPoint);
GAMEDATA_COMPILE_TABLE(AllianceTargetStage);
GAMEDATA_COMPILE_TABLE(AllianceTechnology);
GAMEDATA_COMPILE_TABLE(AllianceTechnologyLevel);
GAMEDATA_COMPILE_TABLE(AllianceTechnologyTier);

}  // namespace gamedata
