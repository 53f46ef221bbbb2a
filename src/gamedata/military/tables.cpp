// The parsing and indexing code of the military tables, compiled once.

#include "gamedata/core/table_loader.hpp"
#include "gamedata/military/force_warnings.hpp"
#include "gamedata/military/limits.hpp"
#include "gamedata/military/monsters.hpp"
#include "gamedata/military/stratagems.hpp"
#include "gamedata/military/troops.hpp"
#include "gamedata/military/world.hpp"

namespace gamedata {

// Indexed by the pair of city type and level, and grouped by type for city_force_warnings.
GAMEDATA_COMPILE_TABLE(CityForceWarning);
GAMEDATA_COMPILE_TABLE(WildForceWarning);
// This spec and the next three name a building, which limits_at requires of a row type.
GAMEDATA_COMPILE_TABLE(BarrackLimit);
GAMEDATA_COMPILE_TABLE(GroundLimit);
GAMEDATA_COMPILE_TABLE(BalefireLimit);
GAMEDATA_COMPILE_TABLE(WallLimit);
GAMEDATA_COMPILE_TABLE(Monster);
GAMEDATA_COMPILE_TABLE(MonsterAttributes);
// Grouped by level too, since monster_drops looks up several rows at once.
GAMEDATA_COMPILE_TABLE(MonsterDropShow);
GAMEDATA_COMPILE_TABLE(Stratagem);
GAMEDATA_COMPILE_TABLE(Soldier);
// The spec's complete hook fills prerequisite, which has no column of its own.
GAMEDATA_COMPILE_TABLE(SoldierCondition);
GAMEDATA_COMPILE_TABLE(Defence);
// Uses the same hook, but did is unique here, so a defence has at most one row.
GAMEDATA_COMPILE_TABLE(DefenceCondition);
GAMEDATA_COMPILE_TABLE(WorldTile);
GAMEDATA_COMPILE_TABLE(Terrain);
GAMEDATA_COMPILE_TABLE(TreasureInfo);
GAMEDATA_COMPILE_TABLE(Province);

}  // namespace gamedata
