#pragma once

// What one building upgrade reads, gathered from the tables of the city and
// of the military limits: a view of the loaded data set, above its domains.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/types.hpp"
#include "gamedata/gamedata.hpp"
#include "gamedata/military/limits.hpp"

namespace gamedata {

// The row of one level in the limit table of the Barracks, War Hall,
// Watchtower, Market or Wall; empty for the other buildings and for a level
// that their limit table has no row for. A held pointer is never null.
using BuildingLimitsRow = std::variant<std::monostate, const BarrackLimit*, const GroundLimit*,
                                       const BalefireLimit*, const MarketLimit*, const WallLimit*>;

// The upgrade of a building to `level`: the level row with its costs and
// time, the level's prerequisites, its level parameters and limits, the power
// it adds and the texts of the building and the level in the language in force.
struct BuildingUpgrade {
    const Building* building = nullptr;               // null for an unknown building id
    const BuildingLevel* level = nullptr;             // never null
    RowRange<BuildingCondition> prerequisites;        // empty where there are none
    const BuildingLevelFunction* function = nullptr;  // null where the level has no parameters
    BuildingLimitsRow limits;
    PowerKey power_key;
    const PowerValue* power = nullptr;  // null where the level has no power row
    std::optional<std::string_view> name;
    std::optional<std::string_view> summary;
    std::optional<std::string_view> description;
    std::optional<std::string_view> label;  // the level's label
};

// None when the building has no such level, such as the level above its last.
std::optional<BuildingUpgrade> building_upgrade(const GameData& data, BuildingId bid, std::int32_t level);

}  // namespace gamedata
