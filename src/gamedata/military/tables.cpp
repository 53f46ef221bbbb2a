// The parsing and indexing code of the military tables, compiled once.

#include "gamedata/military/force_warnings.hpp"
#include "gamedata/military/limits.hpp"
#include "gamedata/military/monsters.hpp"
#include "gamedata/military/stratagems.hpp"
#include "gamedata/military/troops.hpp"
#include "gamedata/military/world.hpp"

namespace gamedata {

template class Table<CityForceWarning>;
template class Table<WildForceWarning>;
template class Table<BarrackLimit>;
template class Table<GroundLimit>;
template class Table<BalefireLimit>;
template class Table<WallLimit>;
template class Table<Monster>;
template class Table<MonsterAttributes>;
template class Table<MonsterDropShow>;
template class Table<Stratagem>;
template class Table<Soldier>;
template class Table<SoldierCondition>;
template class Table<Defence>;
template class Table<DefenceCondition>;
template class Table<WorldTile>;
template class Table<Terrain>;
template class Table<TreasureInfo>;
template class Table<Province>;

}  // namespace gamedata
