#include "gamedata/progression/ranks.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in ranks.hpp.
GAMEDATA_COMPILE_TABLE(Nobility);
GAMEDATA_COMPILE_TABLE(NobilityReward);
GAMEDATA_COMPILE_TABLE(VipLevel);
GAMEDATA_COMPILE_TABLE(VipPrivilege);

}  // namespace gamedata
