// The shipped equipment tables: pieces, materials and their groups, forging
// recipes, combining, production in held cities, sets and material packs.

#include "gamedata/heroes/equipment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/heroes/heroes.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/military/monsters.hpp"
#include "gamedata/military/types.hpp"
#include "support/parse.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::parse_table;
using testing::shipped;

// Compares the loaded equipment tables with literal rows and with ids built by the id helpers.
// Most tests fetch a row in two ways, by its number counted from 1 and through a lookup function,
// and compare the two addresses, so a lookup passes only when it hands back the table's own row
// from the expected place. Values, texts and optional results are then read from that row. Two
// tests instead parse small tables written in place, for column and row-order cases the shipped
// rows can't settle. Tables are held by const reference, so the tests may run in any order.
constexpr std::int32_t kArmorSeries[] = {1, 2, 3, 4, 5, 6, 11};

// Walks series, quality and part in the order of the rows, so the three loop variables alone fix
// both the id and the row number of each piece.
TEST(ShippedArmor, EveryPieceByTheIdRule) {
    const auto& armor = shipped().table<Armor>();
    ASSERT_EQ(armor.size(), 210u);
    for (std::size_t k = 0; k < std::size(kArmorSeries); ++k) {
        const std::int32_t series = kArmorSeries[k];
        // Thirty is five qualities times six parts, the mount being the sixth part.
        EXPECT_EQ(pieces_of_series(armor, series).size(), 30u) << series;
        for (const Quality quality : kQualities) {
            for (const ArmorPart part : kArmorParts) {
                // The id comes back as an optional, so the dereference relies on the loops handing
                // in only valid series, qualities and parts.
                const ArmorId id = *armor_id(series, quality, part);
                const Armor* piece = find_armor(armor, id);
                ASSERT_NE(piece, nullptr) << to_int(id);
                // Counts thirty rows for each earlier series and six for each earlier quality,
                // then adds the part's number. It uses the index k, not the series number: series
                // 11 has k = 6, so its quality-5 mount is at 180 + 24 + 6 = row 210.
                const auto number = 30 * k + 6 * static_cast<std::size_t>(to_int(quality) - 1) +
                                    static_cast<std::size_t>(part);
                EXPECT_EQ(piece, armor.row(number)) << to_int(id);
                EXPECT_EQ(piece->part, part);
                EXPECT_EQ(piece->quality, quality);
                EXPECT_EQ(piece->series(), series);
                EXPECT_EQ(piece->suit_group, suit_group_of(id));
                EXPECT_EQ(piece->set_group(), set_group_of(id));
                EXPECT_EQ(piece->name.key, "cfg_armor_name_" + std::to_string(to_int(id)));
                EXPECT_TRUE(armor.text(piece->name)) << to_int(id);
                EXPECT_TRUE(armor.text(piece->description)) << to_int(id);
            }
        }
    }
    // Mounts of series 10 and 12 stand only in the mount chains.
    for (const std::int32_t missing : {101016, 101256, 100117, 100101, 0}) {
        // Each id breaks the rule in its own way: 101016 and 101256 are mounts of series 10 and
        // 12, 100117 has a seventh part, 100101 has quality 0, and 0 is no id at all.
        EXPECT_EQ(find_armor(armor, static_cast<ArmorId>(missing)), nullptr) << missing;
    }
    EXPECT_TRUE(pieces_of_series(armor, 10).empty());
    EXPECT_EQ(armor.text(find_armor(armor, ArmorId{100116})->description),
              "A horse with simple protective gear.");
}

TEST(ShippedArmor, GivenRows) {
    struct Given {
        std::size_t row;
        std::int32_t id;
        const char* attribute;
        std::int32_t suit_group;
    };
    // Rows 1 to 9 run past the first mount into quality 2, and row 210 is the last. A worn piece's
    // suit group is series times 10 plus quality, as 11 for series 1 quality 1; a mount's is
    // series times 1000 plus quality, as 11005 for series 11 quality 5.
    const Given given[] = {
        {1, 100111, "1,2,4,4", 11}, {2, 100112, "3,2,4,2", 11},
        {3, 100113, "1,2,2,2", 11}, {4, 100114, "3,2,4,4", 11},
        {5, 100115, "1,2,4,2", 11}, {6, 100116, "1,1,9,3,10,11", 1001},
        {7, 100121, "1,3,4,6", 12}, {8, 100122, "3,3,4,3", 12},
        {9, 100123, "1,3,2,3", 12}, {210, 101156, "1,50,3,50,9,30,10,70", 11005},
    };
    const auto& armor = shipped().table<Armor>();
    for (const Given& g : given) {
        const Armor& piece = *armor.row(g.row);
        EXPECT_EQ(to_int(piece.id), g.id);
        // Compares the text of the list, so the order of its pairs matters here as well as their
        // amounts.
        EXPECT_EQ(piece.attribute.source(), g.attribute) << g.id;
        EXPECT_EQ(piece.suit_group, g.suit_group) << g.id;
        // Among these rows the mounts have an empty quick-buy list, while the worn pieces share
        // one list of four ids.
        EXPECT_EQ(piece.quick_buy.source(),
                  piece.part == ArmorPart::mount ? "" : "400700,400701,400800,400801");
        EXPECT_EQ(piece.soldiers.source(), "1,2,3,4,5,6,7,8,101") << g.id;
        EXPECT_EQ(piece.hero_level, 1) << g.id;
    }
    const Armor& top_mount = *armor.row(210);
    // The list alternates attribute id and amount, so the eight numbers "1,50,3,50,9,30,10,70"
    // must be read as four pairs in the written order.
    EXPECT_EQ(std::vector<AttributePair>(top_mount.attribute.begin(), top_mount.attribute.end()),
              (std::vector<AttributePair>{{AttributeId::leadership, 50},
                                          {AttributeId::strength, 50},
                                          {AttributeId::mount_9, 30},
                                          {AttributeId::mount_10, 70}}));
    EXPECT_FALSE(top_mount.set_group());
    EXPECT_EQ(armor.text(armor.row(1)->name), "Cowhide Helm");
}

// Set 44 is series 4 at quality 4. Its five pieces must come in part order, so index 0 is part 1,
// with id 100441, and index 4 is part 5.
TEST(ShippedArmor, PiecesOfASet) {
    const auto& armor = shipped().table<Armor>();
    const auto pieces = pieces_of_set(armor, SetGroup{44});
    ASSERT_EQ(pieces.size(), 5u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].id, armor_id(4, Quality{4}, static_cast<ArmorPart>(i + 1)));
    }
    // A mount belongs to no set.
    const Armor& mount = *find_armor(armor, ArmorId{100246});
    // The suit group is filled in even though the piece has no set. Code that needs a set must
    // therefore ask set_group() and handle an empty result, not cast suit_group.
    EXPECT_EQ(mount.suit_group, 2004);
    EXPECT_FALSE(mount.set_group());
}

// Monsters wear pieces of the equipment table, and carry hero attributes.
TEST(ShippedArmor, WornByMonsters) {
    const auto& armor = shipped().table<Armor>();
    // Counts the monsters that wear anything. Without the final check on it, a table of empty
    // equipment lists would pass, as the inner loop would never run.
    std::size_t equipped = 0;
    for (const MonsterAttributes& monster : shipped().table<MonsterAttributes>().rows()) {
        for (const std::int32_t id : monster.equipment) {
            EXPECT_NE(find_armor(armor, static_cast<ArmorId>(id)), nullptr)
                << id << " of level " << static_cast<int>(monster.level);
        }
        if (!monster.equipment.empty()) ++equipped;
        const HeroAttributes attributes = hero_attributes(monster);
        EXPECT_EQ(attributes[HeroAttribute::command],
                  (HeroAttributeValue{monster.command_base, monster.command_add}));
        EXPECT_EQ(attributes[HeroAttribute::affairs],
                  (HeroAttributeValue{monster.affairs_base, monster.affairs_add}));
    }
    EXPECT_GT(equipped, 0u);
}

// Eight different numbers: each hero attribute takes its own base and added
// value.
TEST(MonsterAttributes, EachHeroAttributeTakesItsOwnColumns) {
    // The text has the shape of a table file: a head comment naming the columns, the empty table,
    // then one assignment for each row. The row number in brackets is what row(1) asks for below.
    const auto parsed = parse_table<MonsterAttributes>(
        "-- head: level | affairs_base | bravery_base | wisdom_base | command_base | affairs_add | "
        "bravery_add | wisdom_add | command_add | equipment\ncfg_monster_attr = {}\n"
        "cfg_monster_attr[1]={level=1,affairs_base=11,bravery_base=12,wisdom_base=13,command_base=14,"
        "affairs_add=21,bravery_add=22,wisdom_add=23,command_add=24,equipment='',}\n");
    // When parsing fails there is no table, and the first error is printed instead. The assertion
    // also guards the dereference that follows.
    ASSERT_TRUE(parsed.table) << parsed.first();
    const MonsterAttributes* monster = parsed.table->row(1);
    ASSERT_NE(monster, nullptr);
    const HeroAttributes attributes = hero_attributes(*monster);
    // The tens digit tells a base value (1) from an added one (2), and the units digit tells the
    // attribute, so a mixed-up pair such as 12 and 23 shows at once which columns were swapped.
    EXPECT_EQ(attributes[HeroAttribute::affairs], (HeroAttributeValue{11, 21}));
    EXPECT_EQ(attributes[HeroAttribute::bravery], (HeroAttributeValue{12, 22}));
    EXPECT_EQ(attributes[HeroAttribute::wisdom], (HeroAttributeValue{13, 23}));
    EXPECT_EQ(attributes[HeroAttribute::command], (HeroAttributeValue{14, 24}));
}

TEST(ShippedMaterials, GroupsOfFiveByTheIdRule) {
    // Listed in row order, not by group number. Groups 11 to 14 don't exist, so the eleventh name,
    // Meteorite, belongs to group 15.
    const char* const names[] = {
        "Linen",
        "Linen Thread",
        "Silk",
        "Filament",
        "Hide",
        "Beast Skull",
        "Lambskin",
        "Ox Horn",
        "Ruby",
        "Refined Iron",
        "Meteorite",
        "Clay",
        "Iron",
        "Charcoal",
        "Obsidian",
        "Tortoise Shell",
        "Scale",
        "Shell",
        "Potion",
        "Emerald",
        "White Feather",
        "Flame",
        "Iron Nail",
        "A Little Water",
        "Amethyst",
        "Maple",
        "Colorful Feather",
        "Gold Powder",
        "Mercury",
        "Sapphire",
        "Ear of Wheat",
        "Olive",
        "Buckler",
        "Holy Grail",
        "Brown Mirror",
        "Spindle",
        "Net",
        "Iron Chain",
        "Cocoon",
        "Stone Ring",
        "Gold Compass",
        "Gold Horseshoe",
        "Gold Saddle",
        "Gold Lance",
        "Gold Emblem",
        "Dragon Blood",
        "Dragon Bone",
        "Dragon Scale",
        "Dragon Soul",
        "Dragon Breath",
    };
    const auto& groups = shipped().table<ArmorStuffGroup>();
    const auto& materials = shipped().table<ArmorStuff>();
    ASSERT_EQ(groups.size(), 50u);
    ASSERT_EQ(materials.size(), 250u);
    // Number of existing groups met so far, which is also the row number of the current one. It
    // falls behind g after the gap: at g = 15 it becomes 11.
    std::size_t n = 0;
    for (std::int32_t g = 1; g <= 54; ++g) {
        const auto group = static_cast<MaterialGroup>(g);
        // Numbers in the gap are cast to the group type all the same, so both lookups must answer
        // them with null or an empty range. The continue leaves n as it is, which keeps rows and
        // names in step.
        if (!is_material_group(group)) {
            EXPECT_EQ(find_material_group(groups, group), nullptr) << g;
            EXPECT_TRUE(materials_of(materials, group).empty()) << g;
            continue;
        }
        const ArmorStuffGroup* row = find_material_group(groups, group);
        ASSERT_NE(row, nullptr) << g;
        // The increment belongs to the check: the name lookup on the next line uses the new n, so
        // these two lines must keep their order.
        EXPECT_EQ(row, groups.row(++n));
        EXPECT_EQ(groups.text(row->name), names[n - 1]) << g;
        const auto five = materials_of(materials, group);
        // Stops the test here if the range is short, since it is indexed up to 4 below.
        ASSERT_EQ(five.size(), 5u) << g;
        for (const Quality q : kQualities) {
            const ArmorStuff& m = five[static_cast<std::size_t>(to_int(q) - 1)];
            // Three ways to one row, namely its place in the group's range, its group with
            // quality, and its id, must all end at the same address. The id must also split back
            // into that group and quality.
            EXPECT_EQ(&m, material_of(materials, group, q));
            EXPECT_EQ(find_material(materials, m.id), &m);
            EXPECT_EQ(material_group(m.id), group);
            EXPECT_EQ(material_quality(m.id), q);
            // Groups 1 to 10 must be basic. Higher groups are compared with their own first
            // material, which requires one type throughout a group; the check after this loop then
            // fixes that type as advanced for groups 40 to 49 and 54.
            EXPECT_EQ(m.type, g <= 10 ? MaterialType::basic : five[0].type) << g;
            EXPECT_TRUE(materials.text(m.name)) << to_int(m.id);
            EXPECT_TRUE(materials.text(m.description)) << to_int(m.id);
        }
        if ((g >= 40 && g <= 49) || g == 54) {
            EXPECT_EQ(five[0].type, MaterialType::advanced) << g;
        }
    }
    EXPECT_EQ(groups.row(11)->group, MaterialGroup{15});
    // This id would be quality 6 of group 1. Qualities end at 5, so both the lookup by id and the
    // one by group and quality give null.
    EXPECT_EQ(find_material(materials, MaterialId{100016}), nullptr);
    EXPECT_EQ(material_of(materials, MaterialGroup{1}, Quality{6}), nullptr);
}

TEST(ShippedMaterials, GivenRowsAndDropNotes) {
    const auto& materials = shipped().table<ArmorStuff>();
    struct Given {
        std::size_t row;
        std::int32_t id;
        bool drop_note;
    };
    // Five rows for each group put id 100032, group 3 quality 2, at 2 * 5 + 2 = row 12. The chosen
    // rows include both materials with a drop note and materials without one.
    for (const Given g :
         {Given{1, 100011, true}, Given{2, 100012, true}, Given{3, 100013, false}, Given{5, 100015, false},
          Given{6, 100021, true}, Given{12, 100032, true}, Given{250, 200545, false}}) {
        const ArmorStuff& m = *materials.row(g.row);
        EXPECT_EQ(to_int(m.id), g.id);
        // A missing note shows in two places: the field has no key, and asking for its text gives
        // no value. Callers must be ready for the empty result.
        EXPECT_EQ(m.dropinfo.has_key, g.drop_note) << g.id;
        EXPECT_EQ(materials.text(m.dropinfo).has_value(), g.drop_note) << g.id;
        if (g.drop_note) {
            EXPECT_EQ(m.dropinfo.key, "cfg_armor_stuff_dropinfo_" + std::to_string(g.id));
        }
    }
    const ArmorStuff& last = *materials.row(250);
    EXPECT_EQ(last.type, MaterialType::advanced);
    EXPECT_EQ(last.group, MaterialGroup{54});
    EXPECT_EQ(materials.text(materials.row(1)->name), "Linen Lv.1");
}

TEST(ShippedRecipes, SeriesOneAndTheRowsGiven) {
    const auto& recipes = shipped().table<ArmorSynth>();
    ASSERT_EQ(recipes.size(), 172u);
    // One expected recipe. A recipe is a run of neighbouring rows with the same target, one for
    // each material group, and first_row is the number of the row where the run starts.
    struct Recipe {
        std::int32_t target;
        std::size_t first_row;
        std::vector<std::int32_t> groups;
    };
    // The starts follow from the lengths: 100111 takes four rows from row 1, so 100112 starts at
    // 5. The five rows of 100211 from row 23 end at 27, which is why row 28 already belongs to
    // 100212.
    const Recipe given[] = {
        {100111, 1, {1, 2, 5, 6}},      {100112, 5, {2, 4, 5, 6}},      {100113, 9, {1, 2, 5, 6}},
        {100114, 13, {2, 3, 7, 9, 10}}, {100115, 18, {3, 4, 8, 9, 10}}, {100211, 23, {4, 5, 8, 15, 16}},
    };
    for (const Recipe& r : given) {
        const auto rows = recipe_of(recipes, ArmorId{r.target});
        std::vector<std::int32_t> groups;
        for (const ArmorSynth& row : rows) {
            groups.push_back(to_int(row.stuff_group));
            EXPECT_EQ(row.stuff_count, 1);
        }
        EXPECT_EQ(groups, r.groups) << r.target;
        // Calling front() on an empty range would be undefined, so an unknown target has to stop
        // the test here.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(&rows.front(), recipes.row(r.first_row)) << r.target;
        EXPECT_EQ(rows.front().id, static_cast<std::int32_t>(r.first_row)) << r.target;
    }
    EXPECT_EQ(recipes.row(28)->target_id, ArmorId{100212});
    EXPECT_EQ(recipes.row(28)->stuff_group, MaterialGroup{5});
    // find() takes the row's id, while row() takes its position. The two agree in the recipes
    // above but not at the end, where id 197 is row 172, so they can't be used in place of each
    // other.
    const ArmorSynth* last = recipes.find(197);
    ASSERT_EQ(last, recipes.row(172));
    EXPECT_EQ(last->target_id, ArmorId{101115});
    EXPECT_EQ(last->stuff_group, MaterialGroup{49});
    // A mount, a quality-2 piece and zero: each has no recipe and gives an empty range.
    for (const std::int32_t none : {100116, 100121, 0}) {
        EXPECT_TRUE(recipe_of(recipes, ArmorId{none}).empty()) << none;
    }

    // Every recipe makes a quality-1 worn piece of a group that exists.
    const auto& armor = shipped().table<Armor>();
    const auto& groups = shipped().table<ArmorStuffGroup>();
    for (const ArmorSynth& row : recipes.rows()) {
        ASSERT_NE(find_armor(armor, row.target_id), nullptr) << row.id;
        EXPECT_TRUE(is_worn(armor_part(row.target_id))) << row.id;
        EXPECT_EQ(armor_quality(row.target_id), Quality::lowest) << row.id;
        EXPECT_NE(find_material_group(groups, row.stuff_group), nullptr) << row.id;
    }
}

TEST(ShippedCombining, OneQualityUpFourAtATime) {
    const auto& steps = shipped().table<ArmorStuffUpgrade>();
    // Four steps for each of 50 material groups make 200 rows, and four for each of five fodder
    // kinds make the other 20.
    ASSERT_EQ(steps.size(), 220u);
    for (const ArmorStuffUpgrade& step : steps.rows()) {
        // Quality is the last digit of the id, so one quality up is the next number: 100011
        // combines into 100012.
        EXPECT_EQ(step.target_id, step.src_id + 1) << step.src_id;
        EXPECT_EQ(step.src_count, 4) << step.src_id;
        // Source and target are plain numbers because this table holds both materials and fodder.
        // The id alone tells which of the two a step is for.
        EXPECT_TRUE(is_material_id(step.src_id) || is_fodder_id(step.src_id)) << step.src_id;
        EXPECT_EQ(stuff_upgrade_to(steps, step.target_id), &step);
    }
    EXPECT_EQ(steps.row(200)->src_id, 200544);  // materials first, then fodder
    EXPECT_EQ(steps.row(201)->src_id, 300101);
    // Group 1 from quality 1 to 5: 4^4 materials of quality 1 make one of quality 5.
    std::int32_t item = 100011;
    std::int32_t needed = 1;
    // Follows the steps until an item has none, which ends the loop at quality 5. The item goes
    // from 100011 to 100015 while the count grows through 4, 16 and 64 to 256.
    for (const ArmorStuffUpgrade* step = stuff_upgrade(steps, item); step;
         step = stuff_upgrade(steps, item)) {
        needed *= step->src_count;
        item = step->target_id;
    }
    EXPECT_EQ(item, 100015);
    EXPECT_EQ(needed, 256);
    EXPECT_EQ(stuff_upgrade(steps, 300504)->target_id, 300505);
    EXPECT_EQ(steps.row(220), stuff_upgrade(steps, 300504));
    EXPECT_EQ(stuff_upgrade(steps, 300505), nullptr);
    // Looking up by target finds the step below: 100013 is made from 100012 in row 2. A quality-1
    // item such as 100011 is no step's target and gives null.
    EXPECT_EQ(stuff_upgrade_to(steps, 100013), steps.row(2));
    EXPECT_EQ(stuff_upgrade_to(steps, 100011), nullptr);
}

TEST(ShippedProduction, TheWholeTable) {
    struct Given {
        std::int32_t stuff_id, time;
        CityType city_type;
    };
    // In row order, and so grouped by city type: rows 1 to 6 for the two county town types, 7 to
    // 14 for states and 15 to 24 for capitals. Each larger type takes four times as long, from
    // 5400 to 21600 to 86400.
    const Given given[] = {
        {200401, 5400, CityType::county_town_1}, {200411, 5400, CityType::county_town_1},
        {200421, 5400, CityType::county_town_1}, {200451, 5400, CityType::county_town_2},
        {200461, 5400, CityType::county_town_2}, {200471, 5400, CityType::county_town_2},
        {200402, 21600, CityType::state},        {200412, 21600, CityType::state},
        {200422, 21600, CityType::state},        {200431, 21600, CityType::state},
        {200452, 21600, CityType::state},        {200462, 21600, CityType::state},
        {200472, 21600, CityType::state},        {200481, 21600, CityType::state},
        {200403, 86400, CityType::capital},      {200413, 86400, CityType::capital},
        {200423, 86400, CityType::capital},      {200432, 86400, CityType::capital},
        {200441, 86400, CityType::capital},      {200453, 86400, CityType::capital},
        {200463, 86400, CityType::capital},      {200473, 86400, CityType::capital},
        {200482, 86400, CityType::capital},      {200491, 86400, CityType::capital},
    };
    const auto& make = shipped().table<ArmorStuffMake>();
    ASSERT_EQ(make.size(), std::size(given));
    for (std::size_t i = 0; i < make.size(); ++i) {
        const ArmorStuffMake& row = *make.row(i + 1);
        EXPECT_EQ(to_int(row.stuff_id), given[i].stuff_id) << i + 1;
        EXPECT_EQ(row.time, given[i].time) << i + 1;
        EXPECT_EQ(row.city_type, given[i].city_type) << i + 1;
        // Comparing addresses also shows that no material is listed twice, because a lookup by id
        // could give back only one of two such rows.
        EXPECT_EQ(material_production(make, row.stuff_id), &row);
    }
    // The result covers one unbroken run of rows, which is why its size and two ends are enough to
    // pin it down.
    const auto state = produced_by(make, CityType::state);
    ASSERT_EQ(state.size(), 8u);
    EXPECT_EQ(&state.front(), make.row(7));
    EXPECT_EQ(&state.back(), make.row(14));
    EXPECT_EQ(material_production(make, MaterialId{200441})->city_type, CityType::capital);
    EXPECT_EQ(material_production(make, MaterialId{200404}), nullptr);  // Spindle of quality 4
    EXPECT_EQ(material_production(make, MaterialId{100011}), nullptr);
    EXPECT_TRUE(produced_by(make, CityType::unnamed).empty());
}

TEST(ShippedSets, TiersOfEverySet) {
    struct Given {
        std::int32_t group, trig_count;
        const char* attribute;
    };
    // Twelve sets with two tiers each, the 3-piece tier before the 5-piece one. The group is
    // series times 10 plus quality, so 115 is series 11 at quality 5.
    const Given given[] = {
        {115, 3, "6,30,7,30"}, {115, 5, "1,30,3,20,5,20"}, {114, 3, "6,18,7,18"}, {114, 5, "1,18,3,12"},
        {65, 3, "5,30,7,30"},  {65, 5, "1,30,3,30,6,40"},  {64, 3, "5,18,7,18"},  {64, 5, "1,18,3,18"},
        {55, 3, "5,15,7,30"},  {55, 5, "1,20,3,20,6,20"},  {54, 3, "5,9,7,18"},   {54, 5, "1,12,3,12"},
        {45, 3, "6,20,7,30"},  {45, 5, "1,20,3,20,5,20"},  {44, 3, "6,12,7,18"},  {44, 5, "1,12,3,12"},
        {35, 3, "5,20,6,20"},  {35, 5, "1,30,4,30,7,30"},  {34, 3, "5,12,6,12"},  {34, 5, "1,18,4,18"},
        {25, 3, "4,20,7,20"},  {25, 5, "1,20,3,20,6,20"},  {24, 3, "4,12,7,12"},  {24, 5, "1,12,3,12,6,12"},
    };
    const auto& tiers = shipped().table<ArmorSuit>();
    ASSERT_EQ(tiers.size(), std::size(given));
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const ArmorSuit& tier = *tiers.row(i + 1);
        EXPECT_EQ(to_int(tier.group), given[i].group) << i + 1;
        EXPECT_EQ(tier.trig_count, given[i].trig_count) << i + 1;
        EXPECT_EQ(tier.attribute.source(), given[i].attribute) << i + 1;
        EXPECT_EQ(tier.soldiers.source(), "1,2,3,4,5,6,7,8,101");
        EXPECT_EQ(set_tier(tiers, tier.group, tier.trig_count), &tier);
    }
    const ArmorSuit* black_iron = set_tier(tiers, SetGroup{25}, 5);
    ASSERT_EQ(black_iron, tiers.row(22));
    // Row 22 reads "1,20,3,20,6,20" and attack is attribute 6, so the third pair gives the amount.
    EXPECT_EQ(black_iron->attribute.amount_of(AttributeId::attack), 20);

    // Four Paladin pieces reach the 3-piece tier only.
    struct Worn {
        std::int32_t pieces;
        std::size_t reached;
    };
    // Tiers add up: five pieces reach both of them, so the result has two entries and not just the
    // higher one. Counts below 3 reach none, and a count above the five pieces of a set still
    // gives two.
    for (const Worn w : {Worn{0, 0}, Worn{2, 0}, Worn{3, 1}, Worn{4, 1}, Worn{5, 2}, Worn{6, 2}}) {
        EXPECT_EQ(set_tiers_reached(tiers, SetGroup{44}, w.pieces).size(), w.reached) << w.pieces;
    }
    const ArmorSuit* paladin = highest_tier_reached(tiers, SetGroup{44}, 4);
    ASSERT_EQ(paladin, tiers.row(15));
    EXPECT_EQ(paladin->attribute.amount_of(AttributeId::attack), 12);
    EXPECT_EQ(paladin->attribute.amount_of(AttributeId::defense), 18);
    EXPECT_EQ(highest_tier_reached(tiers, SetGroup{44}, 2), nullptr);
    // None of these is a set with tiers: 104 and 125 are of series 10 and 12, 11 and 23 have
    // qualities below 4, and 2004 is the suit group of a mount. Each gives an empty result.
    for (const std::int32_t none : {104, 125, 11, 23, 2004}) {
        EXPECT_TRUE(set_tiers(tiers, SetGroup{none}).empty()) << none;
        EXPECT_TRUE(set_tiers_reached(tiers, SetGroup{none}, 5).empty()) << none;
    }
}

// Tiers are reached by `trig_count`, whatever the order of their rows.
TEST(SetTiers, ReachedByTheirPieceCountInAnyRowOrder) {
    // The rows of group 44 stand in the order 5, 3, 1, so taking them as they come would give the
    // wrong order. The group 45 row needs only two pieces and would slip into the results if the
    // group were not checked.
    const auto parsed = parse_table<ArmorSuit>(
        "-- head: trig_count | group | attribute | soldiers\ncfg_armor_suit = {}\n"
        "cfg_armor_suit[1]={trig_count=5,group=44,attribute='1,12,3,12',soldiers='',}\n"
        "cfg_armor_suit[2]={trig_count=2,group=45,attribute='1,1',soldiers='',}\n"
        "cfg_armor_suit[3]={trig_count=3,group=44,attribute='6,12,7,18',soldiers='',}\n"
        "cfg_armor_suit[4]={trig_count=1,group=44,attribute='5,1',soldiers='',}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    const ArmorSuitTable& tiers = *parsed.table;
    struct Worn {
        std::int32_t pieces;
        std::vector<std::int32_t> reached;  // their trig_count, in the order handed out
    };
    // The expected counts rise whatever the row order: five pieces give 1, 3, 5, taken from rows
    // 4, 3 and 1.
    for (const Worn& w : {Worn{0, {}}, Worn{1, {1}}, Worn{3, {1, 3}}, Worn{4, {1, 3}}, Worn{5, {1, 3, 5}}}) {
        const SetTiersReached reached = set_tiers_reached(tiers, SetGroup{44}, w.pieces);
        std::vector<std::int32_t> counts;
        for (const ArmorSuit* tier : reached.tiers()) counts.push_back(tier->trig_count);
        EXPECT_EQ(counts, w.reached) << w.pieces;
        const ArmorSuit* highest = highest_tier_reached(tiers, SetGroup{44}, w.pieces);
        // With nothing reached the result must be null. This case is kept apart because back() on
        // an empty vector is undefined.
        if (w.reached.empty()) {
            EXPECT_EQ(highest, nullptr);
        } else {
            ASSERT_NE(highest, nullptr) << w.pieces;
            EXPECT_EQ(highest->trig_count, w.reached.back()) << w.pieces;
        }
    }
    const ArmorSuit* four = highest_tier_reached(tiers, SetGroup{44}, 4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four, tiers.row(3));

    // A set has five worn pieces, so a tier needing six could not be reached. The parser refuses
    // such a row and hands out no table.
    const auto six = parse_table<ArmorSuit>(
        "-- head: trig_count | group | attribute | soldiers\ncfg_armor_suit = {}\n"
        "cfg_armor_suit[1]={trig_count=6,group=44,attribute='1,12',soldiers='',}\n");
    EXPECT_FALSE(six.table);
    // The position is line and column of the value itself: the head and the empty table fill two
    // lines, and in the third the 6 follows thirty characters.
    EXPECT_EQ(six.first(), "t:3:31: column `trig_count`: expected a number of pieces 1 to 5, found 6");
}

TEST(ShippedSets, SetsTheirTextsAndDisplayOrder) {
    const auto& sets = shipped().table<ArmorSuitInfo>();
    ASSERT_EQ(sets.size(), 12u);
    // Names, series and display numbers are parallel lists with one entry for two rows, since each
    // series has a quality-4 and a quality-5 set. Index i / 2 picks the entry: i = 7 gives series
    // 5 at quality 5, group 55, with display number 7.
    const char* const names[] = {"Black Iron Set", "Viking Set",         "Paladin Set",
                                 "Grand Lord Set", "God of Destiny Set", "Warlord Set"};
    const std::int32_t series[] = {2, 3, 4, 5, 6, 11};
    const std::int32_t seq[] = {4, 6, 5, 7, 8, 9};
    for (std::size_t i = 0; i < 12; ++i) {
        const ArmorSuitInfo& set = *sets.row(i + 1);
        const Quality quality = i % 2 == 0 ? Quality{4} : Quality{5};
        EXPECT_EQ(set.group, set_group(series[i / 2], quality)) << i + 1;
        EXPECT_EQ(find_set(sets, set.group), &set);
        EXPECT_EQ(set.type, quality) << i + 1;
        EXPECT_EQ(set.seq, seq[i / 2]) << i + 1;
        EXPECT_EQ(sets.text(set.name), names[i / 2]) << i + 1;
        EXPECT_TRUE(sets.text(set.description)) << i + 1;
    }
    std::vector<std::int32_t> shown;
    for_each_set_in_display_order(sets,
                                  [&](const ArmorSuitInfo& set) { shown.push_back(to_int(set.group)); });
    // The order follows seq, not the group number: series 4 has seq 5 and series 3 has seq 6, so
    // 44 and 45 come before 34 and 35. The two sets of a series share one seq, and there quality 4
    // comes first.
    EXPECT_EQ(shown, (std::vector<std::int32_t>{24, 25, 44, 45, 34, 35, 54, 55, 64, 65, 114, 115}));

    // Series 10 and 12 have set texts but no set.
    const TextTable* texts = shipped().texts().table("cfg_armor_suit_info_kv");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->size(), 32u);
    for (const std::int32_t group : {104, 105, 124, 125}) {
        EXPECT_EQ(find_set(sets, SetGroup{group}), nullptr) << group;
        // Reads the text table directly by key, because without a set row there is no name field
        // to go through. A text for a group is therefore no proof that the set exists.
        EXPECT_TRUE(texts->find("cfg_armor_suit_info_name_" + std::to_string(group))) << group;
    }
    EXPECT_EQ(texts->find("cfg_armor_suit_info_name_104"), "God of Wisdom Set");
    EXPECT_EQ(texts->find("cfg_armor_suit_info_name_125"), "Flaming Dragon Set");
}

TEST(ShippedPacks, ContentsOfAPack) {
    const auto& packs = shipped().table<PackArmorStuff>();
    ASSERT_EQ(packs.size(), 865u);
    const auto basic = pack_contents(packs, 400700);
    ASSERT_EQ(basic.size(), 20u);
    for (std::size_t i = 0; i < basic.size(); ++i) {
        const PackArmorStuff& row = basic[i];
        EXPECT_EQ(&row, packs.row(i + 1));
        const Quality quality = i < 10 ? Quality{1} : Quality{2};
        // The first ten rows are groups 1 to 10 at quality 1, the next ten the same groups at
        // quality 2. For i = 13 this gives group 4 at quality 2, which is id 100042.
        EXPECT_EQ(row.material(),
                  material_id(MaterialType::basic, static_cast<MaterialGroup>(i % 10 + 1), quality))
            << i + 1;
        EXPECT_FALSE(row.fodder());
        EXPECT_EQ(row.count, 1);
        EXPECT_EQ(row.group, 1);
        EXPECT_EQ(row.rate1, i < 10 ? 5000 : 4500) << i + 1;
        EXPECT_EQ(row.rate2, row.rate1);
        EXPECT_EQ(row.rate3, row.rate1);
    }
    const auto fodder = pack_contents(packs, 400606);
    // Guards the call to back() on the next line, which needs at least one row.
    ASSERT_FALSE(fodder.empty());
    const PackArmorStuff& honey = fodder.back();
    EXPECT_EQ(&honey, packs.row(865));
    EXPECT_EQ(honey.fodder(), FodderId{300505});
    EXPECT_FALSE(honey.material());
    EXPECT_EQ(honey.rate1, 500);
    // This id is in the quick-buy list of worn pieces but has no rows here, so an empty result is
    // normal for an id taken from that list.
    EXPECT_TRUE(pack_contents(packs, 400800).empty());
    EXPECT_TRUE(pack_contents(packs, 0).empty());
    // Every item is a material or a fodder item.
    for (const PackArmorStuff& row : packs.rows()) {
        // Comparing the two flags for inequality demands exactly one of them: the check fails when
        // an item is both kinds and also when it is neither.
        EXPECT_NE(row.material().has_value(), row.fodder().has_value()) << row.gid << " " << row.stuff_id;
    }
}

}  // namespace
}  // namespace gamedata
