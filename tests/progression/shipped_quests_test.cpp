// The shipped quests, quest goals, quest groups and quest rewards, daily
// tasks and activity chests.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamedata/city/research.hpp"
#include "gamedata/city/types.hpp"
#include "gamedata/military/types.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/rewards.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;

// Pins the shipped tables down in two ways: literal rows are compared field by field, and loops
// over whole tables check rules that hold for many rows. Tables come from shipped(), in the
// default language unless one is named, and a row is reached by id through find or by position
// through row, which counts from 1. Comparing the two pointers shows that both ways lead to the
// same row. entries_of copies the rewards of a row range into a vector, so that one comparison
// covers content, length and order. The tests change nothing and may run in any order.
std::vector<RewardEntry> entries_of(RowRange<QuestReward> rows) {
    std::vector<RewardEntry> out;
    for (const QuestReward& row : rows) out.push_back(row.reward);
    return out;
}

TEST(ShippedQuests, GivenRowsAndTexts) {
    const auto& data = shipped();
    const auto& quests = data.table<Quest>();
    // An ASSERT, because row(377) is dereferenced further down and has to exist.
    ASSERT_EQ(quests.size(), 377u);
    // number is the position in the table, counted from 1; tid is the id. The jump text is
    // compared in its raw form.
    struct Row {
        std::size_t number;
        std::int32_t tid, group, pretid, score;
        std::string_view jump;
    };
    // Prerequisites do not follow id order: quest 300901 waits for 301100 and quest 300902 for
    // 301000, both with higher ids than their own. Code that walks the chain cannot assume that
    // pretid is smaller than tid.
    const Row rows[] = {
        {1, 300100, 1, 1060501, 195940, "3,6,1,1,2"},
        {2, 300600, 1, 500101, 190420, "1,app.view.MainUI.CityManager.CityManager"},
        {3, 300701, 3, 7113001, 188180, "2,2,2,1"},
        {4, 300702, 3, 300701, 188140, "2,2,2,1"},
        {5, 300703, 3, 7001001, 190300, "2,2,1,7"},
        {6, 300704, 3, 300703, 190260, "2,2,1,7"},
        {7, 300900, 3, 1110201, 198740, "3,10,10,1,2"},
        {8, 300901, 3, 301100, 197660, "3,10,10,1,2"},
        {9, 300902, 3, 301000, 196620, "3,10,10,1,2"},
        {10, 300903, 3, 6500010, 194340, "3,10,10,1,2"},
        {377, 2000200, 3, 4204601, 194180, "3,19,10,1,2"},
    };
    for (const Row& want : rows) {
        const Quest* quest = quests.find(want.tid);
        ASSERT_NE(quest, nullptr) << want.tid;
        // Compares addresses, not contents, so a second row with equal fields would not pass.
        EXPECT_EQ(quest, quests.row(want.number)) << want.tid;
        EXPECT_EQ(quest->group, want.group) << want.tid;
        EXPECT_EQ(quest->type, 0) << want.tid;
        EXPECT_EQ(quest->pretid, want.pretid) << want.tid;
        EXPECT_EQ(quest->recommended(), std::nullopt) << want.tid;
        EXPECT_EQ(quest->score, want.score) << want.tid;
        EXPECT_EQ(quest->jump_type.source(), want.jump) << want.tid;
        // The three text keys differ in their prefix and share the id, so quest 300100 has the
        // name key cfg_task_name_300100.
        const std::string id = std::to_string(want.tid);
        EXPECT_EQ(quest->name.key, "cfg_task_name_" + id);
        EXPECT_EQ(quest->todo.key, "cfg_task_todo_" + id);
        EXPECT_EQ(quest->summary.key, "cfg_task_summary_" + id);
        EXPECT_TRUE(quests.text(quest->name)) << want.tid;
    }
    EXPECT_EQ(quests.find(300702)->previous(), 300701);
    EXPECT_EQ(quests.find(300600)->jump_type.view_path(), "app.view.MainUI.CityManager.CityManager");
    // Two different rows with the same text, 3,10,10,1,2, so jumps compare by value.
    EXPECT_EQ(quests.find(300900)->jump_type, quests.find(300903)->jump_type);
    // An id need not split into building, level and count. The result is then empty, and a caller
    // has to test it before reading a field.
    EXPECT_EQ(building_quest(quests.row(377)->tid), std::nullopt);
    EXPECT_EQ(quests.text(quests.find(1010201)->name), "Lv.2 Farm");
    EXPECT_EQ(quests.text(quests.find(1010203)->name), "3 Lv.2 Farms");
    EXPECT_EQ(quests.find(1), nullptr);
    // Every quest id is unique and has exactly one goal; every quest's group is one of the four.
    const auto& goals = data.table<QuestGoal>();
    for (const Quest& quest : quests.rows()) {
        // This finds at least one goal. With distinct ids, the 377 rows counted in both tables
        // leave no goal over for a second one.
        EXPECT_NE(quest_goal(goals, quest.tid), nullptr) << quest.tid;
        EXPECT_GE(quest.group, 1) << quest.tid;
        EXPECT_LE(quest.group, 4) << quest.tid;
        EXPECT_TRUE(quest.jump_type.has_jump()) << quest.tid;
    }
}

TEST(ShippedQuests, BuildingQuestNamesFollowTheirIds) {
    const auto& quests = shipped().table<Quest>();
    std::size_t farms = 0;
    for (const Quest& quest : quests.rows()) {
        const auto split = building_quest(quest.tid);
        // The empty result is tested first, since reading the building of an id that does not
        // split would be undefined.
        if (!split || split->building != BuildingId::farm) continue;
        ++farms;
        const std::string level = "Lv." + std::to_string(split->level) + " Farm";
        // A count of 1 is left out of the name and any other count adds a plural s. Level 2 with
        // count 1 gives "Lv.2 Farm", with count 3 "3 Lv.2 Farms".
        const std::string want = split->count == 1 ? level : std::to_string(split->count) + " " + level + "s";
        EXPECT_EQ(quests.text(quest.name), want) << quest.tid;
    }
    // Without this floor the test would pass without comparing a single name if building_quest
    // stopped recognising farms.
    EXPECT_GE(farms, 14u);
}

TEST(ShippedQuestGroups, FourGroupsWithTheirNames) {
    const auto& groups = shipped().table<QuestGroup>();
    ASSERT_EQ(groups.size(), 4u);
    // The space after Technology belongs to the shipped text. Trimming it here or in the loader
    // would break the comparison.
    const char* names[] = {"Domestic Affairs", "Technology ", "Military Affairs", "Other"};
    for (std::int32_t id = 1; id <= 4; ++id) {
        const QuestGroup* group = groups.find(id);
        ASSERT_EQ(group, groups.row(static_cast<std::size_t>(id)));
        EXPECT_EQ(groups.text(group->name), names[id - 1]);
    }
    EXPECT_EQ(groups.find(0), nullptr);
    // The name field comes from a row of the default table and is resolved by the French one, so
    // it serves as a key in either language. The French text ends in a space as well.
    EXPECT_TRUE(
        found_text(shipped(Language::fr).table<QuestGroup>().text(groups.find(2)->name)).ends_with(' '));
}

TEST(ShippedQuestGoals, GoalCodesAndParameters) {
    const auto& goals = shipped().table<QuestGoal>();
    ASSERT_EQ(goals.size(), 377u);
    struct Goal {
        std::int32_t tid, type, target_id, count, level;
    };
    // Neighbouring quests often share a goal code and differ in one parameter: 300900 and 300903
    // in count (2 and 5), 300703 and 300704 in target_id, 302101 and 302102 in level.
    const Goal given[] = {
        {300100, 3001, 0, 0, 0}, {300600, 3006, 0, 0, 0}, {300701, 3007, 0, 0, 21}, {300702, 3007, 1, 0, 21},
        {300703, 3007, 0, 0, 1}, {300704, 3007, 1, 0, 1}, {300900, 1008, 0, 2, 0},  {300903, 1008, 0, 5, 0},
        {301000, 3010, 0, 0, 0}, {301100, 3011, 0, 0, 0}, {301202, 3012, 2, 0, 0},  {301300, 3013, 0, 0, 1},
        {301400, 3014, 0, 0, 0}, {301500, 2006, 0, 5, 0}, {301505, 2006, 0, 50, 0}, {301601, 3016, 0, 0, 0},
        {302101, 3021, 0, 1, 1}, {302102, 3021, 0, 1, 2}, {302700, 3027, 0, 0, 0},
    };
    for (const Goal& want : given) {
        const QuestGoal* goal = quest_goal(goals, want.tid);
        ASSERT_NE(goal, nullptr) << want.tid;
        EXPECT_EQ(goals.find(want.tid), goal) << want.tid;
        EXPECT_EQ(goal->type, want.type) << want.tid;
        EXPECT_EQ(goal->target_id, want.target_id) << want.tid;
        EXPECT_EQ(goal->count, want.count) << want.tid;
        EXPECT_EQ(goal->level, want.level) << want.tid;
    }
    EXPECT_EQ(goals.row(1)->tid, 300100);
    // Goals stand in another order than quests. Row 377 is 302700 here but 2000200 in the quest
    // table, so a row number must not be carried from one table to the other.
    EXPECT_EQ(goals.row(26)->tid, 302102);
    EXPECT_EQ(goals.row(377)->tid, 302700);
    // The goal code of a goal-code quest 30GGSS is 30GG, but 1008 for GG 09 and 2006 for GG 15.
    for (const QuestGoal& goal : goals.rows()) {
        EXPECT_EQ(goal.gid, goal.tid);
        if (goal.tid < 300000 || goal.tid > 309999) continue;
        // Drops the last two digits and keeps the next two: 302101 gives 3021, then 21, and so
        // code 3021. Quest 300903 gives 9 and takes the exception 1008.
        const std::int32_t gg = goal.tid / 100 % 100;
        EXPECT_EQ(goal.type, gg == 9 ? 1008 : gg == 15 ? 2006 : 3000 + gg) << goal.tid;
    }
}

TEST(ShippedQuestRewards, OwnersInRowOrder) {
    const auto& rewards = shipped().table<QuestReward>();
    ASSERT_EQ(rewards.size(), 1763u);
    using enum RewardType;
    const std::vector<RewardEntry> war_hall{amount_reward(amount_1, 1000), amount_reward(amount_2, 10000),
                                            amount_reward(amount_3, 5000), amount_reward(amount_4, 3000),
                                            amount_reward(amount_8, 100),  goods_reward(100010, 5)};
    EXPECT_EQ(entries_of(quest_rewards(rewards, 1080101)), war_hall);
    const auto barracks = quest_rewards(rewards, 1090101);
    EXPECT_EQ(entries_of(barracks),
              (std::vector<RewardEntry>{amount_reward(amount_1, 1000), amount_reward(amount_2, 10000),
                                        amount_reward(amount_3, 5000), amount_reward(amount_4, 3000),
                                        amount_reward(amount_6, 100), amount_reward(amount_7, 50),
                                        amount_reward(amount_8, 100), goods_reward(100010, 5)}));
    // Indices count from 0, unlike row(n), so index 6 is row 7. The eight rewards of this quest
    // fill eight neighbouring rows.
    EXPECT_EQ(std::vector<std::uint32_t>(barracks.indices().begin(), barracks.indices().end()),
              (std::vector<std::uint32_t>{6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(entries_of(quest_rewards(rewards, 2010020)),
              (std::vector<RewardEntry>{amount_reward(amount_1, 5000), amount_reward(amount_2, 10000),
                                        amount_reward(amount_4, 5000), amount_reward(amount_8, 500)}));
    EXPECT_EQ(entries_of(quest_rewards(rewards, 302101)),
              (std::vector<RewardEntry>{amount_reward(amount_1, 2000), amount_reward(amount_3, 2000),
                                        amount_reward(amount_5, 2000), amount_reward(amount_6, 100),
                                        amount_reward(amount_8, 500)}));
    // Row 24 belongs to a higher id than row 30, so the table is not sorted by tid and a binary
    // search over it would miss rows.
    EXPECT_EQ(rewards.row(24)->tid, 1060201);
    EXPECT_EQ(rewards.row(30)->tid, 1050103);
    EXPECT_EQ(rewards.row(1763)->tid, 302700);
    EXPECT_EQ(rewards.row(1763)->reward, amount_reward(amount_8, 500));
    // An unknown owner yields an empty range, which callers can loop over without a check.
    EXPECT_TRUE(quest_rewards(rewards, 1).empty());
    // Every quest has rewards, and every row belongs to a quest.
    const auto& quests = shipped().table<Quest>();
    for (const Quest& quest : quests.rows())
        EXPECT_FALSE(quest_rewards(rewards, quest.tid).empty()) << quest.tid;
    for (const QuestReward& row : rewards.rows()) EXPECT_NE(quests.find(row.tid), nullptr) << row.tid;
}

TEST(ShippedDailyTasks, DisplayOrderKindsAndPrerequisites) {
    const auto& tasks = shipped().table<DailyTask>();
    ASSERT_EQ(tasks.size(), 28u);
    // Ids of the first 13 rows in display order; from row 14 on, id and row number agree. Task 7
    // stands first and task 1 second.
    const std::int32_t tid_of_row[] = {7, 1, 2, 3, 12, 13, 6, 4, 5, 8, 9, 10, 11};
    std::int64_t points = 0;
    for (std::size_t n = 1; n <= 28; ++n) {
        const DailyTask& task = *tasks.row(n);
        EXPECT_EQ(task.seq, std::int32_t(n));
        EXPECT_EQ(task.tid, n <= 13 ? tid_of_row[n - 1] : std::int32_t(n));
        EXPECT_EQ(tasks.find(task.tid), &task);
        EXPECT_NE(task.type, DailyTaskKind{15});
        EXPECT_EQ(task.name.key, "cfg_daily_name_" + std::to_string(task.tid));
        EXPECT_TRUE(task.jump_type.has_jump());
        points += task.daily_points();
    }
    // The sum over all 28 tasks, 150 more than the highest chest score of 1500 in the last test.
    EXPECT_EQ(points, 1650);
    // Row 1 holds task 7 while find(1) gives the task in row 2, so mixing up position and id would
    // swap these two names.
    EXPECT_EQ(tasks.text(tasks.row(1)->name), "Chat");
    EXPECT_EQ(tasks.text(tasks.find(1)->name), "Sign-in");
    const DailyTask* archers = tasks.find(16);
    EXPECT_EQ(archers->soldier_type(), SoldierType::ranged);
    EXPECT_EQ(tasks.find(17)->soldier_type(), SoldierType::cavalry);
    EXPECT_EQ(tasks.find(28)->daily_points(), 200);
    EXPECT_EQ(tasks.find(12)->daily_points(), 100);
    EXPECT_EQ(tasks.find(14)->daily_goal(), 100);
    EXPECT_EQ(tasks.find(21)->resource(), ResourceCode::stone);
    EXPECT_EQ(tasks.find(21)->jump_type.view_path(), "app.view.MainUI.Nobility.NobilityLayer");
    EXPECT_EQ(tasks.find(1)->jump_type, tasks.find(3)->jump_type);
    EXPECT_EQ(tasks.find(28)->prerequisite, (Prerequisite{PrerequisiteKind::building_level, 9, 7}));
    EXPECT_EQ(tasks.find(24)->prerequisite.building(), BuildingId::stable);
    EXPECT_EQ(tasks.find(13)->prerequisite, (Prerequisite{PrerequisiteKind::technology_level, 0, 0}));
    // The kind alone does not promise a technology: with zeros in both numbers the reading is
    // empty, although the kind is technology_level.
    EXPECT_EQ(tasks.find(13)->prerequisite.technology(), std::nullopt);
    EXPECT_EQ(tasks.find(7)->prerequisite.kind, PrerequisiteKind::none);
    EXPECT_EQ(tasks.find(29), nullptr);
    // The same English texts in every folder.
    EXPECT_EQ(shipped(Language::jp).table<DailyTask>().text(tasks.find(15)->summary),
              tasks.text(tasks.find(15)->summary));
}

TEST(ShippedActivityChests, ThresholdsAndRewards) {
    const auto& chests = shipped().table<ActivityChest>();
    ASSERT_EQ(chests.size(), 8u);
    // Scores rise from step to step. Both arrays start at 0 while steps start at 1, hence step - 1
    // below.
    const std::int32_t scores[] = {50, 150, 300, 500, 700, 900, 1200, 1500};
    const std::size_t sizes[] = {2, 3, 4, 5, 5, 5, 5, 6};
    for (std::int32_t step = 1; step <= 8; ++step) {
        const ActivityChest* chest = chests.find(step);
        ASSERT_EQ(chest, chests.row(static_cast<std::size_t>(step)));
        EXPECT_EQ(chest->score, scores[step - 1]);
        EXPECT_EQ(chest->reward.size(), sizes[step - 1]);
        for (const RewardEntry& e : chest->reward) EXPECT_EQ(e.type, RewardType::goods);
    }
    // Semicolons separate entries and commas the type, id and count within one, so this cell holds
    // two entries, as sizes[0] says.
    EXPECT_EQ(chests.find(1)->reward.source(), "0,200079,2;0,200099,2");
    EXPECT_EQ(chests.find(8)->reward[5], goods_reward(400152, 1));
    EXPECT_EQ(chests.find(0), nullptr);
}

}  // namespace
}  // namespace gamedata
