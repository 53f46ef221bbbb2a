#include "gamedata/military/world.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in world.hpp.
GAMEDATA_COMPILE_TABLE(WorldTile);
GAMEDATA_COMPILE_TABLE(Terrain);
GAMEDATA_COMPILE_TABLE(TreasureInfo);
GAMEDATA_COMPILE_TABLE(Province);

}  // namespace gamedata
