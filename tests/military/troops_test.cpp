// The shipped troop and defence tables and what each needs before a city
// may train or build it.

#include "gamedata/military/troops.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamedata/city/research.hpp"
#include "gamedata/city/types.hpp"
#include "gamedata/military/types.hpp"
#include "support/parse.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::parse_table;
using testing::shipped;

// Turns the enum back into its sid, so that failure messages show a number such as 101 and the
// loaded sid can be compared with the plain int in TroopRow.
int number(SoldierId sid) {
    return static_cast<int>(sid);
}

// One expected troop. sid and type are plain ints, so the table is checked against numbers and not
// against the enums under test. There is a single fightback field because both strike-back columns
// are compared with it, and people are given only as the sixth number of cost.
struct TroopRow {
    int sid, type;
    const char* name;
    std::int32_t hp, ap, dp, range, speed, carry, skill, fightback;
    std::int32_t time;
    ResourceCost cost;  // wood, rock, iron, food, gold, people
    std::int32_t food_use;
};

// Every row, in row order.
constexpr TroopRow kTroops[] = {
    {1, 1, "Halberdier", 200, 125, 100, 0, 120, 20, 0, 1, 30, {500, 0, 100, 150, 0, 1}, 1},
    {2, 1, "Swordsman", 350, 100, 240, 0, 100, 20, 0, 1, 45, {150, 0, 400, 200, 0, 1}, 1},
    {3, 3, "Archer", 150, 150, 50, 450, 80, 40, 0, 1, 50, {350, 0, 300, 300, 0, 2}, 2},
    {4, 3, "Rifleman", 140, 160, 40, 460, 85, 40, 1, 0, 70, {300, 0, 400, 350, 0, 2}, 2},
    {5, 2, "Cavalry", 360, 250, 200, 0, 320, 60, 0, 1, 100, {600, 0, 600, 1000, 0, 3}, 3},
    {6, 2, "Heavy Cavalry", 800, 350, 350, 0, 200, 100, 0, 1, 300, {500, 0, 2600, 2000, 0, 5}, 5},
    {7, 4, "Ballista", 400, 400, 150, 650, 65, 120, 0, 1, 500, {2500, 0, 2000, 2500, 0, 5}, 5},
    {8, 4, "Catapult", 500, 500, 250, 720, 50, 200, 0, 1, 1000, {2000, 4000, 2000, 3000, 0, 6}, 6},
    {101, 5, "Scout", 100, 20, 20, 0, 1200, 5, 0, 1, 20, {200, 0, 150, 120, 0, 0}, 0},
};

// Walks the table and kTroops in step and compares each column, then checks rules that tie columns
// together. A change to the shipped troops has to be made in kTroops as well, and a new troop in
// kSoldierIds too.
TEST(ShippedSoldiers, EveryRowAsGiven) {
    const auto& troops = shipped().table<Soldier>();
    // Has to stop the test on a mismatch: the loop dereferences row(i + 1) for each expected entry
    // without a null check.
    ASSERT_EQ(troops.size(), std::size(kTroops));
    for (std::size_t i = 0; i < std::size(kTroops); ++i) {
        const TroopRow& want = kTroops[i];
        // row() counts from 1 while kTroops and kSoldierIds count from 0, so i = 8 reads row 9,
        // the scout.
        const Soldier& row = *troops.row(i + 1);
        // Fatal, unlike the checks after it: with the wrong troop in this row, the remaining
        // comparisons would only repeat the same mismatch column by column.
        ASSERT_EQ(number(row.sid), want.sid) << "row " << i + 1;
        // Compares addresses, so the lookup must return the table's own row and not merely an
        // equal one.
        EXPECT_EQ(find_soldier(troops, row.sid), &row);
        EXPECT_EQ(kSoldierIds[i], row.sid);
        EXPECT_EQ(static_cast<int>(row.type), want.type) << want.sid;
        EXPECT_EQ(row.fromcity, 1) << want.sid;
        EXPECT_EQ(troops.text(row.name), want.name) << want.sid;
        // The text keys are built from the sid and not from the row number: the keys of row 9 end
        // in 101.
        EXPECT_EQ(row.name.key, "cfg_soldier_name_" + std::to_string(want.sid));
        EXPECT_EQ(row.description.key, "cfg_soldier_description_" + std::to_string(want.sid));
        // Only the presence of a description is checked here; its wording is free to change.
        EXPECT_TRUE(troops.text(row.description)) << want.sid;
        // The columns are compared as two vectors so that one failure prints both lists. The order
        // on both sides must match by hand, and want.fightback stands twice because fightback and
        // be_fightback hold the same value in the shipped rows.
        EXPECT_EQ((std::vector{row.hp, row.ap, row.dp, row.range, row.speed, row.carry, row.skill,
                               row.fightback, row.be_fightback}),
                  (std::vector{want.hp, want.ap, want.dp, want.range, want.speed, want.carry, want.skill,
                               want.fightback, want.fightback}))
            << want.sid;
        EXPECT_EQ(row.time_need, want.time) << want.sid;
        EXPECT_EQ(row.cost(), want.cost) << want.sid;
        EXPECT_EQ(row.food_use, want.food_use) << want.sid;

        // The rules every row keeps.
        EXPECT_EQ(row.food_use, row.people_need) << want.sid;
        // Types 3 and 4 shoot from a distance and have ranges from 450 to 720; the other types
        // have range 0. The check works both ways, so a melee troop with a range fails as well.
        const bool ranged = row.type == SoldierType::ranged || row.type == SoldierType::siege;
        EXPECT_EQ(row.range > 0, ranged) << want.sid;
        // Having a skill and striking back exclude each other, and each troop has one of the two.
        // The rifleman, with skill 1 and fightback 0, is the one row on the skill side.
        EXPECT_EQ(row.has_skill(), !row.strikes_back()) << want.sid;
        // Rock is part of the cost of one troop only, the catapult with 4000.
        EXPECT_EQ(row.rock_need > 0, row.sid == SoldierId::catapult) << want.sid;
    }
    EXPECT_EQ(troops.find(9), nullptr);  // row 9 holds sid 101
    EXPECT_EQ(troops.find(0), nullptr);
    // For sids 1 to 8 the row number equals the sid, so the scout is the row that proves the
    // lookup goes by sid: sid 101 must lead to row 9.
    EXPECT_EQ(find_soldier(troops, SoldierId::scout), troops.row(9));
    // cell() counts rows and columns from 0, so (8, 16) is row 9 and the seventeenth column. The
    // kind must be whole, since a zero that is written out is a different thing from a cell that
    // is not set.
    EXPECT_EQ(troops.cell(8, 16).kind, CellValue::Kind::whole);  // gold_need, a written 0
}

// Every cell of these rows differs, so that each reading shows the column
// it comes from: in the shipped rows people and food use are equal, and so
// are both strike-back flags.
TEST(TroopRows, EachReadingTakesItsOwnColumn) {
    // The costs run from 11 to 16 and food_use is 17, so a reading taken from a neighbouring
    // column gives a visibly wrong number. The two strike-back flags can only be 0 or 1, so they
    // are set opposite to each other and swapped in the second row; a method that read the other
    // flag would fail on both rows.
    const auto soldiers = parse_table<Soldier>(
        "-- head: sid | type | fromcity | name | description | hp | ap | dp | range | speed | carry | "
        "time_need | wood_need | rock_need | iron_need | food_need | gold_need | people_need | food_use | "
        "skill "
        "| fightback | be_fightback\ncfg_soldier = {}\n"
        "cfg_soldier[1]={sid=1,type=1,fromcity=1,name='',description='',hp=1,ap=2,dp=3,range=4,speed=5,"
        "carry=6,time_need=7,wood_need=11,rock_need=12,iron_need=13,food_need=14,gold_need=15,people_need=16,"
        "food_use=17,skill=0,fightback=1,be_fightback=0,}\n"
        "cfg_soldier[2]={sid=2,type=1,fromcity=1,name='',description='',hp=1,ap=2,dp=3,range=4,speed=5,"
        "carry=6,time_need=7,wood_need=11,rock_need=12,iron_need=13,food_need=14,gold_need=15,people_need=16,"
        "food_use=17,skill=1,fightback=0,be_fightback=1,}\n");
    // Stops here if the text did not parse, because the table is dereferenced next; the diagnostic
    // is printed with the failure.
    ASSERT_TRUE(soldiers.table) << soldiers.first();
    const Soldier* first = soldiers.table->row(1);
    const Soldier* second = soldiers.table->row(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // cost() gathers its six numbers in the order wood, rock, iron, food, gold, people. The
    // food_use of 17 must stay out of it: food_need is what training costs, and the two are
    // separate columns.
    EXPECT_EQ(first->cost(), (ResourceCost{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(first->food_use, 17);
    EXPECT_TRUE(first->strikes_back());
    EXPECT_FALSE(first->may_be_struck_back());
    EXPECT_FALSE(first->has_skill());
    EXPECT_FALSE(second->strikes_back());
    EXPECT_TRUE(second->may_be_struck_back());
    EXPECT_TRUE(second->has_skill());

    // Defences have area_need where soldiers have people_need, and no food_use or skill column, so
    // they need a fixture of their own. The strike-back flags are again opposite within a row and
    // swapped between the rows.
    const auto defences = parse_table<Defence>(
        "-- head: did | type | name | description | hp | ap | dp | range | speed | carry | time_need | "
        "wood_need | rock_need | iron_need | food_need | gold_need | area_need | fightback | be_fightback\n"
        "cfg_defence = {}\n"
        "cfg_defence[1]={did=1,type=13,name='',description='',hp=1,ap=2,dp=3,range=4,speed=0,carry=0,"
        "time_need=7,wood_need=11,rock_need=12,iron_need=13,food_need=14,gold_need=15,area_need=16,"
        "fightback=1,be_fightback=0,}\n"
        "cfg_defence[2]={did=2,type=14,name='',description='',hp=1,ap=2,dp=3,range=4,speed=0,carry=0,"
        "time_need=7,wood_need=11,rock_need=12,iron_need=13,food_need=14,gold_need=15,area_need=16,"
        "fightback=0,be_fightback=1,}\n");
    ASSERT_TRUE(defences.table) << defences.first();
    const Defence* spike = defences.table->row(1);
    const Defence* barricade = defences.table->row(2);
    ASSERT_NE(spike, nullptr);
    ASSERT_NE(barricade, nullptr);
    // The sixth number, people, must be 0 because a defence has no such column. An area_need of 16
    // showing up here would mean that area had been taken for people.
    EXPECT_EQ(spike->cost(), (ResourceCost{11, 12, 13, 14, 15, 0}));
    EXPECT_TRUE(spike->strikes_back());
    EXPECT_FALSE(spike->may_be_struck_back());
    EXPECT_FALSE(barricade->strikes_back());
    EXPECT_TRUE(barricade->may_be_struck_back());
}

// Checks which troops soldiers_of() selects for each type, and that they come in row order.
TEST(ShippedSoldiers, BySoldierType) {
    const auto& troops = shipped().table<Soldier>();
    // Collects the sids in the order soldiers_of() yields them. The vectors are compared element
    // by element, so a right selection in the wrong order fails too.
    const auto sids = [&](SoldierType type) {
        std::vector<SoldierId> out;
        for (const Soldier& s : soldiers_of(troops, type)) out.push_back(s.sid);
        return out;
    };
    EXPECT_EQ(sids(SoldierType::infantry), (std::vector{SoldierId::halberdier, SoldierId::swordsman}));
    EXPECT_EQ(sids(SoldierType::cavalry), (std::vector{SoldierId::cavalry, SoldierId::heavy_cavalry}));
    EXPECT_EQ(sids(SoldierType::ranged), (std::vector{SoldierId::archer, SoldierId::rifleman}));
    EXPECT_EQ(sids(SoldierType::siege), (std::vector{SoldierId::ballista, SoldierId::catapult}));
    EXPECT_EQ(sids(SoldierType::scout), (std::vector{SoldierId::scout}));
    // 0 and 6 are the numbers just outside the five types. An unknown type gives an empty
    // selection, which callers can loop over without a special case.
    EXPECT_TRUE(soldiers_of(troops, static_cast<SoldierType>(0)).empty());
    EXPECT_TRUE(soldiers_of(troops, static_cast<SoldierType>(6)).empty());
}

TEST(ShippedSoldiers, TextsInEveryLanguage) {
    // Nine troops with a name and a description each make 18 entries.
    EXPECT_EQ(shipped().texts().table("cfg_soldier_kv")->size(), 18u);
    for (const Language lang : {Language::de, Language::fr}) {
        const auto& troops = shipped(lang).table<Soldier>();
        for (const Soldier& s : troops.rows()) {
            const auto name = troops.text(s.name).value_or("");
            // The German and French names end in exactly one space, and the text must come through
            // untrimmed. The size test comes first because it guards the index size() - 2; a
            // missing text becomes an empty string and fails there instead of being read out of
            // bounds.
            EXPECT_TRUE(name.size() > 1 && name.back() == ' ' && name[name.size() - 2] != ' ')
                << to_string(lang) << ' ' << number(s.sid) << " '" << name << "'";
        }
    }
    // The folders without a translation of their own hold another folder's entries.
    const Soldier& scout = *shipped().table<Soldier>().row(9);
    // The scout's name stands as a sample for the whole folder. Its key comes from a row of the
    // default language and is looked up in the texts of each other language, which works because
    // the key does not depend on the language.
    for (const Language lang : {Language::jp, Language::ko, Language::tr}) {
        const auto text = shipped(lang).table<Soldier>().text(scout.name);
        // Must be fatal: a missing text would compare equal to a text missing in one of the other
        // languages and count as found, and the message below dereferences it.
        ASSERT_TRUE(text) << to_string(lang);
        bool found = false;
        for (const Language own : {Language::de, Language::en, Language::es, Language::fr}) {
            found = found || shipped(own).table<Soldier>().text(scout.name) == text;
        }
        EXPECT_TRUE(found) << to_string(lang) << " '" << *text << "'";
    }
}

// One expected row of the condition table. The id is listed explicitly because the numbering has
// gaps and cannot be taken from the position.
struct ConditionRow {
    std::int32_t id;
    SoldierId sid;
    Prerequisite prerequisite;
};

// A prerequisite on building id 9, the barracks, at the given level.
constexpr Prerequisite barracks(std::int32_t level) {
    return {PrerequisiteKind::building_level, 9, level};
}
// A prerequisite on a technology by its tid. Level 1 is fixed here because each technology row of
// the table asks for just that.
constexpr Prerequisite technology(std::int32_t tid) {
    return {PrerequisiteKind::technology_level, tid, 1};
}

// Checks the rows in order and the rule behind their ids. Halberdier, archer and cavalry need no
// technology, so the ids 2, 6 and 10 are left out and the fifteen rows run up to id 18.
TEST(ShippedSoldierConditions, EveryRowInOrder) {
    const ConditionRow rows[] = {
        {1, SoldierId::halberdier, barracks(1)},
        {3, SoldierId::swordsman, barracks(5)},
        {4, SoldierId::swordsman, technology(2006)},
        {5, SoldierId::archer, barracks(2)},
        {7, SoldierId::rifleman, barracks(6)},
        {8, SoldierId::rifleman, technology(2037)},
        {9, SoldierId::cavalry, barracks(3)},
        {11, SoldierId::heavy_cavalry, barracks(9)},
        {12, SoldierId::heavy_cavalry, technology(2016)},
        {13, SoldierId::ballista, barracks(7)},
        {14, SoldierId::ballista, technology(2032)},
        {15, SoldierId::catapult, barracks(11)},
        {16, SoldierId::catapult, technology(2036)},
        {17, SoldierId::scout, {PrerequisiteKind::building_level, 19, 1}},
        {18, SoldierId::scout, technology(2046)},
    };
    const auto& conditions = shipped().table<SoldierCondition>();
    // Guards the unchecked dereference of row(i + 1) in the loop.
    ASSERT_EQ(conditions.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const SoldierCondition& row = *conditions.row(i + 1);
        EXPECT_EQ(row.id, rows[i].id) << "row " << i + 1;
        EXPECT_EQ(row.sid, rows[i].sid) << "row " << i + 1;
        EXPECT_EQ(row.prerequisite, rows[i].prerequisite) << "row " << i + 1;
        EXPECT_EQ(conditions.find(row.id), &row);
        // The id rule: the n-th troop kind's building row is 2n-1, its technology row 2n.
        const auto n = std::find(kSoldierIds.begin(), kSoldierIds.end(), row.sid) - kSoldierIds.begin() + 1;
        // n is the place in kSoldierIds and not the sid. The catapult is the eighth kind and has
        // the ids 15 and 16; the scout is the ninth and has 17 and 18, although its sid is 101.
        EXPECT_EQ(row.id, row.prerequisite.building() ? 2 * n - 1 : 2 * n) << "row " << i + 1;
    }
    // 2, 6 and 10 are the gaps left by troops without a technology; 0 and 19 lie just outside the
    // numbering.
    for (const std::int32_t id : {0, 2, 6, 10, 19}) EXPECT_EQ(conditions.find(id), nullptr) << id;
}

// Looks at the same rows through troop_prerequisites(), grouped by troop, and follows each
// technology into the technology table.
TEST(ShippedSoldierConditions, ByTroopKind) {
    const auto& data = shipped();
    const auto& conditions = data.table<SoldierCondition>();
    const auto& technologies = data.table<Technology>();
    for (const SoldierId sid : kSoldierIds) {
        const auto rows = troop_prerequisites(conditions, sid);
        // Fatal because front() on an empty selection is undefined.
        ASSERT_FALSE(rows.empty()) << number(sid);
        ASSERT_LE(rows.size(), 2u);
        EXPECT_TRUE(rows.front().prerequisite.building()) << number(sid);  // the building first
        // The six troops with a second row. The other three, halberdier, archer and cavalry, need
        // only their building.
        const bool needs_technology = sid == SoldierId::swordsman || sid == SoldierId::rifleman ||
                                      sid == SoldierId::heavy_cavalry || sid == SoldierId::ballista ||
                                      sid == SoldierId::catapult || sid == SoldierId::scout;
        EXPECT_EQ(rows.size(), needs_technology ? 2u : 1u) << number(sid);
        // With a single row, back() would be the building row again and name no technology.
        if (rows.size() < 2) continue;
        // The technology lies in the category of the troop's soldier type, the scout's in general military.
        const auto tid = rows.back().prerequisite.technology();
        ASSERT_TRUE(tid) << number(sid);
        const Technology* technology = technologies.find(static_cast<std::int32_t>(*tid));
        ASSERT_NE(technology, nullptr) << number(sid);
        const SoldierType type = find_soldier(data.table<Soldier>(), sid)->type;
        // The swordsman is infantry, type 1, so its technology must lie in the infantry category,
        // number 2. For a scout technology_category() gives nothing, and value_or() supplies
        // general military.
        EXPECT_EQ(technology->type, technology_category(type).value_or(TechnologyCategory::general_military))
            << number(sid);
    }
    const auto swordsman = troop_prerequisites(conditions, SoldierId::swordsman);
    EXPECT_EQ(swordsman[0].id, 3);
    EXPECT_EQ(swordsman[1].id, 4);
    // The scout is the one troop whose building is not the barracks: its row names building 19.
    EXPECT_EQ(troop_prerequisites(conditions, SoldierId::scout).front().prerequisite.building(),
              BuildingId::watchtower);
    // 9 is the scout's row number but no troop's sid, so nothing may be selected.
    EXPECT_TRUE(troop_prerequisites(conditions, static_cast<SoldierId>(9)).empty());
}

// One expected defence together with the wall level that unlocks it. The level comes from the
// separate DefenceCondition table; keeping it here lets one loop check both tables.
struct DefenceRow {
    const char* name;
    std::int32_t hp, ap, dp, range, time;
    ResourceCost cost;
    std::int32_t area, wall_level;
};

// Rows of both tables are matched by position, so defences, conditions and kDefenceIds must all
// keep the same order.
TEST(ShippedDefences, EveryRowWithItsWallLevel) {
    const DefenceRow rows[] = {
        {"Spike", 0, 0, 0, 400, 60, {500, 100, 50, 50, 0, 0}, 1, 1},
        {"Barricade", 1000, 0, 180, 320, 120, {1200, 0, 150, 100, 0, 0}, 2, 2},
        {"Archer Tower", 2000, 300, 360, 520, 180, {2000, 1000, 500, 200, 0, 0}, 3, 3},
        {"Rolling Log", 0, 500, 0, 200, 360, {6000, 0, 0, 300, 0, 0}, 5, 8},
        {"Boulder", 0, 800, 0, 100, 600, {0, 8000, 0, 600, 0, 0}, 8, 10},
    };
    const auto& defences = shipped().table<Defence>();
    const auto& unlocks = shipped().table<DefenceCondition>();
    ASSERT_EQ(defences.size(), 5u);
    ASSERT_EQ(unlocks.size(), 5u);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const DefenceId did = kDefenceIds[i];
        const Defence* row = find_defence(defences, did);
        // The table has five rows, so row(i + 1) is not null here, and equality therefore also
        // proves that the lookup found something before it is dereferenced.
        ASSERT_EQ(row, defences.row(i + 1));
        // The type is not free data: it has to agree with the number defence_type() works out from
        // the did.
        EXPECT_EQ(row->type, defence_type(did));
        EXPECT_EQ(defences.text(row->name), rows[i].name);
        EXPECT_EQ(row->description.key, "cfg_defence_description_" + std::to_string(i + 1));
        EXPECT_EQ((std::vector{row->hp, row->ap, row->dp, row->range, row->time_need}),
                  (std::vector{rows[i].hp, rows[i].ap, rows[i].dp, rows[i].range, rows[i].time}))
            << rows[i].name;
        EXPECT_EQ(row->cost(), rows[i].cost) << rows[i].name;
        EXPECT_EQ(row->area_need, rows[i].area) << rows[i].name;
        EXPECT_EQ(row->speed + row->carry, 0);
        EXPECT_TRUE(row->strikes_back() && row->may_be_struck_back());
        // Defences without hit points have no defence value either, and the other way round:
        // Spike, Rolling Log and Boulder have 0 for both, Barricade 1000 and 180.
        EXPECT_EQ(row->hp == 0, row->dp == 0);

        const DefenceCondition* unlock = defence_prerequisite(unlocks, did);
        ASSERT_EQ(unlock, unlocks.row(i + 1));
        // Each unlock is a level of building 20, so the levels 1, 2, 3, 8 and 10 are all that
        // differs between the rows.
        EXPECT_EQ(unlock->prerequisite,
                  (Prerequisite{PrerequisiteKind::building_level, 20, rows[i].wall_level}));
    }
    // 0 and 6 are the numbers next to the valid ids 1 to 5; both lookups answer with null.
    EXPECT_EQ(find_defence(defences, static_cast<DefenceId>(0)), nullptr);
    EXPECT_EQ(defence_prerequisite(unlocks, static_cast<DefenceId>(6)), nullptr);

    // The defences a Wall of a level unlocks.
    const auto unlocked_at = [&](std::int32_t wall) {
        // Collects in row order the defences whose required level is reached, the level itself
        // included. At level 7 the requirements 1, 2 and 3 are met; level 8 adds the fourth
        // defence, and level 10 completes the five.
        std::vector<DefenceId> out;
        for (const DefenceCondition& c : unlocks.rows()) {
            if (c.prerequisite.level <= wall) out.push_back(c.did);
        }
        return out;
    };
    EXPECT_EQ(unlocked_at(7), (std::vector{DefenceId::spike, DefenceId::barricade, DefenceId::archer_tower}));
    // back() is the newest unlock only because the rows are stored by rising wall level.
    EXPECT_EQ(unlocked_at(8).back(), DefenceId::rolling_log);
    EXPECT_EQ(unlocked_at(10).size(), 5u);
}

TEST(ShippedDefences, LineBreaksByLanguage) {
    // Counts the descriptions that contain a line break, not the breaks themselves: the comparison
    // yields a bool, which adds 0 or 1. A missing description counts as one without a break.
    const auto breaks = [](Language lang) {
        const auto& defences = shipped(lang).table<Defence>();
        int n = 0;
        for (const Defence& d : defences.rows()) {
            n += defences.text(d.description).value_or("").find('\n') != std::string_view::npos;
        }
        return n;
    };
    EXPECT_EQ(breaks(Language::en), 0);
    EXPECT_EQ(breaks(Language::es), 0);
    // Four of the five descriptions have a break in these languages, so a loader that dropped or
    // changed line breaks would show up here.
    for (const Language lang : {Language::de, Language::fr, Language::jp})
        EXPECT_EQ(breaks(lang), 4) << to_string(lang);
    // Five defences with a name and a description each.
    EXPECT_EQ(shipped(Language::jp).texts().table("cfg_defence_kv")->size(), 10u);
}

}  // namespace
}  // namespace gamedata
