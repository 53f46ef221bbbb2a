#include "gamedata/progression/targets.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in targets.hpp.
GAMEDATA_COMPILE_TABLE(Target);
GAMEDATA_COMPILE_TABLE(TargetGroupReward);

}  // namespace gamedata
