// The shared military and world types, and the cell forms of their tables,
// on small fixtures.

#include "gamedata/military/types.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/city/types.hpp"
#include "gamedata/military/monsters.hpp"
#include "gamedata/military/world.hpp"
#include "gamedata/progression/daily.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

// Checks the number conversions: which sids exist, and how soldier types, technology categories
// and defence types map to each other.
TEST(MilitaryTypes, SoldierIdsAndTypes) {
    // Both ends of the run 1 to 8, and the scout's 101, which stands apart from it.
    for (const std::int32_t n : {1, 8, 101}) {
        ASSERT_TRUE(soldier_id(n)) << n;
        EXPECT_EQ(static_cast<std::int32_t>(*soldier_id(n)), n);
    }
    // The neighbours of the valid numbers. 9 and 100 lie in the gap before the scout, so a plain
    // check for 1 to 101 would wrongly accept them.
    for (const std::int32_t n : {0, 9, 100, 102, -1}) EXPECT_FALSE(soldier_id(n)) << n;
    EXPECT_EQ(kSoldierIds.back(), SoldierId::scout);

    // Soldier type and technology category, both ways: the category is the type plus 1.
    struct Case {
        SoldierType type;
        std::optional<TechnologyCategory> category;
    };
    for (const Case c :
         {Case{SoldierType::infantry, TechnologyCategory::infantry},
          Case{SoldierType::cavalry, TechnologyCategory::cavalry},
          Case{SoldierType::ranged, TechnologyCategory::ranged},
          Case{SoldierType::siege, TechnologyCategory::siege}, Case{SoldierType::scout, std::nullopt}}) {
        EXPECT_EQ(technology_category(c.type), c.category) << to_string(c.type);
        // The scout has no category of its own, so there is no way back to test for it.
        if (c.category) {
            EXPECT_EQ(soldier_type_of(*c.category), c.type);
        }
    }
    // These two categories belong to no soldier type, so the mapping back must be empty instead of
    // a number outside the enum.
    EXPECT_FALSE(soldier_type_of(TechnologyCategory::domestic));
    EXPECT_FALSE(soldier_type_of(TechnologyCategory::general_military));
    EXPECT_FALSE(soldier_type_of(0));
    EXPECT_FALSE(soldier_type_of(6));
    // A plain number is read as the soldier type itself, without the shift by 1 that applies to a
    // category. So 5 gives scout here, while the category numbered 5, siege, gives the siege type
    // numbered 4.
    EXPECT_EQ(soldier_type_of(5), SoldierType::scout);
    // The boulder has did 5, and its type number lies 12 above that.
    EXPECT_EQ(defence_type(DefenceId::boulder), 17);
}

TEST(MilitaryTypes, CityTypesAndProvinces) {
    EXPECT_EQ(city_type_of(5), CityType::unnamed);
    EXPECT_FALSE(city_type_of(0));
    EXPECT_FALSE(city_type_of(6));
    // province_id() can be given a number outside the range; it is is_province() that tells
    // whether the result is one of the provinces 1 to 9.
    EXPECT_TRUE(is_province(province_id(1)));
    EXPECT_TRUE(is_province(province_id(9)));
    EXPECT_FALSE(is_province(province_id(0)));
    EXPECT_FALSE(is_province(province_id(10)));
}

// Tiles and terrains are separate enums that agree on the numbers 1 to 7 only, so a cast between
// them would be wrong from 8 on. terrain_of() and tile_of() have to be used instead.
TEST(MilitaryTypes, TilesAndTerrainsShareOnlyTheSevenTerrains) {
    for (std::int32_t n = 1; n <= 7; ++n) {
        const auto tile = static_cast<WorldTileType>(n);
        EXPECT_TRUE(is_terrain_tile(tile) && !is_mine_tile(tile)) << n;
        EXPECT_EQ(terrain_of(tile), static_cast<TerrainType>(n));
        EXPECT_EQ(tile_of(static_cast<TerrainType>(n)), tile);
    }
    // The same number has a different name in each enum, marsh as a tile and swamp as a terrain.
    EXPECT_EQ(terrain_of(WorldTileType::marsh), TerrainType::swamp);
    for (std::int32_t n = 8; n <= 13; ++n) {
        const auto tile = static_cast<WorldTileType>(n);
        EXPECT_TRUE(is_mine_tile(tile) && !is_terrain_tile(tile)) << n;
        EXPECT_FALSE(terrain_of(tile)) << n;  // not even the iron mine tile
    }
    // Terrain 8 is the iron mine but tile 8 is the food mine, so there is no tile of the same
    // number to return.
    EXPECT_FALSE(tile_of(TerrainType::iron_mine));
    EXPECT_FALSE(is_mine_tile(static_cast<WorldTileType>(14)));
    EXPECT_FALSE(is_terrain_tile(static_cast<WorldTileType>(0)));
}

// Tests both ends of each level band and the levels next to them. The bands are 1 to 5, 6 to 10,
// 11 to 15, 16 to 20 and 51 to 60, with a gap from 21 to 50.
TEST(MilitaryTypes, MonsterLevelsAndKinds) {
    struct Case {
        std::int32_t level;
        std::optional<MonsterKind> kind;
    };
    const Case cases[] = {
        {0, std::nullopt},
        {1, MonsterKind::big_bear},
        {5, MonsterKind::big_bear},
        {6, MonsterKind::werewolf},
        {10, MonsterKind::werewolf},
        {11, MonsterKind::gorgon},
        {15, MonsterKind::gorgon},
        {16, MonsterKind::cyclops},
        {20, MonsterKind::cyclops},
        {21, std::nullopt},
        {50, std::nullopt},
        {51, MonsterKind::weak_dragon},
        {60, MonsterKind::weak_dragon},
        {61, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monster_kind(monster_level(c.level)), c.kind) << c.level;
        EXPECT_EQ(is_monster_level(monster_level(c.level)), c.kind.has_value()) << c.level;
    }
    std::int32_t levels = 0;
    // Both ends belong to a band, hence the + 1. Four bands of 5 levels and one of 10 make 30, so
    // a band that is one level too long or too short changes the sum.
    for (const MonsterKind kind : kMonsterKinds) levels += levels_of(kind).last - levels_of(kind).first + 1;
    EXPECT_EQ(levels, 30);
}

// The first row writes zeros and the second leaves resource and resource_rate out. The difference
// has to survive loading: a written 0 is a value, and an absent cell is an empty optional.
TEST(WorldTileCells, AbsentResourceIsNotZero) {
    const auto parsed = parse_table<WorldTile>(
        "-- head: type | resource | resource_rate | goods | goods_rate | name\n"
        "cfg_world = {}\n"
        "cfg_world[1]={type=1,resource=0,resource_rate=0.0,goods='0',goods_rate='0',name='x',}\n"
        "cfg_world[2]={type=8,goods='',goods_rate='',name='y',}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    const WorldTile& plain = *find_tile(*parsed.table, WorldTileType::plain);
    EXPECT_EQ(plain.resource, 0);
    EXPECT_EQ(plain.resource_code(), ResourceCode::none);
    EXPECT_EQ(plain.resource_rate, 0.0);
    // The string '0' is a list with the one entry 0, while the empty string is a list without
    // entries.
    EXPECT_EQ(plain.goods.size(), 1u);
    const WorldTile& mine = *find_tile(*parsed.table, WorldTileType::food_mine);
    EXPECT_FALSE(mine.resource);
    EXPECT_FALSE(mine.resource_code());
    EXPECT_FALSE(mine.resource_rate);
    EXPECT_TRUE(mine.goods.empty());
    // Rows and columns count from 0 here, so this is the resource cell of the second row.
    EXPECT_EQ(parsed.table->cell(1, 1).kind, CellValue::Kind::not_set);
    // The fixture has no row for this type, so the lookup gives null.
    EXPECT_EQ(find_tile(*parsed.table, WorldTileType::desert), nullptr);

    // A whole number where the rate stands is refused.
    const auto bad = parse_table<WorldTile>(
        "-- head: type | resource | resource_rate | goods | goods_rate | name\n"
        "cfg_world = {}\n"
        "cfg_world[1]={type=1,resource=0,resource_rate=0,goods='0',goods_rate='0',name='x',}\n");
    // This row differs from the accepted one above only in writing the rate as 0 and not as 0.0.
    // The column wants a real number, and a whole one is not converted.
    EXPECT_FALSE(bad.table);
}

// icon_number() reads the number out of the image path, and icon_goods() gives it only where it
// stands for a goods id. The numbers 1 and 2 are read but name no goods; 500004 gives both.
TEST(MonsterDropIcons, NumberOfTheIconPath) {
    struct Case {
        std::string_view image;
        std::optional<std::int32_t> number;
        std::optional<std::int32_t> goods;
    };
    // The whole path has to fit. The refused ones each break one part: a prefix in front, no
    // digits, a sign, a letter after the digits and another file ending.
    const Case cases[] = {
        {"MainUI/Bag/goods_ui/goodicon/good_icon_1.jpg", 1, std::nullopt},
        {"MainUI/Bag/goods_ui/goodicon/good_icon_2.jpg", 2, std::nullopt},
        {"MainUI/Bag/goods_ui/goodicon/good_icon_500004.jpg", 500004, 500004},
        {"ui/MainUI/Bag/goods_ui/goodicon/good_icon_400152.jpg", std::nullopt, std::nullopt},
        {"MainUI/Bag/goods_ui/goodicon/good_icon_.jpg", std::nullopt, std::nullopt},
        {"MainUI/Bag/goods_ui/goodicon/good_icon_-4.jpg", std::nullopt, std::nullopt},
        {"MainUI/Bag/goods_ui/goodicon/good_icon_12a.jpg", std::nullopt, std::nullopt},
        {"MainUI/Bag/goods_ui/goodicon/good_icon_400701.png", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Only image is filled in, since both readings are worked out from that field alone.
        MonsterDropShow row;
        row.image = c.image;
        EXPECT_EQ(row.icon_number(), c.number) << c.image;
        EXPECT_EQ(row.icon_goods(), c.goods) << c.image;
    }
}

}  // namespace
}  // namespace gamedata
