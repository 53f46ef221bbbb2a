#pragma once

// The world map: its tile types, the terrains of the wildland with their
// treasures, and the provinces.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/military/types.hpp"

namespace gamedata {

// `cfg_world`: one row per world tile type, 1 to 13. The mines leave their
// resource and rate out, which is not the same as 0.
struct WorldTile {
    WorldTileType type{};
    std::optional<std::int32_t> resource;  // a resource code
    std::optional<double> resource_rate;
    NumberList goods;       // "0" names nothing; the elements are no goods ids
    NumberList goods_rate;  // the same elements as `goods`
    std::string_view name;  // a plain label, the same in every language

    // The resource code; none where the cell is left out.
    [[nodiscard]] std::optional<ResourceCode> resource_code() const noexcept {
        if (!resource) return std::nullopt;
        return static_cast<ResourceCode>(*resource);
    }
};

template <>
struct TableSpec<WorldTile> {
    static constexpr std::string_view name = "cfg_world";
    static constexpr std::array columns{
        col<&WorldTile::type>("type"),
        col<&WorldTile::resource>("resource"),
        col<&WorldTile::resource_rate>("resource_rate"),
        col<&WorldTile::goods>("goods"),
        col<&WorldTile::goods_rate>("goods_rate"),
        col<&WorldTile::name>("name"),
    };
    using keys = KeyList<Unique<&WorldTile::type>>;
};
using WorldTileTable = Table<WorldTile>;

inline const WorldTile* find_tile(const WorldTileTable& table, WorldTileType type) noexcept {
    return table.find(type);
}

// `cfg_world_resource`: one row per terrain type of the wildland, 1 to 8.
// Its resources differ from those of the same numbers in `cfg_world`; both
// stand as stored.
struct Terrain {
    TerrainType type{};
    std::int32_t resource = 0;  // a resource code
    double resource_rate = 0;
    TextRef name;

    [[nodiscard]] ResourceCode resource_code() const noexcept { return static_cast<ResourceCode>(resource); }
};

template <>
struct TableSpec<Terrain> {
    static constexpr std::string_view name = "cfg_world_resource";
    static constexpr std::string_view text_table = "cfg_world_resource_kv";
    static constexpr std::array columns{
        col<&Terrain::type>("type"),
        col<&Terrain::resource>("resource"),
        col<&Terrain::resource_rate>("resource_rate"),
        col<&Terrain::name>("name"),
    };
    using keys = KeyList<Unique<&Terrain::type>>;
};
using TerrainTable = Table<Terrain>;

inline const Terrain* find_terrain(const TerrainTable& table, TerrainType type) noexcept {
    return table.find(type);
}

// `cfg_world_treasure_info`: the jewels that gathering on a terrain of a
// wildland level can bring. The note depends on the terrain only: every row
// of a terrain carries the same key.
struct TreasureInfo {
    TerrainType type{};
    std::int32_t level = 0;  // the wildland level, 1 to 20
    TextRef description;
};

template <>
struct TableSpec<TreasureInfo> {
    static constexpr std::string_view name = "cfg_world_treasure_info";
    static constexpr std::string_view text_table = "cfg_world_treasure_info_kv";
    static constexpr std::array columns{
        col<&TreasureInfo::type>("type"),
        col<&TreasureInfo::level>("level"),
        col<&TreasureInfo::description>("description"),
    };
    using keys = KeyList<Unique<&TreasureInfo::type, &TreasureInfo::level>, Group<&TreasureInfo::type>>;
};
using TreasureInfoTable = Table<TreasureInfo>;

inline const TreasureInfo* treasure_info(const TreasureInfoTable& table, TerrainType type,
                                         std::int32_t level) noexcept {
    return table.find<&TreasureInfo::type, &TreasureInfo::level>(type, level);
}
// The levels of one terrain, from level 1; empty for a terrain without jewels.
inline LevelRange<TreasureInfo> treasure_levels(const TreasureInfoTable& table, TerrainType type) noexcept {
    return LevelRange<TreasureInfo>(table.group<&TreasureInfo::type>(type));
}

// `cfg_province`: one row per province, 1 to 9, with a plain display name
// that no text table translates.
struct Province {
    ProvinceId province{};
    std::string_view name;
};

template <>
struct TableSpec<Province> {
    static constexpr std::string_view name = "cfg_province";
    static constexpr std::array columns{
        col<&Province::province>("province"),
        col<&Province::name>("name"),
    };
    using keys = KeyList<Unique<&Province::province>>;
};
using ProvinceTable = Table<Province>;

inline const Province* find_province(const ProvinceTable& table, ProvinceId province) noexcept {
    return table.find(province);
}

// Parsed and indexed in world.cpp.
GAMEDATA_EXTERN_TABLE(WorldTile);
GAMEDATA_EXTERN_TABLE(Terrain);
GAMEDATA_EXTERN_TABLE(TreasureInfo);
GAMEDATA_EXTERN_TABLE(Province);

}  // namespace gamedata
