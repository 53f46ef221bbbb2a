// Cells read into an id or code enumeration hold one of its values, or the
// load refuses them at the cell.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/city/buildings.hpp"
#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/military/types.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/ranks.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

template <class Row>
std::string problems(std::string_view head, std::string_view row) {
    const std::string name(TableSpec<Row>::name);
    const auto parsed = parse_table<Row>("-- head: " + std::string(head) + "\n" + name + " = {}\n" + name +
                                         "[1]={" + std::string(row) + "}\n");
    // A table must come back exactly when nothing was reported, so a case that expects no problems
    // also proves that its row loaded.
    EXPECT_EQ(parsed.table == nullptr, !parsed.diagnostics.empty());
    std::string out;
    for (const auto& d : parsed.diagnostics) out += to_string(d) + "\n";
    return out;
}

// Positions in the expected texts point at the value, not at the column name. In
// `nobility=1,type=12` the 12 starts 7 characters after the 1, hence columns 34 and 41.
TEST(EnumCells, AValueOutsideTheSetIsRefusedAtTheCell) {
    struct Case {
        // The instances of `problems` share this signature whatever their row type, so different
        // tables fit in one array.
        std::string (*problems)(std::string_view, std::string_view);
        std::string_view head;
        std::string_view row;
        std::string_view expected;  // every problem reported; empty where the row loads
    };
    constexpr std::string_view nobility = "nobility | type | type_id | count";
    constexpr std::string_view addon = "quality | add_on";
    constexpr std::string_view points = "city_type | point";
    constexpr std::string_view make = "stuff_id | time | city_type";
    constexpr std::string_view function = "bid | level | param1 | param2";
    // Quality is tried at 5, the last value that loads, and at 0 and 6, just outside the set.
    // Stuff id 100011 splits into type 0, group 1 and quality 1; 100111 would need group 11, which
    // lies in the gap between material groups 10 and 15.
    const Case cases[] = {
        {problems<NobilityReward>, nobility, "nobility=11,type=0,type_id=200162,count=1,", ""},
        {problems<NobilityReward>, nobility, "nobility=99,type=0,type_id=200162,count=1,",
         "t:3:34: column `nobility`: expected a nobility rank 0 to 11, found 99\n"},
        {problems<NobilityReward>, nobility, "nobility=-1,type=0,type_id=200162,count=1,",
         "t:3:34: column `nobility`: expected a nobility rank 0 to 11, found -1\n"},
        {problems<NobilityReward>, nobility, "nobility=1,type=12,type_id=200162,count=1,",
         "t:3:41: column `type`: expected a reward type 0 to 8 or 11, found 12\n"},
        {problems<HorseUpgradeAddon>, addon, "quality=5,add_on=2.0,", ""},
        {problems<HorseUpgradeAddon>, addon, "quality=0,add_on=2.0,",
         "t:3:37: column `quality`: expected a quality 1 to 5, found 0\n"},
        {problems<HorseUpgradeAddon>, addon, "quality=6,add_on=2.0,",
         "t:3:37: column `quality`: expected a quality 1 to 5, found 6\n"},
        {problems<AllianceCityPoint>, points, "city_type=4,point=100,", ""},
        {problems<AllianceCityPoint>, points, "city_type=6,point=100,",
         "t:3:42: column `city_type`: expected a city type 1 to 5, found 6\n"},
        {problems<ArmorStuffMake>, make, "stuff_id=100011,time=60,city_type=1,", ""},
        {problems<ArmorStuffMake>, make, "stuff_id=100111,time=60,city_type=1,",
         "t:3:35: column `stuff_id`: expected a material id: (type + 1)*100000 + group*10 + quality, found "
         "100111\n"},
        {problems<BuildingLevelFunction>, function, "bid=20,level=0,param1=0,param2=0,", ""},
        {problems<BuildingLevelFunction>, function, "bid=21,level=1,param1=0,param2=0,",
         "t:3:37: column `bid`: expected a building id 1 to 20, found 21\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.problems(c.head, c.row), c.expected) << c.row;
}

// The sets with holes, where a range check would be wrong.
TEST(EnumCells, SetsWithGapsLeaveTheGapsOut) {
    struct Case {
        bool (*defined)(std::int32_t);
        // Both ends are tried. Technology ids get three separate windows; in the one from 1053 to
        // 2001, everything from 1055 to 2000 must be refused.
        std::int32_t first, last;
        std::vector<std::int32_t> values;
    };
    // The argument only lets the compiler deduce the enumeration; its value is unused. The unary
    // plus turns the captureless lambda into a plain function pointer, the type that `defined`
    // holds.
    const auto of = []<class E>(E) {
        return +[](std::int32_t v) { return CellTraits<E>::defined(static_cast<E>(v)); };
    };
    const Case cases[] = {
        {of(AttributeId{}), -1, 12, {1, 2, 3, 4, 5, 6, 7, 9, 10}},
        {of(DailyTaskKind{}), 0, 24, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                      12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23}},
        {of(SoldierId{}), 0, 102, {1, 2, 3, 4, 5, 6, 7, 8, 101}},
        {of(MonsterLevel{}), 0, 61, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}},
        {of(MaterialGroup{}), 0, 55, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                      39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}},
        {of(SetGroup{}), 0, 22, {11, 12, 13, 14, 15, 21, 22}},
        {of(TechnologyId{}), 1000, 1002, {1001, 1002}},
        {of(TechnologyId{}), 1053, 2001, {1053, 1054, 2001}},
        {of(TechnologyId{}), 2050, 2052, {2050, 2051}},
    };
    for (const Case& c : cases) {
        // Values are gathered in ascending order, so the expected lists must ascend too. Comparing
        // whole lists catches an accepted gap as well as a refused member: for attributes,
        // accepting 8 or refusing 10 both fail.
        std::vector<std::int32_t> defined;
        for (std::int32_t v = c.first; v <= c.last; ++v) {
            if (c.defined(v)) defined.push_back(v);
        }
        EXPECT_EQ(defined, c.values) << c.first << " to " << c.last;
    }
}

}  // namespace
}  // namespace gamedata
