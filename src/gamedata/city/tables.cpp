// The parsing and indexing code of the city tables, compiled once.

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/research.hpp"

namespace gamedata {

template class Table<Building>;
template class Table<BuildingLevel>;
template class Table<BuildingCondition>;
template class Table<BuildingLevelFunction>;
template class Table<MarketLimit>;
template class Table<PowerValue>;
template class Table<Technology>;
template class Table<TechnologyLevel>;
template class Table<TechnologyCondition>;

}  // namespace gamedata
