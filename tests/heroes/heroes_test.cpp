// The shipped hero tables: the experience curves, the skills and the
// reward heroes.

#include "gamedata/heroes/heroes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/heroes/types.hpp"
#include "support/parse.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::shipped;

// Checks every shipped row against closed formulas, so an edited, dropped or reordered row fails
// at its own level. The step into a level is 100*(level - 1)^2, and the total is the sum of all
// steps so far, which is where the division by 6 comes from. Level 10 gives 100*9*10*19/6 = 28500.
TEST(ShippedHeroLevels, CurveRulesOnEveryRow) {
    const auto& levels = shipped().table<HeroLevel>();
    ASSERT_EQ(levels.size(), 100u);
    for (std::int32_t level = 1; level <= 100; ++level) {
        const HeroLevel* row = levels.find(level);
        // `row` counts from 1, so level n has to stand in row n. Comparing pointers shows that
        // both lookups reach the very same row and not merely an equal one.
        ASSERT_EQ(row, levels.row(static_cast<std::size_t>(level))) << level;
        EXPECT_EQ(row->upgrade_exp, 100 * (level - 1) * (level - 1)) << level;
        // The largest product, at level 100, is 197010000 before the division, which fits 32 bits.
        // The division leaves no remainder, since the formula is a sum of squares.
        EXPECT_EQ(row->total_exp, 100 * (level - 1) * level * (2 * level - 1) / 6) << level;
    }
    EXPECT_EQ(levels.find(10)->total_exp, 28500);
    EXPECT_EQ(levels.find(99)->upgrade_exp, 960400);
    EXPECT_EQ(levels.find(100)->total_exp, 32835000);
    // Levels just outside 1 to 100 have no row, and the lookup answers with null instead of the
    // nearest level.
    EXPECT_EQ(levels.find(0), nullptr);
    EXPECT_EQ(levels.find(101), nullptr);
}

TEST(ShippedHeroLevels, LevelForExperience) {
    const auto& levels = shipped().table<HeroLevel>();
    struct Case {
        std::int64_t exp;
        std::int32_t level;
        std::optional<std::int64_t> missing;
    };
    // The amounts sit on both sides of a threshold. Level 2 begins at 100 and level 3 at 500, so
    // 99 still reads as level 1 with 1 missing, while 100 reads as level 2 with 400 missing. From
    // 32835000 on, the last level is reached and nothing is missing, however large the amount.
    for (const Case c : {Case{0, 1, 100}, Case{99, 1, 1}, Case{100, 2, 400}, Case{3000, 5, 2500},
                         Case{32834999, 99, 1}, Case{32835000, 100, {}}, Case{2000000000, 100, {}}}) {
        const auto reading = hero_level_for(levels, c.exp);
        EXPECT_EQ(reading.level, c.level) << c.exp;
        EXPECT_EQ(reading.missing, c.missing) << c.exp;
    }
    // `next_step` is the whole step into the next level, here 100*5*5 for level 6. It equals
    // `missing` only because 3000 is exactly where level 5 begins.
    EXPECT_EQ(hero_level_for(levels, 3000).next_step, 2500);
}

// Books and cards are separate tables with separate row types. The book rows are checked against
// the formulas and the card rows against the book rows, so changing one table alone fails here.
TEST(ShippedSkillCurves, BookAndCardHoldTheSameCurve) {
    const auto& books = shipped().table<SkillBookLevel>();
    const auto& cards = shipped().table<SkillCardLevel>();
    ASSERT_EQ(books.size(), 10u);
    ASSERT_EQ(cards.size(), 10u);
    for (std::int32_t level = 1; level <= 10; ++level) {
        const auto n = static_cast<std::size_t>(level);
        EXPECT_EQ(books.find(level), books.row(n));
        EXPECT_EQ(books.row(n)->upgrade_exp, 25 * level * (level - 1)) << level;
        // The sum of the steps 25*level*(level - 1). For level 3 it is 25*2*3*4/3 = 200, that is
        // 50 + 150. Three consecutive numbers always hold a multiple of 3, so the division is
        // exact.
        EXPECT_EQ(books.row(n)->total_exp, 25 * (level - 1) * level * (level + 1) / 3) << level;
        EXPECT_EQ(cards.row(n)->upgrade_exp, books.row(n)->upgrade_exp) << level;
        EXPECT_EQ(cards.row(n)->total_exp, books.row(n)->total_exp) << level;
    }
    EXPECT_EQ(books.find(11), nullptr);
    EXPECT_EQ(cards.find(11), nullptr);
    struct Case {
        std::int64_t exp;
        std::int32_t level;
        std::optional<std::int64_t> missing;
    };
    // Level 10 begins at 8250, so 8249 is the last amount of level 9. Past the top, `missing` is
    // empty rather than 0.
    for (const Case c : {Case{0, 1, 50}, Case{49, 1, 1}, Case{50, 2, 150}, Case{8249, 9, 1},
                         Case{8250, 10, {}}, Case{100000, 10, {}}}) {
        EXPECT_EQ(skill_book_level_for(books, c.exp).level, c.level) << c.exp;
        EXPECT_EQ(skill_card_level_for(cards, c.exp).level, c.level) << c.exp;
        EXPECT_EQ(skill_book_level_for(books, c.exp).missing, c.missing) << c.exp;
    }
}

// Whether any text table of the data set's language holds `key`. The skill
// tables declare no text table, so their own text lookup finds nothing
// whatever the files hold; this asks the files.
bool held_by_a_text_table(const GameData& data, std::string_view key) {
    for (const auto& table : data.texts().tables()) {
        // An entry of the list can be null, so it is tested before the key is looked up in it.
        if (table && table->find(key)) return true;
    }
    return false;
}

// Pins the absence of these texts in each language. Should a later data set bring them, this test
// fails and shows that the skill tables can be given a text table.
TEST(ShippedHeroSkills, NoLanguageHoldsTheirTexts) {
    const auto& info = shipped().table<HeroSkillInfo>();
    const auto& skills = shipped().table<HeroSkill>();
    ASSERT_FALSE(info.rows().empty());
    ASSERT_FALSE(skills.rows().empty());
    for (const Language lang : kLanguages) {
        const GameData& data = shipped(lang);
        EXPECT_EQ(data.texts().table("cfg_hero_skill_info_kv"), nullptr) << to_string(lang);
        EXPECT_EQ(data.texts().table("cfg_hero_skill_kv"), nullptr) << to_string(lang);
        for (const HeroSkillInfo& skill : info.rows()) {
            // The skill rows come from the default data set, while the text tables searched are
            // those of `lang`.
            EXPECT_FALSE(held_by_a_text_table(data, skill.name.key))
                << to_string(lang) << " " << skill.skill_id;
        }
        // One description stands for the others here. The keys of all 660 rows are searched in the
        // default data set by the test of the effects by level.
        EXPECT_FALSE(held_by_a_text_table(data, skills.rows().front().description.key)) << to_string(lang);
    }
    // The lookup that the tables do answer says the same.
    EXPECT_EQ(info.text_table(), nullptr);
    // With no text table linked, the lookup gives an empty result for a valid key and does not
    // hand back the key itself.
    EXPECT_FALSE(info.text(info.rows().front().name));
}

// The first 13 rows carry the ids 10000 to 10012 and `sort` 1. The last row, 66, is skill 11000,
// so the ids have gaps and cannot be reckoned from the row number throughout.
TEST(ShippedHeroSkills, SkillList) {
    const auto& info = shipped().table<HeroSkillInfo>();
    ASSERT_EQ(info.size(), 66u);
    for (std::int32_t n = 1; n <= 13; ++n) {
        const HeroSkillInfo& skill = *info.row(static_cast<std::size_t>(n));
        EXPECT_EQ(skill.skill_id, 9999 + n);
        EXPECT_EQ(skill.sort, 1) << skill.skill_id;
    }
    const HeroSkillInfo& last = *info.row(66);
    EXPECT_EQ(info.find(11000), &last);
    EXPECT_EQ(last.sort, 0);
    for (const HeroSkillInfo& skill : info.rows()) {
        const std::string id = std::to_string(skill.skill_id);
        // Text keys are the column's prefix followed by the skill id, for example
        // cfg_hero_skill_info_name_10000.
        EXPECT_EQ(skill.name.key, "cfg_hero_skill_info_name_" + id);
        EXPECT_EQ(skill.description.key, "cfg_hero_skill_info_description_" + id);
        EXPECT_EQ(skill.card_basic_exp, 50) << id;
        // No language holds these texts.
        EXPECT_FALSE(held_by_a_text_table(shipped(), skill.name.key)) << id;
        EXPECT_FALSE(held_by_a_text_table(shipped(), skill.description.key)) << id;
    }
    EXPECT_EQ(info.find(9999), nullptr);
    EXPECT_EQ(info.find(11001), nullptr);
}

TEST(ShippedHeroSkills, EffectsByLevel) {
    const auto& skills = shipped().table<HeroSkill>();
    const auto& info = shipped().table<HeroSkillInfo>();
    ASSERT_EQ(skills.size(), 660u);
    // Ten levels per skill in the order of the skill list; the row id is
    // 10*(p - 1) + level for the skill of list row p.
    for (std::size_t p = 1; p <= info.size(); ++p) {
        const std::int32_t skill_id = info.row(p)->skill_id;
        const auto levels = skill_levels(skills, skill_id);
        ASSERT_EQ(levels.size(), 10u) << skill_id;
        for (std::int32_t level = 1; level <= 10; ++level) {
            const HeroSkill* row = skill_at(skills, skill_id, level);
            ASSERT_NE(row, nullptr) << skill_id << " " << level;
            // Row 2 of the skill list at level 3 gives 10*1 + 3 = 13, and row 66 at level 10 gives
            // 660, the last row.
            const auto id = static_cast<std::int32_t>(10 * (p - 1)) + level;
            EXPECT_EQ(row->id, id);
            EXPECT_EQ(skills.row(static_cast<std::size_t>(id)), row);
            // Equal addresses show that `skill_levels` exposes the table's own rows in level
            // order, with level 1 at index 0.
            EXPECT_EQ(&levels[static_cast<std::size_t>(level - 1)], row);
            // Only the value and the description may change with the level. What a skill acts on
            // stays as its first level states it.
            EXPECT_EQ(row->type, levels[0].type) << id;
            EXPECT_EQ(row->soldiers.source(), levels[0].soldiers.source()) << id;
            EXPECT_EQ(row->description.key, "cfg_hero_skill_description_" + std::to_string(id));
            EXPECT_FALSE(held_by_a_text_table(shipped(), row->description.key)) << id;
        }
    }
    const double first_curve[] = {1.0, 2.0, 3.0, 5.0, 7.0, 9.0, 12.0, 15.0, 18.0, 21.0};
    for (std::int32_t level = 1; level <= 10; ++level) {
        EXPECT_EQ(skill_at(skills, 10000, level)->effect_value, first_curve[level - 1]) << level;
        // The two skills share their values up to level 5 only, so the second one is not compared
        // beyond that.
        if (level <= 5) {
            EXPECT_EQ(skill_at(skills, 10001, level)->effect_value, first_curve[level - 1]) << level;
        }
    }
    const HeroSkill& first = *skill_at(skills, 10000, 1);
    EXPECT_EQ(first.effect_code(), 101);
    EXPECT_TRUE(first.names_troops());
    EXPECT_EQ(std::vector<std::int32_t>(first.soldiers.begin(), first.soldiers.end()),
              (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(skill_at(skills, 10001, 1)->id, 11);
    EXPECT_EQ(skill_at(skills, 10001, 1)->effect_code(), 102);

    const HeroSkill& last = *skills.row(660);
    EXPECT_EQ(skill_at(skills, 11000, 10), &last);
    // The effect type is held as text and `effect_code` reads it as a number. A type of "0" gives
    // code 0.
    EXPECT_EQ(last.type, "0");
    EXPECT_EQ(last.effect_code(), 0);
    ASSERT_EQ(last.soldiers.size(), 1u);
    EXPECT_EQ(last.soldiers[0], 0);
    // A soldier list holding the single entry 0 is not empty, yet it names no troops. Callers
    // therefore have to ask `names_troops` and not the size of the list.
    EXPECT_FALSE(last.names_troops());
    EXPECT_EQ(last.effect_value, 8300.0);

    // A level outside 1 to 10 or an unknown skill gives null, and an unknown skill gives an empty
    // list of levels.
    EXPECT_EQ(skill_at(skills, 10000, 0), nullptr);
    EXPECT_EQ(skill_at(skills, 10000, 11), nullptr);
    EXPECT_EQ(skill_at(skills, 9999, 1), nullptr);
    EXPECT_TRUE(skill_levels(skills, 12000).empty());
}

TEST(ShippedRewardHeroes, EveryRow) {
    struct Given {
        std::int32_t sex, face;
        HeroAttributes attributes;
        std::int32_t type, skill_sort;
    };
    // affairs, bravery, wisdom, command: base and added.
    const Given given[] = {
        {0, 2310002, {{{{65, 5}, {50, 0}, {40, 0}, {50, 5}}}}, 2, 3},
        {0, 2410001, {{{{50, 0}, {60, 0}, {75, 5}, {70, 5}}}}, 2, 2},
        {0, 1310002, {{{{45, 1}, {40, 1}, {75, 3}, {40, 0}}}}, 2, 2},
        {1, 2320002, {{{{45, 1}, {75, 4}, {42, 0}, {40, 0}}}}, 2, 1},
        {1, 1420005, {{{{40, 0}, {80, 5}, {45, 0}, {60, 5}}}}, 0, 1},
        {1, 1410003, {{{{50, 0}, {90, 5}, {50, 0}, {65, 5}}}}, 0, 1},
        {1, 1510003, {{{{60, 0}, {125, 5}, {66, 0}, {70, 5}}}}, 0, 1},
    };
    const auto& heroes = shipped().table<RewardHero>();
    const auto& levels = shipped().table<HeroLevel>();
    // Has to hold before the loop, since `given[n - 1]` is read for every row of the table.
    ASSERT_EQ(heroes.size(), std::size(given));
    for (std::size_t n = 1; n <= heroes.size(); ++n) {
        const RewardHero& hero = *heroes.row(n);
        const Given& want = given[n - 1];
        EXPECT_EQ(hero.id, static_cast<std::int32_t>(100000 + n));
        EXPECT_EQ(heroes.find(hero.id), &hero);
        EXPECT_EQ(hero.sex, want.sex) << hero.id;
        EXPECT_EQ(hero.face, want.face) << hero.id;
        EXPECT_EQ(hero.attributes(), want.attributes) << hero.id;
        EXPECT_EQ(hero.type, want.type) << hero.id;
        EXPECT_EQ(hero.skill_sort, want.skill_sort) << hero.id;
        EXPECT_EQ(hero.loyalty, 100) << hero.id;
        EXPECT_FALSE(hero.name.empty()) << hero.id;
        // Every reward hero starts at the threshold of its level.
        const auto reading = hero_level_for(levels, hero.exp);
        // Level 5 begins at 3000 and level 6 at 5500. Progress 0 with 2500 missing therefore fixes
        // the hero's experience at exactly 3000, and the stored `level` has to agree with the
        // level derived from it.
        EXPECT_EQ(reading.level, 5) << hero.id;
        EXPECT_EQ(reading.progress, 0) << hero.id;
        EXPECT_EQ(reading.missing, 2500) << hero.id;
        EXPECT_EQ(hero.level, 5) << hero.id;
    }
    EXPECT_EQ(heroes.find(100000), nullptr);
    EXPECT_EQ(heroes.find(100008), nullptr);
    // The added values stay apart from the base values.
    const HeroAttributes first = heroes.find(100001)->attributes();
    // Base and added value are returned side by side as 50 and 5, not as a sum of 55.
    EXPECT_EQ(first[HeroAttribute::command], (HeroAttributeValue{50, 5}));
    EXPECT_EQ(first[HeroAttribute::affairs].base, 65);
}

// Looks a name up in two ways: straight from the text table, which may have no entry, and through
// `reward_hero_name`, which then falls back to the `name` column. Both have to agree, whichever
// language is loaded.
TEST(ShippedRewardHeroes, NamesReadTheSameInEveryLanguage) {
    const auto& english = shipped().table<RewardHero>();
    for (const Language lang : kLanguages) {
        const auto& heroes = shipped(lang).table<RewardHero>();
        for (const RewardHero& hero : heroes.rows()) {
            const auto from_text = heroes.text_by_id("name", hero.id);
            // Only the first two heroes have a text, equal to the plain name.
            EXPECT_EQ(from_text.has_value(), hero.id <= 100002) << hero.id << " " << to_string(lang);
            if (from_text) {
                EXPECT_EQ(*from_text, hero.name);
            }
            EXPECT_EQ(reward_hero_name(heroes, hero), hero.name) << hero.id << " " << to_string(lang);
            // The `name` column itself must not vary with the language, so each name is also
            // compared with the default data set.
            EXPECT_EQ(reward_hero_name(heroes, hero), english.find(hero.id)->name);
        }
    }
}

// The built key's text wins over the plain name where the text table has it.
TEST(RewardHeroName, TextOfTheBuiltKeyElseThePlainName) {
    // The second row writes skillSort ahead of id, unlike the head, and has to load all the same.
    // The eight attribute cells of the first row hold 1 to 8, so two swapped columns would show in
    // the checks at the end.
    const auto parsed = testing::parse_table<RewardHero>(
        "-- head: id | name | sex | face | level | exp | affairsBase | braveryBase | wisdomBase | "
        "commandBase | "
        "affairsAdd | braveryAdd | wisdomAdd | commandAdd | loyalty | type | skillSort\n"
        "cfg_reward_hero = {}\n"
        "cfg_reward_hero[1]={id=100001,name='Plain',sex=0,face=1,level=5,exp=3000,affairsBase=1,braveryBase="
        "2,"
        "wisdomBase=3,commandBase=4,affairsAdd=5,braveryAdd=6,wisdomAdd=7,commandAdd=8,loyalty=100,type=2,"
        "skillSort=3,}\n"
        "cfg_reward_hero[2]={skillSort=1,id=100002,name='Other',sex=1,face=1,level=5,exp=3000,affairsBase=1,"
        "braveryBase=2,wisdomBase=3,commandBase=4,affairsAdd=0,braveryAdd=0,wisdomAdd=0,commandAdd=0,loyalty="
        "100,"
        "type=0,}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    const auto& heroes = *parsed.table;
    // Without a text table, every name is the plain one.
    EXPECT_EQ(reward_hero_name(heroes, *heroes.row(1)), "Plain");

    DiagnosticSink sink("t");
    const auto texts = TextTable::parse(
        testing::buffer_of("cfg_reward_hero_kv = {\ncfg_reward_hero_name_100001 = \"Shown\",\n}\n"),
        "cfg_reward_hero_kv", sink);
    ASSERT_TRUE(texts);
    // Linking acts on the parsed table, and `heroes` refers to that same table, so the next reads
    // see the texts. It takes a plain pointer, and `texts` stays in scope until the last of them.
    detail::link_texts(*parsed.table, texts.get());
    EXPECT_EQ(reward_hero_name(heroes, *heroes.row(1)), "Shown");
    // The text table is linked but has no key for id 100002, so the fallback works per hero and
    // not only for a table without texts.
    EXPECT_EQ(reward_hero_name(heroes, *heroes.row(2)), "Other");
    EXPECT_EQ(heroes.row(1)->attributes()[HeroAttribute::wisdom], (HeroAttributeValue{3, 7}));
    EXPECT_EQ(heroes.row(1)->attributes()[HeroAttribute::command], (HeroAttributeValue{4, 8}));
}

}  // namespace
}  // namespace gamedata
