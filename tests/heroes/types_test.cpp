// The shared hero and equipment types: id rules, attribute lists, hero
// attributes and the reading of level curves, on small fixtures.

#include "gamedata/heroes/types.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/heroes/heroes.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

TEST(HeroTypes, ArmorIdRule) {
    struct Case {
        std::int32_t id, series, quality;
        ArmorPart part;
        std::int32_t suit_group;
    };
    const Case cases[] = {
        {100111, 1, 1, ArmorPart::helm, 11},      {100116, 1, 1, ArmorPart::mount, 1001},
        {100123, 1, 2, ArmorPart::boots, 12},     {100445, 4, 4, ArmorPart::weapon, 44},
        {100204, 2, 0, ArmorPart::necklace, 0},   {101156, 11, 5, ArmorPart::mount, 11005},
        {101016, 10, 1, ArmorPart::mount, 10001}, {101254, 12, 5, ArmorPart::necklace, 125},
    };
    for (const Case& c : cases) {
        const auto id = static_cast<ArmorId>(c.id);
        EXPECT_EQ(armor_series(id), c.series) << c.id;
        EXPECT_EQ(to_int(armor_quality(id)), c.quality) << c.id;
        EXPECT_EQ(armor_part(id), c.part) << c.id;
        if (c.quality == 0) {
            EXPECT_FALSE(is_armor_id(c.id)) << c.id;
            continue;
        }
        EXPECT_TRUE(is_armor_id(c.id)) << c.id;
        EXPECT_EQ(armor_id(c.series, *quality_of(c.quality), c.part), id);
        EXPECT_EQ(suit_group_of(id), c.suit_group) << c.id;
        EXPECT_EQ(set_group_of(id).has_value(), c.part != ArmorPart::mount) << c.id;
    }
    for (const std::int32_t n : {0, 99999, 100110, 100117, 100161, 100011, 1000000}) {
        EXPECT_FALSE(is_armor_id(n)) << n;
    }
    EXPECT_EQ(set_series(SetGroup{115}), 11);
    EXPECT_EQ(set_quality(SetGroup{115}), Quality::highest);
}

TEST(HeroTypes, SetCountTakesOneSeriesAndQuality) {
    // Four Black Iron pieces of quality 4, one of quality 5 and a mount.
    const std::vector<ArmorId> worn{ArmorId{100241}, ArmorId{100242}, ArmorId{100243},
                                    ArmorId{100244}, ArmorId{100255}, ArmorId{100246}};
    EXPECT_EQ(set_count(worn, SetGroup{24}), 4);
    EXPECT_EQ(set_count(worn, SetGroup{25}), 1);
    EXPECT_EQ(set_count(worn, SetGroup{34}), 0);
    // The mount's suit_group 2004 names no set.
    EXPECT_EQ(set_count(worn, SetGroup{2004}), 0);
}

TEST(HeroTypes, MaterialFodderAndGemIdRules) {
    struct Material {
        std::int32_t id;
        MaterialType type;
        std::int32_t group, quality;
    };
    for (const Material m :
         {Material{100011, MaterialType::basic, 1, 1}, Material{100105, MaterialType::basic, 10, 5},
          Material{200153, MaterialType::advanced, 15, 3}, Material{200545, MaterialType::advanced, 54, 5}}) {
        const auto id = static_cast<MaterialId>(m.id);
        EXPECT_TRUE(is_material_id(m.id)) << m.id;
        EXPECT_EQ(material_type(id), m.type) << m.id;
        EXPECT_EQ(to_int(material_group(id)), m.group) << m.id;
        EXPECT_EQ(to_int(material_quality(id)), m.quality) << m.id;
        EXPECT_EQ(material_id(m.type, material_group(id), material_quality(id)), id);
    }
    // Groups 11 to 14 and 55 on are unused; qualities are 1 to 5.
    for (const std::int32_t n : {100111, 100141, 200551, 100016, 100010, 300101, 99999}) {
        EXPECT_FALSE(is_material_id(n)) << n;
    }

    EXPECT_EQ(fodder_id(FodderKind::honey, Quality::highest), FodderId{300505});
    EXPECT_EQ(fodder_kind(FodderId{300402}), FodderKind::spring_water);
    EXPECT_EQ(fodder_quality(FodderId{300402}), Quality{2});
    EXPECT_TRUE(is_fodder_id(300101));
    for (const std::int32_t n : {300100, 300106, 300601, 300001, 200101}) EXPECT_FALSE(is_fodder_id(n)) << n;

    EXPECT_EQ(gem_id(AttributeId::defense, 10), GemId{7010});
    EXPECT_EQ(gem_type(GemId{3004}), AttributeId::strength);
    EXPECT_EQ(gem_level(GemId{3004}), 4);
    EXPECT_TRUE(is_gem_id(1001));
    for (const std::int32_t n : {1000, 1011, 8001, 0, 1, 10001}) EXPECT_FALSE(is_gem_id(n)) << n;
}

TEST(HeroTypes, HeroAttributesAreAttributeIds) {
    struct Case {
        HeroAttribute attribute;
        AttributeId id;
    };
    for (const Case c : {Case{HeroAttribute::affairs, AttributeId::domestic_affairs},
                         Case{HeroAttribute::bravery, AttributeId::strength},
                         Case{HeroAttribute::wisdom, AttributeId::tactics},
                         Case{HeroAttribute::command, AttributeId::leadership}}) {
        EXPECT_EQ(attribute_id(c.attribute), c.id) << to_string(c.attribute);
        EXPECT_EQ(hero_attribute(c.id), c.attribute) << to_string(c.attribute);
    }
    for (const AttributeId id : {AttributeId::life, AttributeId::attack, AttributeId::defense,
                                 AttributeId::mount_9, AttributeId::mount_10}) {
        EXPECT_FALSE(hero_attribute(id));
    }
    EXPECT_FALSE(attribute_id(8));
    EXPECT_FALSE(attribute_id(11));
    EXPECT_EQ(attribute_id(10), AttributeId::mount_10);
}

constexpr std::string_view kGemHead =
    "-- head: id | type | quality | level | name | attribute\n"
    "cfg_gem = {}\n";

std::string gem_row(int n, std::string_view id, std::string_view attribute) {
    return "cfg_gem[" + std::to_string(n) + "]={id=" + std::string(id) +
           ",type=1,quality=1,level=" + std::string(id.substr(id.size() - 1)) + ",name='',attribute='" +
           std::string(attribute) + "',}\n";
}

TEST(AttributeList, ReadAsPairsInTheOrderWritten) {
    const auto parsed =
        parse_table<Gem>(std::string(kGemHead) + gem_row(1, "1001", "1,1") +
                         gem_row(2, "1002", "1,50,3,50,9,30,10,70") + gem_row(3, "1003", "7,2,1,-3"));
    ASSERT_TRUE(parsed.table) << parsed.first();
    const AttributeList& mount = parsed.table->row(2)->attribute;
    ASSERT_EQ(mount.size(), 4u);
    const std::vector<AttributePair> pairs(mount.begin(), mount.end());
    EXPECT_EQ(pairs, (std::vector<AttributePair>{{AttributeId::leadership, 50},
                                                 {AttributeId::strength, 50},
                                                 {AttributeId::mount_9, 30},
                                                 {AttributeId::mount_10, 70}}));
    EXPECT_EQ(mount.amount_of(AttributeId::mount_10), 70);
    EXPECT_FALSE(mount.amount_of(AttributeId::tactics));
    EXPECT_EQ(mount.source(), "1,50,3,50,9,30,10,70");
    // Kept as written, not sorted.
    const AttributeList& unsorted = parsed.table->row(3)->attribute;
    EXPECT_EQ(unsorted[0], (AttributePair{AttributeId::defense, 2}));
    EXPECT_EQ(unsorted[1], (AttributePair{AttributeId::leadership, -3}));
    EXPECT_EQ(parsed.table->row(1)->value(), 1);
}

TEST(AttributeList, MalformedListsAreReported) {
    for (const std::string_view bad :
         {"", "1", "1,2,3", "8,5", "11,5", "0,0", "1,1,2,2,3,3,4,4,5,5", "1, 2", "1,x"}) {
        const auto parsed = parse_table<Gem>(std::string(kGemHead) + gem_row(1, "1001", bad));
        EXPECT_FALSE(parsed.table) << bad;
        ASSERT_EQ(parsed.diagnostics.size(), 1u) << bad;
        EXPECT_NE(parsed.first().find("column `attribute`: expected an attribute list"), std::string::npos)
            << parsed.first();
    }
}

TEST(HeroTypes, RowsBreakingAnIdRuleAreReported) {
    const auto gems = parse_table<Gem>(
        std::string(kGemHead) + "cfg_gem[1]={id=2001,type=1,quality=1,level=1,name='',attribute='1,1',}\n");
    EXPECT_FALSE(gems.table);
    EXPECT_NE(gems.first().find("column `id`: expected type*1000 + level"), std::string::npos)
        << gems.first();

    const auto fodder = parse_table<HorseStuff>(
        "-- head: sid | name | description | exp | quality | type\ncfg_horse_stuff = {}\n"
        "cfg_horse_stuff[1]={sid=300102,name='',description='',exp=10,quality=1,type=1,}\n");
    EXPECT_FALSE(fodder.table);
    EXPECT_NE(fodder.first().find("column `sid`"), std::string::npos) << fodder.first();

    const auto mounts = parse_table<HorseUpgrade>(
        "-- head: from_aid | to_aid | need_exp | cd_time | need_stable_level | origin_exp\ncfg_horse_upgrade "
        "= {}\n"
        "cfg_horse_upgrade[1]={from_aid=100115,to_aid=0,need_exp=0,cd_time=0,need_stable_level=1,origin_exp="
        "0,}\n");
    EXPECT_FALSE(mounts.table);
    EXPECT_NE(mounts.first().find("column `from_aid`: expected the armor id of a mount"), std::string::npos)
        << mounts.first();
}

// A curve whose first step is positive: below it stands level 0.
TEST(LevelCurve, PositiveFirstStepStartsAtLevelZero) {
    const auto parsed = parse_table<HeroLevel>(
        "-- head: level | upgrade_exp | total_exp\ncfg_hero_level = {}\n"
        "cfg_hero_level[1]={level=1,upgrade_exp=150,total_exp=150,}\n"
        "cfg_hero_level[2]={level=2,upgrade_exp=300,total_exp=450,}\n"
        "cfg_hero_level[3]={level=3,upgrade_exp=600,total_exp=1050,}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    struct Case {
        std::int64_t amount;
        std::int32_t level;
        std::int64_t progress;
        std::optional<std::int64_t> missing;
        std::optional<std::int32_t> step;
    };
    for (const Case c : {Case{0, 0, 0, 150, 150}, Case{149, 0, 149, 1, 150}, Case{150, 1, 0, 300, 300},
                         Case{449, 1, 299, 1, 300}, Case{450, 2, 0, 600, 600}, Case{1050, 3, 0, {}, {}},
                         Case{5000, 3, 3950, {}, {}}}) {
        const auto reading = hero_level_for(*parsed.table, c.amount);
        EXPECT_EQ(reading.level, c.level) << c.amount;
        EXPECT_EQ(reading.current == nullptr, c.level == 0) << c.amount;
        EXPECT_EQ(reading.progress, c.progress) << c.amount;
        EXPECT_EQ(reading.missing, c.missing) << c.amount;
        EXPECT_EQ(reading.next_step, c.step) << c.amount;
        EXPECT_EQ(reading.at_top(), !c.missing) << c.amount;
    }
    // No rows: every amount stands at level 0 with nothing next.
    const auto empty =
        parse_table<HeroLevel>("-- head: level | upgrade_exp | total_exp\ncfg_hero_level = {}\n");
    ASSERT_TRUE(empty.table);
    const auto reading = hero_level_for(*empty.table, 10);
    EXPECT_EQ(reading.level, 0);
    EXPECT_TRUE(reading.at_top());
}

}  // namespace
}  // namespace gamedata
