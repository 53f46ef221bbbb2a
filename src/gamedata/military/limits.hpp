#pragma once

// The military limits of the Barracks, the War Hall, the Watchtower and the
// Wall, one row per building level from 0 to 12. Level 0, a building the
// city has not built, answers 0 for every limit.

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {

// `cfg_barrack_limit`: the Barracks, which trains the troops of soldier types 1 to 4.
struct BarrackLimit {
    std::int32_t level = 0;
    std::int32_t max_army = 0;
    std::int32_t once_count = 0;  // the most soldiers in one training order
    std::int32_t queue = 0;       // training queues
};

template <>
struct TableSpec<BarrackLimit> {
    static constexpr std::string_view name = "cfg_barrack_limit";
    static constexpr BuildingId building = BuildingId::barracks;
    static constexpr std::array columns{
        col<&BarrackLimit::level>("level"),
        col<&BarrackLimit::max_army>("max_army"),
        col<&BarrackLimit::once_count>("once_count"),
        col<&BarrackLimit::queue>("queue"),
    };
    using keys = KeyList<Unique<&BarrackLimit::level>>;
};
using BarrackLimitTable = Table<BarrackLimit>;

// `cfg_ground_limit`: the War Hall, where the city forms its armies and heals its wounded.
struct GroundLimit {
    std::int32_t level = 0;
    std::int32_t troop_count = 0;  // armies
    std::int32_t max_army = 0;
    std::int32_t barrack_count = 0;  // Barracks the city may have
    std::int32_t max_wounded = 0;
};

template <>
struct TableSpec<GroundLimit> {
    static constexpr std::string_view name = "cfg_ground_limit";
    static constexpr BuildingId building = BuildingId::war_hall;
    static constexpr std::array columns{
        col<&GroundLimit::level>("level"),
        col<&GroundLimit::troop_count>("troop_count"),
        col<&GroundLimit::max_army>("max_army"),
        col<&GroundLimit::barrack_count>("barrack_count"),
        col<&GroundLimit::max_wounded>("max_wounded"),
    };
    using keys = KeyList<Unique<&GroundLimit::level>>;
};
using GroundLimitTable = Table<GroundLimit>;

// `cfg_balefire_limit`: the Watchtower, which trains the scouts.
struct BalefireLimit {
    std::int32_t level = 0;
    std::int32_t max_army = 0;       // scouts
    std::int32_t once_count = 0;     // the most scouts in one training order
    std::int32_t depatrol_army = 0;  // the counter-scouting limit
};

template <>
struct TableSpec<BalefireLimit> {
    static constexpr std::string_view name = "cfg_balefire_limit";
    static constexpr BuildingId building = BuildingId::watchtower;
    static constexpr std::array columns{
        col<&BalefireLimit::level>("level"),
        col<&BalefireLimit::max_army>("max_army"),
        col<&BalefireLimit::once_count>("once_count"),
        col<&BalefireLimit::depatrol_army>("depatrol_army"),
    };
    using keys = KeyList<Unique<&BalefireLimit::level>>;
};
using BalefireLimitTable = Table<BalefireLimit>;

// `cfg_wall`: the Wall, which holds the wall defences.
struct WallLimit {
    std::int32_t level = 0;
    std::int32_t life = 0;  // durability
    std::int32_t range_add = 0;
    std::int32_t area = 0;  // defence space, of which each defence takes its `area_need`
    std::int32_t dp = 0;
    std::int32_t dp_add = 0;
    std::int32_t once_count = 0;  // the most defences in one build order
    std::int32_t queue = 0;       // build queues
};

template <>
struct TableSpec<WallLimit> {
    static constexpr std::string_view name = "cfg_wall";
    static constexpr BuildingId building = BuildingId::wall;
    static constexpr std::array columns{
        col<&WallLimit::level>("level"),
        col<&WallLimit::life>("life"),
        col<&WallLimit::range_add>("range_add"),
        col<&WallLimit::area>("area"),
        col<&WallLimit::dp>("dp"),
        col<&WallLimit::dp_add>("dp_add"),
        col<&WallLimit::once_count>("once_count"),
        col<&WallLimit::queue>("queue"),
    };
    using keys = KeyList<Unique<&WallLimit::level>>;
};
using WallLimitTable = Table<WallLimit>;

// A table of limits by the level of one building.
template <class Row>
concept BuildingLevelLimits = requires {
    { TableSpec<Row>::building } -> std::convertible_to<BuildingId>;
};

// The building whose levels key a limit table.
template <BuildingLevelLimits Row>
inline constexpr BuildingId limits_building = TableSpec<Row>::building;

// The limits of a building at `level`, 0 (not built) to 12; null for a level
// without a row. No level is clamped.
template <BuildingLevelLimits Row>
const Row* limits_at(const Table<Row>& table, std::int32_t level) noexcept {
    return table.find(level);
}

// Parsed and indexed in limits.cpp.
GAMEDATA_EXTERN_TABLE(BarrackLimit);
GAMEDATA_EXTERN_TABLE(GroundLimit);
GAMEDATA_EXTERN_TABLE(BalefireLimit);
GAMEDATA_EXTERN_TABLE(WallLimit);

}  // namespace gamedata
