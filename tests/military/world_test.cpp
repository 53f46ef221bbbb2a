// The shipped world map: tile types, terrains, wildland treasures and provinces.

#include "gamedata/military/world.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamedata/city/types.hpp"
#include "gamedata/military/types.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;

// Goes through the 13 tiles by number. Tiles 1 to 7 are terrains with a resource and a rate, tiles
// 8 to 13 are mines, where both cells are absent.
TEST(ShippedWorldTiles, TerrainsAndMines) {
    struct Tile {
        ResourceCode resource;
        double rate;
    };
    // Expected values for tiles 1 to 7 in number order, read as terrains[n - 1]. There are no
    // entries for the mines, so the array may be indexed only after is_terrain_tile().
    const Tile terrains[] = {
        {ResourceCode::none, 0.0},  {ResourceCode::stone, 0.045}, {ResourceCode::wood, 0.09},
        {ResourceCode::food, 0.07}, {ResourceCode::iron, 0.035},  {ResourceCode::food, 0.09},
        {ResourceCode::food, 0.08},
    };
    const auto& tiles = shipped().table<WorldTile>();
    ASSERT_EQ(tiles.size(), 13u);
    const std::vector<std::int32_t> thirty_to_39{30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    std::set<std::string_view> labels;
    for (std::int32_t n = 1; n <= 13; ++n) {
        const auto type = static_cast<WorldTileType>(n);
        const WorldTile* tile = find_tile(tiles, type);
        // With 13 rows asserted, row(n) is not null, so equality also shows that the tile was
        // found before it is dereferenced.
        ASSERT_EQ(tile, tiles.row(static_cast<std::size_t>(n))) << n;
        const std::vector<std::int32_t> goods(tile->goods.begin(), tile->goods.end());
        // In the shipped table goods_rate repeats the goods list entry for entry. For the mines
        // both lists are empty and still equal.
        EXPECT_EQ(goods, std::vector<std::int32_t>(tile->goods_rate.begin(), tile->goods_rate.end())) << n;
        EXPECT_FALSE(tile->name.empty());
        labels.insert(tile->name);
        if (is_terrain_tile(type)) {
            const Tile& want = terrains[n - 1];
            EXPECT_EQ(tile->resource_code(), want.resource) << n;
            // Fatal because the optional is dereferenced right after.
            ASSERT_TRUE(tile->resource_rate) << n;
            EXPECT_DOUBLE_EQ(*tile->resource_rate, want.rate) << n;
            // The plain has the single entry 0 where the other six terrains list 30 to 39.
            EXPECT_EQ(goods, n == 1 ? std::vector<std::int32_t>{0} : thirty_to_39) << n;
        } else {
            EXPECT_FALSE(tile->resource) << n;
            EXPECT_FALSE(tile->resource_rate) << n;
            // cell() counts from 0, so tile n is row n - 1, and columns 1 and 2 are resource and
            // resource_rate. Their kind must be not_set, which a stored zero would not give.
            EXPECT_EQ(tiles.cell(static_cast<std::size_t>(n - 1), 1).kind, CellValue::Kind::not_set) << n;
            EXPECT_EQ(tiles.cell(static_cast<std::size_t>(n - 1), 2).kind, CellValue::Kind::not_set) << n;
            EXPECT_TRUE(tile->goods.empty()) << n;
            EXPECT_EQ(tile->goods.source(), "") << n;
        }
    }
    // A set keeps equal labels once, so 13 entries prove that no two tiles share a label.
    EXPECT_EQ(labels.size(), 13u);
    EXPECT_EQ(tiles.cell(0, 1).kind, CellValue::Kind::whole);  // the plain's written 0
    // The plain's rate is stored as a real number even though it is zero.
    EXPECT_EQ(tiles.cell(0, 2).kind, CellValue::Kind::real);
    EXPECT_EQ(find_tile(tiles, static_cast<WorldTileType>(0)), nullptr);
    EXPECT_EQ(find_tile(tiles, static_cast<WorldTileType>(14)), nullptr);
    // The labels are plain strings: no language changes them.
    EXPECT_EQ(find_tile(shipped(Language::de).table<WorldTile>(), WorldTileType::iron_mine)->name,
              find_tile(tiles, WorldTileType::iron_mine)->name);
}

// The terrain table has eight rows, one more than the terrain tiles, because the iron mine is a
// terrain here.
TEST(ShippedTerrains, ResourcesAndNames) {
    struct Row {
        ResourceCode resource;
        double rate;
        const char* name;
    };
    // The rate alone does not tell whether a terrain yields something: grassland has rate 1.0 but
    // no resource.
    const Row rows[] = {
        {ResourceCode::none, 0.0, "Plain"},  {ResourceCode::none, 0.0, "Desert"},
        {ResourceCode::wood, 1.0, "Forest"}, {ResourceCode::none, 1.0, "Grassland"},
        {ResourceCode::stone, 1.0, "Hill"},  {ResourceCode::food, 1.0, "Lake"},
        {ResourceCode::food, 1.0, "Swamp"},  {ResourceCode::iron, 1.0, "IronMine"},
    };
    const auto& terrains = shipped().table<Terrain>();
    ASSERT_EQ(terrains.size(), 8u);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Terrain* t = find_terrain(terrains, kTerrainTypes[i]);
        // Rows and kTerrainTypes must run in the same order; comparing addresses also shows that
        // the lookup succeeded before t is read.
        ASSERT_EQ(t, terrains.row(i + 1));
        EXPECT_EQ(t->resource_code(), rows[i].resource) << i + 1;
        EXPECT_DOUBLE_EQ(t->resource_rate, rows[i].rate) << i + 1;
        EXPECT_EQ(terrains.text(t->name), rows[i].name);
    }
    EXPECT_EQ(find_terrain(terrains, static_cast<TerrainType>(0)), nullptr);
    EXPECT_EQ(find_terrain(terrains, static_cast<TerrainType>(9)), nullptr);
    // Number 8 is a food mine as a tile and an iron mine as a terrain; both stand as stored.
    EXPECT_FALSE(find_tile(shipped().table<WorldTile>(), WorldTileType::food_mine)->resource);
    EXPECT_EQ(find_terrain(terrains, TerrainType::iron_mine)->resource_code(), ResourceCode::iron);

    const auto& german = shipped(Language::de).table<Terrain>();
    // The two spaces at the end are part of the stored text, and loading must not trim them.
    EXPECT_EQ(german.text(find_terrain(german, TerrainType::plain)->name), "Ebene  ");
    for (const Terrain& t : german.rows()) EXPECT_TRUE(found_text(german.text(t.name)).ends_with(' '));
}

// Each terrain with a resource has 20 levels stored in one block, and the blocks follow in terrain
// order. One text serves all levels of a terrain.
TEST(ShippedTreasures, OneNotePerTerrain) {
    const auto& data = shipped();
    const auto& treasures = data.table<TreasureInfo>();
    // Five terrains with 20 levels each.
    ASSERT_EQ(treasures.size(), 100u);
    // The terrains with jewels are exactly those with a resource.
    std::vector<TerrainType> expected;
    // Derives the terrains from the Terrain table instead of listing them, which ties the two
    // tables together; the literal list after it then pins the result. The filter goes by resource
    // and not by rate, so grassland is left out.
    for (const Terrain& t : data.table<Terrain>().rows()) {
        if (t.resource_code() != ResourceCode::none) expected.push_back(t.type);
    }
    ASSERT_EQ(expected, (std::vector{TerrainType::forest, TerrainType::hill, TerrainType::lake,
                                     TerrainType::swamp, TerrainType::iron_mine}));
    for (std::size_t p = 0; p < expected.size(); ++p) {
        const auto levels = treasure_levels(treasures, expected[p]);
        ASSERT_EQ(levels.size(), 20u);
        EXPECT_EQ(levels.top_level(), 20);
        // The key ends in the terrain's number and has no level in it, so the 20 rows of a block
        // share it.
        const std::string key =
            "cfg_world_treasure_info_description_" + std::to_string(static_cast<int>(expected[p]));
        for (std::int32_t level = 1; level <= 20; ++level) {
            const TreasureInfo* row = treasure_info(treasures, expected[p], level);
            ASSERT_NE(row, nullptr);
            // number_of() gives the row number counted from 1. Lake is the third terrain, p = 2,
            // so its level 3 is row 2 * 20 + 3 = 43.
            EXPECT_EQ(treasures.number_of(*row), 20 * p + static_cast<std::size_t>(level));
            EXPECT_EQ(row->description.key, key);
        }
        EXPECT_EQ(treasure_info(treasures, expected[p], 0), nullptr);
        // Level 21 must not run on into the next block: for forest, row 21 is already level 1 of
        // hill.
        EXPECT_EQ(treasure_info(treasures, expected[p], 21), nullptr);
    }
    for (const TerrainType none : {TerrainType::plain, TerrainType::desert, TerrainType::grassland}) {
        // Terrains without a resource have no rows at all, so the selection is empty and the
        // lookup gives null instead of a neighbour's row.
        EXPECT_TRUE(treasure_levels(treasures, none).empty());
        EXPECT_EQ(treasure_info(treasures, none, 1), nullptr);
    }
    const auto swamp = treasure_levels(treasures, TerrainType::swamp);
    // The index counts from 0, so these are the levels 1 and 20.
    EXPECT_EQ(treasures.text(swamp[0].description), treasures.text(swamp[19].description));
    EXPECT_EQ(treasures.text(treasure_info(treasures, TerrainType::hill, 7)->description),
              "Jewelry: Colored Glaze> Bowlder>Agate");
    // One text for each of the five terrains, not one for each of the 100 rows.
    EXPECT_EQ(data.texts().table("cfg_world_treasure_info_kv")->size(), 5u);
    const auto& german = shipped(Language::de).table<TreasureInfo>();
    EXPECT_TRUE(
        found_text(german.text(treasure_info(german, TerrainType::lake, 1)->description)).ends_with(".  "));
}

// Province names are stored in the table itself and not looked up by a text key, so they are the
// same in each language.
TEST(ShippedProvinces, NineNamedTowns) {
    const auto& provinces = shipped().table<Province>();
    ASSERT_EQ(provinces.size(), 9u);
    std::set<std::string_view> names;
    for (std::int32_t n = 1; n <= kProvinceCount; ++n) {
        const Province* p = find_province(provinces, province_id(n));
        ASSERT_EQ(p, provinces.row(static_cast<std::size_t>(n)));
        const std::string_view name = p->name;
        // The bounds and the letter checks describe the names without listing them: 4 to 11
        // characters, a capital first, and letters only.
        EXPECT_TRUE(name.size() >= 4 && name.size() <= 11) << name;
        EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        // Compares with the ASCII ranges directly, so the result does not depend on the locale,
        // and spaces or accented letters fail.
        for (const char c : name) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << name;
        names.insert(name);
        // Japanese stands as the sample for another language: the name must be the same string.
        EXPECT_EQ(find_province(shipped(Language::jp).table<Province>(), province_id(n))->name, name);
    }
    // Nine distinct names, since the set would drop a repeated one.
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(find_province(provinces, province_id(0)), nullptr);
    EXPECT_EQ(find_province(provinces, province_id(10)), nullptr);
}

}  // namespace
}  // namespace gamedata
