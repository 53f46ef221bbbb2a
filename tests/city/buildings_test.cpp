// The shipped building tables: kinds, levels, prerequisites, level
// parameters and the Market's limits, with their texts.

#include "gamedata/city/buildings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "gamedata/city/types.hpp"
#include "gamedata/core/goods.hpp"
#include "gamedata/military/limits.hpp"
#include "gamedata/views/building_upgrade.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;
using Plots = std::vector<std::int32_t>;

// The cast checks nothing, so tests can form ids such as 21, which has no building row, and probe
// lookups that must miss.
BuildingId bid_of(int n) {
    return static_cast<BuildingId>(n);
}
int number(BuildingId bid) {
    return static_cast<int>(bid);
}

TEST(ShippedBuildings, KindsByIdWithFlagsAndPositions) {
    const auto& kinds = shipped().table<Building>();
    ASSERT_EQ(kinds.size(), 20u);
    std::vector<int> several;
    for (const Building& b : kinds.rows()) {
        // Row numbers count from 1, so this equality says that the rows stand in id order with no
        // gap.
        EXPECT_EQ(static_cast<std::size_t>(number(b.bid)), kinds.number_of(b));
        if (!b.one_per_city()) several.push_back(number(b.bid));
    }
    EXPECT_EQ(several, (std::vector<int>{1, 2, 3, 4, 5, 9, 17}));
    EXPECT_EQ(kinds.find(0), nullptr);
    EXPECT_EQ(kinds.find(21), nullptr);

    // Position order, first to last.
    const std::vector<BuildingId> order{
        BuildingId::farm,        BuildingId::sawmill,    BuildingId::quarry,     BuildingId::mine,
        BuildingId::cottage,     BuildingId::tavern,     BuildingId::villa,      BuildingId::war_hall,
        BuildingId::barracks,    BuildingId::academy,    BuildingId::blacksmith, BuildingId::workshop,
        BuildingId::warehouse,   BuildingId::market,     BuildingId::embassy,    BuildingId::stable,
        BuildingId::way_station, BuildingId::watchtower, BuildingId::wall,       BuildingId::headquarter};
    // Positions count from 1 and the vector from 0. Position order is not id order: position 20 is
    // the Headquarter, whose id is 6. The assertion stops the test before a missing position is
    // dereferenced.
    for (std::int32_t p = 1; p <= 20; ++p) {
        const Building* b = building_at_position(kinds, p);
        ASSERT_NE(b, nullptr) << p;
        EXPECT_EQ(b->bid, order[static_cast<std::size_t>(p - 1)]) << p;
    }
    EXPECT_EQ(building_at_position(kinds, 21), nullptr);
}

// The runs hold 10, 4, 9 and 8 plots, 31 in all, and no plot stands in two of them. Each non-empty
// preference list is some order of these same 31, so a plot added to a run changes every such list
// and the count checked below.
TEST(ShippedBuildings, PlotListsAreBuiltFromTheFourRuns) {
    const Plots run1{1010, 1011, 1012, 1006, 1004, 1005, 1017, 1026, 1031, 1032};
    const Plots run2{1015, 1016, 1023, 1025};
    const Plots run3{1009, 1008, 1007, 1019, 1020, 1029, 1028, 1027, 1018};
    const Plots run4{1003, 1002, 1001, 1014, 1013, 1021, 1022, 1030};
    // The order of the arguments is the order of preference. Pointers spare copying the runs into
    // the initializer list; the plots are copied into the result, so a run that is local to the
    // caller may be passed too.
    const auto join = [](std::initializer_list<const Plots*> runs) {
        Plots out;
        for (const Plots* r : runs) out.insert(out.end(), r->begin(), r->end());
        return out;
    };
    // Moves one plot of the first run to the front and keeps the rest in order: 1004 gives 1004,
    // 1010, 1011, 1012, 1006, 1005 and so on. The home must belong to the first run, or the list
    // would grow to 32 entries.
    const auto home_first = [&](std::int32_t home) {
        Plots first{home};
        for (const auto p : run1)
            if (p != home) first.push_back(p);
        return join({&first, &run2, &run3, &run4});
    };
    const std::vector<std::pair<BuildingId, Plots>> expected{
        {BuildingId::farm, {}},
        {BuildingId::sawmill, {}},
        {BuildingId::quarry, {}},
        {BuildingId::mine, {}},
        {BuildingId::cottage, join({&run3, &run1, &run2, &run4})},
        {BuildingId::headquarter, {}},
        {BuildingId::academy, home_first(1032)},
        {BuildingId::war_hall, home_first(1004)},
        {BuildingId::barracks, join({&run4, &run1, &run2, &run3})},
        {BuildingId::tavern, home_first(1011)},
        {BuildingId::villa, home_first(1012)},
        {BuildingId::embassy, home_first(1031)},
        {BuildingId::market, home_first(1010)},
        {BuildingId::blacksmith, home_first(1005)},
        {BuildingId::workshop, home_first(1006)},
        {BuildingId::stable, home_first(1017)},
        {BuildingId::warehouse, join({&run2, &run1, &run4, &run3})},
        {BuildingId::way_station, home_first(1026)},
        {BuildingId::watchtower, {}},
        {BuildingId::wall, {}},
    };
    const auto& kinds = shipped().table<Building>();
    for (const auto& [bid, plots] : expected) {
        const auto list = kinds.find(number(bid))->plot_preferences();
        EXPECT_EQ(Plots(list.begin(), list.end()), plots) << number(bid);
        // The set drops duplicates, so 31 distinct values show that no plot is named twice. The
        // comparison above cannot show that alone, because a duplicate typed into a run would
        // stand in the expected list as well. Buildings with an empty list are skipped.
        if (!plots.empty()) {
            EXPECT_EQ(std::set<std::int32_t>(list.begin(), list.end()).size(), 31u);
        }
    }
    // Spot checks, as written out for the Academy and the Cottage.
    const auto academy = kinds.find(7)->plot_preferences();
    // Runs one and two fill indices 0 to 13 and run three starts at 14, so indices 19 to 22 are
    // its last four plots. These literals do not pass through the helpers above and would reveal a
    // mistake in them.
    EXPECT_EQ(Plots(academy.begin() + 19, academy.begin() + 23), (Plots{1029, 1028, 1027, 1018}));
    const auto cottage = kinds.find(5)->plot_preferences();
    // Runs three and one take indices 0 to 18, so run two starts at 19 and indices 20 and 21 are
    // its second and third plots.
    EXPECT_EQ(Plots(cottage.begin() + 20, cottage.begin() + 22), (Plots{1016, 1023}));
    EXPECT_EQ(kinds.find(1)->position_queue.source(), "");  // the empty string, not "0"
}

TEST(ShippedBuildings, NamesInEveryLanguage) {
    const std::vector<std::string> en{"Farm",        "Sawmill",   "Quarry",      "Mine",       "Cottage",
                                      "Headquarter", "Academy",   "War Hall",    "Barracks",   "Tavern",
                                      "Villa",       "Embassy",   "Market",      "Blacksmith", "Workshop",
                                      "Stable",      "Warehouse", "Way Station", "Watchtower", "Wall"};
    const auto& kinds = shipped().table<Building>();
    for (const Building& b : kinds.rows()) {
        // Names are picked by id rather than by loop count, so the list above must stay in id
        // order.
        const auto at = static_cast<std::size_t>(number(b.bid) - 1);
        EXPECT_EQ(kinds.text(b.name), en[at]);
        EXPECT_EQ(b.name.key, "cfg_building_name_" + std::to_string(number(b.bid)));
        EXPECT_EQ(b.summary.key, "cfg_building_summary_" + std::to_string(number(b.bid)));
        EXPECT_EQ(b.description.key, "cfg_building_description_" + std::to_string(number(b.bid)));
        ASSERT_TRUE(kinds.text(b.summary));
        EXPECT_EQ(found_text(kinds.text(b.summary)).find('\n'), std::string_view::npos) << at;
        ASSERT_TRUE(kinds.text(b.description));
    }
    // 20 buildings with a name, a summary and a description make 60 texts. As the loop found each
    // of those, the count leaves no room for a text that no building uses.
    EXPECT_EQ(shipped().texts().table("cfg_building_kv")->size(), 60u);
    for (const Language lang : {Language::de, Language::fr}) {
        const auto& local = shipped(lang).table<Building>();
        for (const Building& b : local.rows()) {
            // A missing text becomes an empty string, which fails the length test below instead of
            // reading through an empty optional.
            const auto name = local.text(b.name).value_or("");
            // These names carry exactly one trailing space in the data, and it must survive
            // loading: "Bauernhof " passes, while the same name with no space or with two fails.
            // The length test has to come first, because it keeps the reads of the last two
            // characters in range.
            EXPECT_TRUE(name.size() > 1 && name.back() == ' ' && name[name.size() - 2] != ' ')
                << to_string(lang) << ' ' << number(b.bid) << " '" << name << "'";
        }
    }
    EXPECT_EQ(shipped(Language::de).table<Building>().text(kinds.find(1)->name), "Bauernhof ");
}

// One expected row of the level table; `row` is its number counted from 1, and the six cost values
// are in the order of the fields of `ResourceCost`.
struct LevelRow {
    std::size_t row;
    int bid, level;
    ResourceCost cost;
    std::int32_t time, using_people, exp;
};

TEST(ShippedBuildingLevels, GivenRows) {
    const LevelRow given[] = {
        {1, 1, 1, {200, 300, 100, 100, 0, 0}, 1, 20, 200},
        {2, 1, 2, {400, 600, 200, 200, 0, 0}, 60, 40, 350},
        {3, 1, 3, {800, 1200, 400, 400, 0, 0}, 240, 60, 650},
        {4, 1, 4, {1600, 2400, 800, 800, 0, 0}, 600, 90, 1150},
        {5, 1, 5, {3200, 4800, 1600, 1600, 0, 0}, 1560, 120, 1850},
        {6, 1, 6, {9600, 14400, 4800, 4800, 0, 0}, 3130, 160, 3650},
        {7, 1, 7, {28800, 43200, 14400, 14400, 0, 0}, 6250, 200, 6700},
        {8, 1, 8, {86400, 129600, 43200, 43200, 0, 0}, 12500, 250, 11400},
        {9, 1, 9, {172800, 259200, 86400, 86400, 0, 0}, 25000, 310, 15600},
        {252, 20, 12, {12656250, 37968750, 10125000, 15187500, 0, 0}, 3906250, 0, 90900},
    };
    const auto& levels = shipped().table<BuildingLevel>();
    // Four buildings with 15 levels and sixteen with 12 give 60 + 192 = 252 rows.
    ASSERT_EQ(levels.size(), 252u);
    for (const auto& g : given) {
        const BuildingLevel* row =
            levels.find<&BuildingLevel::bid, &BuildingLevel::level>(bid_of(g.bid), g.level);
        ASSERT_NE(row, nullptr) << g.row;
        // Found by building and level, the row must also stand at the given place: building 20 at
        // level 12 is row 252, the last one.
        EXPECT_EQ(levels.number_of(*row), g.row);
        EXPECT_EQ(row->cost(), g.cost) << g.row;
        EXPECT_EQ(row->upgrade_time, g.time) << g.row;
        EXPECT_EQ(row->using_people, g.using_people) << g.row;
        EXPECT_EQ(row->exp, g.exp) << g.row;
    }
    // A level beyond 32 bits is no level, not the level of its low bits.
    EXPECT_EQ(
        (levels.find<&BuildingLevel::bid, &BuildingLevel::level>(bid_of(1), (std::int64_t{1} << 32) + 1)),
        nullptr);
    EXPECT_EQ(levels.cell(0, 6).kind, CellValue::Kind::whole);  // upgrade_gold is a written 0
    // Ties resource codes to cost values: stone reads the second value, 300, of the first row.
    // Comparing whole costs, as above, would not show which value a code returns.
    EXPECT_EQ(levels.row(1)->cost().of(ResourceCode::stone), 300);
    EXPECT_EQ(levels.row(1)->cost().of(ResourceCode::food), 100);
}

TEST(ShippedBuildingLevels, EachBuildingRisesFromLevelOneInBidOrder) {
    const auto& data = shipped();
    const auto& levels = data.table<BuildingLevel>();
    // Runs on across buildings and is never reset, so the rows must be grouped by building in id
    // order, with levels rising by one. Buildings 1 to 4 take rows 1 to 60, and building 5 starts
    // at row 61.
    std::size_t next_row = 1;
    for (int n = 1; n <= 20; ++n) {
        const auto range = building_levels(levels, bid_of(n));
        const std::int32_t top = n <= 4 ? 15 : 12;
        ASSERT_EQ(range.size(), static_cast<std::size_t>(top)) << n;
        EXPECT_EQ(range.top_level(), top);
        for (std::size_t i = 0; i < range.size(); ++i) {
            const BuildingLevel& row = range[i];
            EXPECT_EQ(levels.number_of(row), next_row++);
            EXPECT_EQ(row.level, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(row.description.key, "cfg_building_level_description_" + std::to_string(n) + "_" +
                                               std::to_string(row.level));
            EXPECT_TRUE(levels.text(row.description)) << row.description.key;
        }
    }
    // An unknown building gives an empty range, and its top level is absent rather than 0.
    EXPECT_TRUE(building_levels(levels, bid_of(21)).empty());
    EXPECT_FALSE(building_levels(levels, bid_of(21)).top_level());
    // One level past the last and one before the first. The extra parentheses are needed because
    // the preprocessor would take the comma between the template arguments for one between macro
    // arguments.
    EXPECT_EQ((levels.find<&BuildingLevel::bid, &BuildingLevel::level>(BuildingId::wall, 13)), nullptr);
    EXPECT_EQ((levels.find<&BuildingLevel::bid, &BuildingLevel::level>(BuildingId::farm, 0)), nullptr);
}

TEST(ShippedBuildingLevels, Labels) {
    // The number shown at levels 1 to 12, which is not the level itself: levels 5 and 6 both show
    // 5, levels 7 and 8 both show 6, and level 12 shows 10.
    const std::vector<int> series{1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    // The two placeholder strings differ, so a failed comparison tells whether the row or only its
    // text was missing.
    const auto label = [](Language lang, BuildingId bid, std::int32_t level) {
        const auto& t = shipped(lang).table<BuildingLevel>();
        const BuildingLevel* row = t.find<&BuildingLevel::bid, &BuildingLevel::level>(bid, level);
        return row ? std::string(t.text(row->description).value_or("(no text)")) : std::string("(no row)");
    };
    for (std::int32_t level = 1; level <= 12; ++level) {
        const auto n = std::to_string(series[static_cast<std::size_t>(level - 1)]);
        EXPECT_EQ(label(Language::en, BuildingId::tavern, level), "On-field hero capacity:" + n);
        EXPECT_EQ(label(Language::en, BuildingId::villa, level), "Hero Capacity:" + n);
        // Embassy labels are compared at levels 1 to 7 and 10 to 12; this test says nothing about
        // levels 8 and 9.
        if (level <= 7 || level >= 10) {
            EXPECT_EQ(label(Language::en, BuildingId::embassy, level), "Ally Garrison Capacity:" + n);
        }
    }
    EXPECT_TRUE(label(Language::de, BuildingId::villa, 5).ends_with(": 5"));
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow it:
    // joined, the digit 5 would become part of the last escape instead of a character of its own.
    EXPECT_TRUE(label(Language::jp, BuildingId::tavern, 6)
                    .ends_with("\xEF\xBC\x9A"
                               "5"));  // full-width colon
    EXPECT_TRUE(label(Language::jp, BuildingId::villa, 12)
                    .ends_with("\xEF\xBC\x9A"
                               "10"));
}

TEST(ShippedBuildingConditions, GivenRowsAndIds) {
    const auto& conditions = shipped().table<BuildingCondition>();
    ASSERT_EQ(conditions.size(), 277u);
    // A stretch of consecutive rows for one building, one row per level, each asking for the same
    // goods.
    struct Run {
        std::size_t first_row;
        BuildingId bid;
        std::int32_t first_level, last_level;
    };
    for (const Run& run : {Run{1, BuildingId::farm, 11, 20}, Run{11, BuildingId::sawmill, 11, 20},
                           Run{21, BuildingId::quarry, 11, 13}}) {
        for (std::int32_t level = run.first_level; level <= run.last_level; ++level) {
            // Row number from level: Sawmill level 14 is row 11 + (14 - 11) = 14.
            const std::size_t n = run.first_row + static_cast<std::size_t>(level - run.first_level);
            const BuildingCondition& row = *conditions.row(n);
            EXPECT_EQ(row.id, static_cast<std::int32_t>(n));
            EXPECT_EQ(row.bid, run.bid);
            EXPECT_EQ(row.level, level);
            EXPECT_EQ(row.prerequisite, (Prerequisite{PrerequisiteKind::goods, 400020, 1})) << n;
        }
    }
    const BuildingCondition& last = *conditions.row(277);
    // From here on id and row number part: row 277 has id 280. The two lookups below show that
    // `find` goes by id, since 277 must not lead to this row.
    EXPECT_EQ(last.id, 280);
    EXPECT_EQ(conditions.find(280), &last);
    EXPECT_NE(conditions.find(277), &last);
    EXPECT_EQ(last.bid, BuildingId::wall);
    EXPECT_EQ(last.level, 12);
    EXPECT_EQ(last.prerequisite.building(), BuildingId::quarry);
    EXPECT_EQ(last.prerequisite.level, 2);
    EXPECT_EQ(conditions.find(0), nullptr);

    // Several rows of one level, all of them, in row order.
    const auto farm11 = building_prerequisites(conditions, BuildingId::farm, 11);
    ASSERT_FALSE(farm11.empty());
    // Comparing addresses shows that the range refers to the table's own rows and not merely to
    // equal ones.
    EXPECT_EQ(&farm11.front(), conditions.row(1));
    EXPECT_TRUE(std::is_sorted(farm11.indices().begin(), farm11.indices().end()));
    // Level 16 is the sixth level of the Farm's run, which starts at level 11 in row 1, hence row
    // 6.
    EXPECT_EQ(&building_prerequisites(conditions, BuildingId::farm, 16).front(), conditions.row(6));
    EXPECT_TRUE(building_prerequisites(conditions, BuildingId::farm, 21).empty());
}

TEST(ShippedBuildingConditions, NameWhatExists) {
    const auto& data = shipped();
    const auto& levels = data.table<BuildingLevel>();
    const auto has_level = [&](BuildingId bid, std::int32_t level) {
        return levels.find<&BuildingLevel::bid, &BuildingLevel::level>(bid, level) != nullptr;
    };
    for (const BuildingCondition& row : data.table<BuildingCondition>().rows()) {
        const auto n = data.table<BuildingCondition>().number_of(row);
        // Farm and Sawmill end at level 15, yet prerequisite rows exist for their levels 16 to 20.
        // Only these may name a level that is not in the level table.
        const bool extra = (row.bid == BuildingId::farm || row.bid == BuildingId::sawmill) &&
                           row.level >= 16 && row.level <= 20;
        EXPECT_TRUE(has_level(row.bid, row.level) || extra) << "row " << n;
        const Prerequisite& p = row.prerequisite;
        switch (p.kind) {
            case PrerequisiteKind::building_level:
                // The accessor is tested before it is dereferenced, so a prerequisite that yields
                // no building is reported as a failure of its row.
                EXPECT_TRUE(p.building() && has_level(*p.building(), p.level)) << "row " << n;
                break;
            case PrerequisiteKind::goods:
                EXPECT_TRUE(p.goods() && data.table<Goods>().find(*p.goods()) && p.level > 0) << "row " << n;
                break;
            // A kind of prerequisite not handled above fails the test, so a new one in the data
            // cannot pass unchecked.
            default:
                ADD_FAILURE() << "row " << n << " is neither a building nor a goods prerequisite";
        }
    }
}

TEST(ShippedBuildingLevelFunctions, GivenRowsAndRules) {
    const auto& data = shipped();
    const auto& functions = data.table<BuildingLevelFunction>();
    ASSERT_EQ(functions.size(), 168u);
    const std::int32_t farm[] = {200,  400,  600,  900,  1200, 1600, 2000, 2500,
                                 3100, 3800, 4600, 5500, 6600, 7800, 9100};
    // Covers the Farm's 15 rows and the first 12 of the Sawmill, which share one series. Index 15
    // becomes level index 0, so row 16 is Sawmill level 1 and again expects 200.
    for (std::size_t i = 0; i < 27; ++i) {
        const BuildingLevelFunction& row = *functions.row(i + 1);
        const std::size_t level_index = i < 15 ? i : i - 15;
        EXPECT_EQ(row.bid, i < 15 ? BuildingId::farm : BuildingId::sawmill) << i + 1;
        EXPECT_EQ(row.level, static_cast<std::int32_t>(level_index + 1)) << i + 1;
        EXPECT_EQ(row.param1, farm[level_index]) << i + 1;
        EXPECT_EQ(row.param2, 1000 * farm[level_index]) << i + 1;
    }
    const auto& levels = data.table<BuildingLevel>();
    for (std::int32_t level = 1; level <= 9; ++level) {
        const auto* function = functions.find<&BuildingLevelFunction::bid, &BuildingLevelFunction::level>(
            BuildingId::farm, level);
        const auto* row = levels.find<&BuildingLevel::bid, &BuildingLevel::level>(BuildingId::farm, level);
        // Links two tables that are edited apart: at level 9 the Farm uses 310 people and its
        // first parameter is 3100.
        EXPECT_EQ(function->param1, 10 * row->using_people);
    }
    const BuildingLevelFunction* wall0 =
        functions.find<&BuildingLevelFunction::bid, &BuildingLevelFunction::level>(BuildingId::wall, 0);
    // Row 168 exists, as the size was asserted above, so a failed lookup stops here, before the
    // pointer is read.
    ASSERT_EQ(wall0, functions.row(168));
    EXPECT_EQ(wall0->param1, 0);
    // Cell rows count from 0, so 167 is row 168. The kind shows that the 0 read above was written
    // in the table as a whole number, which the field's value alone does not tell.
    EXPECT_EQ(functions.cell(167, 3).kind, CellValue::Kind::whole);
    EXPECT_EQ(
        (functions.find<&BuildingLevelFunction::bid, &BuildingLevelFunction::level>(BuildingId::farm, 16)),
        nullptr);
    EXPECT_EQ(functions.group<&BuildingLevelFunction::bid>(BuildingId::farm).size(), 15u);

    // Every row is of a level the building has, or its level 0.
    for (const BuildingLevelFunction& row : functions.rows()) {
        EXPECT_TRUE((row.level == 0 ||
                     levels.find<&BuildingLevel::bid, &BuildingLevel::level>(row.bid, row.level) != nullptr))
            << "row " << functions.number_of(row);
    }
}

TEST(ShippedMarketLimits, AllTwelveLevels) {
    const auto& market = shipped().table<MarketLimit>();
    ASSERT_EQ(market.size(), 12u);
    const std::int32_t queues[] = {1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    for (std::int32_t level = 1; level <= 12; ++level) {
        const MarketLimit* row = market.find(level);
        // The level is both key and row number. All twelve rows exist by the size check, so a null
        // result fails here before it is dereferenced.
        ASSERT_EQ(row, market.row(static_cast<std::size_t>(level)));
        EXPECT_EQ(row->queue, queues[level - 1]);
        // Both amounts grow by 100000 a level, reaching 1200000 at level 12.
        EXPECT_EQ(row->trade_silver, 100000 * level);
        EXPECT_EQ(row->one_transport, 100000 * level);
        EXPECT_DOUBLE_EQ(row->min_price, 0.8);
        EXPECT_DOUBLE_EQ(row->max_price, 1.2);
        EXPECT_EQ(row->total_transport, 0);
    }
    EXPECT_EQ(market.cell(0, 3).kind, CellValue::Kind::real);
    EXPECT_EQ(market.cell(0, 5).kind, CellValue::Kind::whole);
    EXPECT_EQ(market.find(0), nullptr);
    EXPECT_EQ(market.find(13), nullptr);
}

TEST(ShippedBuildingUpgrade, GathersWhatOneUpgradeReads) {
    const auto up = building_upgrade(shipped(), BuildingId::farm, 11);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->level->level, 11);
    EXPECT_EQ(up->building->bid, BuildingId::farm);
    // Looks for one match anywhere in the range, so further prerequisites at this level or another
    // row order would not break the test.
    EXPECT_TRUE(
        std::any_of(up->prerequisites.begin(), up->prerequisites.end(), [](const BuildingCondition& c) {
            return c.prerequisite.goods() == 400020 && c.prerequisite.level == 1;
        }));
    ASSERT_NE(up->function, nullptr);
    EXPECT_EQ(up->function->param1, 4600);
    // The second part of the key is the building id and the third the level; Barracks level 5
    // below gives 1_9_5.
    EXPECT_EQ(up->power_key, "1_1_11");
    ASSERT_NE(up->power, nullptr);
    EXPECT_DOUBLE_EQ(up->power->add_value, 11756.0);
    EXPECT_EQ(up->name, "Farm");
    EXPECT_TRUE(up->summary && up->description && up->label);

    const auto french = building_upgrade(shipped(Language::fr), BuildingId::barracks, 5);
    ASSERT_TRUE(french);
    // A missing parameter row must leave the rest of the upgrade intact: the result is still
    // there, with this one pointer null.
    EXPECT_EQ(french->function, nullptr);  // its limits stand in a table of their own
    for (const BuildingCondition& c : french->prerequisites) {
        EXPECT_EQ(c.bid, BuildingId::barracks);
        EXPECT_EQ(c.level, 5);
    }
    // The trailing space of the French names must come through the view unchanged.
    EXPECT_TRUE(french->name && french->name->ends_with(' '));
    EXPECT_EQ(french->power_key, "1_9_5");

    EXPECT_FALSE(building_upgrade(shipped(), BuildingId::wall, 13));
    // The prerequisite table has rows for Farm level 16, but the level table ends at 15, and only
    // the level row makes an upgrade.
    EXPECT_FALSE(building_upgrade(shipped(), BuildingId::farm, 16));  // prerequisites only
    EXPECT_FALSE(building_upgrade(shipped(), bid_of(21), 1));
}

// The limits of the level reached, each from its building's own table: a
// lookup in the wrong table, or by the wrong level, finds another row.
TEST(ShippedBuildingUpgrade, GathersTheLimitRowOfTheLevel) {
    const auto limits_level = [](const BuildingLimitsRow& limits) {
        return std::visit(
            [](const auto& row) -> int {
                // The empty alternative has no level to read, so this branch must be chosen at
                // compile time; an ordinary `if` would not compile. The type is decayed first
                // because the visitor receives a const reference.
                if constexpr (std::is_same_v<std::decay_t<decltype(row)>, std::monostate>) {
                    // No tested level is negative, so an empty result cannot be mistaken for a
                    // found row.
                    return -1;
                } else {
                    return row->level;
                }
            },
            limits);
    };
    struct Case {
        BuildingId bid;
        std::int32_t level;
        // Follows the order in which the variant declares its types, with 0 for the empty one;
        // reordering them there means changing the numbers below.
        std::size_t alternative;  // index in BuildingLimitsRow
    };
    for (const Case& c : {Case{BuildingId::barracks, 5, 1}, Case{BuildingId::war_hall, 7, 2},
                          Case{BuildingId::watchtower, 3, 3}, Case{BuildingId::market, 12, 4},
                          Case{BuildingId::wall, 1, 5}, Case{BuildingId::wall, 12, 5}}) {
        // Labels a failure with building and level in one number: Barracks level 5 is 905 and Wall
        // level 12 is 2012.
        SCOPED_TRACE(number(c.bid) * 100 + c.level);
        const auto up = building_upgrade(shipped(), c.bid, c.level);
        ASSERT_TRUE(up);
        // The index shows which table the row came from and the level shows which row it is;
        // either check alone would let the other mistake through.
        EXPECT_EQ(up->limits.index(), c.alternative);
        EXPECT_EQ(limits_level(up->limits), c.level);
    }
    const auto barracks = building_upgrade(shipped(), BuildingId::barracks, 5);
    ASSERT_TRUE(barracks);
    // The variant holds a pointer and `get_if` returns a pointer to it, hence two levels: the
    // outer one is null when another alternative is held, the inner one is the row.
    const BarrackLimit* const* row = std::get_if<const BarrackLimit*>(&barracks->limits);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(*row, shipped().table<BarrackLimit>().find(5));

    // These buildings do have a level 5, so the upgrade itself is present and only its limits are
    // empty.
    for (BuildingId other : {BuildingId::farm, BuildingId::headquarter, BuildingId::tavern}) {
        const auto up = building_upgrade(shipped(), other, 5);
        ASSERT_TRUE(up);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(up->limits));
    }
}

}  // namespace
}  // namespace gamedata
