// The shipped monster levels, their attributes and equipment, and the spoils
// shown for them.

#include "gamedata/military/monsters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/core/goods.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/military/types.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::shipped;

// The thirty levels in row order.
std::vector<MonsterLevel> all_levels() {
    std::vector<MonsterLevel> out;
    for (std::int32_t n = 1; n <= 20; ++n) out.push_back(monster_level(n));
    // The numbering jumps from 20 to 51, so level 51 lands at index 20. The tests below pair index
    // i with table row i + 1 and depend on this order.
    for (std::int32_t n = 51; n <= 60; ++n) out.push_back(monster_level(n));
    return out;
}

// Gives the plain number of a level, for the range comparisons and for failure messages.
int number(MonsterLevel level) {
    return static_cast<int>(level);
}

// Walks the table by position and by level at once, so both the order of the rows and the lookup
// are checked.
TEST(ShippedMonsters, LevelsKindsAndDays) {
    const auto& monsters = shipped().table<Monster>();
    const auto levels = all_levels();
    ASSERT_EQ(monsters.size(), levels.size());
    // Names and faces run in parallel, one entry per monster kind, and are indexed by the kind's
    // number less one.
    const char* const names[] = {"Big Bear", "Werewolf", "Gorgon", "Cyclops", "Weak Dragon"};
    const std::int32_t faces[] = {101, 105, 102, 103, 108};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int n = number(levels[i]);
        const Monster* row = find_monster(monsters, levels[i]);
        ASSERT_EQ(row, monsters.row(i + 1)) << n;
        // Kinds count from 1, hence the subtraction. The result is dereferenced directly, so each
        // level in the list must have a kind.
        const auto kind = static_cast<std::size_t>(*monster_kind(levels[i])) - 1;
        EXPECT_EQ(row->face, faces[kind]) << n;
        EXPECT_EQ(monsters.text(row->name), names[kind]) << n;
        // Text keys carry the level number, not the row number: row 21 uses the key ending in 51.
        EXPECT_EQ(row->name.key, "cfg_monster_name_" + std::to_string(n));
        EXPECT_EQ(row->description.key, "cfg_monster_description_" + std::to_string(n));
        // Levels 1 to 10 share day 1, then each level adds three days: level 11 has day 4 and
        // level 20 has day 31. Levels 51 to 60 store -1, which day_number() reports as no value.
        EXPECT_EQ(row->day, n <= 10 ? 1 : n <= 20 ? 3 * (n - 10) + 1 : -1) << n;
        EXPECT_EQ(row->day_number().has_value(), n <= 20) << n;
    }
    EXPECT_EQ(monsters.row(21)->level, monster_level(51));
    EXPECT_EQ(find_monster(monsters, monster_level(20))->day, 31);
    // The numbers just outside both runs find no row, including 21 and 50 at the edges of the gap.
    for (const std::int32_t n : {0, 21, 50, 61})
        EXPECT_EQ(find_monster(monsters, monster_level(n)), nullptr) << n;
}

TEST(ShippedMonsters, DescriptionsSharedByRunsOfLevels) {
    for (const Language lang : kLanguages) {
        const auto& monsters = shipped(lang).table<Monster>();
        // A missing text reads as "(none)", so a failure prints something readable. If every
        // description were missing, the comparisons within a run would still pass, but the two
        // inequality checks at the end of the loop would fail.
        const auto description = [&](std::int32_t n) {
            return monsters.text(find_monster(monsters, monster_level(n))->description).value_or("(none)");
        };
        for (std::int32_t n = 2; n <= 10; ++n)
            EXPECT_EQ(description(n), description(1)) << to_string(lang) << n;
        for (std::int32_t n = 12; n <= 20; ++n)
            EXPECT_EQ(description(n), description(11)) << to_string(lang) << n;
        for (std::int32_t n = 52; n <= 60; ++n)
            EXPECT_EQ(description(n), description(51)) << to_string(lang) << n;
        EXPECT_NE(description(1), description(11)) << to_string(lang);
        EXPECT_NE(description(11), description(51)) << to_string(lang);
    }
    const auto& french = shipped(Language::fr).table<Monster>();
    // The trailing space belongs to the shipped French text, here and in the next name; trimming
    // the expected string would break the comparison.
    EXPECT_EQ(french.text(find_monster(french, monster_level(3))->name), "Grand Ours ");
    EXPECT_EQ(french.text(find_monster(french, monster_level(13))->name), "Gorgone ");
    const auto& german = shipped(Language::de).table<Monster>();
    // The two escaped bytes are the UTF-8 form of the umlaut.
    EXPECT_EQ(german.text(find_monster(german, monster_level(1))->name), "B\xC3\xA4r");
    // Sixty texts: a name and a description for each of the thirty levels.
    EXPECT_EQ(shipped().texts().table("cfg_monster_kv")->size(), 60u);
}

// One expected row: four base values, then the series and quality from which the test builds the
// equipment ids.
struct AttributeRow {
    std::int32_t level, affairs, bravery, wisdom, command, series, quality;  // series 0: no equipment
};

// Listed in the order of the table rows, because the test compares entry i with row i + 1. A new
// level must go in at its row position.
constexpr AttributeRow kAttributes[] = {
    {1, 8, 20, 5, 6, 0, 0},          {2, 10, 20, 8, 9, 0, 0},         {3, 10, 30, 10, 14, 0, 0},
    {4, 16, 30, 17, 23, 0, 0},       {5, 25, 40, 27, 37, 0, 0},       {6, 31, 40, 34, 47, 0, 0},
    {7, 37, 40, 41, 56, 0, 0},       {8, 47, 51, 51, 70, 1, 1},       {9, 62, 68, 68, 94, 1, 2},
    {10, 94, 103, 103, 140, 2, 2},   {11, 125, 137, 125, 187, 3, 3},  {12, 140, 154, 87, 211, 4, 3},
    {13, 156, 171, 165, 234, 5, 3},  {14, 172, 188, 158, 257, 3, 4},  {15, 187, 205, 109, 281, 4, 4},
    {16, 218, 239, 215, 328, 5, 4},  {17, 250, 274, 44, 374, 6, 5},   {18, 281, 308, 228, 421, 6, 5},
    {19, 312, 342, 272, 468, 11, 5}, {20, 312, 342, 262, 468, 11, 5}, {51, 37, 40, 41, 56, 0, 0},
    {52, 47, 51, 51, 70, 0, 0},      {53, 62, 68, 68, 94, 0, 0},      {54, 94, 103, 103, 140, 0, 0},
    {55, 125, 137, 125, 187, 0, 0},  {56, 140, 154, 87, 211, 0, 0},   {57, 156, 171, 165, 234, 0, 0},
    {58, 172, 188, 158, 257, 3, 3},  {59, 187, 205, 109, 281, 4, 3},  {60, 218, 239, 215, 328, 5, 3},
};

TEST(ShippedMonsterAttributes, EveryRowAsGiven) {
    const auto& data = shipped();
    const auto& attributes = data.table<MonsterAttributes>();
    const auto& monsters = data.table<Monster>();
    ASSERT_EQ(attributes.size(), std::size(kAttributes));
    for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
        const AttributeRow& want = kAttributes[i];
        const MonsterAttributes* row = monster_attributes(attributes, monster_level(want.level));
        ASSERT_EQ(row, attributes.row(i + 1)) << want.level;
        // The attribute and monster tables list the same levels in the same order, so a row number
        // means the same level in both.
        EXPECT_EQ(row->level, monsters.row(i + 1)->level);
        // Comparing the four values as one vector makes a failure print them together.
        EXPECT_EQ((std::vector{row->affairs_base, row->bravery_base, row->wisdom_base, row->command_base}),
                  (std::vector{want.affairs, want.bravery, want.wisdom, want.command}))
            << want.level;
        EXPECT_EQ((std::vector{row->affairs_add, row->bravery_add, row->wisdom_add, row->command_add}),
                  (std::vector{0, 0, 0, 0}));
        // The zeros above do not tell what kind of cell they were read from, so cells 5 to 8 of
        // the row, counted from 0, must also hold whole numbers.
        for (std::size_t c = 5; c <= 8; ++c) EXPECT_EQ(attributes.cell(i, c).kind, CellValue::Kind::whole);
        // Six armor ids of one series and quality, parts 1 to 6 in order, or none.
        std::vector<std::int32_t> equipment;
        // Series 0 ends the loop before its first pass and leaves the expected list empty.
        for (std::int32_t part = 1; want.series != 0 && part <= 6; ++part) {
            // Level 8 has series 1 and quality 1, which gives 100111 to 100116. Level 19 has
            // series 11 and quality 5: 100000 + 1100 + 50 + part, so 101151 to 101156.
            equipment.push_back(100000 + want.series * 100 + want.quality * 10 + part);
        }
        EXPECT_EQ(std::vector<std::int32_t>(row->equipment.begin(), row->equipment.end()), equipment)
            << want.level;
    }
    // Level 50 + k has the base values of level 6 + k, not its equipment.
    for (std::int32_t k = 1; k <= 10; ++k) {
        // Level 51 pairs with 7 and level 60 with 16. Equipment stays out of the comparison
        // because it differs: level 8 has six pieces, level 52 none.
        const auto* high = monster_attributes(attributes, monster_level(50 + k));
        const auto* low = monster_attributes(attributes, monster_level(6 + k));
        EXPECT_EQ(
            (std::vector{high->affairs_base, high->bravery_base, high->wisdom_base, high->command_base}),
            (std::vector{low->affairs_base, low->bravery_base, low->wisdom_base, low->command_base}));
    }
    // Level 58 takes its base values from level 14 but wears the set of level 11, series 3 in
    // quality 3, so the two equipment sources must match.
    EXPECT_EQ(monster_attributes(attributes, monster_level(58))->equipment.source(),
              monster_attributes(attributes, monster_level(11))->equipment.source());
    for (const std::int32_t n : {0, 21, 50, 61}) {
        EXPECT_EQ(monster_attributes(attributes, monster_level(n)), nullptr) << n;
    }
}

TEST(ShippedMonsterDrops, FourEntriesPerLevel) {
    const auto& data = shipped();
    const auto& drops = data.table<MonsterDropShow>();
    const auto& goods = data.table<Goods>();
    const auto levels = all_levels();
    // Thirty levels with four slots each.
    ASSERT_EQ(drops.size(), 120u);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const auto entries = monster_drops(drops, levels[k]);
        ASSERT_EQ(entries.size(), 4u) << number(levels[k]);
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            const MonsterDropShow& row = entries[static_cast<std::size_t>(slot - 1)];
            // Ids run on across the gap in level numbers: level 20 ends at id 80, and level 51, at
            // index 20, starts at id 81.
            const auto id = static_cast<std::int32_t>(4 * k) + slot;
            EXPECT_EQ(row.id, id);
            EXPECT_EQ(drops.number_of(row), static_cast<std::size_t>(id));
            // Equal addresses show that the entries are the table's own rows, not copies.
            EXPECT_EQ(drops.find(id), &row);
            EXPECT_EQ(row.slot(), slot);
            EXPECT_EQ(row.name.key, "cfg_monster_battle_drop_show_name_" + std::to_string(id));
            // The icon shows a goods item, or one of the two small numbers that are none.
            const auto n = row.icon_number();
            // Fatal, because the number is dereferenced on the next line.
            ASSERT_TRUE(n) << row.image;
            // Numbers 1 and 2 pass without a goods lookup. Any other number has to be reported by
            // icon_goods() and also exist in the goods table.
            EXPECT_TRUE(*n == 1 || *n == 2 || (row.icon_goods() && goods.find(*n))) << row.image;
        }
    }
    const auto first = monster_drops(drops, monster_level(1));
    const char* const images[] = {
        "MainUI/Bag/goods_ui/goodicon/good_icon_1.jpg", "MainUI/Bag/goods_ui/goodicon/good_icon_400701.jpg",
        "MainUI/Bag/goods_ui/goodicon/good_icon_2.jpg", "MainUI/Bag/goods_ui/goodicon/good_icon_400152.jpg"};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(first[s].image, images[s]);
        // Steps by four to stay in the same slot of the following levels. Slot 1 checks ids 5, 9
        // and 13, slot 4 only 8 and 12; past id 14 the images are not compared.
        for (std::int32_t id = 5 + static_cast<std::int32_t>(s); id <= 14; id += 4) {
            EXPECT_EQ(drops.find(id)->image, images[s]) << id;
        }
    }
    // Id 120 is the last slot of the last level, since 4 * 29 + 4 = 120.
    const MonsterDropShow& last = *drops.find(120);
    EXPECT_EQ(last.level, monster_level(60));
    EXPECT_EQ(last.icon_goods(), 500004);
    EXPECT_EQ(drops.text(last.name), "Gem Chips");
    for (const std::int32_t n : {0, 21, 50, 61})
        EXPECT_TRUE(monster_drops(drops, monster_level(n)).empty()) << n;
    EXPECT_EQ(drops.find(0), nullptr);
    EXPECT_EQ(drops.find(121), nullptr);
}

TEST(ShippedMonsterDrops, CaptionsBySlotAndRunOfLevels) {
    // Expected captions for one language. Between the two runs only slot 3 differs, while the
    // other slots repeat.
    struct Captions {
        Language lang;
        std::vector<std::string> early, late;  // levels 1-9 and 10-20, slots 1 to 4
    };
    // Accented letters are given as UTF-8 bytes. One Spanish word is split into two literals
    // because the c after the escape is a hex digit and would be read as part of it. The trailing
    // spaces in the French captions are part of the text.
    const Captions languages[] = {
        {Language::en,
         {"resource", "basic material", "item", "more"},
         {"resource", "basic material", "suit material", "more"}},
        {Language::de,
         {"Ressource", "Basis-Material", "Gegenstand", "Mehr"},
         {"Ressource", "Basis-Material", "Set-Materialien", "Mehr"}},
        {Language::es,
         {"recurso", "Material b\xC3\xA1sico",
          "art\xC3\xAD"
          "culo",
          "m\xC3\xA1s"},
         {"recurso", "Material b\xC3\xA1sico", "Material de Conjunto", "m\xC3\xA1s"}},
        {Language::fr,
         {"Ressources ", "Mat\xC3\xA9riel basique ", "Entit\xC3\xA9 ", "Plus "},
         {"Ressources ", "Mat\xC3\xA9riel basique ", "Mat\xC3\xA9riel d'Ensemble  ", "Plus "}},
    };
    // Levels 51 to 60 show these English captions in all four languages, so there is a single
    // list.
    const std::vector<std::string> dragon{"Dragon Skull", "Map Chips", "Medal Chips", "Gem Chips"};
    for (const Captions& c : languages) {
        const auto& drops = shipped(c.lang).table<MonsterDropShow>();
        for (const MonsterLevel level : all_levels()) {
            const int n = number(level);
            // The caption run changes between levels 9 and 10, not between 10 and 11 where the
            // days and descriptions change.
            const auto& want = n <= 9 ? c.early : n <= 20 ? c.late : dragon;
            for (const MonsterDropShow& row : monster_drops(drops, level)) {
                EXPECT_EQ(drops.text(row.name).value_or("(none)"),
                          want[static_cast<std::size_t>(row.slot() - 1)])
                    << to_string(c.lang) << " level " << n << " slot " << row.slot();
            }
        }
    }
}

}  // namespace
}  // namespace gamedata
