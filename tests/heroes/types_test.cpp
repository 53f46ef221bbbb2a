// The shared hero and equipment types: id rules, attribute lists, hero
// attributes and the reading of level curves, on small fixtures.

#include "gamedata/heroes/types.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/heroes/heroes.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/ranks.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

// An armor id is 100000 + series*100 + quality*10 + part, so 101156 reads as series 11, quality 5,
// part 6. Each case is taken apart and then built again. The suit group is series*10 + quality for
// worn pieces, 115 for series 11 at quality 5, but series*1000 + quality for mounts, 11005 for the
// same pair.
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
        // The digit readers still answer for an id of quality 0, but it is no armor id. The checks
        // below need a real quality, so the case ends here and its `suit_group` is not compared.
        if (c.quality == 0) {
            EXPECT_FALSE(is_armor_id(c.id)) << c.id;
            continue;
        }
        EXPECT_TRUE(is_armor_id(c.id)) << c.id;
        // Building from the parts has to give back the id they were read from.
        EXPECT_EQ(armor_id(c.series, *quality_of(c.quality), c.part), id);
        EXPECT_EQ(suit_group_of(id), c.suit_group) << c.id;
        // Mounts have a suit group but belong to no set, so `set_group_of` is empty for them.
        EXPECT_EQ(set_group_of(id).has_value(), c.part != ArmorPart::mount) << c.id;
    }
    // Each number breaks one bound: 100110 and 100117 have parts 0 and 7, 100161 has quality 6,
    // 100011 has series 0, and 1000000 lies past 999956, the highest id the rule allows.
    for (const std::int32_t n : {0, 99999, 100110, 100117, 100161, 100011, 1000000}) {
        EXPECT_FALSE(is_armor_id(n)) << n;
    }
    EXPECT_EQ(set_series(SetGroup{115}), 11);
    EXPECT_EQ(set_quality(SetGroup{115}), Quality::highest);
}

// A piece counts only when both series and quality match the group: 100255 is of the same series
// as the rest, but goes to group 25 and not to 24.
TEST(HeroTypes, SetCountTakesOneSeriesAndQuality) {
    // Four Black Iron pieces of quality 4, one of quality 5 and a mount.
    const std::vector<ArmorId> worn{ArmorId{100241}, ArmorId{100242}, ArmorId{100243},
                                    ArmorId{100244}, ArmorId{100255}, ArmorId{100246}};
    EXPECT_EQ(set_count(worn, SetGroup{24}), 4);
    EXPECT_EQ(set_count(worn, SetGroup{25}), 1);
    EXPECT_EQ(set_count(worn, SetGroup{34}), 0);
    // The mount's suit_group 2004 names no set.
    EXPECT_EQ(set_count(worn, SetGroup{2004}), 0);
    // A piece listed twice is still one piece.
    const std::vector<ArmorId> twice{ArmorId{100241}, ArmorId{100241}, ArmorId{100242}, ArmorId{100241}};
    // 100241 stands in the list three times and 100242 once, so two different pieces are counted.
    EXPECT_EQ(set_count(twice, SetGroup{24}), 2);
}

// Inputs outside an id rule build no id: a plain reckoning would overflow or
// give the id of another item.
TEST(HeroTypes, IdBuildersRefuseValuesOutsideTheRule) {
    EXPECT_EQ(armor_id(4, Quality{4}, ArmorPart::weapon), ArmorId{100445});
    // The upper end of the rule: 100000 + 899900 + 50 + 6. One series more would give an id of
    // seven digits.
    EXPECT_EQ(armor_id(8999, Quality{5}, ArmorPart::mount), ArmorId{999956});
    // Series 0 would give 100011, which under the material rule is the basic material of group 1
    // and quality 1.
    EXPECT_EQ(armor_id(0, Quality{1}, ArmorPart::helm), std::nullopt);
    EXPECT_EQ(armor_id(9000, Quality{1}, ArmorPart::helm), std::nullopt);
    EXPECT_EQ(armor_id(1, Quality{6}, ArmorPart::helm), std::nullopt);
    // An enum value can be cast from any number, so the builder has to test the part as well. Part
    // 15 below would carry into the quality digit and name a weapon of quality 2.
    EXPECT_EQ(armor_id(1, Quality{1}, ArmorPart{7}), std::nullopt);
    EXPECT_EQ(armor_id(1, Quality{1}, ArmorPart{15}), std::nullopt);  // would be 100125
    EXPECT_EQ(set_group(2, Quality{4}), SetGroup{24});
    EXPECT_EQ(set_group(2, Quality{14}), std::nullopt);  // would be group 34
    EXPECT_EQ(set_group(0, Quality{4}), std::nullopt);
    // A material id is (type + 1)*100000 + group*10 + quality, here 200000 + 540 + 5.
    EXPECT_EQ(material_id(MaterialType::advanced, MaterialGroup{54}, Quality{5}), MaterialId{200545});
    EXPECT_EQ(material_id(MaterialType{2}, MaterialGroup{1}, Quality{1}), std::nullopt);
    // Group 11 fits the digits but is not in use, and 100111 is already the id of a helm. The
    // group is therefore checked against the groups of its type and not only for its size.
    EXPECT_EQ(material_id(MaterialType::basic, MaterialGroup{11}, Quality{1}), std::nullopt);
    EXPECT_EQ(material_id(MaterialType::basic, MaterialGroup{10000}, Quality{1}), std::nullopt);  // 200001
    // Fodder ids are 300000 + kind*100 + quality, with kinds and qualities from 1 to 5. These two
    // calls would give 300601 and 300100.
    EXPECT_EQ(fodder_id(FodderKind{6}, Quality{1}), std::nullopt);
    EXPECT_EQ(fodder_id(FodderKind::bread, Quality{0}), std::nullopt);
    EXPECT_EQ(gem_id(AttributeId{8}, 1), std::nullopt);
    EXPECT_EQ(gem_id(AttributeId::leadership, 0), std::nullopt);
    EXPECT_EQ(gem_id(AttributeId::leadership, 1001), std::nullopt);  // would be gem 2001
    // Defense is attribute 7, and adding 7000 to the largest 32-bit value would overflow. The
    // level has to be refused before the sum is formed.
    EXPECT_EQ(gem_id(AttributeId::defense, 2147483647), std::nullopt);
}

// The three rules share one pattern: a test for the plain number, readers for its parts, and a
// builder. The tests keep the ranges apart, so that a number from one rule is not taken for an
// item of another.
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
        // Reading and building have to be inverse to each other: 200153 gives advanced, group 15
        // and quality 3, and these give 200153 again.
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
    // In order: quality 0, quality 6, kind 6, kind 0, and a number outside the 300000 range.
    for (const std::int32_t n : {300100, 300106, 300601, 300001, 200101}) EXPECT_FALSE(is_fodder_id(n)) << n;

    // A gem id is type*1000 + level, so the highest level, 10, still fits below the type digit.
    EXPECT_EQ(gem_id(AttributeId::defense, 10), GemId{7010});
    EXPECT_EQ(gem_type(GemId{3004}), AttributeId::strength);
    EXPECT_EQ(gem_level(GemId{3004}), 4);
    EXPECT_TRUE(is_gem_id(1001));
    // 1000 and 1011 have levels 0 and 11. 10001 would be of type 10, which is an attribute of
    // mounts and no type of gem.
    for (const std::int32_t n : {1000, 1011, 8001, 0, 1, 10001}) EXPECT_FALSE(is_gem_id(n)) << n;
}

// The mapping has to hold in both directions for the four hero attributes. Every other attribute
// has no counterpart, and the conversion then returns empty instead of a default.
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
    // The numbers have a gap: 8 is no attribute although 9 and 10 are, so a plain check against
    // the highest number would let it through.
    EXPECT_FALSE(attribute_id(8));
    EXPECT_FALSE(attribute_id(11));
    EXPECT_EQ(attribute_id(10), AttributeId::mount_10);
}

constexpr std::string_view kGemHead =
    "-- head: id | type | quality | level | name | attribute\n"
    "cfg_gem = {}\n";

// Takes the type from the first digit of `id` and the level from the last one: "1001" gives type 1
// and level 1. This fits ids of level 1 to 9, as only one digit is read for the level.
std::string gem_row(int n, std::string_view id, std::string_view attribute) {
    return "cfg_gem[" + std::to_string(n) + "]={id=" + std::string(id) +
           ",type=" + std::string(id.substr(0, 1)) +
           ",quality=1,level=" + std::string(id.substr(id.size() - 1)) + ",name='',attribute='" +
           std::string(attribute) + "',}\n";
}

// Attribute lists are read through the set tiers, whose lists hold several
// pairs.
constexpr std::string_view kSuitHead =
    "-- head: trig_count | group | attribute | soldiers\n"
    "cfg_armor_suit = {}\n";

// `trig_count` is n + 1, which gives the rows of one fixture different counts within the same
// group.
std::string suit_row(int n, std::string_view attribute) {
    return "cfg_armor_suit[" + std::to_string(n) + "]={trig_count=" + std::to_string(n + 1) +
           ",group=11,attribute='" + std::string(attribute) + "',soldiers='',}\n";
}

// Follows one list from its text to its pairs: "1,50,3,50" becomes leadership 50, then strength
// 50. Order, amounts and the written text all have to survive loading.
TEST(AttributeList, ReadAsPairsInTheOrderWritten) {
    const auto parsed = parse_table<ArmorSuit>(std::string(kSuitHead) + suit_row(1, "1,1") +
                                               suit_row(2, "1,50,3,50,9,30,10,70") + suit_row(3, "7,2,1,-3"));
    ASSERT_TRUE(parsed.table) << parsed.first();
    const AttributeList& mount = parsed.table->row(2)->attribute;
    ASSERT_EQ(mount.size(), 4u);
    const std::vector<AttributePair> pairs(mount.begin(), mount.end());
    EXPECT_EQ(pairs, (std::vector<AttributePair>{{AttributeId::leadership, 50},
                                                 {AttributeId::strength, 50},
                                                 {AttributeId::mount_9, 30},
                                                 {AttributeId::mount_10, 70}}));
    EXPECT_EQ(mount.amount_of(AttributeId::mount_10), 70);
    // An attribute that is not in the list gives an empty result, which differs from an amount of
    // 0.
    EXPECT_FALSE(mount.amount_of(AttributeId::tactics));
    EXPECT_EQ(mount.source(), "1,50,3,50,9,30,10,70");
    // Kept as written, not sorted.
    const AttributeList& unsorted = parsed.table->row(3)->attribute;
    EXPECT_EQ(unsorted[0], (AttributePair{AttributeId::defense, 2}));
    // Amounts may be negative; only the attribute number is limited to known values.
    EXPECT_EQ(unsorted[1], (AttributePair{AttributeId::leadership, -3}));
    EXPECT_EQ(parsed.table->row(1)->attribute.size(), 1u);

    const auto gems = parse_table<Gem>(std::string(kGemHead) + gem_row(1, "1001", "1,1"));
    ASSERT_TRUE(gems.table) << gems.first();
    // A gem's list has one pair, and `value` is the amount of that pair.
    EXPECT_EQ(gems.table->row(1)->value(), 1);
}

// Covers an empty text, an odd count of numbers, attributes that do not exist (8, 11 and 0), five
// pairs where four still load, a space after the comma, and a value that is no number. Each of
// them has to stop the table from loading.
TEST(AttributeList, MalformedListsAreReported) {
    for (const std::string_view bad :
         {"", "1", "1,2,3", "8,5", "11,5", "0,0", "1,1,2,2,3,3,4,4,5,5", "1, 2", "1,x"}) {
        const auto parsed = parse_table<ArmorSuit>(std::string(kSuitHead) + suit_row(1, bad));
        EXPECT_FALSE(parsed.table) << bad;
        // Exactly one problem: a bad cell must not set off further reports about the same row.
        ASSERT_EQ(parsed.diagnostics.size(), 1u) << bad;
        EXPECT_NE(parsed.first().find("column `attribute`: expected an attribute list"), std::string::npos)
            << parsed.first();
    }
}

// A gem raises its own type by one amount: a further pair, or a pair of
// another attribute, would be read as the gem's value or not at all.
TEST(AttributeList, AGemHoldsOnePairOfItsType) {
    // All three are well-formed attribute lists, so it is the gem's own rule that refuses them: a
    // second pair, a pair of another type, and the right pair given twice.
    for (const std::string_view bad : {"1,1,3,5", "2,1", "1,1,1,1"}) {
        const auto parsed = parse_table<Gem>(std::string(kGemHead) + gem_row(1, "1001", bad));
        EXPECT_FALSE(parsed.table) << bad;
        ASSERT_EQ(parsed.diagnostics.size(), 1u) << bad;
        EXPECT_NE(parsed.first().find("column `attribute`: expected one pair: the gem's type"),
                  std::string::npos)
            << parsed.first();
    }
}

// A table file of `name` with `head` and the given rows, numbered from 1.
std::string table_text(std::string_view name, std::string_view head,
                       std::initializer_list<std::string_view> rows) {
    // The text has the form the loader reads: a head line with the columns, a line that opens the
    // table, then one line per row. Row n therefore stands on line n + 2 of the text.
    std::string text = "-- head: " + std::string(head) + "\n" + std::string(name) + " = {}\n";
    int n = 0;
    for (const std::string_view row : rows) {
        // The number is raised before it is used, so the first row gets index 1.
        text += std::string(name) + "[" + std::to_string(++n) + "]={" + std::string(row) + "}\n";
    }
    return text;
}

// The first problem that loading `text` reports; empty when it loads.
template <class Row>
std::string first_problem(const std::string& text) {
    const auto parsed = parse_table<Row>(text);
    // Ties the two results together: a table is missing exactly when a problem was reported, so a
    // failed load cannot pass silently and a loaded table carries no reports.
    EXPECT_EQ(parsed.table == nullptr, !parsed.diagnostics.empty());
    return parsed.first();
}

// One expected outcome of loading one fixture. The row type is hidden behind a function pointer to
// an instance of `first_problem`, so cases for different tables can share one list.
struct RuleCase {
    std::string (*problem)(const std::string&);
    // Owned by the case, because most fixtures are put together on the spot. `expected` can be a
    // view, as it refers to string literals.
    std::string fixture;
    std::string_view expected;  // a part of the first problem; empty where the fixture loads
};

void expect_rules(std::initializer_list<RuleCase> cases) {
    for (const RuleCase& c : cases) {
        const std::string problem = c.problem(c.fixture);
        // Needs a branch of its own: searching for an empty text succeeds in any string, so the
        // check below would accept every problem for a fixture that is meant to load.
        if (c.expected.empty()) {
            EXPECT_EQ(problem, "") << c.fixture;
        } else {
            EXPECT_NE(problem.find(c.expected), std::string::npos) << problem << "\n" << c.fixture;
        }
    }
}

// Takes the cells apart from the id on purpose, so that a case can let just one of them disagree
// with the digits of the id.
std::string armor(std::string_view id, int part, int quality, int suit_group) {
    return table_text("cfg_armor",
                      "id | name | part | quality | attribute | soldiers | hero_level | description | "
                      "suit_group | quick_buy",
                      {"id=" + std::string(id) + ",name='',part=" + std::to_string(part) +
                       ",quality=" + std::to_string(quality) +
                       ",attribute='1,1',soldiers='',hero_level=1,description='',suit_group=" +
                       std::to_string(suit_group) + ",quick_buy='',"});
}
// Type 0 is for basic and 1 for advanced materials, so the leading digit of a matching id is one
// higher than the type.
std::string material(std::string_view id, int group, int quality, int type) {
    return table_text(
        "cfg_armor_stuff", "id | group | quality | type | name | description | dropinfo",
        {"id=" + std::string(id) + ",group=" + std::to_string(group) + ",quality=" + std::to_string(quality) +
         ",type=" + std::to_string(type) + ",name='',description='',dropinfo='',"});
}

// Only the item id varies. The column takes materials and fodder alike, which is what the cases
// try out.
std::string pack_item(std::string_view stuff) {
    return table_text(
        "cfg_pack_armor_stuff", "gid | stuff_id | count | group | rate1 | rate2 | rate3",
        {"gid=400700,stuff_id=" + std::string(stuff) + ",count=1,group=1,rate1=1,rate2=1,rate3=1,"});
}

// Pairs rows that load with rows where one cell contradicts the id. A gem with id 2001 but type 1
// and level 1 should have been 1001, and a mount 100116 with suit group 11 should have 1001, the
// form for mounts.
TEST(HeroTypes, RowsBreakingAnIdRuleAreReported) {
    // For 100171 and 100117 the other cells agree with the id's digits, so only the range check on
    // the id can report them. In the same way 100111 is refused as a material although its group
    // and quality cells match.
    expect_rules({
        {first_problem<Gem>, std::string(kGemHead) + gem_row(1, "1001", "1,1"), ""},
        {first_problem<Gem>,
         std::string(kGemHead) + "cfg_gem[1]={id=2001,type=1,quality=1,level=1,name='',attribute='1,1',}\n",
         "column `id`: expected type*1000 + level"},
        {first_problem<HorseStuff>,
         table_text("cfg_horse_stuff", "sid | name | description | exp | quality | type",
                    {"sid=300102,name='',description='',exp=10,quality=1,type=1,"}),
         "column `sid`"},
        {first_problem<Armor>, armor("100111", 1, 1, 11), ""},
        {first_problem<Armor>, armor("101016", 6, 1, 10001), ""},
        {first_problem<Armor>, armor("100171", 1, 7, 17), "column `id`: expected an armor id"},
        {first_problem<Armor>, armor("100117", 7, 1, 11), "column `id`: expected an armor id"},
        {first_problem<Armor>, armor("100111", 2, 1, 11), "column `part`: expected the part of the armor id"},
        {first_problem<Armor>, armor("100111", 1, 2, 11), "column `quality`: expected the quality"},
        {first_problem<Armor>, armor("100116", 6, 1, 11), "column `suit_group`"},
        {first_problem<ArmorStuff>, material("100011", 1, 1, 0), ""},
        {first_problem<ArmorStuff>, material("200155", 15, 5, 1), ""},
        {first_problem<ArmorStuff>, material("100111", 11, 1, 0), "column `id`: expected a material id"},
        {first_problem<ArmorStuff>, material("100016", 1, 6, 0), "column `id`: expected a material id"},
        {first_problem<ArmorStuff>, material("100012", 1, 1, 0), "column `id`: expected (type + 1)*100000"},
        {first_problem<ArmorStuff>, material("100011", 1, 1, 1), "column `id`: expected (type + 1)*100000"},
        {first_problem<PackArmorStuff>, pack_item("100011"), ""},
        {first_problem<PackArmorStuff>, pack_item("300101"), ""},
        {first_problem<PackArmorStuff>, pack_item("100111"),
         "column `stuff_id`: expected a material id or a fodder id"},
        {first_problem<PackArmorStuff>, pack_item("400020"), "column `stuff_id`"},
    });
}

std::string mounts(std::initializer_list<std::string_view> rows) {
    return table_text("cfg_horse_upgrade",
                      "from_aid | to_aid | need_exp | cd_time | need_stable_level | origin_exp", rows);
}

// A walk along a chain follows `to_aid`: a link to the mount itself, to
// another quality or to a mount without a row would loop or end the walk
// early, and a step whose end is not where the next mount begins would read
// the experience wrongly.
TEST(HeroTypes, MountChainsLinkEachMountToTheNextQuality) {
    // A step from quality 1 to quality 2 of one series. Its `need_exp` is a total and not a
    // difference: it has to equal the `origin_exp` of the row it leads to, here 1200.
    const std::string_view first =
        "from_aid=100116,to_aid=100126,need_exp=1200,cd_time=7200,need_stable_level=1,origin_exp=0,";
    // `to_aid` 0 ends the chain, and such a row needs no further experience.
    const std::string_view top =
        "from_aid=100126,to_aid=0,need_exp=0,cd_time=0,need_stable_level=1,origin_exp=1200,";
    // The second case puts the top first, so links have to be checked against the whole table and
    // not against the rows read so far. 100115 is a weapon, and 100136 skips a quality even though
    // it has a row. In the last case both totals are 0: the link is right, but the step would need
    // nothing.
    expect_rules({
        {first_problem<HorseUpgrade>, mounts({first, top}), ""},
        {first_problem<HorseUpgrade>, mounts({top, first}), ""},
        {first_problem<HorseUpgrade>,
         mounts({"from_aid=100115,to_aid=0,need_exp=0,cd_time=0,need_stable_level=1,origin_exp=0,"}),
         "column `from_aid`: expected the armor id of a mount"},
        {first_problem<HorseUpgrade>,
         mounts(
             {"from_aid=100116,to_aid=100116,need_exp=1200,cd_time=7200,need_stable_level=1,origin_exp=0,"}),
         "column `to_aid`: expected 0, or the mount one quality higher, `from_aid` + 10"},
        {first_problem<HorseUpgrade>,
         mounts({"from_aid=100116,to_aid=100136,need_exp=1200,cd_time=7200,need_stable_level=1,origin_exp=0,",
                 "from_aid=100136,to_aid=0,need_exp=0,cd_time=0,need_stable_level=1,origin_exp=1200,"}),
         "column `to_aid`: expected 0, or the mount one quality higher"},
        {first_problem<HorseUpgrade>, mounts({first}),
         "column `to_aid`: expected 0, or a mount that has a row"},
        {first_problem<HorseUpgrade>,
         mounts({"from_aid=100116,to_aid=100126,need_exp=1000,cd_time=7200,need_stable_level=1,origin_exp=0,",
                 top}),
         "column `need_exp`: expected the `origin_exp` of the next mount, 1200"},
        {first_problem<HorseUpgrade>,
         mounts(
             {"from_aid=100116,to_aid=100126,need_exp=1200,cd_time=7200,need_stable_level=1,origin_exp=-5,",
              top}),
         "column `origin_exp`: expected an experience total of 0 or more"},
        {first_problem<HorseUpgrade>,
         mounts({"from_aid=100116,to_aid=100126,need_exp=0,cd_time=7200,need_stable_level=1,origin_exp=0,",
                 "from_aid=100126,to_aid=0,need_exp=0,cd_time=0,need_stable_level=1,origin_exp=0,"}),
         "column `need_exp`: expected a total above `origin_exp`"},
    });
    // Reported at the cell of the row that breaks the rule.
    const auto parsed = parse_table<HorseUpgrade>(mounts(
        {top, first,
         "from_aid=100216,to_aid=100226,need_exp=1200,cd_time=7200,need_stable_level=1,origin_exp=0,"}));
    ASSERT_EQ(parsed.diagnostics.size(), 1u);
    EXPECT_EQ(parsed.diagnostics[0].line, 5u);
    // Columns count from 1 and point at the value, not at its name: 45 characters come before
    // 100226, up to and including "to_aid=".
    EXPECT_EQ(parsed.diagnostics[0].column, 46u) << parsed.first();
}

// Both combining tables have the same three columns, so they share this fixture. The count of 4 is
// the same everywhere, as the cases are about the two ids only.
std::string steps(std::string_view name, std::string_view src, std::string_view target) {
    return table_text(name, "src_id | target_id | src_count",
                      {"src_id=" + std::string(src) + ",target_id=" + std::string(target) + ",src_count=4,"});
}
std::string stuff_step(std::string_view src, std::string_view target) {
    return steps("cfg_armor_stuff_upgrade", src, target);
}
std::string gem_step(std::string_view src, std::string_view target) {
    return steps("cfg_gem_upgrade", src, target);
}

// A combining step raises one item by one quality, or one gem by one level.
TEST(HeroTypes, CombiningStepsRiseByOne) {
    // The source is checked first: 100015 has the highest quality and 1010 the highest level, so
    // neither can be raised and the report names `src_id`. With a valid source the target has to
    // be the next id: 100013 skips a quality, and 2002 is one level higher but of another type.
    expect_rules({
        {first_problem<ArmorStuffUpgrade>, stuff_step("100011", "100012"), ""},
        {first_problem<ArmorStuffUpgrade>, stuff_step("300504", "300505"), ""},
        {first_problem<ArmorStuffUpgrade>, stuff_step("100011", "100013"),
         "column `target_id`: expected the item one quality higher"},
        {first_problem<ArmorStuffUpgrade>, stuff_step("100011", "100011"), "column `target_id`"},
        {first_problem<ArmorStuffUpgrade>, stuff_step("100015", "100016"),
         "column `src_id`: expected a material id or a fodder id of quality 1 to 4"},
        {first_problem<ArmorStuffUpgrade>, stuff_step("300505", "300506"), "column `src_id`"},
        {first_problem<ArmorStuffUpgrade>, stuff_step("400020", "400021"), "column `src_id`"},
        {first_problem<GemUpgrade>, gem_step("1001", "1002"), ""},
        {first_problem<GemUpgrade>, gem_step("7009", "7010"), ""},
        {first_problem<GemUpgrade>, gem_step("1001", "2002"),
         "column `target_id`: expected the gem one level higher"},
        {first_problem<GemUpgrade>, gem_step("1010", "1009"),
         "column `src_id`: expected a gem of level 1 to 9"},
        {first_problem<GemUpgrade>, gem_step("8001", "8002"), "column `src_id`"},
    });
}

// Gives only the rows, so that each case shows the levels, steps and totals it is about.
std::string hero_curve(std::initializer_list<std::string_view> rows) {
    return table_text("cfg_hero_level", "level | upgrade_exp | total_exp", rows);
}

// Every level curve is read by bisection over its totals: levels out of
// order, a total that falls or that is no running sum, and negative amounts
// would read as the wrong level.
TEST(LevelCurve, RulesOfEveryCurveAreCheckedAtLoad) {
    // A first step of 0 makes level 1 the starting point. Other curves may begin with a positive
    // step, as the VIP rows below do with 150.
    const std::string_view one = "level=1,upgrade_exp=0,total_exp=0,";
    const std::string_view two = "level=2,upgrade_exp=500,total_exp=500,";
    // A total has to be the total before plus the row's own step: 500 + 300 = 800, while 300 alone
    // just repeats the step. A step of 0 is allowed on the first level only, since two levels with
    // the same total could not be told apart. The same rules hold where the columns have other
    // names, such as `stage` and `total_point`.
    expect_rules({
        {first_problem<HeroLevel>, hero_curve({one, two, "level=3,upgrade_exp=300,total_exp=800,"}), ""},
        {first_problem<HeroLevel>, hero_curve({one, two, "level=3,upgrade_exp=300,total_exp=300,"}),
         "column `total_exp`: expected 800, the total of the row before plus this row's step"},
        {first_problem<HeroLevel>, hero_curve({one, "level=2,upgrade_exp=500,total_exp=400,"}),
         "column `total_exp`: expected 500"},
        {first_problem<HeroLevel>, hero_curve({"level=1,upgrade_exp=0,total_exp=100,"}),
         "column `total_exp`: expected 0, the first level's step"},
        {first_problem<HeroLevel>, hero_curve({one, "level=3,upgrade_exp=500,total_exp=500,"}),
         "column `level`: expected level 2, one above the row before"},
        {first_problem<HeroLevel>, hero_curve({two}), "column `level`: expected level 1, the first level"},
        {first_problem<HeroLevel>, hero_curve({"level=1,upgrade_exp=-5,total_exp=-5,"}),
         "column `upgrade_exp`: expected a step of 0 or more"},
        {first_problem<HeroLevel>, hero_curve({one, "level=2,upgrade_exp=0,total_exp=0,"}),
         "column `upgrade_exp`: expected a step above 0"},
        {first_problem<SkillBookLevel>,
         table_text("cfg_hero_skill_book_upgrade", "level | upgrade_exp | total_exp",
                    {one, "level=2,upgrade_exp=50,total_exp=40,"}),
         "column `total_exp`: expected 50"},
        {first_problem<SkillCardLevel>,
         table_text("cfg_hero_skill_card_upgrade", "level | upgrade_exp | total_exp",
                    {one, "level=2,upgrade_exp=50,total_exp=40,"}),
         "column `total_exp`: expected 50"},
        {first_problem<VipLevel>,
         table_text(
             "cfg_vip_level", "level | upgrade_point | total_point",
             {"level=1,upgrade_point=150,total_point=150,", "level=2,upgrade_point=300,total_point=300,"}),
         "column `total_point`: expected 450"},
        {first_problem<AllianceTarget>,
         table_text("cfg_union_target", "stage | upgrade_point | total_point | rewards | description",
                    {"stage=1,upgrade_point=500,total_point=500,rewards='0,400050,1',description='',",
                     "stage=3,upgrade_point=1000,total_point=1500,rewards='0,400050,1',description='',"}),
         "column `stage`: expected level 2"},
    });
}

// On a curve whose first step is 0 the first level is where every holder
// starts, even one handed a negative amount.
TEST(LevelCurve, ANegativeAmountStandsAtTheStart) {
    // Two levels are enough: level 1 begins at 0 and level 2 at 100.
    const auto parsed = parse_table<HeroLevel>(
        hero_curve({"level=1,upgrade_exp=0,total_exp=0,", "level=2,upgrade_exp=100,total_exp=100,"}));
    ASSERT_TRUE(parsed.table) << parsed.first();
    // A negative amount is read as if it were 0. Otherwise -1 would show a progress of -1 and 101
    // missing.
    for (const std::int64_t amount : {std::int64_t{-1}, std::int64_t{-100000}, std::int64_t{0}}) {
        const auto reading = hero_level_for(*parsed.table, amount);
        EXPECT_EQ(reading.level, 1) << amount;
        EXPECT_EQ(reading.progress, 0) << amount;
        EXPECT_EQ(reading.missing, 100) << amount;
    }
}

// The levels of each alliance technology are a curve of their own, whatever
// the rows of other technologies between them.
TEST(LevelCurve, EachOwnerOfAChildTableHasItsOwnCurve) {
    // The first column, `tid`, is the owner. Levels and totals are compared only among rows with
    // the same `tid`.
    const auto technic = [](std::initializer_list<std::string_view> rows) {
        return table_text("cfg_union_technic_level",
                          "tid | level | upgrade_point | total_point | effect_value", rows);
    };
    // Both technologies begin with the same numbers, so the owner is all that tells these rows
    // apart.
    const std::string_view a1 = "tid=1,level=1,upgrade_point=3000,total_point=3000,effect_value=5,";
    const std::string_view b1 = "tid=2,level=1,upgrade_point=3000,total_point=3000,effect_value=5,";
    const std::string_view a2 = "tid=1,level=2,upgrade_point=8000,total_point=11000,effect_value=6,";
    // In the first case a2 follows b1 in the file but continues a1: 3000 + 8000 = 11000. In the
    // second, technology 2 begins at level 2, and the row of technology 1 before it does not count
    // as its first level.
    expect_rules({
        {first_problem<AllianceTechnologyLevel>, technic({a1, b1, a2}), ""},
        {first_problem<AllianceTechnologyLevel>,
         technic({a1, "tid=2,level=2,upgrade_point=8000,total_point=11000,effect_value=6,"}),
         "column `level`: expected level 1, the first level"},
        {first_problem<AllianceTechnologyLevel>,
         technic({a1, b1, "tid=1,level=2,upgrade_point=8000,total_point=8000,effect_value=6,"}),
         "column `total_point`: expected 11000"},
    });
}

// A curve whose first step is positive: below it stands level 0.
TEST(LevelCurve, PositiveFirstStepStartsAtLevelZero) {
    const auto parsed = parse_table<HeroLevel>(
        "-- head: level | upgrade_exp | total_exp\ncfg_hero_level = {}\n"
        "cfg_hero_level[1]={level=1,upgrade_exp=150,total_exp=150,}\n"
        "cfg_hero_level[2]={level=2,upgrade_exp=300,total_exp=450,}\n"
        "cfg_hero_level[3]={level=3,upgrade_exp=600,total_exp=1050,}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    // `missing` and `step` are empty at the top of the curve, where no next level exists.
    struct Case {
        std::int64_t amount;
        std::int32_t level;
        std::int64_t progress;
        std::optional<std::int64_t> missing;
        std::optional<std::int32_t> step;
    };
    // Below 150 the reading is level 0 with progress counted from 0. An amount of 449 is level 1
    // with 449 - 150 = 299 progress and 1 missing, while the step stays at its full 300. At the
    // top, progress keeps growing past the last total: 5000 - 1050 = 3950.
    for (const Case c : {Case{-20, 0, 0, 150, 150}, Case{0, 0, 0, 150, 150}, Case{149, 0, 149, 1, 150},
                         Case{150, 1, 0, 300, 300}, Case{449, 1, 299, 1, 300}, Case{450, 2, 0, 600, 600},
                         Case{1050, 3, 0, {}, {}}, Case{5000, 3, 3950, {}, {}}}) {
        const auto reading = hero_level_for(*parsed.table, c.amount);
        EXPECT_EQ(reading.level, c.level) << c.amount;
        // Level 0 has no row in the table, so `current` is null there and callers have to test it
        // before they read through it.
        EXPECT_EQ(reading.current == nullptr, c.level == 0) << c.amount;
        EXPECT_EQ(reading.progress, c.progress) << c.amount;
        EXPECT_EQ(reading.missing, c.missing) << c.amount;
        EXPECT_EQ(reading.next_step, c.step) << c.amount;
        // Being at the top is the same as having nothing missing. Level 0 of a filled curve is
        // therefore not the top, even though it has no current row.
        EXPECT_EQ(reading.at_top(), !c.missing) << c.amount;
    }
    // No rows: every amount stands at level 0 with nothing next.
    const auto empty =
        parse_table<HeroLevel>("-- head: level | upgrade_exp | total_exp\ncfg_hero_level = {}\n");
    ASSERT_TRUE(empty.table);
    // With an empty table, level 0 is both the start and the top, so `at_top` alone does not tell
    // that a highest level has been earned.
    const auto reading = hero_level_for(*empty.table, 10);
    EXPECT_EQ(reading.level, 0);
    EXPECT_TRUE(reading.at_top());
}

}  // namespace
}  // namespace gamedata
