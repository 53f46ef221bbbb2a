// The shipped limits of the Barracks, the War Hall, the Watchtower and the
// Wall by building level.

#include "gamedata/military/limits.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/types.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::shipped;

// The capacity series shared by the Barracks, the Watchtower and the Wall.
constexpr std::array<std::int32_t, 13> kCapacity{0,      20000,  40000,  60000,  90000,  120000, 160000,
                                                 200000, 250000, 310000, 380000, 460000, 550000};
// The once_count series that these three buildings also share. Index it by level, as with
// kCapacity, so entry 0 is the level 0 row and entry 12 the top level.
constexpr std::array<std::int32_t, 13> kOnceCount{0,   20,  30,  50,  100, 150, 200,
                                                  300, 400, 500, 700, 900, 1200};

// Rows 1 to 13 hold levels 0 to 12; level 0 answers 0 everywhere; no level
// outside is clamped onto a row.
template <class Row>
void expect_levels_zero_to_twelve() {
    const auto& table = shipped().table<Row>();
    SCOPED_TRACE(std::string(table.name()));
    // A fatal check, because the row positions used below only make sense when there are exactly
    // thirteen rows.
    ASSERT_EQ(table.size(), 13u);
    for (std::int32_t level = 0; level <= 12; ++level) {
        const Row* row = limits_at(table, level);
        // Compares addresses, so the lookup has to return the table's own row. Rows are counted
        // from 1 here, which puts level 0 in row 1 and level 12 in row 13. A mismatch leaves the
        // helper before the pointer is dereferenced.
        ASSERT_EQ(row, table.row(static_cast<std::size_t>(level) + 1)) << level;
        EXPECT_EQ(row->level, level);
    }
    // Unlike row(), cell() counts rows from 0, so cell(0, c) belongs to level 0. The kind is
    // checked along with the value, so that each zero is known to be a whole number in the data
    // and not another kind of cell that reads as 0.
    for (std::size_t c = 0; c < table.head().size(); ++c) {
        EXPECT_EQ(table.cell(0, c).kind, CellValue::Kind::whole) << table.head()[c];
        EXPECT_EQ(table.cell(0, c).whole, 0) << table.head()[c];
    }
    // The nearest levels on either side must give null, so callers have to check before they
    // dereference.
    EXPECT_EQ(limits_at(table, 13), nullptr);
    EXPECT_EQ(limits_at(table, -1), nullptr);
}

// A fatal failure inside the helper returns from the helper alone, so the remaining tables are
// still checked.
TEST(ShippedMilitaryLimits, LevelsZeroToTwelve) {
    expect_levels_zero_to_twelve<BarrackLimit>();
    expect_levels_zero_to_twelve<GroundLimit>();
    expect_levels_zero_to_twelve<BalefireLimit>();
    expect_levels_zero_to_twelve<WallLimit>();
    // The link from row type to building is fixed at compile time, so a wrong pairing stops the
    // build before a test can run.
    static_assert(limits_building<BarrackLimit> == BuildingId::barracks);
    static_assert(limits_building<GroundLimit> == BuildingId::war_hall);
    static_assert(limits_building<BalefireLimit> == BuildingId::watchtower);
    static_assert(limits_building<WallLimit> == BuildingId::wall);
    // Every building with a limit table has the twelve levels its rows cover.
    const auto& levels = shipped().table<BuildingLevel>();
    for (const BuildingId bid :
         {BuildingId::barracks, BuildingId::war_hall, BuildingId::watchtower, BuildingId::wall}) {
        EXPECT_EQ(building_levels(levels, bid).top_level(), 12);
    }
}

// Ties the columns of several tables to one series per level. If a capacity changes in one table
// alone, the comparison for that level fails.
TEST(ShippedMilitaryLimits, SharedSeries) {
    const auto& data = shipped();
    const auto& functions = data.table<BuildingLevelFunction>();
    for (std::int32_t level = 0; level <= 12; ++level) {
        const auto at = static_cast<std::size_t>(level);
        const BarrackLimit& barracks = *limits_at(data.table<BarrackLimit>(), level);
        const BalefireLimit& tower = *limits_at(data.table<BalefireLimit>(), level);
        const WallLimit& wall = *limits_at(data.table<WallLimit>(), level);
        EXPECT_EQ(barracks.max_army, kCapacity[at]) << level;
        EXPECT_EQ(tower.max_army, kCapacity[at]) << level;
        EXPECT_EQ(tower.depatrol_army, kCapacity[at]) << level;
        // The Wall scales the shared capacity: level 1 has a life of 10 * 20000 = 200000 and an
        // area of 20000 / 10 = 2000.
        EXPECT_EQ(wall.life, 10 * kCapacity[at]) << level;
        EXPECT_EQ(wall.area, kCapacity[at] / 10) << level;
        EXPECT_EQ(barracks.once_count, kOnceCount[at]) << level;
        EXPECT_EQ(tower.once_count, kOnceCount[at]) << level;
        EXPECT_EQ(wall.once_count, kOnceCount[at]) << level;
        // The Barracks gets its second queue at level 6, the Wall not until level 11; both have
        // none at level 0.
        EXPECT_EQ(barracks.queue, level == 0 ? 0 : level < 6 ? 1 : 2) << level;
        EXPECT_EQ(wall.queue, level == 0 ? 0 : level < 11 ? 1 : 2) << level;
        // The farm and the sawmill are compared from level 1 on. Their param1 is a hundredth of
        // the capacity, from 200 at level 1 to 5500 at level 12.
        if (level >= 1) {
            for (const BuildingId bid : {BuildingId::farm, BuildingId::sawmill}) {
                const auto* f =
                    functions.find<&BuildingLevelFunction::bid, &BuildingLevelFunction::level>(bid, level);
                ASSERT_NE(f, nullptr) << level;
                EXPECT_EQ(f->param1, kCapacity[at] / 100) << level;
            }
        }
    }
}

TEST(ShippedMilitaryLimits, WarHallAndWallByLevel) {
    const auto& hall = shipped().table<GroundLimit>();
    // These lists are indexed by level and start with the level 0 entry, so each needs thirteen
    // values.
    const std::vector<std::int32_t> barrack_count{0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6};
    const std::vector<std::int32_t> max_army{0,    500,  1250,  2000,  2500,  3000, 3750,
                                             4500, 5000, 12500, 20000, 25000, 37500};
    const std::vector<std::int32_t> wounded{0,       100000,  200000,  300000,  500000,  700000, 1000000,
                                            1500000, 2100000, 2800000, 3600000, 4500000, 5500000};
    const auto& wall = shipped().table<WallLimit>();
    // Does not rise at every level: 25 stands for levels 5 and 6, and 30 for levels 7 and 8.
    const std::vector<std::int32_t> range_add{0, 5, 10, 15, 20, 25, 25, 30, 30, 35, 40, 45, 50};
    const std::vector<std::int32_t> dp_add{0, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (std::int32_t level = 0; level <= 12; ++level) {
        const auto at = static_cast<std::size_t>(level);
        const GroundLimit& h = *limits_at(hall, level);
        EXPECT_EQ(h.troop_count, level == 0 ? 0 : 10) << level;
        EXPECT_EQ(h.barrack_count, barrack_count[at]) << level;
        EXPECT_EQ(h.max_army, max_army[at]) << level;
        EXPECT_EQ(h.max_wounded, wounded[at]) << level;
        const WallLimit& w = *limits_at(wall, level);
        // Level 1 is an exception to the formula, which would give 900 instead of 500. From level
        // 2 on it holds: 1000 at level 2, 2000 at level 12.
        EXPECT_EQ(w.dp, level == 0 ? 0 : level == 1 ? 500 : 800 + 100 * level) << level;
        EXPECT_EQ(w.dp_add, dp_add[at]) << level;
        EXPECT_EQ(w.range_add, range_add[at]) << level;
    }
    // States the top row in plain numbers, independent of the series and formulas used above.
    const WallLimit& top = *limits_at(wall, 12);
    EXPECT_EQ((std::vector{top.life, top.area, top.dp, top.dp_add, top.range_add}),
              (std::vector{5500000, 55000, 2000, 100, 50}));
}

}  // namespace
}  // namespace gamedata
