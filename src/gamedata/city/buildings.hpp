#pragma once

// Building kinds, their levels, prerequisites and level parameters, and the
// Market's limits.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {

// `cfg_building`: one row per building kind, in `bid` order.
struct Building {
    BuildingId bid{};
    TextRef name;
    TextRef description;
    TextRef summary;
    std::int32_t unique = 0;    // 1: a city holds at most one building of the kind
    std::int32_t position = 0;  // rank in the order of building kinds, 1 first
    NumberList position_queue;  // the plot preference list

    [[nodiscard]] bool one_per_city() const noexcept { return unique != 0; }
    // The city plots in the order they are offered to a new building of the
    // kind; empty for the kinds without a list.
    [[nodiscard]] std::span<const std::int32_t> plot_preferences() const noexcept {
        return position_queue.values();
    }
};

template <>
struct TableSpec<Building> {
    static constexpr std::string_view name = "cfg_building";
    static constexpr std::string_view text_table = "cfg_building_kv";
    static constexpr std::array columns{
        col<&Building::bid>("bid"),
        col<&Building::name>("name"),
        col<&Building::description>("description"),
        col<&Building::summary>("summary"),
        col<&Building::unique>("unique"),
        col<&Building::position>("position"),
        col<&Building::position_queue>("position_queue"),
    };
    using keys = KeyList<Unique<&Building::bid>, Unique<&Building::position>>;
};
using BuildingTable = Table<Building>;

// The kind at rank `position` (1 to 20) of the order of building kinds.
inline const Building* building_at_position(const BuildingTable& table, std::int32_t position) noexcept {
    return table.find<&Building::position>(position);
}

// `cfg_building_level`: what the upgrade of a building to a level costs and
// brings. The rows of a building stand together in rising level order.
struct BuildingLevel {
    BuildingId bid{};
    std::int32_t level = 0;  // the level the upgrade reaches; 1 is the construction
    std::int32_t upgrade_wood = 0;
    std::int32_t upgrade_rock = 0;
    std::int32_t upgrade_iron = 0;
    std::int32_t upgrade_food = 0;
    std::int32_t upgrade_gold = 0;
    std::int32_t upgrade_people = 0;
    std::int32_t upgrade_time = 0;  // seconds
    std::int32_t using_people = 0;
    std::int32_t exp = 0;
    TextRef description;  // the level's label

    [[nodiscard]] ResourceCost cost() const noexcept {
        return {upgrade_wood, upgrade_rock, upgrade_iron, upgrade_food, upgrade_gold, upgrade_people};
    }
};

template <>
struct TableSpec<BuildingLevel> {
    static constexpr std::string_view name = "cfg_building_level";
    static constexpr std::string_view text_table = "cfg_building_level_kv";
    static constexpr std::array columns{
        col<&BuildingLevel::bid>("bid"),
        col<&BuildingLevel::level>("level"),
        col<&BuildingLevel::upgrade_wood>("upgrade_wood"),
        col<&BuildingLevel::upgrade_rock>("upgrade_rock"),
        col<&BuildingLevel::upgrade_iron>("upgrade_iron"),
        col<&BuildingLevel::upgrade_food>("upgrade_food"),
        col<&BuildingLevel::upgrade_gold>("upgrade_gold"),
        col<&BuildingLevel::upgrade_people>("upgrade_people"),
        col<&BuildingLevel::upgrade_time>("upgrade_time"),
        col<&BuildingLevel::using_people>("using_people"),
        col<&BuildingLevel::exp>("exp"),
        col<&BuildingLevel::description>("description"),
    };
    using keys = KeyList<Unique<&BuildingLevel::bid, &BuildingLevel::level>, Group<&BuildingLevel::bid>>;
};
using BuildingLevelTable = Table<BuildingLevel>;

// All levels of a building; empty for an id without rows.
inline LevelRange<BuildingLevel> building_levels(const BuildingLevelTable& table, BuildingId bid) noexcept {
    return LevelRange<BuildingLevel>(table.group<&BuildingLevel::bid>(bid));
}

// `cfg_building_condition`: one prerequisite of one building level.
struct BuildingCondition {
    std::int32_t id = 0;
    BuildingId bid{};
    std::int32_t level = 0;
    std::int32_t pre_type = 0;
    std::int32_t pre_id = 0;
    std::int32_t pre_level = 0;
    Prerequisite prerequisite;  // derived from the three columns above
};

template <>
struct TableSpec<BuildingCondition> {
    static constexpr std::string_view name = "cfg_building_condition";
    static constexpr std::array columns{
        col<&BuildingCondition::id>("id"),         col<&BuildingCondition::bid>("bid"),
        col<&BuildingCondition::level>("level"),   col<&BuildingCondition::pre_type>("pre_type"),
        col<&BuildingCondition::pre_id>("pre_id"), col<&BuildingCondition::pre_level>("pre_level"),
    };
    using keys =
        KeyList<Unique<&BuildingCondition::id>, Group<&BuildingCondition::bid, &BuildingCondition::level>>;
    static void complete(BuildingCondition& row, const RowCheck& check) { complete_prerequisite(row, check); }
};
using BuildingConditionTable = Table<BuildingCondition>;

// The prerequisites of a building level, in row order; empty where there are none.
inline RowRange<BuildingCondition> building_prerequisites(const BuildingConditionTable& table, BuildingId bid,
                                                          std::int32_t level) noexcept {
    return table.group<&BuildingCondition::bid, &BuildingCondition::level>(bid, level);
}

// `cfg_building_level_function`: two level parameters of a building level,
// whose meaning depends on the building.
struct BuildingLevelFunction {
    BuildingId bid{};
    std::int32_t level = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
};

template <>
struct TableSpec<BuildingLevelFunction> {
    static constexpr std::string_view name = "cfg_building_level_function";
    static constexpr std::array columns{
        col<&BuildingLevelFunction::bid>("bid"),
        col<&BuildingLevelFunction::level>("level"),
        col<&BuildingLevelFunction::param1>("param1"),
        col<&BuildingLevelFunction::param2>("param2"),
    };
    using keys = KeyList<Unique<&BuildingLevelFunction::bid, &BuildingLevelFunction::level>,
                         Group<&BuildingLevelFunction::bid>>;
};
using BuildingLevelFunctionTable = Table<BuildingLevelFunction>;

// `cfg_market_limit`: the Market's limits per level, from level 1.
struct MarketLimit {
    std::int32_t level = 0;
    std::int32_t queue = 0;
    std::int32_t trade_silver = 0;
    double min_price = 0;
    double max_price = 0;
    std::int32_t total_transport = 0;
    std::int32_t one_transport = 0;
};

template <>
struct TableSpec<MarketLimit> {
    static constexpr std::string_view name = "cfg_market_limit";
    static constexpr std::array columns{
        col<&MarketLimit::level>("level"),
        col<&MarketLimit::queue>("queue"),
        col<&MarketLimit::trade_silver>("trade_silver"),
        col<&MarketLimit::min_price>("min_price"),
        col<&MarketLimit::max_price>("max_price"),
        col<&MarketLimit::total_transport>("total_transport"),
        col<&MarketLimit::one_transport>("one_transport"),
    };
    using keys = KeyList<Unique<&MarketLimit::level>>;
};
using MarketLimitTable = Table<MarketLimit>;

// Parsed and indexed in buildings.cpp.
GAMEDATA_EXTERN_TABLE(Building);
GAMEDATA_EXTERN_TABLE(BuildingLevel);
GAMEDATA_EXTERN_TABLE(BuildingCondition);
GAMEDATA_EXTERN_TABLE(BuildingLevelFunction);
GAMEDATA_EXTERN_TABLE(MarketLimit);

}  // namespace gamedata
