#pragma once

// What one building upgrade reads, gathered from the city tables.

#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/types.hpp"
#include "gamedata/gamedata.hpp"

namespace gamedata {

// The upgrade of a building to `level`: the level row with its costs and
// time, the level's prerequisites, its level parameters, the power it adds
// and the texts of the building and the level in the language in force.
struct BuildingUpgrade {
    const Building* building = nullptr;               // null for an unknown building id
    const BuildingLevel* level = nullptr;             // never null
    RowRange<BuildingCondition> prerequisites;        // empty where there are none
    const BuildingLevelFunction* function = nullptr;  // null where the level has no parameters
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
