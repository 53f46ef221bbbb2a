// The shipped stratagems and force warnings.

#include "gamedata/military/stratagems.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gamedata/military/force_warnings.hpp"
#include "gamedata/military/types.hpp"
#include "support/parse.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::parse_table;
using testing::shipped;

// Holds use_type as a plain number, so the enum in the table row is cast before the two are
// compared.
struct StratagemRow {
    std::int32_t id;
    const char* name;
    std::int32_t cd_time, use_type, cost, buffer_type, show_in_city, is_npc_city;
};

TEST(ShippedStratagems, EveryRowAsGiven) {
    // Ordered as in the table. Id 6 has no entry, so ids and row numbers agree only up to 5.
    const StratagemRow rows[] = {
        {1, "Support Rate Down", 86400, 1, 25, 1, 1, 1}, {2, "Loyalty Down", 86400, 1, 20, 2, 0, 1},
        {3, "Helplessness", 86400, 1, 50, 3, 1, 0},      {4, "City Location", 86400, 1, 15, 4, 1, 0},
        {5, "Army Motive", 0, 1, 10, 0, 1, 0},           {7, "Unstable Mind", 86400, 1, 25, 7, 1, 1},
        {8, "Assault", 28800, 1, 20, 0, 0, 0},           {9, "Deterrence", 0, 0, 2, 9, 1, 0},
        {10, "Show Weakness", 0, 0, 2, 10, 1, 0},        {11, "Honey Fruit", 0, 0, 2, 11, 1, 0},
        {12, "Empty Warehouse", 0, 0, 2, 12, 1, 0},
    };
    const auto& tricks = shipped().table<Stratagem>();
    ASSERT_EQ(tricks.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const StratagemRow& want = rows[i];
        const Stratagem* row = tricks.find(want.id);
        // The row found by id must also sit at the expected position: id 7 is row 6 and id 12 is
        // row 11.
        ASSERT_EQ(row, tricks.row(i + 1)) << want.id;
        EXPECT_EQ(tricks.text(row->name), want.name);
        EXPECT_EQ(row->name.key, "cfg_trick_name_" + std::to_string(want.id));
        // Only the presence of a description is checked, not its wording.
        EXPECT_TRUE(tricks.text(row->description)) << want.id;
        EXPECT_EQ((std::vector{row->cd_time, static_cast<std::int32_t>(row->use_type), row->cost,
                               row->buffer_type, row->show_in_city, row->is_npc_city}),
                  (std::vector{want.cd_time, want.use_type, want.cost, want.buffer_type, want.show_in_city,
                               want.is_npc_city}))
            << want.id;
    }
    EXPECT_EQ(tricks.find(6), nullptr);
    // Row numbers close the gap that the ids leave, so find(6) is null while row(6) exists. The
    // two must not be swapped.
    EXPECT_EQ(tricks.row(6)->id, 7);
    EXPECT_EQ(tricks.find(0), nullptr);
    EXPECT_EQ(tricks.find(13), nullptr);

    // Collects ids to check both which rows are picked and their order. The four here and the
    // seven of the other use add up to all eleven rows.
    std::vector<std::int32_t> counter;
    for (const Stratagem& s : stratagems_of(tricks, StratagemUse::counter_scouting)) counter.push_back(s.id);
    EXPECT_EQ(counter, (std::vector{9, 10, 11, 12}));
    EXPECT_EQ(stratagems_of(tricks, StratagemUse::against_target).size(), 7u);
    // No row has use 2, so the result is empty.
    EXPECT_TRUE(stratagems_of(tricks, static_cast<StratagemUse>(2)).empty());
}

TEST(ShippedStratagems, TextsOfStratagemSixWithoutARow) {
    const auto& tricks = shipped().table<Stratagem>();
    // Reads the text by column name and id without going through a row, which is why id 6 still
    // has a name although find(6) gives null.
    EXPECT_EQ(tricks.text_by_id("name", 6), "Morale Down");
    EXPECT_TRUE(tricks.text_by_id("description", 6));
    EXPECT_FALSE(tricks.text_by_id("name", 13));
    // Two texts for each id from 1 to 12, with id 6 counted.
    EXPECT_EQ(shipped().texts().table("cfg_trick_kv")->size(), 24u);
    // This description must hold a real line break, not a backslash followed by an n.
    EXPECT_NE(found_text(tricks.text(tricks.find(3)->description)).find('\n'), std::string_view::npos);
    for (const Language lang : {Language::de, Language::es, Language::fr}) {
        const auto& local = shipped(lang).table<Stratagem>();
        EXPECT_TRUE(local.text_by_id("name", 6)) << to_string(lang);
        // A name that differs from the English one shows that the table reads the texts of its own
        // language.
        EXPECT_NE(local.text(local.find(1)->name), "Support Rate Down") << to_string(lang);
    }
}

TEST(ShippedForceWarnings, CityTypeAndLevel) {
    const auto& warnings = shipped().table<CityForceWarning>();
    // Twelve levels for unnamed cities, then one level 12 row for each of the two county town
    // types.
    ASSERT_EQ(warnings.size(), 14u);
    const auto unnamed = city_force_warnings(warnings, CityType::unnamed);
    ASSERT_EQ(unnamed.size(), 12u);
    // Both lists start at level 1, hence the index of level - 1 below.
    const std::int32_t patrol[] = {20, 80, 200, 300, 500, 700, 1000, 1300, 1600, 2000, 2400, 3000};
    const std::int32_t plunder[] = {4500,  8000,  12000, 14250, 20000, 28500,
                                    38000, 51450, 60000, 68000, 95350, 115350};
    for (std::int32_t level = 1; level <= 12; ++level) {
        const auto at = static_cast<std::size_t>(level - 1);
        const CityForceWarning& row = unnamed[at];
        EXPECT_EQ(warnings.number_of(row), at + 1);
        EXPECT_EQ(row.level, level);
        EXPECT_EQ(row.patrol, patrol[at]) << level;
        EXPECT_EQ(row.plunder, plunder[at]) << level;
        // The shipped data repeats the plunder figure for invasion, so this table cannot show
        // whether the two columns are mixed up; a later test uses distinct figures for that.
        EXPECT_EQ(row.invade, row.plunder) << level;
        EXPECT_EQ(city_force_warning(warnings, CityType::unnamed, level), &row);
    }
    // An empty figure means that no row covers the city type and level, which is different from a
    // figure of 0.
    struct Case {
        CityType type;
        std::int32_t level;
        ForceAction action;
        std::optional<std::int32_t> figure;
    };
    // The empty cases cover a level the type lacks, such as county_town_1 at 11, types without a
    // row, and levels 0 and 13 on either side of the range. No figure is borrowed from a
    // neighbouring level or type.
    const Case cases[] = {
        {CityType::unnamed, 12, ForceAction::patrol, 3000},
        {CityType::unnamed, 12, ForceAction::invade, 115350},
        {CityType::county_town_1, 12, ForceAction::plunder, 130900},
        {CityType::county_town_2, 12, ForceAction::plunder, 163800},
        {CityType::county_town_2, 12, ForceAction::patrol, 3000},
        {CityType::county_town_1, 11, ForceAction::patrol, std::nullopt},
        {CityType::state, 12, ForceAction::patrol, std::nullopt},
        {CityType::capital, 1, ForceAction::plunder, std::nullopt},
        {CityType::unnamed, 13, ForceAction::patrol, std::nullopt},
        {CityType::unnamed, 0, ForceAction::patrol, std::nullopt},
        {static_cast<CityType>(6), 12, ForceAction::patrol, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(city_force_figure(warnings, c.type, c.level, c.action), c.figure)
            << to_string(c.type) << ' ' << c.level;
    }
    const auto county = city_force_warnings(warnings, CityType::county_town_1);
    ASSERT_EQ(county.size(), 1u);
    // The single county_town_1 row follows directly after the twelve unnamed ones, and the result
    // points into the table itself.
    EXPECT_EQ(&county.front(), warnings.row(13));
    EXPECT_TRUE(city_force_warnings(warnings, CityType::state).empty());
}

// The shipped rows hold the same figure for plunder and invasion.
TEST(ForceWarnings, EachActionReadsItsOwnColumn) {
    // A one-row table with three different figures, so reading the wrong column gives a wrong
    // number. City type 1 in the source is looked up below as county_town_1.
    const auto parsed = parse_table<CityForceWarning>(
        "-- head: city_type | level | patrol | plunder | invade\ncfg_city_force_warn = {}\n"
        "cfg_city_force_warn[1]={city_type=1,level=12,patrol=3,plunder=400,invade=5000,}\n");
    // Stops with the parser's first message before the table is dereferenced.
    ASSERT_TRUE(parsed.table) << parsed.first();
    for (const auto& [action, figure] :
         {std::pair{ForceAction::patrol, 3}, std::pair{ForceAction::plunder, 400},
          std::pair{ForceAction::invade, 5000}}) {
        EXPECT_EQ(city_force_figure(*parsed.table, CityType::county_town_1, 12, action), figure);
    }
}

TEST(ShippedForceWarnings, WildLevels) {
    const auto& wild = shipped().table<WildForceWarning>();
    ASSERT_EQ(wild.size(), 12u);
    const std::int32_t force[] = {7, 21, 42, 90, 210, 520, 850, 2200, 4500, 13000, 35000, 50000};
    for (std::int32_t level = 1; level <= 12; ++level) {
        // Here the level is both key and row number, so find() and row() must agree for 1 to 12.
        EXPECT_EQ(wild.find(level), wild.row(static_cast<std::size_t>(level)));
        EXPECT_EQ(wild_force_figure(wild, level), force[level - 1]) << level;
    }
    // Levels outside the table yield no figure, rather than that of the nearest level.
    EXPECT_FALSE(wild_force_figure(wild, 0));
    EXPECT_FALSE(wild_force_figure(wild, 13));
}

}  // namespace
}  // namespace gamedata
