#pragma once

// Every configuration table of the data set, each named once by its row type.

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/research.hpp"
#include "gamedata/core/goods.hpp"

namespace gamedata {

template <class... Rows>
struct TableList {};

using AllTables = TableList<
    // foundation
    Goods,
    // city and research
    Building, BuildingLevel, BuildingCondition, BuildingLevelFunction, MarketLimit, PowerValue, Technology,
    TechnologyLevel, TechnologyCondition>;

}  // namespace gamedata
