#include "gamedata/military/limits.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in limits.hpp.
GAMEDATA_COMPILE_TABLE(BarrackLimit);
GAMEDATA_COMPILE_TABLE(GroundLimit);
GAMEDATA_COMPILE_TABLE(BalefireLimit);
GAMEDATA_COMPILE_TABLE(WallLimit);

}  // namespace gamedata
