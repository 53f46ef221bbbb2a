// The shipped alliance tables (flags, shop, prosperity targets, technologies)
// and the guidance tables (guide, help, advisor tips, animated faces).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamedata/city/research.hpp"
#include "gamedata/core/goods.hpp"
#include "gamedata/military/types.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/guidance.hpp"
#include "gamedata/progression/jump.hpp"
#include "gamedata/progression/rewards.hpp"
#include "gamedata/progression/types.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;

// Ids start at 0 while row numbers start at 1, so id 0 must be row 1 and id 39 row 40. Comparing
// pointers shows that a lookup by id returns the table's own row, not an equal copy. Id 40 is the
// first one past the end and gives null.
TEST(ShippedAllianceFlags, IdsFromZero) {
    const auto& flags = shipped().table<AllianceFlag>();
    ASSERT_EQ(flags.size(), 40u);
    for (std::int32_t id = 0; id < 40; ++id)
        EXPECT_EQ(flags.find(id), flags.row(static_cast<std::size_t>(id + 1)));
    EXPECT_EQ(flags.find(0)->ui_scale, 70);
    EXPECT_EQ(flags.find(16)->ui_scale, 54);
    EXPECT_EQ(flags.find(30)->ui_scale, 56);
    EXPECT_EQ(flags.find(32)->ui_scale, 66);
    EXPECT_EQ(flags.find(29)->ui_scale, 40);
    EXPECT_EQ(flags.find(40), nullptr);
}

TEST(ShippedAllianceShop, ItemsGroupsAndNotes) {
    const auto& data = shipped();
    const auto& shop = data.table<AllianceShopItem>();
    ASSERT_EQ(shop.size(), 38u);
    const auto& goods = data.table<Goods>();
    // The gids for which shop_note must produce a note. The loop checks both directions: a listed
    // item without a note fails, and so does an unlisted item that has one.
    const std::set<std::int32_t> noted{400712, 400714, 400716, 401300, 401301, 401302, 400706, 400708};
    for (std::size_t n = 1; n <= 38; ++n) {
        const AllianceShopItem& item = *shop.row(n);
        EXPECT_EQ(shop.find(item.gid), &item);
        EXPECT_NE(goods.find(item.gid), nullptr) << item.gid;
        // The state-bound items fill the first eight rows, and they are exactly the ones with a
        // non-empty unlock_cids list. Reordering the rows breaks this check even if the items
        // themselves are unchanged.
        EXPECT_EQ(item.state_bound(), n <= 8) << item.gid;
        EXPECT_EQ(item.unlock_cids.empty(), !item.state_bound()) << item.gid;
        EXPECT_FALSE(item.description) << item.gid;
        EXPECT_EQ(shop_note(shop, item).has_value(), noted.contains(item.gid)) << item.gid;
    }
    EXPECT_EQ(shop.find(400712), shop.row(6));
    // source() gives back the cell's text as written, so these checks cover the exact list,
    // including its order. An item that is not state-bound has an empty text here.
    EXPECT_EQ(shop.find(400714)->unlock_cids.source(), "4,5,6");
    EXPECT_EQ(shop.find(400706)->unlock_cids.source(), "1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(shop.find(400160)->unlock_cids.source(), "");
    EXPECT_EQ(shop_note(shop, *shop.find(401300)), "State Occupation is Available");
    EXPECT_EQ(shop_note(shop, *shop.find(401302)), shop_note(shop, *shop.find(400716)));
    EXPECT_EQ(shop.find(401301)->score, 4 * shop.find(401300)->score);
    EXPECT_EQ(shop.find(100122)->score, shop.find(100022)->score);
    EXPECT_EQ(shop.group<&AllianceShopItem::group>(1).size(), 8u);
    EXPECT_EQ(shop.find(100010), nullptr);
    // The rows checked above carry no description of their own, so this text is looked up by
    // column name and gid instead. The German text ends in a space, which must survive loading
    // untrimmed.
    EXPECT_TRUE(found_text(shipped(Language::de).table<AllianceShopItem>().text_by_id("description", 400712))
                    .ends_with(' '));
}

TEST(ShippedAllianceTargets, StagesCityTypesAndTheCurve) {
    const auto& data = shipped();
    const auto& stages = data.table<AllianceTarget>();
    const auto& points = data.table<AllianceCityPoint>();
    const auto& stage_cities = data.table<AllianceTargetStage>();
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(stages.head()[0], "stage");
    EXPECT_EQ(stage_cities.head()[0], "stage");
    const std::size_t sizes[] = {5, 6, 7, 7};
    std::int32_t total = 0;
    for (std::int32_t s = 1; s <= 4; ++s) {
        const AllianceTarget* stage = stages.find(s);
        ASSERT_EQ(stage, stages.row(static_cast<std::size_t>(s)));
        // The step doubles with each stage: 500, 1000, 2000, 4000. total_point is the running sum
        // including the stage's own step, so it reads 500, 1500, 3500, 7500.
        EXPECT_EQ(stage->upgrade_point, 500 << (s - 1));
        total += stage->upgrade_point;
        EXPECT_EQ(stage->total_point, total);
        EXPECT_EQ(stage->rewards.size(), sizes[s - 1]);
        for (const RewardEntry& e : stage->rewards) EXPECT_EQ(e.type, RewardType::goods);
        // The third reward's goods id moves up with the stage, from 200143 at stage 1 to 200146 at
        // stage 4. Only stage 2 has 2 instead of 1 as the second value.
        EXPECT_EQ(stage->rewards[2], goods_reward(200142 + s, s == 2 ? 2 : 1));
        const AllianceTargetStage* city = stage_cities.find(s);
        ASSERT_NE(city, nullptr);
        // The stage number doubles as the numeric value of the city type, so renumbering
        // CityType's values 1 to 4 would break the link between the two tables.
        EXPECT_EQ(city->city_type, CityType{s});
        const AllianceCityPoint* point = city_point(points, city->city_type);
        ASSERT_EQ(point, points.row(static_cast<std::size_t>(s)));
        // City points double in step with the stages: 250, 500, 1000, 2000. Each stage's step is
        // therefore twice the point of its own city type, for example 1000 against 500 at stage 2.
        EXPECT_EQ(point->point, 250 << (s - 1));
        EXPECT_EQ(stage->upgrade_point, 2 * point->point);
        EXPECT_TRUE(stages.text(stage->description));
    }
    EXPECT_EQ(city_point(points, CityType::unnamed), nullptr);
    EXPECT_EQ(stages.find(5), nullptr);
    // A stage is reached once the points equal its total_point. 499 is still level 0 with no
    // current row, 500 is level 1, 7499 stays at level 3, and 7500 is the top.
    EXPECT_EQ(alliance_stage_for(stages, 499).level, 0);
    EXPECT_EQ(alliance_stage_for(stages, 499).current, nullptr);
    EXPECT_EQ(alliance_stage_for(stages, 500).level, 1);
    EXPECT_EQ(alliance_stage_for(stages, 7499).level, 3);
    EXPECT_TRUE(alliance_stage_for(stages, 7500).at_top());
    // The two spaces after the name belong to the shipped text, so a loader that trims or
    // collapses blanks would fail here.
    EXPECT_NE(found_text(stages.text(stages.find(2)->description)).find("County Town II  "),
              std::string_view::npos);
}

TEST(ShippedAllianceTechnologies, DisplayOrderTiersAndTexts) {
    const auto& data = shipped();
    const auto& techs = data.table<AllianceTechnology>();
    const auto& tiers = data.table<AllianceTechnologyTier>();
    ASSERT_EQ(techs.size(), 24u);
    ASSERT_EQ(tiers.size(), 3u);
    // The tids in row order. Rows do not follow the tid: row 8 holds tid 11 and row 14 holds tid
    // 4, so a technology has to be found by its tid and never by using the tid as a row number.
    const std::int32_t order[] = {1,  2, 3, 5, 6, 12, 13, 11, 14, 15, 16, 17,
                                  18, 4, 7, 8, 9, 10, 19, 20, 21, 22, 23, 24};
    for (std::size_t n = 1; n <= 24; ++n) {
        const AllianceTechnology& tech = *techs.row(n);
        EXPECT_EQ(to_int(tech.tid), order[n - 1]);
        EXPECT_EQ(find_alliance_technology(techs, tech.tid), &tech);
        EXPECT_EQ(tech.donation_silver, 2000);
        EXPECT_EQ(tech.donation_gold, 40);
        EXPECT_EQ(tech.add_point, 200);
        EXPECT_EQ(tech.add_score, 200);
        // Tiers occupy unbroken runs of rows: 1 to 8, 9 to 15 and 16 to 24, giving 8, 7 and 9
        // technologies.
        EXPECT_EQ(tech.tech_type, n <= 8 ? 1 : n <= 15 ? 2 : 3);
        // The unlock threshold is stored both on the technology and on its tier, and the two
        // copies must agree. Changing one table means changing the other.
        EXPECT_EQ(tech.unlock_levels, tiers.find(tech.tech_type)->unlock_levels);
        EXPECT_TRUE(techs.text(tech.name));
        EXPECT_TRUE(techs.text(tech.description));
    }
    std::vector<std::int32_t> tier2;
    for (const AllianceTechnology& t : alliance_technologies_of_tier(techs, 2))
        tier2.push_back(to_int(t.tid));
    // The selection keeps row order and does not sort by tid, which is why 4 and 7 come after 18.
    EXPECT_EQ(tier2, (std::vector<std::int32_t>{14, 15, 16, 17, 18, 4, 7}));
    EXPECT_EQ(alliance_technologies_of_tier(techs, 3).size(), 9u);
    // The trailing space is part of the shipped name, and the comparison is on the whole text.
    EXPECT_EQ(techs.text(find_alliance_technology(techs, alliance_technology_id(13))->name),
              "Purchase discount ");
    EXPECT_EQ(techs.text(find_alliance_technology(techs, alliance_technology_id(17))->name),
              "Alliance defense durability ");
    EXPECT_EQ(find_alliance_technology(techs, alliance_technology_id(25)), nullptr);
    const char* tier_names[] = {"Tier-1 Technology", "Tier-2 Technology", "Tier-3 Technology"};
    const std::int32_t thresholds[] = {0, 30, 50};
    for (std::int32_t s = 1; s <= 3; ++s) {
        const AllianceTechnologyTier* tier = tiers.find(s);
        EXPECT_EQ(tiers.text(tier->name), tier_names[s - 1]);
        EXPECT_EQ(tier->unlock_levels, thresholds[s - 1]);
        // A threshold of 0 is what makes a tier open from the start, so only the first one
        // qualifies.
        EXPECT_EQ(tier->open_from_start(), s == 1);
    }
    // The name value comes from a row of the default table but is resolved through the Korean one,
    // so the same value must work across languages and lead to a different text.
    const auto ko = shipped(Language::ko).table<AllianceTechnology>().text(techs.row(1)->name);
    EXPECT_NE(ko, techs.text(techs.row(1)->name));
}

TEST(ShippedAllianceTechnologies, LevelCurves) {
    const auto& levels = shipped().table<AllianceTechnologyLevel>();
    ASSERT_EQ(levels.size(), 232u);
    const auto first = alliance_technology_id(1);
    const std::int32_t totals[] = {3000,   11000,  38000,   102000,  227000,
                                   443000, 786000, 1298000, 2027000, 3027000};
    const auto one = alliance_technology_levels(levels, first);
    const auto two = alliance_technology_levels(levels, alliance_technology_id(2));
    ASSERT_EQ(one.size(), 10u);
    ASSERT_EQ(two.size(), 10u);
    for (std::int32_t level = 1; level <= 10; ++level) {
        const AllianceTechnologyLevel& row = one[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(&row, levels.row(static_cast<std::size_t>(level)));
        EXPECT_EQ(row.level, level);
        // The step is 1000 times the level cubed, except that level 1 takes 3000 instead of 1000.
        // Level 2 adds 8000 for a total of 11000, level 3 adds 27000 for 38000, and level 10 adds
        // 1000000 to reach 3027000.
        EXPECT_EQ(row.upgrade_point, level == 1 ? 3000 : 1000 * level * level * level);
        EXPECT_EQ(row.total_point, totals[level - 1]);
        EXPECT_EQ(row.effect_value, 5 * level);
        const AllianceTechnologyLevel& same = two[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(same.upgrade_point, row.upgrade_point);
        EXPECT_EQ(same.effect_value, row.effect_value);
    }
    // Every technology's rows stand together, from level 1 up, totals the running sum of the steps.
    std::size_t rows = 0;
    for (std::int32_t tid = 1; tid <= 24; ++tid) {
        const auto tech = alliance_technology_levels(levels, alliance_technology_id(tid));
        ASSERT_FALSE(tech.empty()) << tid;
        std::int32_t total = 0;
        for (std::size_t i = 0; i < tech.size(); ++i) {
            EXPECT_EQ(tech[i].level, std::int32_t(i) + 1) << tid;
            // Indices count from 0 across the whole level table, and rows holds how many belong to
            // the earlier tids. Groups must therefore follow one another in tid order without
            // gaps, unlike the display order of the technologies table.
            EXPECT_EQ(tech.rows().indices()[i], rows + i) << tid;
            total += tech[i].upgrade_point;
            EXPECT_EQ(tech[i].total_point, total) << tid;
        }
        rows += tech.size();
    }
    // Technologies 1 and 2 take ten rows each, so row 21 is level 1 of technology 3.
    EXPECT_EQ(levels.row(21)->tid, alliance_technology_id(3));
    EXPECT_EQ(levels.row(21)->effect_value, 5);
    const AllianceTechnologyLevel* last = levels.row(232);
    EXPECT_EQ(last, alliance_technology_level(levels, alliance_technology_id(24), 10));
    EXPECT_EQ(last->total_point, 3027000);
    // Effects do not all grow by 5 a level: this technology has 20 at level 10, where the first
    // one has 50.
    EXPECT_EQ(last->effect_value, 20);
    EXPECT_EQ(alliance_technology_level(levels, first, 11), nullptr);
    EXPECT_EQ(alliance_technology_level_for(levels, first, 2999).level, 0);
    // Below the first total there is no effect at all, reported as an empty optional and not as 0.
    // One more point, 3000, reaches level 1 and its effect of 5.
    EXPECT_EQ(alliance_technology_effect(levels, first, 2999), std::nullopt);
    EXPECT_EQ(alliance_technology_level_for(levels, first, 3000).level, 1);
    EXPECT_EQ(alliance_technology_effect(levels, first, 3000), 5);
    EXPECT_EQ(alliance_technology_level_for(levels, first, 3027000).level, 10);
    EXPECT_TRUE(alliance_technology_level_for(levels, first, 3027000).at_top());
    // An unknown technology counts as level 0 however many points are given, so callers get a
    // result and not a failure.
    EXPECT_EQ(alliance_technology_level_for(levels, alliance_technology_id(25), 5000).level, 0);
}

TEST(ShippedGuide, ChainStepKindsAndAbsentCells) {
    const auto& guide = shipped().table<GuideStep>();
    ASSERT_EQ(guide.size(), 90u);
    // Expected values for one step. number is the row, counted from 1, and an empty record means
    // the cell is not set, which differs from a record of 0.
    struct Step {
        std::size_t number;
        std::int32_t id, next;
        std::optional<std::int32_t> record;
        bool talk;
    };
    const Step given[] = {{1, 100, 102, {}, true},        {2, 102, 103, {}, true}, {3, 103, 104, {}, true},
                          {4, 104, 200, 200, true},       {5, 200, 201, {}, true}, {6, 201, 202, {}, false},
                          {7, 202, 203, 300, false},      {8, 203, 300, {}, true}, {9, 300, 400, 400, false},
                          {90, 10004, 20000, 20000, true}};
    for (const Step& want : given) {
        const GuideStep* step = guide.find(want.id);
        ASSERT_EQ(step, guide.row(want.number)) << want.id;
        EXPECT_EQ(step->next_id, want.next) << want.id;
        EXPECT_EQ(step->record, want.record) << want.id;
        EXPECT_EQ(step->is_talk_step(), want.talk) << want.id;
    }
    EXPECT_EQ(first_step(guide)->id, 100);
    EXPECT_EQ(next_step(guide, *guide.find(100))->id, 102);
    // The last row names 20000 as its next id, yet next_step answers null, so a walk along the
    // chain ends there. A non-zero next_id alone does not mean that another step follows.
    EXPECT_EQ(next_step(guide, *guide.find(10004)), nullptr);
    // Ids have gaps: 100 leads straight to 102, so the next step must be taken from next_id and
    // not by adding one.
    EXPECT_EQ(guide.find(101), nullptr);
    const GuideStep* jump = guide.find(200);
    ASSERT_TRUE(jump->jump_type.has_jump());
    EXPECT_EQ(jump->jump_type.kind(), JumpKind::numbers_5);
    // A jump can carry numbers that are all zero and still count as a jump; has_jump does not
    // depend on their values.
    EXPECT_EQ(std::vector<std::int32_t>(jump->jump_type.numbers().begin(), jump->jump_type.numbers().end()),
              (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(guide.find(201)->click_rect.source(), "20,5,-20,-15");
    EXPECT_EQ(guide.find(201)->arrow(), ArrowDirection::left);
    EXPECT_EQ(guide.find(300)->check_finish.source(), "1,8,0");
    // Every step is a talk step or a click step in all of its cells.
    std::size_t jumps = 0;
    for (const GuideStep& step : guide.rows()) {
        jumps += step.jump_type.has_jump();
        // The two kinds exclude each other cell by cell. A talk step has text, alpha 128 and no
        // click or arrow cells; a click step has alpha 40, a rectangle of four numbers, an arrow
        // and a two-number offset.
        if (step.is_talk_step()) {
            EXPECT_EQ(step.talk_next_action, 1) << step.id;
            EXPECT_EQ(step.talk_pos_offset.source(), "0,500") << step.id;
            EXPECT_EQ(step.alpha, 128) << step.id;
            EXPECT_TRUE(step.click_rect.empty() && step.arrow_dir.empty() && step.arrow_pos_offset.empty())
                << step.id;
            EXPECT_TRUE(guide.text(step.talk)) << step.id;
        } else {
            EXPECT_FALSE(step.talk_next_action) << step.id;
            EXPECT_EQ(step.talk_pos_offset.source(), "0,0") << step.id;
            EXPECT_EQ(step.alpha, 40) << step.id;
            EXPECT_EQ(step.click_rect.size(), 4u) << step.id;
            EXPECT_TRUE(step.arrow()) << step.id;
            EXPECT_EQ(step.arrow_pos_offset.size(), 2u) << step.id;
        }
    }
    EXPECT_GE(jumps, 1u);
    // The absent cells read as not set to generic readers too.
    EXPECT_EQ(guide.cell(0, 2).kind, CellValue::Kind::not_set);
    EXPECT_EQ(guide.cell(5, 9).kind, CellValue::Kind::not_set);
}

TEST(ShippedHelp, TopicsJumpsAndTexts) {
    const auto& data = shipped();
    const auto& help = data.table<HelpEntry>();
    ASSERT_EQ(help.size(), 12u);
    for (std::int32_t id = 1; id <= 12; ++id) {
        const HelpEntry* entry = help.find(id);
        ASSERT_EQ(entry, help.row(static_cast<std::size_t>(id)));
        EXPECT_EQ(entry->jump.has_jump(), id >= 6 && id <= 9) << id;
        EXPECT_TRUE(help.text(entry->title)) << id;
        const auto desc = help.text(entry->desc);
        ASSERT_TRUE(desc) << id;
        // Topics 2, 4, 10, 11 and 12 contain the |n marker. It stays in the text as two literal
        // characters and is not turned into a newline on loading.
        const bool two_lines = id == 2 || id == 4 || id >= 10;
        EXPECT_EQ(desc->find("|n") != std::string_view::npos, two_lines) << id;
    }
    std::vector<std::int32_t> points;
    for (const HelpEntry& e : help_topic(help, 1005)) points.push_back(e.id);
    // A topic groups several entries in table order; a topic without entries gives an empty
    // result.
    EXPECT_EQ(points, (std::vector<std::int32_t>{9, 10, 11, 12}));
    EXPECT_TRUE(help_topic(help, 1003).empty());
    EXPECT_EQ(help.find(9)->jump.kind(), JumpKind::numbers_3);
    EXPECT_EQ(
        std::vector<std::int32_t>(help.find(9)->jump.numbers().begin(), help.find(9)->jump.numbers().end()),
        (std::vector<std::int32_t>{10, 10, 1, 2}));
    // Jumps come in different forms: entry 9 carries four numbers, while this one names a view by
    // its path.
    EXPECT_EQ(help.find(7)->jump.view_path(), "app.view.MainUI.Pray.PrayDialog");
    EXPECT_EQ(help.find(5)->icon, help.find(7)->icon);
    EXPECT_EQ(help.text(help.find(9)->title), "Recruit Heroes");
    const auto de = shipped(Language::de).table<HelpEntry>().text(help.find(2)->desc);
    ASSERT_TRUE(de);
    // The German text has a space after the marker and the default text has none. Code that splits
    // on |n must expect that leading blank.
    EXPECT_NE(de->find("|n "), std::string_view::npos);
    EXPECT_EQ(found_text(help.text(help.find(2)->desc)).find("|n "), std::string_view::npos);
}

TEST(ShippedAdvisorTips, ConditionsRatesAndAbsentCells) {
    const auto& tips = shipped().table<AdvisorTip>();
    ASSERT_EQ(tips.size(), 15u);
    // Rates for tips 1 to 7, the only ones with a condition. The later tips have no rate, so this
    // array may be indexed only inside the branch for ids up to 7.
    const double rates[] = {50.0, 40.0, 30.0, 20.0, 30.0, 30.0, 30.0};
    for (std::int32_t id = 1; id <= 15; ++id) {
        const AdvisorTip* tip = tips.find(id);
        ASSERT_EQ(tip, tips.row(static_cast<std::size_t>(id)));
        EXPECT_EQ(tip->group, id <= 4 ? 1 : 2);
        EXPECT_EQ(tip->priority, id <= 7 ? 1 : 2);
        EXPECT_EQ(tip->has_condition(), id <= 7);
        EXPECT_TRUE(tips.text(tip->talk)) << id;
        if (id <= 7) {
            ASSERT_TRUE(tip->rate) << id;
            EXPECT_DOUBLE_EQ(*tip->rate, rates[id - 1]);
            const auto condition = tips.text(tip->conditions);
            ASSERT_TRUE(condition) << id;
            const auto code = parse_condition_code(*condition);
            // Having condition text does not mean it parses: tips 5 to 7 have text that gives no
            // code. Tips 1 to 4 do parse, for example 6=2 for tip 1 becomes the pair 6 and 2, and
            // tip 4 gives 6 and 5.
            EXPECT_EQ(code.has_value(), id <= 4) << id;
            if (code) {
                EXPECT_EQ(*code, (ConditionCode{6, id + 1}));
            }
        } else {
            // A missing rate is an empty optional, and the generic cell says not set as well, so
            // it cannot be mistaken for a rate of 0.
            EXPECT_FALSE(tip->rate) << id;
            EXPECT_EQ(tips.cell(static_cast<std::size_t>(id - 1), 5).kind, CellValue::Kind::not_set);
        }
    }
    EXPECT_EQ(tips.cell(0, 5).kind, CellValue::Kind::real);
    EXPECT_EQ(tips_of_group(tips, 1).size(), 4u);
    for (const Language language : kLanguages) {
        // Conditions are fetched like translated text, but this one must be identical in every
        // language, otherwise parsing it would depend on the language in use.
        EXPECT_EQ(shipped(language).table<AdvisorTip>().text(tips.find(1)->conditions), "6=2");
    }
    EXPECT_EQ(tips.find(16), nullptr);
}

TEST(ShippedAnimatedFaces, IdsFromZeroAndFaces) {
    const auto& faces = shipped().table<AnimatedFace>();
    ASSERT_EQ(faces.size(), 3u);
    const std::int32_t needs[] = {2000, 4, 10};
    for (std::int32_t id = 0; id <= 2; ++id) {
        const AnimatedFace* face = faces.find(id);
        ASSERT_EQ(face, faces.row(static_cast<std::size_t>(id + 1)));
        EXPECT_EQ(face->face, 100 + id);
        EXPECT_EQ(face->unlock_type, id + 1);
        EXPECT_EQ(face->unlock_need, needs[id]);
        // An entry has two keys: its id, from 0, and its face number, from 100. find takes the
        // first and find_face the second, and both must lead to the same row.
        EXPECT_EQ(find_face(faces, 100 + id), face);
    }
    EXPECT_EQ(faces.find(3), nullptr);
    EXPECT_EQ(find_face(faces, 103), nullptr);
}

}  // namespace
}  // namespace gamedata
