// Prerequisites, power keys and resource costs, on small fixtures.

#include "gamedata/city/types.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gamedata/city/power.hpp"
#include "gamedata/city/research.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

// Loads small tables from text to check how prerequisite cells become typed values and where bad
// cells are reported, then checks power keys and resource costs built directly. The heading shared
// by the prerequisite tests takes two lines, so row n of a fixture stands on line n + 2, which the
// expected positions depend on. Successful parses are read through the resulting table; refused
// ones leave no table and are judged by their diagnostics.
constexpr std::string_view kConditionHead =
    "-- head: tid | level | pre_type | pre_id | pre_level\n"
    "cfg_technic_condition = {}\n";

TEST(Prerequisite, KindsAreDerivedAtLoad) {
    // One row's prerequisite cells with the values expected from them. At most one of the three
    // optionals is set, since each accessor answers only for its own kind.
    struct Case {
        std::string cells;
        Prerequisite expected;
        std::optional<BuildingId> building;
        std::optional<TechnologyId> technology;
        std::optional<std::int32_t> goods;
    };
    const Case cases[] = {
        {"pre_type=-1,pre_id=0,pre_level=0", {PrerequisiteKind::none, 0, 0}, {}, {}, {}},
        {"pre_type=0,pre_id=7,pre_level=2",
         {PrerequisiteKind::building_level, 7, 2},
         BuildingId::academy,
         {},
         {}},
        {"pre_type=1,pre_id=1001,pre_level=1",
         {PrerequisiteKind::technology_level, 1001, 1},
         {},
         technology_id(1001),
         {}},
        {"pre_type=2,pre_id=400020,pre_level=3", {PrerequisiteKind::goods, 400020, 3}, {}, {}, 400020},
        // Kind 1 with id 0 names no technology.
        {"pre_type=1,pre_id=0,pre_level=0", {PrerequisiteKind::technology_level, 0, 0}, {}, {}, {}},
        // Cells in another order read the same.
        {"pre_level=5,pre_id=3,pre_type=0",
         {PrerequisiteKind::building_level, 3, 5},
         BuildingId::quarry,
         {},
         {}},
    };
    std::string file(kConditionHead);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // All rows share tid 1001 and level 1, so only the prerequisite cells vary, and the group
        // lookup at the end must return every one of them.
        file += "cfg_technic_condition[" + std::to_string(i + 1) + "]={tid=1001,level=1," + cases[i].cells +
                ",}\n";
    }
    const auto parsed = parse_table<TechnologyCondition>(file);
    ASSERT_TRUE(parsed.table) << parsed.first();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Prerequisite& p = parsed.table->row(i + 1)->prerequisite;
        EXPECT_EQ(p, cases[i].expected) << cases[i].cells;
        EXPECT_EQ(p.building(), cases[i].building) << cases[i].cells;
        EXPECT_EQ(p.technology(), cases[i].technology) << cases[i].cells;
        EXPECT_EQ(p.goods(), cases[i].goods) << cases[i].cells;
    }
    EXPECT_EQ(parsed.table->group<&TechnologyCondition::tid>(technology_id(1001)).size(), std::size(cases));
}

// Reading goes on after a bad row, so both faults are reported. Columns count from 1 and point at
// the value: in the third row `pre_type` comes last, which moves its value from column 53 to 74.
TEST(Prerequisite, UnknownKindIsReportedWhereItStands) {
    const auto parsed = parse_table<TechnologyCondition>(
        std::string(kConditionHead) +
        "cfg_technic_condition[1]={tid=1001,level=1,pre_type=0,pre_id=1,pre_level=1,}\n"
        "cfg_technic_condition[2]={tid=1001,level=2,pre_type=3,pre_id=1,pre_level=2,}\n"
        "cfg_technic_condition[3]={tid=1001,level=3,pre_id=1,pre_level=3,pre_type=-2,}\n");
    EXPECT_FALSE(parsed.table);
    ASSERT_EQ(parsed.diagnostics.size(), 2u);
    EXPECT_EQ(to_string(parsed.diagnostics[0]),
              "t:4:53: column `pre_type`: expected a prerequisite kind: -1 none, 0 building level, "
              "1 technology level or 2 goods; found 3");
    EXPECT_EQ(parsed.diagnostics[1].line, 5u);
    EXPECT_EQ(parsed.diagnostics[1].column, 74u);
}

TEST(PowerKey, BuiltWholeAndCheckedAgainstItsRow) {
    EXPECT_EQ(PowerKey::building(BuildingId::farm, 11).view(), "1_1_11");
    EXPECT_EQ(PowerKey::technology(technology_id(2047), 10).view(), "4_2047_10");
    // Kind 2 is made by a cast and still gives a key, since the key is formed from the numbers
    // alone.
    EXPECT_EQ(PowerKey(static_cast<PowerKind>(2), 24, 1).view(), "2_24_1");
    // The extreme 32-bit values must fit without being cut. The lowest is written as a subtraction
    // because 2147483648 does not fit in a 32-bit int before the minus is applied.
    EXPECT_EQ(PowerKey(PowerKind::building_level, -2147483647 - 1, 2147483647).view(),
              "1_-2147483648_2147483647");
    // One key is a prefix of the other, `1_1_1` against `1_1_11`, so equality has to take the
    // length into account.
    EXPECT_FALSE(PowerKey::building(BuildingId::farm, 1) == PowerKey::building(BuildingId::farm, 11));

    // The second row's sum is right, 27 + 50 = 77, which leaves the key as its only fault: it says
    // level 3 where the level cell says 2.
    const auto parsed = parse_table<PowerValue>(
        "-- head: tid | bid | level | key | value | add_value\n"
        "cfg_power_kv = {}\n"
        "cfg_power_kv[1]={tid=1,bid=1,level=1,key='1_1_1',value=27.0,add_value=27.0,}\n"
        "cfg_power_kv[2]={tid=1,bid=1,level=2,key='1_1_3',value=77.0,add_value=50.0,}\n");
    EXPECT_FALSE(parsed.table);
    EXPECT_EQ(parsed.first(),
              "t:4:42: column `key`: expected the power key `1_1_2` of `tid`, `bid` and `level`, "
              "found `1_1_3`");
}

TEST(ResourceCost, ByResourceCode) {
    // Each field holds a different amount, so a code mapped to the wrong field shows up. The stone
    // code reads the field named rock.
    const ResourceCost cost{.wood = 1, .rock = 2, .iron = 3, .food = 4, .gold = 5, .people = 6};
    EXPECT_EQ(cost.of(ResourceCode::food), 4);
    EXPECT_EQ(cost.of(ResourceCode::wood), 1);
    EXPECT_EQ(cost.of(ResourceCode::stone), 2);
    EXPECT_EQ(cost.of(ResourceCode::iron), 3);
    EXPECT_EQ(cost.of(ResourceCode::none), 0);
    for (const auto code :
         {ResourceCode::food, ResourceCode::wood, ResourceCode::stone, ResourceCode::iron}) {
        // Going from a resource to its producer and back must return the same resource, which ties
        // the two mappings together.
        EXPECT_EQ(produced_resource(*producer_of(code)), code);
    }
    EXPECT_EQ(producer_of(ResourceCode::stone), BuildingId::quarry);
    EXPECT_EQ(produced_resource(BuildingId::cottage), ResourceCode::none);
    EXPECT_FALSE(producer_of(ResourceCode::none));
}

}  // namespace
}  // namespace gamedata
