#include "gamedata/heroes/gems_mounts.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in gems_mounts.hpp.
GAMEDATA_COMPILE_TABLE(Gem);
GAMEDATA_COMPILE_TABLE(GemUpgrade);
GAMEDATA_COMPILE_TABLE(HorseStuff);
GAMEDATA_COMPILE_TABLE(HorseUpgrade);
GAMEDATA_COMPILE_TABLE(HorseUpgradeAddon);

}  // namespace gamedata
