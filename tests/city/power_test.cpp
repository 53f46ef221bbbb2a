// The shipped power values of building and technology levels.

#include "gamedata/city/power.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/research.hpp"
#include "gamedata/city/types.hpp"
#include "support/parse.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::parse_table;
using testing::shipped;

// Checks power lookups against pinned rows, then the rules that hold over the whole table, then
// the loader's refusal of rows that break them. The first two tests read the shared shipped data,
// where a PowerKey leads to a row and the row gives both its own increase and the running value.
// The last test parses small tables written as text and looks at the first problem reported. Row
// numbers start at 1, and lookups are compared as pointers, so a match means the very same row and
// not merely equal contents.
TEST(ShippedPower, GivenRows) {
    const auto& power = shipped().table<PowerValue>();
    ASSERT_EQ(power.size(), 757u);
    const double farm_add[] = {27, 50, 121, 232, 466, 773, 1299, 2220, 3834, 6689, 11756, 20802, 0, 0, 0};
    const double farm_value[] = {27,   77,    198,   430,   896,   1669,  2968, 5188,
                                 9022, 15711, 27467, 48269, 48269, 48269, 48269};
    const double sawmill_add[] = {33, 60, 137, 256, 500, 825, 1378, 2337, 4020, 6981, 12227};
    const double sawmill_value[] = {33, 93, 230, 486, 986, 1811, 3189, 5526, 9546, 16527, 28754};
    // Farm levels fill rows 1 to 15. Levels 13 to 15 add 0, so the value stays at 27467 + 20802 =
    // 48269 from level 12 on.
    for (std::int32_t level = 1; level <= 15; ++level) {
        const auto i = static_cast<std::size_t>(level - 1);
        const PowerKey key = PowerKey::building(BuildingId::farm, level);
        const PowerValue* row = find_power(power, key);
        ASSERT_EQ(row, power.row(i + 1)) << key.view();
        EXPECT_EQ(power_gained(power, key), farm_add[i]) << key.view();
        EXPECT_EQ(power_at(power, key), farm_value[i]) << key.view();
        // The sawmill arrays end at level 11, so going on would read past them. Its rows follow
        // the farm's: level 1 has i = 0 and stands in row 16.
        if (level > 11) continue;
        const PowerKey saw = PowerKey::building(BuildingId::sawmill, level);
        EXPECT_EQ(find_power(power, saw), power.row(i + 16)) << saw.view();
        EXPECT_EQ(power_gained(power, saw), sawmill_add[i]) << saw.view();
        EXPECT_EQ(power_at(power, saw), sawmill_value[i]) << saw.view();
    }
    const PowerKey last = PowerKey::technology(technology_id(2047), 10);
    EXPECT_EQ(find_power(power, last), power.row(757));
    EXPECT_EQ(power_at(power, last), 485351.0);
    EXPECT_EQ(power_gained(power, last), 175045.0);
    // Taking the last increase off the last value must give the value of level 9, 310306.
    EXPECT_EQ(power_at(power, PowerKey::technology(technology_id(2047), 9)), 485351.0 - 175045.0);
    EXPECT_EQ(power.cell(0, 4).kind, CellValue::Kind::real);

    // Keys are compared whole.
    EXPECT_EQ(power.find("1_1_11"), power.row(11));
    for (const auto* missing : {"1_1_16", "1_01_1", "1_1_1_", "1_1", "", "4_2047_11"}) {
        EXPECT_EQ(power.find(missing), nullptr) << missing;
    }
}

TEST(ShippedPower, OneRowPerLevelAndRunningSums) {
    const auto& data = shipped();
    const auto& power = data.table<PowerValue>();
    for (const BuildingLevel& l : data.table<BuildingLevel>().rows()) {
        EXPECT_NE(find_power(power, PowerKey::building(l.bid, l.level)), nullptr);
    }
    // Incremented before it is added, so the first technology level is expected at row 757 - 481 +
    // 1 = 277 and the last at row 757.
    std::size_t tech_rows = 0;
    for (const TechnologyLevel& l : data.table<TechnologyLevel>().rows()) {
        const PowerValue* row = find_power(power, PowerKey::technology(l.tid, l.level));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(power.number_of(*row), 757 - 481 + ++tech_rows);  // the technology rows come last, in order
    }
    // Every row is a level of its kind and id, from 1 upward, whose value sums
    // the increases so far.
    std::map<std::pair<PowerKind, std::int32_t>, bool> seen;
    // Looking up a new pair in the map inserts false, so each kind and id is checked once, at its
    // first row, over all its levels.
    for (const PowerValue& row : power.rows()) {
        if (seen[{row.tid, row.bid}]) continue;
        seen[{row.tid, row.bid}] = true;
        const auto levels = power_levels(power, row.tid, row.bid);
        double sum = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].level, static_cast<std::int32_t>(i + 1)) << levels[i].key;
            sum += levels[i].add_value;
            EXPECT_EQ(levels[i].value, sum) << levels[i].key;
        }
    }
    EXPECT_TRUE(power_levels(power, PowerKind::building_level, 21).empty());
}

// The power of a level is the running sum of what the levels up to it add,
// over the levels of one id from 1; each id runs on its own.
TEST(PowerValues, LevelsAndRunningSumsAreCheckedAtLoad) {
    // Rows are numbered from 1 in the order given and follow two heading lines, so row n stands on
    // line n + 2 of the text and a fault in the second row is reported at `t:4`.
    const auto problem = [](std::initializer_list<std::string_view> rows) {
        std::string text = "-- head: tid | bid | level | key | value | add_value\ncfg_power_kv = {}\n";
        int n = 0;
        for (const std::string_view row : rows) {
            text += "cfg_power_kv[" + std::to_string(++n) + "]={" + std::string(row) + "}\n";
        }
        return parse_table<PowerValue>(text).first();
    };
    const std::string_view farm1 = "tid=1,bid=1,level=1,key='1_1_1',value=27.0,add_value=27.0,";
    const std::string_view farm2 = "tid=1,bid=1,level=2,key='1_1_2',value=77.0,add_value=50.0,";
    const std::string_view mill1 = "tid=1,bid=2,level=1,key='1_2_1',value=33.0,add_value=33.0,";
    struct Case {
        std::initializer_list<std::string_view> rows;
        std::string_view expected;  // a part of the first problem; empty where the rows load
    };
    // Sums run per id, so the sawmill row between the two farm rows does not disturb 27 + 50 = 77.
    // The same sum refutes 70, and 33 + 50 = 83 refutes 110. Levels must rise by one from 1, so 1
    // followed by 3 fails, as does a start at 2.
    for (const Case& c : {
             Case{{farm1, mill1, farm2}, ""},
             Case{{farm1, "tid=1,bid=1,level=2,key='1_1_2',value=70.0,add_value=50.0,"},
                  "t:4:56: column `value`: expected 77, the value of the level before plus "
                  "`add_value`"},
             Case{{"tid=1,bid=1,level=1,key='1_1_1',value=30.0,add_value=27.0,"},
                  "column `value`: expected 27"},
             Case{{farm1, "tid=1,bid=1,level=3,key='1_1_3',value=77.0,add_value=50.0,"},
                  "column `level`: expected level 2"},
             Case{{farm2}, "column `level`: expected level 1, the first level"},
             Case{{"tid=1,bid=1,level=1,_key='1_1_1',value=27.0,add_value=27.0,"},
                  "t:3:38: expected `key` without the underscore: it is no text column"},
             Case{{mill1, "tid=1,bid=2,level=2,key='1_2_2',value=110.0,add_value=50.0,"},
                  "column `value`: expected 83"},
         }) {
        const std::string first = problem(c.rows);
        // An empty expectation needs its own branch, because a search for an empty part succeeds
        // in any message.
        if (c.expected.empty()) {
            EXPECT_EQ(first, "");
        } else {
            EXPECT_NE(first.find(c.expected), std::string::npos) << first;
        }
    }
}

}  // namespace
}  // namespace gamedata
