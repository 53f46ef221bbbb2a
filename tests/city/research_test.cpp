// The shipped technology tables: technologies, their levels and the
// prerequisites of each level.

#include "gamedata/city/research.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/types.hpp"
#include "gamedata/heroes/equipment.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::shipped;

// Pins the technology tables row by row and then checks that they agree with each other.
// Technologies come first, and their display order is the order the level rows must follow; the
// level rows in turn fix the order in which prerequisites may appear. Prerequisites are finally
// traced back to the building and technology levels they name. The tests share the loaded shipped
// data and compare row addresses, so they verify position as well as content. Ids are turned into
// plain integers for comparison with the literal tables and for failure messages.
int number(TechnologyId tid) {
    return static_cast<int>(tid);
}

// Expected cells of one technology. The category is the number behind TechnologyCategory, with 0
// for domestic, and the name must match to the last character, including the blank that ends
// `Housing ` and `Body Enhancement `.
struct TechRow {
    int tid;
    int category;
    const char* name;
};

// Every row, in display order.
constexpr TechRow kTechnologies[] = {
    {1001, 0, "Planting"},
    {1002, 0, "Logging"},
    {1003, 0, "Mining"},
    {1004, 0, "Smelting"},
    {1011, 0, "Architecture"},
    {1012, 0, "Research"},
    {1013, 0, "Storage"},
    {1014, 0, "Housing "},
    {1021, 0, "Pacifying"},
    {1031, 0, "Station"},
    {1041, 0, "Def Space"},
    {1042, 0, "Def Durability"},
    {1043, 0, "Def Attack"},
    {1044, 0, "Def Repair"},
    {1054, 0, "Archi-Master"},
    {2001, 2, "Outbreak"},
    {2002, 2, "Melee Training"},
    {2003, 2, "Defend Skill"},
    {2004, 2, "Strength"},
    {2005, 2, "Raid Skill"},
    {2006, 2, "Shield Skill"},
    {2007, 2, "Sunder Armor"},
    {2008, 2, "Dismantlement"},
    {2011, 3, "Impact Skill"},
    {2012, 3, "Horsemanship"},
    {2013, 3, "Guard Skill"},
    {2014, 3, "Stamina Skill"},
    {2015, 3, "Riding Skill"},
    {2016, 3, "Armor Skill"},
    {2021, 4, "Running Shot"},
    {2022, 4, "Shoot Training"},
    {2023, 4, "Parry Skill"},
    {2024, 4, "Body Enhancement "},
    {2025, 4, "Pursuit Skill"},
    {2026, 4, "Ballistics"},
    {2037, 4, "Penetration"},
    {2031, 5, "Craftmanship"},
    {2032, 5, "Catapult Skill"},
    {2033, 5, "Heavy Armor"},
    {2034, 5, "Reinforcement"},
    {2035, 5, "Wheel Skill"},
    {2036, 5, "Destruction"},
    {2041, 1, "Siege"},
    {2043, 1, "Offensive Casualty Rate"},
    {2044, 1, "Load Skill"},
    {2045, 1, "Plunder Skill"},
    {2046, 1, "Scout Skill"},
    {2051, 1, "Hunting Agility"},
    {2047, 1, "Defensive Casualty Rate"},
};

TEST(ShippedTechnologies, EveryRowInDisplayOrder) {
    const auto& techs = shipped().table<Technology>();
    // Stops the test on a different size, since the loop below indexes kTechnologies by the
    // table's row count.
    ASSERT_EQ(techs.size(), std::size(kTechnologies));
    for (std::size_t i = 0; i < techs.size(); ++i) {
        const Technology& t = *techs.row(i + 1);
        const TechRow& want = kTechnologies[i];
        EXPECT_EQ(number(t.tid), want.tid) << "row " << i + 1;
        // Finding by id must lead back to the row at this position, which also shows that no other
        // row answers for the id.
        EXPECT_EQ(techs.find(want.tid), &t);
        EXPECT_EQ(static_cast<int>(t.type), want.category) << want.tid;
        // The id alone and the category column must give the same answer to whether a technology
        // is domestic or military, so a new row has to satisfy both.
        EXPECT_EQ(t.type == TechnologyCategory::domestic, is_domestic_tid(t.tid)) << want.tid;
        EXPECT_EQ(t.type != TechnologyCategory::domestic, is_military_tid(t.tid)) << want.tid;
        EXPECT_EQ(techs.text(t.name), want.name);
        EXPECT_EQ(t.name.key, "cfg_technic_name_" + std::to_string(want.tid));
        EXPECT_EQ(t.description.key, "cfg_technic_description_" + std::to_string(want.tid));
        EXPECT_TRUE(techs.text(t.description)) << want.tid;
    }
    // These ids are gaps in the numbering, next to ids that do exist, so a lookup must not settle
    // for a neighbour.
    for (const int missing : {1005, 2009, 2010, 2042, 0}) EXPECT_EQ(techs.find(missing), nullptr) << missing;
    // Each of the 49 technologies has a name and a description, and 49 * 2 = 98 leaves no room for
    // texts that belong to none.
    EXPECT_EQ(shipped().texts().table("cfg_technic_kv")->size(), 98u);
}

TEST(ShippedTechnologies, ByCategory) {
    const auto& techs = shipped().table<Technology>();
    // Keeps the order in which technologies_of yields the rows. That is display order and not id
    // order, which is why 2037 ends the ranged list after 2026 and 2047 comes after 2051.
    const auto tids = [&](TechnologyCategory c) {
        std::vector<int> out;
        for (const Technology& t : technologies_of(techs, c)) out.push_back(number(t.tid));
        return out;
    };
    EXPECT_EQ(tids(TechnologyCategory::ranged), (std::vector<int>{2021, 2022, 2023, 2024, 2025, 2026, 2037}));
    EXPECT_EQ(tids(TechnologyCategory::siege), (std::vector<int>{2031, 2032, 2033, 2034, 2035, 2036}));
    EXPECT_EQ(tids(TechnologyCategory::general_military),
              (std::vector<int>{2041, 2043, 2044, 2045, 2046, 2051, 2047}));
    EXPECT_EQ(technologies_of(techs, TechnologyCategory::domestic).size(), 15u);
    EXPECT_TRUE(technologies_of(techs, static_cast<TechnologyCategory>(6)).empty());

    // The category number is not the soldier type: siege is category 5 in the table but type 4
    // here. Categories that belong to no single soldier type, and numbers outside the enumeration,
    // give no value.
    EXPECT_EQ(soldier_type(TechnologyCategory::infantry), 1);
    EXPECT_EQ(soldier_type(TechnologyCategory::siege), 4);
    EXPECT_FALSE(soldier_type(TechnologyCategory::domestic));
    EXPECT_FALSE(soldier_type(TechnologyCategory::general_military));
    EXPECT_FALSE(soldier_type(static_cast<TechnologyCategory>(6)));
}

// Both names read the same in each supported language, so a translation added for either of them
// makes this test fail.
TEST(ShippedTechnologies, CasualtyRatesAreEnglishEverywhere) {
    for (const Language lang : kLanguages) {
        const auto& techs = shipped(lang).table<Technology>();
        EXPECT_EQ(techs.text(techs.find(2043)->name), "Offensive Casualty Rate") << to_string(lang);
        EXPECT_EQ(techs.text(techs.find(2047)->name), "Defensive Casualty Rate") << to_string(lang);
    }
}

TEST(ShippedTechnologyLevels, GivenRows) {
    struct Given {
        std::size_t row;
        int tid, level;
        ResourceCost cost;
        std::int32_t time, effect;
    };
    // Costs are listed as wood, rock, iron, food, gold, people. Row 12 therefore reads as 1000
    // wood, 100 iron and 5900 gold for level 2 of technology 1002, with an upgrade time of 600 and
    // an effect of 20 percent.
    const Given given[] = {
        {1, 1001, 1, {0, 0, 0, 500, 2900, 0}, 300, 10},
        {2, 1001, 2, {0, 0, 0, 1000, 5900, 0}, 600, 20},
        {3, 1001, 3, {0, 0, 0, 2000, 11700, 0}, 1200, 30},
        {4, 1001, 4, {0, 0, 0, 3900, 23400, 0}, 3600, 40},
        {5, 1001, 5, {0, 0, 0, 7800, 46900, 0}, 13000, 50},
        {6, 1001, 6, {0, 0, 0, 15600, 93800, 0}, 37500, 60},
        {7, 1001, 7, {0, 0, 0, 31300, 187500, 0}, 75000, 70},
        {8, 1001, 8, {0, 0, 0, 62500, 375000, 0}, 150000, 80},
        {9, 1001, 9, {0, 0, 0, 125000, 750000, 0}, 300000, 90},
        {10, 1001, 10, {0, 0, 0, 250000, 1500000, 0}, 600000, 100},
        {11, 1002, 1, {500, 0, 0, 0, 2900, 0}, 300, 10},
        {12, 1002, 2, {1000, 0, 100, 0, 5900, 0}, 600, 20},
        {13, 1002, 3, {2000, 0, 200, 0, 11700, 0}, 1200, 30},
        {481, 2047, 10, {750000, 750000, 750000, 750000, 7500000, 0}, 4000000, 40},
    };
    const auto& levels = shipped().table<TechnologyLevel>();
    ASSERT_EQ(levels.size(), 481u);
    for (const Given& g : given) {
        const TechnologyLevel* row =
            levels.find<&TechnologyLevel::tid, &TechnologyLevel::level>(technology_id(g.tid), g.level);
        // The lookup by id and level must reach the row with the given number. Stopping here on a
        // mismatch keeps a null row from being read below.
        ASSERT_EQ(row, levels.row(g.row)) << g.row;
        EXPECT_EQ(row->cost(), g.cost) << g.row;
        EXPECT_EQ(row->upgrade_time, g.time) << g.row;
        EXPECT_EQ(row->effect_percent, g.effect) << g.row;
    }
    // Levels 11 and 0 lie just outside the range 1 to 10. The extra parentheses keep the macro
    // from splitting its argument at the comma between the template arguments.
    EXPECT_EQ((levels.find<&TechnologyLevel::tid, &TechnologyLevel::level>(technology_id(1001), 11)),
              nullptr);
    EXPECT_EQ((levels.find<&TechnologyLevel::tid, &TechnologyLevel::level>(technology_id(1001), 0)), nullptr);
}

TEST(ShippedTechnologyLevels, FollowTheTechnologiesFromLevelOne) {
    const auto& data = shipped();
    const auto& levels = data.table<TechnologyLevel>();
    // Runs on across technologies without a reset, so the level table must be their ranges laid
    // end to end: 1001 takes rows 1 to 10 and 1002 starts at row 11.
    std::size_t next_row = 1;
    for (const Technology& t : data.table<Technology>().rows()) {
        const auto range = technology_levels(levels, t.tid);
        ASSERT_FALSE(range.empty()) << number(t.tid);
        for (std::size_t i = 0; i < range.size(); ++i) {
            EXPECT_EQ(levels.number_of(range[i]), next_row++) << number(t.tid);
            EXPECT_EQ(range[i].level, static_cast<std::int32_t>(i + 1)) << number(t.tid);
        }
        // Ten is only an upper bound. Ten levels for each of 49 technologies would make 490 rows,
        // but there are 481, so some stop earlier.
        EXPECT_LE(range.top_level(), 10);
    }
    // Ending one past the last row proves that no level row is left over without a technology.
    EXPECT_EQ(next_row, levels.size() + 1);
    EXPECT_EQ(technology_levels(levels, technology_id(1001)).top_level(), 10);
    // Indexing starts at 0, so element 9 is level 10.
    EXPECT_EQ(&technology_levels(levels, technology_id(2047))[9], levels.row(481));
    EXPECT_TRUE(technology_levels(levels, technology_id(1005)).empty());
    EXPECT_FALSE(technology_levels(levels, technology_id(1005)).top_level());
}

TEST(ShippedTechnologyConditions, GivenRowsAndGroups) {
    const auto& conditions = shipped().table<TechnologyCondition>();
    ASSERT_EQ(conditions.size(), 1171u);
    using P = Prerequisite;
    constexpr auto building = PrerequisiteKind::building_level;
    constexpr auto technology = PrerequisiteKind::technology_level;
    // Collects the prerequisites of one level in table order, so the comparisons below fail on a
    // changed order as well as on a changed value.
    const auto of = [&](int tid, std::int32_t level) {
        std::vector<Prerequisite> out;
        for (const auto& row : technology_prerequisites(conditions, technology_id(tid), level))
            out.push_back(row.prerequisite);
        return out;
    };
    // The farm must match the level being researched while the academy stays at level 2. Level 1
    // lists the farm first and the later levels list the academy first, so the order is pinned for
    // each.
    for (std::int32_t level = 1; level <= 10; ++level) {
        const P farm{building, 1, level};
        const P academy{building, 7, 2};
        EXPECT_EQ(of(1001, level),
                  (level == 1 ? std::vector<P>{farm, academy} : std::vector<P>{academy, farm}));
    }
    EXPECT_EQ(of(1002, 1), (std::vector<P>{{building, 2, 1}, {building, 7, 2}, {technology, 1001, 1}}));
    EXPECT_EQ(of(1002, 2), (std::vector<P>{{building, 7, 2}, {technology, 1001, 1}, {building, 2, 2}}));
    // Technology 1001 takes rows 1 to 20, two for each of ten levels. Level 1 of 1002 takes rows
    // 21 to 23, so the third row of its level 2 is row 26.
    EXPECT_EQ(&technology_prerequisites(conditions, technology_id(1002), 2)[2], conditions.row(26));
    EXPECT_TRUE(of(1001, 11).empty());
    EXPECT_EQ(conditions.group<&TechnologyCondition::tid>(technology_id(1001)).size(), 20u);
    EXPECT_TRUE(conditions.group<&TechnologyCondition::tid>(technology_id(1005)).empty());

    const TechnologyCondition& last = *conditions.row(1171);
    EXPECT_EQ(number(last.tid), 2047);
    EXPECT_EQ(last.level, 10);
    EXPECT_EQ(last.prerequisite, (P{building, 7, 5}));
    EXPECT_EQ(last.prerequisite.building(), BuildingId::academy);
}

TEST(ShippedTechnologyConditions, StandByLevelAndNameWhatExists) {
    const auto& data = shipped();
    const auto& conditions = data.table<TechnologyCondition>();
    const auto& tech_levels = data.table<TechnologyLevel>();
    const auto& building_levels = data.table<BuildingLevel>();
    // The levels in the order their rows first appear must be the level
    // table's order, each appearing in one run.
    std::vector<const TechnologyLevel*> runs;
    for (const TechnologyCondition& row : conditions.rows()) {
        const auto n = conditions.number_of(row);
        const TechnologyLevel* owner =
            tech_levels.find<&TechnologyLevel::tid, &TechnologyLevel::level>(row.tid, row.level);
        ASSERT_NE(owner, nullptr) << "row " << n;
        // Adds an owner only when it changes, so the rows of one level in a row count as a single
        // run.
        if (runs.empty() || runs.back() != owner) runs.push_back(owner);
        const Prerequisite& p = row.prerequisite;
        if (p.kind == PrerequisiteKind::building_level) {
            // The id must name a building before it is dereferenced for the level lookup; an id
            // that names none fails here instead of being read.
            EXPECT_TRUE((p.building() && building_levels.find<&BuildingLevel::bid, &BuildingLevel::level>(
                                             *p.building(), p.level)))
                << "row " << n;
        } else if (p.kind == PrerequisiteKind::technology_level) {
            EXPECT_TRUE((p.technology() && tech_levels.find<&TechnologyLevel::tid, &TechnologyLevel::level>(
                                               *p.technology(), p.level)))
                << "row " << n;
        } else {
            // The loader also accepts the kinds for goods and for no prerequisite, but the shipped
            // rows must use neither.
            ADD_FAILURE() << "row " << n << " is neither a building nor a technology prerequisite";
        }
    }
    // Comparing addresses gives table order because the owners are rows of one table. A level
    // without prerequisites is simply absent from the runs and does not fail.
    EXPECT_TRUE(std::is_sorted(runs.begin(), runs.end()));
    // A level whose rows are split by another level's would be added twice, and the set would then
    // be smaller than the list.
    EXPECT_EQ(std::set<const TechnologyLevel*>(runs.begin(), runs.end()).size(), runs.size());
}

}  // namespace
}  // namespace gamedata
