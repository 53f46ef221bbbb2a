#include "gamedata/military/troops.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in troops.hpp.
GAMEDATA_COMPILE_TABLE(Soldier);
GAMEDATA_COMPILE_TABLE(SoldierCondition);
GAMEDATA_COMPILE_TABLE(Defence);
GAMEDATA_COMPILE_TABLE(DefenceCondition);

}  // namespace gamedata
