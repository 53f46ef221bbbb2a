// The shipped targets, wishes, nobility ranks, VIP levels, sign-in calendar,
// online-time rewards and share events.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamedata/city/types.hpp"
#include "gamedata/core/goods.hpp"
#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/events.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/rewards.hpp"
#include "gamedata/progression/targets.hpp"
#include "gamedata/progression/types.hpp"
#include "gamedata/progression/wishes.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;

// Checks the shipped tables with literal rows, with formulas that tie ids to row numbers, and with
// loops that compare neighbouring levels or ranks. Rewards come in two shapes, one per row with an
// owner id or a whole list in one cell, and the two entries_of overloads turn both into vectors
// that compare in order. Row numbers count from 1 and indices from 0, while groups, ranks and
// sign-in rounds start at 0, so many lookups add or subtract 1. The last test crosses tables and
// looks up the goods and armor ids that the rewards name. No test leaves state behind for another.
template <class Row>
std::vector<RewardEntry> entries_of(RowRange<Row> rows) {
    std::vector<RewardEntry> out;
    for (const Row& row : rows) out.push_back(row.reward);
    return out;
}
// The overload for a list held in one cell. It copies the entries, so a literal vector can stand
// on the other side of the comparison.
std::vector<RewardEntry> entries_of(const RewardEntries& list) {
    return {list.begin(), list.end()};
}

TEST(ShippedTargets, GivenRowsGroupsAndPlainKeys) {
    const auto& targets = shipped().table<Target>();
    ASSERT_EQ(targets.size(), 38u);
    // Ids whose detail key is filled in. For the other targets the field is an empty string, not a
    // key without a text.
    const std::set<std::int32_t> with_detail{1, 6, 8, 10, 13, 16, 17, 20, 23, 24, 26, 34, 38};
    // First id of each group from 0 to 10, followed by 39 as an end mark. Group g runs from its
    // own value up to one before the next: group 0 holds 1 to 4 and group 10 holds 36 to 38. The
    // end mark lets the last group use the same test as the others.
    const std::int32_t first_of_group[] = {1, 5, 8, 11, 14, 18, 22, 25, 29, 33, 36, 39};
    for (std::int32_t id = 1; id <= 38; ++id) {
        const Target* target = targets.find(id);
        ASSERT_EQ(target, targets.row(static_cast<std::size_t>(id)));
        const std::string n = std::to_string(id);
        EXPECT_EQ(target->name, "cfg_target_name_" + n);
        EXPECT_EQ(target->description, "cfg_target_description_" + n);
        EXPECT_EQ(target->detail, with_detail.contains(id) ? "cfg_target_detail_" + n : "");
        // Stops the test before reward[0] is read from a list that might be empty.
        ASSERT_EQ(target->reward.size(), 1u) << id;
        EXPECT_EQ(target->reward[0].type, RewardType::goods) << id;
        EXPECT_TRUE(target->jump_type.has_jump()) << id;
        EXPECT_NE(target->type, 4) << id;
        // The group of the row picks the bounds, so a group outside 0 to 10 would read past the
        // array.
        EXPECT_GE(id, first_of_group[target->group]) << id;
        EXPECT_LT(id, first_of_group[target->group + 1]) << id;
    }
    const Target& cottages = *targets.find(1);
    EXPECT_EQ(cottages.building(), BuildingId::cottage);
    EXPECT_EQ(cottages.target_level, 3);
    EXPECT_EQ(cottages.target_count, 4);
    EXPECT_EQ(targets.find(11)->building(), BuildingId::headquarter);
    EXPECT_EQ(targets.find(11)->target_level, 5);
    EXPECT_EQ(targets.find(4)->type, 8);
    // Target 4 is of type 8, and its building reading is empty. Callers have to test the result
    // instead of assuming that a target names a building.
    EXPECT_EQ(targets.find(4)->building(), std::nullopt);
    EXPECT_EQ(targets.find(15)->technology(), technology_id(2006));
    EXPECT_EQ(targets.find(33)->reward[0], goods_reward(400020, 2));
    EXPECT_EQ(targets.find(36)->reward[0], goods_reward(100022, 4));
    EXPECT_EQ(targets.find(36)->resource(), ResourceCode::food);
    EXPECT_EQ(targets.find(17)->jump_type.view_path(), "app.view.MainUI.Union.UnionDialog");
    // A kind-14 target of 4,000 or 6,000 pays one resource item of its resource, of 20,000 three.
    for (const Target& t : targets.rows()) {
        // Targets without a resource fall outside the rule, and so do those of 50000: target 36 is
        // for food, yet pays goods 100022.
        if (!t.resource() || t.target_count == 50000) continue;
        // The goods id grows by ten for each type_id, so a type_id of 6 gives 200060.
        EXPECT_EQ(t.reward[0], goods_reward(200000 + 10 * t.type_id, t.target_count == 20000 ? 3 : 1))
            << t.id;
    }
    const auto group0 = targets_of_group(targets, 0);
    // front() and back() need a group that is not empty, and the four rows match ids 1 to 4 in the
    // array above.
    ASSERT_EQ(group0.size(), 4u);
    EXPECT_EQ(group0.front().id, 1);
    EXPECT_EQ(group0.back().id, 4);
    EXPECT_TRUE(targets_of_group(targets, 11).empty());
    EXPECT_EQ(targets.find(39), nullptr);
    // No text table holds the keys.
    EXPECT_EQ(targets.text_table(), nullptr);
}

TEST(ShippedTargetGroupRewards, ElevenGroupsFromZero) {
    const auto& rewards = shipped().table<TargetGroupReward>();
    ASSERT_EQ(rewards.size(), 11u);
    const std::size_t sizes[] = {7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10};
    const std::int32_t speed_ups[] = {100010, 100010, 100010, 100011, 100011, 100011,
                                      100012, 100012, 100012, 100013, 100014};
    for (std::int32_t group = 0; group <= 10; ++group) {
        const TargetGroupReward* r = rewards.find(group);
        // Groups start at 0 and rows at 1, so group 10 is row 11.
        ASSERT_EQ(r, rewards.row(static_cast<std::size_t>(group + 1)));
        // The list never gets shorter from one group to the next, going from 7 entries up to 10.
        EXPECT_EQ(r->reward.size(), sizes[group]) << group;
        EXPECT_EQ(r->reward[0], goods_reward(speed_ups[group], 10)) << group;
    }
    EXPECT_EQ(rewards.find(0)->reward.source(),
              "0,100010,10;0,200062,1;0,200082,1;0,200102,1;0,200122,1;0,200141,1;0,500010,2");
    EXPECT_EQ(rewards.find(10)->reward[9], goods_reward(400601, 8));
    EXPECT_EQ(rewards.find(11), nullptr);
}

TEST(ShippedWishes, LayoutGivenRowsAndNames) {
    const auto& wishes = shipped().table<Wish>();
    ASSERT_EQ(wishes.size(), 375u);
    for (const Wish& wish : wishes.rows()) {
        // Wish ids equal row numbers, without gaps, from 1 to 375.
        ASSERT_EQ(&wish, wishes.row(static_cast<std::size_t>(wish.tid)));
        // Position within a run, counted from 1. Subtracting 1 before the remainder and adding it
        // afterwards keeps the last wish of a run at the run length instead of 0. With runs of 25,
        // wish 25 gives 25 and wish 26 gives 1.
        const std::int32_t n = (wish.tid - 1) % kWishesPerRun + 1;
        EXPECT_EQ(wish_id(wish.type, wish.quality, n), wish.tid);
        EXPECT_EQ(wish.time % 60, 0) << wish.tid;
        // One name per quality.
        const Wish* first_of_quality = wishes.find(wish_id(1, wish.quality, 1).value_or(0));
        ASSERT_NE(first_of_quality, nullptr) << wish.tid;
        EXPECT_EQ(wishes.text(wish.name), wishes.text(first_of_quality->name)) << wish.tid;
    }
    // Times of the first 22 wishes, divided by 60. Wish 1 has 5 and so a time of 300.
    const std::int32_t minutes[] = {5, 6,  8,  6,  6,  8,  6,  8,  7,  6,  8,
                                    5, 16, 16, 14, 14, 14, 14, 16, 14, 18, 16};
    for (std::int32_t tid = 1; tid <= 22; ++tid) {
        const Wish* wish = wishes.find(tid);
        EXPECT_EQ(wish->time, 60 * minutes[tid - 1]) << tid;
        EXPECT_EQ(wish->quality, Quality{1});
        EXPECT_EQ(wish->type, 1);
        EXPECT_EQ(wish->weight, 40);
    }
    const Wish* last = wishes.find(375);
    EXPECT_EQ(last->type, 3);
    EXPECT_EQ(last->quality, Quality{5});
    EXPECT_EQ(last->weight, 7);
    EXPECT_EQ(last->time, 28920);
    EXPECT_EQ(wishes.text(wishes.find(26)->name), "Great Wish");
    // Wishes 26 and 50 are the two ends of one run and share a name; 51 opens the next quality.
    EXPECT_EQ(wishes.text(wishes.find(50)->name), wishes.text(wishes.find(26)->name));
    EXPECT_EQ(wishes.text(wishes.find(51)->name), "Rare Wish");
    EXPECT_EQ(wishes.text(wishes.find(100)->name), "Epic Wish");
    // Resolves names from the default table in the German one. The two qualities must stay apart
    // there as well.
    EXPECT_NE(shipped(Language::de).table<Wish>().text(wishes.find(26)->name),
              shipped(Language::de).table<Wish>().text(wishes.find(51)->name));
    EXPECT_EQ(wishes.find(0), nullptr);
}

TEST(ShippedWishRewards, RowsOfOneWishNeedNotStandTogether) {
    const auto& rewards = shipped().table<WishReward>();
    ASSERT_EQ(rewards.size(), 1202u);
    // The first 33 rows give one reward each to wishes 13 to 45. The amount rises from 200 to 500
    // after row 13, which is wish 25, the last one of the first quality.
    for (std::size_t n = 1; n <= 33; ++n) {
        const WishReward& row = *rewards.row(n);
        EXPECT_EQ(row.tid, std::int32_t(n) + 12);
        EXPECT_EQ(row.reward, amount_reward(RewardType::amount_8, n <= 13 ? 200 : 500)) << n;
    }
    const auto wish13 = wish_rewards(rewards, 13);
    // At least two rows for wish 13. Row 1 is its only one among the first 33, so the rest lie
    // further down, and a reader that stopped at the first change of id would lose them.
    ASSERT_GE(wish13.size(), 2u);
    EXPECT_EQ(wish13.indices().front(), 0u);
    EXPECT_EQ(wish13.front().reward, amount_reward(RewardType::amount_8, 200));
    const auto wish375 = wish_rewards(rewards, 375);
    ASSERT_FALSE(wish375.empty());
    EXPECT_EQ(wish375.back().reward, goods_reward(200143, 1));
    EXPECT_EQ(wish375.indices().back(), 1201u);
    for (std::int32_t tid = 1; tid <= 12; ++tid) {
        // Wishes 1 to 12 have no row in the opening block, so index 33, which is row 34, is the
        // earliest place for them.
        for (const auto at : wish_rewards(rewards, tid).indices()) EXPECT_GE(at, 33u) << tid;
    }
    for (const WishReward& row : rewards.rows()) {
        EXPECT_TRUE(row.type == RewardType::goods || row.type == RewardType::amount_8) << row.tid;
    }
    EXPECT_TRUE(wish_rewards(rewards, 376).empty());
}

TEST(ShippedNobility, RanksRulesAndCosts) {
    const auto& ranks = shipped().table<Nobility>();
    ASSERT_EQ(ranks.size(), 12u);
    // These arrays are indexed by rank from 0, while the rows count from 1.
    const std::size_t cost_entries[] = {0, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 11};
    // Whether the raw cost text ends in a comma. Such a comma adds no entry: rank 1 has one and
    // still counts 4 entries.
    const bool trailing[] = {false, true, true, true, false, false, false, true, false, false, true, false};
    // The values follow 18000 divided by rank + 1, rounded to hundreds. Rank 6 gives 18000 / 7,
    // about 2571, and so 2600; rank 7 gives 2250 and so 2300.
    const std::int32_t cooldowns[] = {18000, 9000, 6000, 4500, 3600, 3000,
                                      2600,  2300, 2000, 1800, 1600, 1500};
    for (const NobilityRank rank : kNobilityRanks) {
        const auto r = to_int(rank);
        const Nobility* row = find_rank(ranks, rank);
        ASSERT_EQ(row, ranks.row(static_cast<std::size_t>(r + 1)));
        EXPECT_EQ(row->city_count, r + 1);
        EXPECT_EQ(row->total_transport, 200000 * (r + 1));
        EXPECT_EQ(row->reward_count, 1);
        EXPECT_EQ(row->reward_cdtime, cooldowns[r]);
        EXPECT_EQ(row->upgrade_need.size(), cost_entries[r]) << r;
        EXPECT_EQ(row->upgrade_need.source().ends_with(','), trailing[r]) << r;
        EXPECT_EQ(row->name.key, "cfg_nobility_name_" + std::to_string(r));
        // Rank 0 costs nothing, so there is no first or second entry to read.
        if (r == 0) continue;
        EXPECT_EQ(row->upgrade_need[0].type, RewardType::amount_8) << r;
        EXPECT_EQ(row->upgrade_need[1].type, RewardType::amount_5) << r;
        // Costs have a fixed order: amount_8, then amount_5, then goods with ids from 400170 to
        // 400178. Code that reads them by position relies on it.
        for (std::size_t i = 2; i < row->upgrade_need.size(); ++i) {
            const auto gid = row->upgrade_need[i].goods();
            ASSERT_TRUE(gid) << r;
            EXPECT_GE(*gid, 400170);
            EXPECT_LE(*gid, 400178);
        }
    }
    // The cell of the lowest rank holds a bare 0, and the list read from it is empty, not one
    // entry with zeros.
    EXPECT_EQ(ranks.find(0)->upgrade_need.source(), "0");
    EXPECT_EQ(entries_of(find_rank(ranks, NobilityRank::knight)->upgrade_need),
              (std::vector<RewardEntry>{amount_reward(RewardType::amount_8, 50000),
                                        amount_reward(RewardType::amount_5, 20000), goods_reward(400170, 10),
                                        goods_reward(400171, 5)}));
    const Nobility* king = find_rank(ranks, NobilityRank::king);
    EXPECT_EQ(king->upgrade_need[0], amount_reward(RewardType::amount_8, 1024000000));
    EXPECT_EQ(king->upgrade_need[1], amount_reward(RewardType::amount_5, 50000000));
    // Index 10 is the last of the king's eleven entries.
    EXPECT_EQ(king->upgrade_need[10], goods_reward(400178, 1000));
    const char* names[] = {"Civilian", "Knight", "Baronet",    "Baron",  "Viscount",     "Earl",
                           "Marquis",  "Duke",   "Grand Duke", "Prince", "Crown Prince", "King"};
    for (const NobilityRank rank : kNobilityRanks) {
        EXPECT_EQ(ranks.text(find_rank(ranks, rank)->name), names[to_int(rank)]);
    }
    EXPECT_EQ(shipped(Language::de).table<Nobility>().text(ranks.find(2)->name), "Baronet");
    EXPECT_EQ(ranks.find(12), nullptr);
}

TEST(ShippedNobilityRewards, EachRanksEntriesInRowOrder) {
    const auto& rewards = shipped().table<NobilityReward>();
    ASSERT_EQ(rewards.size(), 59u);
    EXPECT_EQ(
        entries_of(peerage_reward(rewards, NobilityRank::knight)),
        (std::vector<RewardEntry>{goods_reward(200162, 1), goods_reward(200080, 2), goods_reward(200100, 2),
                                  goods_reward(200120, 2), goods_reward(200140, 1)}));
    const auto knight = peerage_reward(rewards, NobilityRank::knight);
    // The first reward of this rank is in row 1 and the others are in rows 16 to 19. The lookup
    // gathers scattered rows and keeps their order, which is why goods 200162 leads the list.
    EXPECT_EQ(std::vector<std::uint32_t>(knight.indices().begin(), knight.indices().end()),
              (std::vector<std::uint32_t>{0, 15, 16, 17, 18}));
    EXPECT_EQ(entries_of(peerage_reward(rewards, NobilityRank::civilian)),
              (std::vector<RewardEntry>{goods_reward(200060, 1), goods_reward(200080, 1),
                                        goods_reward(200100, 1), goods_reward(200120, 1)}));
    // Counts by rank for the goods whose ids end in the array's number. A 0 means that the rank
    // has no row for these goods, as with 200162 at rank 0.
    const std::int32_t g162[] = {0, 1, 3, 5, 7, 7, 8, 8, 9, 9, 10, 10};
    const std::int32_t g080[] = {1, 2, 5, 5, 5, 10, 15, 20, 25, 30, 35, 40};
    const std::int32_t g140[] = {0, 1, 2, 5, 5, 7, 9, 9, 12, 12, 15, 15};
    for (const NobilityRank rank : kNobilityRanks) {
        const auto r = to_int(rank);
        const auto count_of = [&](std::int32_t gid) -> std::int32_t {
            const NobilityReward* row =
                rewards.find<&NobilityReward::nobility, &NobilityReward::type_id>(rank, gid);
            return row ? row->count : 0;
        };
        // Rank 0 has 4 rows and the other eleven have 5, which makes the 59 rows of the table.
        EXPECT_EQ(peerage_reward(rewards, rank).size(), r == 0 ? 4u : 5u);
        EXPECT_EQ(count_of(200162), g162[r]) << r;
        EXPECT_EQ(count_of(200080), g080[r]) << r;
        // Goods 200100 and 200120 share the counts of 200080, so one array serves all three.
        EXPECT_EQ(count_of(200100), g080[r]) << r;
        EXPECT_EQ(count_of(200120), g080[r]) << r;
        EXPECT_EQ(count_of(200140), g140[r]) << r;
        EXPECT_EQ(count_of(200060), r == 0 ? 1 : 0) << r;
    }
    EXPECT_TRUE(peerage_reward(rewards, NobilityRank{12}).empty());
}

TEST(ShippedVip, LevelCurve) {
    const auto& levels = shipped().table<VipLevel>();
    ASSERT_EQ(levels.size(), 20u);
    std::int64_t total = 0;
    for (std::int32_t level = 1; level <= 20; ++level) {
        const VipLevel* row = levels.find(level);
        ASSERT_EQ(row, levels.row(static_cast<std::size_t>(level)));
        if (level >= 7) {
            // From level 7 on, the points of a level are the sum of the two levels before it.
            // Levels below 7 do not take part, as their values are set separately.
            EXPECT_EQ(row->upgrade_point,
                      levels.find(level - 1)->upgrade_point + levels.find(level - 2)->upgrade_point);
        }
        total += row->upgrade_point;
        // total_point includes the level's own points. Levels 1 to 3 need 150, 300 and 600, so
        // their totals are 150, 450 and 1050.
        EXPECT_EQ(row->total_point, total);
    }
    EXPECT_EQ(levels.find(6)->upgrade_point, 12000);
    EXPECT_EQ(levels.find(20)->total_point, 22707450);
    struct Case {
        std::int64_t points;
        std::int32_t level;
        // Points still needed for the next level; empty once the last level is reached.
        std::optional<std::int64_t> missing;
    };
    // Pairs on both sides of a limit. A total counts as reached when the points equal it: 149 is
    // still level 0 with 1 missing, and 150 is level 1 with 300 missing. Points above the last
    // total stay at level 20.
    const Case cases[] = {{0, 0, 150},
                          {149, 0, 1},
                          {150, 1, 300},
                          {449, 1, 1},
                          {450, 2, 600},
                          {22707449, 19, 1},
                          {22707450, 20, std::nullopt},
                          {99999999, 20, std::nullopt}};
    for (const Case& c : cases) {
        const auto reading = vip_level_for(levels, c.points);
        EXPECT_EQ(reading.level, c.level) << c.points;
        // Level 0 has no row in the table, so current is null there and must be checked before
        // use.
        EXPECT_EQ(reading.current == nullptr, c.level == 0) << c.points;
        EXPECT_EQ(reading.missing, c.missing) << c.points;
    }
    EXPECT_EQ(levels.find(0), nullptr);
    EXPECT_EQ(levels.find(21), nullptr);
}

TEST(ShippedVip, PrivilegesPerLevel) {
    const auto& privileges = shipped().table<VipPrivilege>();
    ASSERT_EQ(privileges.size(), 363u);
    // Lists the privilege types of a level in row order, so the comparisons below also fix the
    // order.
    const auto types_of = [&](std::int32_t level) {
        std::vector<std::int32_t> out;
        for (const VipPrivilege& p : vip_privileges(privileges, level)) out.push_back(p.type);
        return out;
    };
    // Types are not sorted by number within a level; a new one can stand between old ones, as 15
    // does at level 4.
    EXPECT_EQ(types_of(1), (std::vector<std::int32_t>{7, 4, 3, 2, 1}));
    EXPECT_EQ(types_of(4), (std::vector<std::int32_t>{7, 15, 10, 17, 22, 4, 3, 2, 1}));
    EXPECT_EQ(vip_privilege(privileges, 2, 17), nullptr);
    // Type 17 is missing at level 2 and carries a 1 in is_new at level 3.
    EXPECT_EQ(vip_privilege(privileges, 3, 17)->is_new, 1);
    EXPECT_EQ(vip_privilege(privileges, 3, 22)->is_new, 2);
    EXPECT_EQ(vip_privilege(privileges, 20, 1)->add_on_value, 300);
    EXPECT_EQ(privileges.row(363), vip_privilege(privileges, 20, 1));
    for (std::int32_t level = 1; level <= 5; ++level) {
        const VipPrivilege* t7 = vip_privilege(privileges, level, 7);
        EXPECT_EQ(t7->add_on_value, level <= 3 ? 1 : 2) << level;
        // Type 7 has a 1 at level 1 and a 2 afterwards, even at level 4, where its value rises
        // from 1 to 2.
        EXPECT_EQ(t7->is_new, level == 1 ? 1 : 2) << level;
        EXPECT_EQ(&vip_privileges(privileges, level).front(), t7) << level;
    }
    // The step of 5 per level is checked up to level 4 and must not be extended: type 1 stands at
    // 300 on level 20, not at 100.
    for (std::int32_t level = 1; level <= 4; ++level) {
        for (std::int32_t type = 1; type <= 4; ++type) {
            EXPECT_EQ(vip_privilege(privileges, level, type)->add_on_value, 5 * level);
        }
    }
    // A level keeps every type of the level before it, at a value as high or higher.
    for (std::int32_t level = 2; level <= 20; ++level) {
        for (const VipPrivilege& before : vip_privileges(privileges, level - 1)) {
            // Checking neighbours is enough. If a level keeps the types of the one before, level
            // 20 holds every type seen at any lower level.
            const VipPrivilege* now = vip_privilege(privileges, level, before.type);
            ASSERT_NE(now, nullptr) << level << " " << before.type;
            EXPECT_GE(now->add_on_value, before.add_on_value) << level << " " << before.type;
        }
    }
    EXPECT_TRUE(vip_privileges(privileges, 0).empty());
}

TEST(ShippedSignIn, CalendarRowsAndFeaturedRewards) {
    const auto& days = shipped().table<SignInDay>();
    ASSERT_EQ(days.size(), 14u);
    for (const SignInDay& day : days.rows()) {
        // Rounds count from 0 and days from 1, so day 7 of round 1 is row 7 * 1 + 7 = 14.
        EXPECT_EQ(days.row(static_cast<std::size_t>(7 * day.round + day.days)), &day);
        const bool equipment_first = day.rewards[0].type == RewardType::equipment;
        EXPECT_EQ(day.has_effect(), equipment_first) << day.round << "/" << day.days;
        // The featured entries are the leading ones before the first resource pack.
        std::size_t k = 0;
        // An equipment entry has no goods id, so it counts as featured and the walk goes on. On
        // day 7 of round 0 the equipment, 400809 and 400801 are passed, and 200099 ends the walk
        // with k = 3.
        while (k < day.rewards.size() && !(day.rewards[k].goods() && *day.rewards[k].goods() >= 200060 &&
                                           *day.rewards[k].goods() <= 200159)) {
            ++k;
        }
        ASSERT_EQ(day.spe_data.size(), k) << day.round << "/" << day.days;
        // spe_data holds positions in the reward list, counted from 0, not goods ids. For k = 3 it
        // has to read 0, 1, 2.
        for (std::size_t i = 0; i < k; ++i) EXPECT_EQ(day.spe_data[i], std::int32_t(i));
    }
    const SignInDay* seventh = sign_in_day(days, 0, 7);
    ASSERT_EQ(seventh, days.row(7));
    EXPECT_EQ(seventh->rewards.source(),
              "11,100452,1;0,400809,10;0,400801,10;0,200099,20;0,200139,20;0,200159,20");
    const std::vector<RewardEntry> featured(seventh->featured().begin(), seventh->featured().end());
    EXPECT_EQ(featured, (std::vector<RewardEntry>{equipment_reward(ArmorId{100452}), goods_reward(400809, 10),
                                                  goods_reward(400801, 10)}));
    EXPECT_EQ(sign_in_day(days, 0, 2)->rewards[0].armor(), ArmorId{100443});
    EXPECT_EQ(sign_in_day(days, 0, 5)->rewards[0].armor(), ArmorId{100441});
    EXPECT_EQ(sign_in_day(days, 1, 7), days.row(14));
    EXPECT_EQ(sign_in_day(days, 0, 1), days.row(1));
    // The same text that means no costs for a nobility rank is here a list with one position, 0,
    // so one reward is featured.
    EXPECT_EQ(sign_in_day(days, 0, 1)->spe_data.source(), "0");
    EXPECT_EQ(sign_in_day(days, 0, 1)->featured().size(), 1u);
    EXPECT_EQ(sign_in_day(days, 2, 1), nullptr);
    EXPECT_EQ(sign_in_round(days, 1).size(), 7u);
}

TEST(ShippedSpecialDates, NoRowsButTheirTexts) {
    const auto& special = shipped().table<SpecialDateReward>();
    EXPECT_EQ(special.size(), 0u);
    EXPECT_TRUE(special.rows().empty());
    // The five column heads are read even though no row follows them.
    EXPECT_EQ(special.head().size(), 5u);
    // No row exists for 21, yet its title is found below: the two text functions work from the id
    // and need no row.
    EXPECT_EQ(special.find(21), nullptr);
    for (std::int32_t id = 1; id <= 31; ++id) {
        EXPECT_TRUE(special_date_title(special, id)) << id;
        EXPECT_TRUE(special_date_greeting(special, id)) << id;
    }
    // The title is the holiday's name, the greeting a sentence about it.
    EXPECT_EQ(found_text(special_date_title(special, 21)), "Father's \u00a0Day");
    EXPECT_NE(special_date_greeting(special, 21), special_date_title(special, 21));
    for (std::int32_t id = 1; id <= 31; ++id) {
        EXPECT_NE(special_date_greeting(special, id), special_date_title(special, id)) << id;
    }
    // An id without a text gives an empty optional, not an empty string.
    EXPECT_EQ(special_date_title(special, 32), std::nullopt);
}

TEST(ShippedOnlineRewards, SevenStepsPerRank) {
    const auto& steps = shipped().table<OnlineReward>();
    // Twelve ranks with seven steps each.
    ASSERT_EQ(steps.size(), 84u);
    const std::int32_t times[] = {90, 180, 300, 900, 3600, 7200, 10800};
    for (const NobilityRank rank : kNobilityRanks) {
        const auto set = online_rewards(steps, rank);
        ASSERT_EQ(set.size(), 7u);
        for (std::int32_t step = 1; step <= 7; ++step) {
            const OnlineReward& row = set[static_cast<std::size_t>(step - 1)];
            EXPECT_EQ(row.step, step);
            // Ranks stand one after another in blocks of seven. King is rank 11, so his last step
            // is row 7 * 11 + 7 = 84.
            EXPECT_EQ(&row, steps.row(static_cast<std::size_t>(7 * to_int(rank) + step)));
            EXPECT_EQ(&row, online_reward(steps, rank, step));
            EXPECT_GE(row.rewards.size(), 2u);
            EXPECT_LE(row.rewards.size(), 4u);
            // Ranks 0 to 2 share their times and rewards. Higher ranks are free to differ, so
            // nothing is claimed about them here beyond the number of entries.
            if (to_int(rank) <= 2) {
                EXPECT_EQ(row.time_cost, times[step - 1]);
                EXPECT_EQ(row.rewards.source(),
                          online_reward(steps, NobilityRank::civilian, step)->rewards.source());
            }
        }
    }
    EXPECT_EQ(steps.row(84)->time_cost, 10800);
    EXPECT_EQ(steps.row(1)->rewards.source(), "0,200078,1;0,100011,1");
    // Step 6 for a knight, spelled out entry by entry. The loop above has already tied it to the
    // civilian's.
    EXPECT_EQ(entries_of(online_reward(steps, NobilityRank::knight, 6)->rewards),
              (std::vector<RewardEntry>{goods_reward(200099, 1), goods_reward(200158, 2),
                                        goods_reward(100013, 1), goods_reward(100111, 1)}));
    EXPECT_EQ(online_reward(steps, NobilityRank::king, 7)->rewards.source(),
              "0,200079,1;0,200139,1;0,100014,1;0,100112,1");
    EXPECT_EQ(online_reward(steps, NobilityRank::civilian, 8), nullptr);
}

TEST(ShippedShareEvents, SameRewardsEverywhere) {
    const auto& events = shipped().table<ShareEvent>();
    ASSERT_EQ(events.size(), 5u);
    const std::int32_t values[] = {6, 1, 0, 0, 0};
    const std::vector<RewardEntry> rewards{goods_reward(200165, 1), goods_reward(400112, 1),
                                           goods_reward(200082, 1), goods_reward(200122, 1)};
    for (std::int32_t type = 1; type <= 5; ++type) {
        const ShareEvent* e = events.find(type);
        ASSERT_EQ(e, events.row(static_cast<std::size_t>(type)));
        EXPECT_EQ(e->value, values[type - 1]);
        EXPECT_EQ(entries_of(e->rewards), rewards);
        EXPECT_TRUE(events.text(e->description));
    }
    // A text may run over several lines; the line break must survive loading.
    EXPECT_NE(events.text(events.find(1)->description)->find('\n'), std::string_view::npos);
    EXPECT_EQ(events.cell(2, 1).kind, CellValue::Kind::whole);  // a written 0
    EXPECT_EQ(events.find(6), nullptr);
}

TEST(ShippedRewards, EveryEntryNamesGoodsOrAnEquipmentPiece) {
    const auto& data = shipped();
    const auto& goods = data.table<Goods>();
    const auto& armor = data.table<Armor>();
    std::size_t checked = 0;
    // Sorts an entry into one of three cases. Goods and armor ids must exist in their own tables,
    // equipment comes one at a time, and what is left has to be an amount, whose id is 0. The
    // table name tells which table a failure came from.
    const auto check = [&](const RewardEntry& e, std::string_view where) {
        ++checked;
        if (const auto gid = e.goods()) {
            EXPECT_NE(goods.find(*gid), nullptr) << where << ": goods " << *gid;
        } else if (const auto piece = e.armor()) {
            EXPECT_NE(armor.find(to_int(*piece)), nullptr) << where << ": armor " << to_int(*piece);
            EXPECT_EQ(e.count, 1) << where;
        } else {
            EXPECT_TRUE(e.is_amount()) << where;
            EXPECT_EQ(e.id, 0) << where;
        }
    };
    // For tables that keep a whole list in one cell. The member pointer names the column, since it
    // is called reward, rewards or upgrade_need depending on the table.
    const auto lists = [&](const auto& table, auto member) {
        for (const auto& row : table.rows()) {
            for (const RewardEntry& e : row.*member) check(e, table.name());
        }
    };
    // For tables with one reward per row, where the entry is the row's reward field.
    const auto reward_rows = [&](const auto& table) {
        for (const auto& row : table.rows()) check(row.reward, table.name());
    };
    lists(data.table<ActivityChest>(), &ActivityChest::reward);
    lists(data.table<Target>(), &Target::reward);
    lists(data.table<TargetGroupReward>(), &TargetGroupReward::reward);
    lists(data.table<SignInDay>(), &SignInDay::rewards);
    lists(data.table<OnlineReward>(), &OnlineReward::rewards);
    lists(data.table<ShareEvent>(), &ShareEvent::rewards);
    lists(data.table<AllianceTarget>(), &AllianceTarget::rewards);
    // These are costs, not rewards, but they use the same entry format and must name existing
    // goods too.
    lists(data.table<Nobility>(), &Nobility::upgrade_need);
    reward_rows(data.table<QuestReward>());
    reward_rows(data.table<WishReward>());
    reward_rows(data.table<NobilityReward>());
    // Shows that the loops visited real data. The three tables with one reward per row bring 1763
    // + 1202 + 59 = 3024 entries, so the list columns have to add at least 377.
    EXPECT_GT(checked, 3400u);
}

}  // namespace
}  // namespace gamedata
