#pragma once

// Types that the military, world and monster tables fix and that other
// tables reuse: soldier ids and soldier types, defence ids, city types,
// provinces, world tile types and terrain types, and monster levels.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/cells.hpp"

namespace gamedata {

// The nine troop kinds, by soldier id (`sid`). No other value names one.
enum class SoldierId : std::int32_t {
    halberdier = 1,
    swordsman = 2,
    archer = 3,
    rifleman = 4,
    cavalry = 5,
    heavy_cavalry = 6,
    ballista = 7,
    catapult = 8,
    scout = 101,
};

// In ascending sid, the order of the troop table.
inline constexpr std::array<SoldierId, 9> kSoldierIds{
    SoldierId::halberdier, SoldierId::swordsman, SoldierId::archer,
    SoldierId::rifleman,   SoldierId::cavalry,   SoldierId::heavy_cavalry,
    SoldierId::ballista,   SoldierId::catapult,  SoldierId::scout};

// The troop kind of a number; none for anything but the nine soldier ids.
constexpr std::optional<SoldierId> soldier_id(std::int32_t value) noexcept {
    for (const SoldierId sid : kSoldierIds) {
        if (static_cast<std::int32_t>(sid) == value) return sid;
    }
    return std::nullopt;
}
template <>
struct CellTraits<SoldierId> : EnumCellTraits<SoldierId> {
    static constexpr std::string_view defined_values = "a soldier id 1 to 8 or 101";
    static constexpr bool defined(SoldierId id) noexcept {
        return soldier_id(static_cast<std::int32_t>(id)).has_value();
    }
};

// The soldier type, the `type` column of the troop table. Read it from the
// troop's row; the ids do not encode it.
enum class SoldierType : std::int32_t {
    infantry = 1,
    cavalry = 2,
    ranged = 3,
    siege = 4,  // the armed soldiers: ballista and catapult
    scout = 5,
};

inline constexpr std::array<SoldierType, 5> kSoldierTypes{
    SoldierType::infantry, SoldierType::cavalry, SoldierType::ranged, SoldierType::siege, SoldierType::scout};

constexpr std::optional<SoldierType> soldier_type_of(std::int32_t value) noexcept {
    if (value < 1 || value > 5) return std::nullopt;
    return static_cast<SoldierType>(value);
}
template <>
struct CellTraits<SoldierType> : EnumCellTraits<SoldierType> {
    static constexpr std::string_view defined_values = "a soldier type 1 to 5";
    static constexpr bool defined(SoldierType id) noexcept {
        return soldier_type_of(static_cast<std::int32_t>(id)).has_value();
    }
};
// The technology category that raises the troops of a soldier type: the type
// plus 1. None for the scouts, which no category raises.
constexpr std::optional<TechnologyCategory> technology_category(SoldierType type) noexcept {
    const auto v = static_cast<std::int32_t>(type);
    if (v < 1 || v > 4) return std::nullopt;
    return static_cast<TechnologyCategory>(v + 1);
}
// The soldier type whose troops a technology category raises.
constexpr std::optional<SoldierType> soldier_type_of(TechnologyCategory category) noexcept {
    const auto type = soldier_type(category);
    if (!type) return std::nullopt;
    return static_cast<SoldierType>(*type);
}

// The five wall defences, by defence id (`did`).
enum class DefenceId : std::int32_t {
    spike = 1,
    barricade = 2,
    archer_tower = 3,
    rolling_log = 4,
    boulder = 5,
};
template <>
struct CellTraits<DefenceId> : EnumRangeCellTraits<DefenceId, 1, 5> {
    static constexpr std::string_view defined_values = "a defence id 1 to 5";
};

inline constexpr std::array<DefenceId, 5> kDefenceIds{DefenceId::spike, DefenceId::barricade,
                                                      DefenceId::archer_tower, DefenceId::rolling_log,
                                                      DefenceId::boulder};

// A defence's type code: its id plus 12, apart from every soldier type.
constexpr std::int32_t defence_type(DefenceId did) noexcept {
    return static_cast<std::int32_t>(did) + 12;
}

// The class of a city on the world map (`city_type`). Types 1 to 4 are the
// stages of the alliance's prosperity targets; type 5 stands only in the
// force warnings and no text names it.
enum class CityType : std::int32_t {
    county_town_1 = 1,
    county_town_2 = 2,
    state = 3,
    capital = 4,
    unnamed = 5,
};

inline constexpr std::array<CityType, 5> kCityTypes{CityType::county_town_1, CityType::county_town_2,
                                                    CityType::state, CityType::capital, CityType::unnamed};

constexpr std::optional<CityType> city_type_of(std::int32_t value) noexcept {
    if (value < 1 || value > 5) return std::nullopt;
    return static_cast<CityType>(value);
}
template <>
struct CellTraits<CityType> : EnumCellTraits<CityType> {
    static constexpr std::string_view defined_values = "a city type 1 to 5";
    static constexpr bool defined(CityType id) noexcept {
        return city_type_of(static_cast<std::int32_t>(id)).has_value();
    }
};

// A province of the world map, 1 to 9.
enum class ProvinceId : std::int32_t {};

inline constexpr std::int32_t kProvinceCount = 9;

constexpr ProvinceId province_id(std::int32_t value) noexcept {
    return static_cast<ProvinceId>(value);
}
constexpr bool is_province(ProvinceId province) noexcept {
    const auto v = static_cast<std::int32_t>(province);
    return v >= 1 && v <= kProvinceCount;
}
template <>
struct CellTraits<ProvinceId> : EnumCellTraits<ProvinceId> {
    static constexpr std::string_view defined_values = "a province 1 to 9";
    static constexpr bool defined(ProvinceId id) noexcept { return is_province(id); }
};

// The type of a tile of the world map, the `type` of `cfg_world`: seven
// terrains, then six kinds of mine.
enum class WorldTileType : std::int32_t {
    plain = 1,
    desert = 2,
    forest = 3,
    grassland = 4,
    hill = 5,
    lake = 6,
    marsh = 7,
    food_mine = 8,
    lumber_yard = 9,
    stone_mine = 10,
    iron_mine = 11,
    gold_mine = 12,
    coin_material_mine = 13,
};

constexpr bool is_terrain_tile(WorldTileType type) noexcept {
    const auto v = static_cast<std::int32_t>(type);
    return v >= 1 && v <= 7;
}
constexpr bool is_mine_tile(WorldTileType type) noexcept {
    const auto v = static_cast<std::int32_t>(type);
    return v >= 8 && v <= 13;
}
template <>
struct CellTraits<WorldTileType> : EnumCellTraits<WorldTileType> {
    static constexpr std::string_view defined_values = "a tile type 1 to 13";
    static constexpr bool defined(WorldTileType id) noexcept {
        return is_terrain_tile(id) || is_mine_tile(id);
    }
};

// The terrain of a wildland tile, the `type` of `cfg_world_resource` and of
// `cfg_world_treasure_info`. Numbers 1 to 7 are the terrains of tile types 1
// to 7; number 8 is an iron mine, unlike tile type 8.
enum class TerrainType : std::int32_t {
    plain = 1,
    desert = 2,
    forest = 3,
    grassland = 4,
    hill = 5,
    lake = 6,
    swamp = 7,
    iron_mine = 8,
};
template <>
struct CellTraits<TerrainType> : EnumRangeCellTraits<TerrainType, 1, 8> {
    static constexpr std::string_view defined_values = "a terrain type 1 to 8";
};

inline constexpr std::array<TerrainType, 8> kTerrainTypes{
    TerrainType::plain, TerrainType::desert, TerrainType::forest, TerrainType::grassland,
    TerrainType::hill,  TerrainType::lake,   TerrainType::swamp,  TerrainType::iron_mine};

// The terrain that a terrain tile is; none for the mines, including the iron
// mine tile, which nothing ties to terrain type 8.
constexpr std::optional<TerrainType> terrain_of(WorldTileType type) noexcept {
    if (!is_terrain_tile(type)) return std::nullopt;
    return static_cast<TerrainType>(static_cast<std::int32_t>(type));
}
// The tile type of a terrain; none for terrain type 8 and unknown numbers.
constexpr std::optional<WorldTileType> tile_of(TerrainType terrain) noexcept {
    const auto v = static_cast<std::int32_t>(terrain);
    if (v < 1 || v > 7) return std::nullopt;
    return static_cast<WorldTileType>(v);
}

// A monster level: 1 to 20 and 51 to 60; 21 to 50 are no levels.
enum class MonsterLevel : std::int32_t {};

constexpr MonsterLevel monster_level(std::int32_t value) noexcept {
    return static_cast<MonsterLevel>(value);
}
constexpr bool is_monster_level(MonsterLevel level) noexcept {
    const auto v = static_cast<std::int32_t>(level);
    return (v >= 1 && v <= 20) || (v >= 51 && v <= 60);
}
template <>
struct CellTraits<MonsterLevel> : EnumCellTraits<MonsterLevel> {
    static constexpr std::string_view defined_values = "a monster level 1 to 20 or 51 to 60";
    static constexpr bool defined(MonsterLevel id) noexcept { return is_monster_level(id); }
};

// The five monster kinds, each a run of levels with one face id and one name.
// No column holds the kind; it follows from the level.
enum class MonsterKind : std::int32_t { big_bear = 1, werewolf, gorgon, cyclops, weak_dragon };

inline constexpr std::array<MonsterKind, 5> kMonsterKinds{MonsterKind::big_bear, MonsterKind::werewolf,
                                                          MonsterKind::gorgon, MonsterKind::cyclops,
                                                          MonsterKind::weak_dragon};

struct MonsterLevelRun {
    std::int32_t first = 0;
    std::int32_t last = 0;
    [[nodiscard]] constexpr bool holds(MonsterLevel level) const noexcept {
        const auto v = static_cast<std::int32_t>(level);
        return v >= first && v <= last;
    }
};

// The levels of a kind: 1-5, 6-10, 11-15, 16-20 and 51-60.
constexpr MonsterLevelRun levels_of(MonsterKind kind) noexcept {
    switch (kind) {
        case MonsterKind::big_bear:
            return {1, 5};
        case MonsterKind::werewolf:
            return {6, 10};
        case MonsterKind::gorgon:
            return {11, 15};
        case MonsterKind::cyclops:
            return {16, 20};
        case MonsterKind::weak_dragon:
            return {51, 60};
    }
    return {};
}
// The kind of a level; none for a number that is no monster level.
constexpr std::optional<MonsterKind> monster_kind(MonsterLevel level) noexcept {
    for (const MonsterKind kind : kMonsterKinds) {
        if (levels_of(kind).holds(level)) return kind;
    }
    return std::nullopt;
}

std::string_view to_string(SoldierType type) noexcept;
std::string_view to_string(CityType type) noexcept;
std::string_view to_string(MonsterKind kind) noexcept;

}  // namespace gamedata
