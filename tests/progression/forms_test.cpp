// Reward lists, counted cost lists, reward rows and jump targets, on plain
// strings and small fixtures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/city/types.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/military/types.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/events.hpp"
#include "gamedata/progression/jump.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/rewards.hpp"
#include "gamedata/progression/types.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

// Copies the entries into a vector, which can be compared with an expected one. It takes the part
// that RewardList and CountedCostList have in common, so the tests of both forms use it.
std::vector<RewardEntry> entries_of(const RewardEntries& list) {
    return {list.begin(), list.end()};
}

// The written form is type,id,count with ';' between entries, and the order is kept. The cases
// include both ends of the allowed length, 1 and 10 entries, the largest 32-bit count 2147483647,
// and an id with leading zeros that reads as 200079.
TEST(RewardList, ParsesEntriesInTheOrderWritten) {
    struct Case {
        std::string_view text;
        std::vector<RewardEntry> entries;
    };
    const Case cases[] = {
        {"0,400050,1", {goods_reward(400050, 1)}},
        {"0,200079,2;0,200099,2", {goods_reward(200079, 2), goods_reward(200099, 2)}},
        {"11,100452,1;0,400809,10;0,400801,10",
         {equipment_reward(ArmorId{100452}), goods_reward(400809, 10), goods_reward(400801, 10)}},
        {"8,0,1024000000", {amount_reward(RewardType::amount_8, 1024000000)}},
        {"0,00200079,2147483647", {goods_reward(200079, 2147483647)}},
        {"0,1,1;0,2,1;0,3,1;0,4,1;0,5,1;0,6,1;0,7,1;0,8,1;0,9,1;0,10,1",
         {goods_reward(1, 1), goods_reward(2, 1), goods_reward(3, 1), goods_reward(4, 1), goods_reward(5, 1),
          goods_reward(6, 1), goods_reward(7, 1), goods_reward(8, 1), goods_reward(9, 1),
          goods_reward(10, 1)}},
    };
    for (const Case& c : cases) {
        // Each case gets its own arena, declared before the list so that it is destroyed after it.
        Arena arena;
        RewardList list;
        std::string expected;
        // On failure the parser's own message is printed, which says what it expected at which
        // entry.
        ASSERT_TRUE(parse_reward_list(c.text, arena, list, expected)) << c.text << ": " << expected;
        EXPECT_EQ(entries_of(list), c.entries) << c.text;
        // The list keeps the string exactly as written, so the leading zeros of 00200079 are still
        // there although the parsed id has lost them.
        EXPECT_EQ(list.source(), c.text);
    }
}

// Pins the full wording of each message. Entries are numbered from 1 in them, and the text or
// number at fault is quoted at the end.
TEST(RewardList, MalformedListsSayWhatWasExpected) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // An entry must first have the shape of three 32-bit whole numbers; spaces, a plus sign and
    // extra fields break it. -2147483649 does not fit and fails on shape, while -2147483648 fits
    // and is then refused as a goods id. A ';' at the end leaves an empty second entry, and a ','
    // in place of ';' makes one entry of six fields.
    const Case cases[] = {
        {"", "a reward list of 1 to 10 entries type,id,count joined by ';', found the empty string"},
        {"0,200079", "entry 1 of the reward list as three whole numbers type,id,count, found '0,200079'"},
        {"0,200079,2;0,200099,2,5",
         "entry 2 of the reward list as three whole numbers type,id,count, found '0,200099,2,5'"},
        {"0,200079,2;", "entry 2 of the reward list as three whole numbers type,id,count, found ''"},
        {"0, 200079,2",
         "entry 1 of the reward list as three whole numbers type,id,count, found '0, 200079,2'"},
        {"0,+200079,2",
         "entry 1 of the reward list as three whole numbers type,id,count, found '0,+200079,2'"},
        {"0,200079,2147483648",
         "entry 1 of the reward list as three whole numbers type,id,count, found '0,200079,2147483648'"},
        {"0,-2147483649,2",
         "entry 1 of the reward list as three whole numbers type,id,count, found '0,-2147483649,2'"},
        {"0,-2147483648,2",
         "entry 1 of the reward list with a goods id for the reward type 0, found -2147483648"},
        {"0,200079,-", "entry 1 of the reward list as three whole numbers type,id,count, found '0,200079,-'"},
        {"0,200079,2-",
         "entry 1 of the reward list as three whole numbers type,id,count, found '0,200079,2-'"},
        {"0,200079,2,0,200099,2",
         "entry 1 of the reward list as three whole numbers type,id,count, found '0,200079,2,0,200099,2'"},
        {"0,1,1;9,0,5", "entry 2 of the reward list with a reward type 0 to 8 or 11, found 9"},
        {"5,200079,100", "entry 1 of the reward list with id 0 for the amount type 5, found 200079"},
        {"0,200079,0", "entry 1 of the reward list with a count of at least 1, found 0"},
        {"0,0,5", "entry 1 of the reward list with a goods id for the reward type 0, found 0"},
        {"0,200079,1;0,-3,5", "entry 2 of the reward list with a goods id for the reward type 0, found -3"},
        {"11,0,1", "entry 1 of the reward list with an armor id for the reward type 11, found 0"},
        {"11,100171,1", "entry 1 of the reward list with an armor id for the reward type 11, found 100171"},
        {"0,1,1;0,2,1;0,3,1;0,4,1;0,5,1;0,6,1;0,7,1;0,8,1;0,9,1;0,10,1;0,11,1",
         "a reward list of 1 to 10 entries, found 11"},
    };
    for (const Case& c : cases) {
        Arena arena;
        RewardList list;
        std::string expected;
        // The parser reports failure by its return value and puts the reason into expected; the
        // two are checked separately.
        EXPECT_FALSE(parse_reward_list(c.text, arena, list, expected)) << c.text;
        EXPECT_EQ(expected, c.expected) << c.text;
    }
}

// This form uses ',' throughout, so it begins with the number of entries, and three numbers follow
// for each. One ',' at the end is allowed.
TEST(CountedCostList, CountThenEntriesWithOneOptionalTrailingComma) {
    struct Case {
        std::string_view text;
        std::vector<RewardEntry> entries;
    };
    // The entries of the two longer cases, which differ only in the trailing comma: count 4, then
    // 4 * 3 = 12 numbers.
    const std::vector<RewardEntry> knight{amount_reward(RewardType::amount_8, 50000),
                                          amount_reward(RewardType::amount_5, 20000),
                                          goods_reward(400170, 10), goods_reward(400171, 5)};
    const Case cases[] = {
        {"0", {}},
        {"0,", {}},
        {"4,8,0,50000,5,0,20000,0,400170,10,0,400171,5,", knight},
        {"4,8,0,50000,5,0,20000,0,400170,10,0,400171,5", knight},
        {"1,0,400178,1000", {goods_reward(400178, 1000)}},
    };
    for (const Case& c : cases) {
        Arena arena;
        CountedCostList list;
        std::string expected;
        ASSERT_TRUE(parse_counted_cost_list(c.text, arena, list, expected)) << c.text << ": " << expected;
        EXPECT_EQ(entries_of(list), c.entries) << c.text;
        // source() keeps a trailing comma, so two lists with equal entries can still have
        // different sources.
        EXPECT_EQ(list.source(), c.text);
    }
}

// The checks run from the outside in: the count, then how many numbers follow it, then the entries
// one by one.
TEST(CountedCostList, MalformedListsSayWhatWasExpected) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // The length is checked against the count: "2,8,0,50000" needs 6 numbers and has 3. An empty
    // field still counts as a number at that stage, so "1,0,,10" passes with three and fails only
    // when its entry is read. In "1,0,400170," the last comma is dropped as the optional one,
    // which leaves two.
    const Case cases[] = {
        {"", "a counted cost list beginning with its number of entries (\"0\" for none), found ''"},
        {",", "a counted cost list beginning with its number of entries (\"0\" for none), found ','"},
        {"-1,0,1,1",
         "a counted cost list beginning with its number of entries (\"0\" for none), found '-1,0,1,1'"},
        {"2,8,0,50000", "a counted cost list of 3 x 2 = 6 numbers after its count 2, found 3"},
        {"1,8,0,50000,5", "a counted cost list of 3 x 1 = 3 numbers after its count 1, found 4"},
        {"0,8,0,1", "a counted cost list of 3 x 0 = 0 numbers after its count 0, found 3"},
        // Only one trailing ',' is dropped.
        {"1,0,400170,10,,", "a counted cost list of 3 x 1 = 3 numbers after its count 1, found 4"},
        {"1,0,400170,", "a counted cost list of 3 x 1 = 3 numbers after its count 1, found 2"},
        {"1,0,,10", "entry 1 of the counted cost list as three whole numbers type,id,count, found '0,,10'"},
        {"2,8,0,5,0,x,1",
         "entry 2 of the counted cost list as three whole numbers type,id,count, found '0,x,1'"},
        {"1,12,0,5", "entry 1 of the counted cost list with a reward type 0 to 8 or 11, found 12"},
        {"2,8,0,5,0,0,10", "entry 2 of the counted cost list with a goods id for the reward type 0, found 0"},
    };
    for (const Case& c : cases) {
        Arena arena;
        CountedCostList list;
        std::string expected;
        EXPECT_FALSE(parse_counted_cost_list(c.text, arena, list, expected)) << c.text;
        EXPECT_EQ(expected, c.expected) << c.text;
    }
}

// The same id 100111 is an armor under one type and a goods id under the other. Callers must go
// through armor() or goods(), which give nothing when the type does not match, and not read the id
// alone.
TEST(RewardEntry, TheTypeAloneDecidesTheIdSpace) {
    const RewardEntry helm{RewardType::equipment, 100111, 1};
    const RewardEntry speed_up{RewardType::goods, 100111, 1};
    const RewardEntry amount{RewardType::amount_2, 0, 10000};
    EXPECT_EQ(helm.id_space(), RewardIdSpace::armor);
    EXPECT_EQ(helm.armor(), ArmorId{100111});
    EXPECT_EQ(helm.goods(), std::nullopt);
    EXPECT_EQ(speed_up.id_space(), RewardIdSpace::goods);
    EXPECT_EQ(speed_up.goods(), 100111);
    EXPECT_EQ(speed_up.armor(), std::nullopt);
    EXPECT_EQ(amount.id_space(), RewardIdSpace::none);
    EXPECT_TRUE(amount.is_amount());
    EXPECT_EQ(amount.goods(), std::nullopt);
    EXPECT_EQ(amount.armor(), std::nullopt);
    // Runs one past both ends, so -1 and 12 must be refused, and so must 9 and 10, the gap between
    // the amount types and equipment.
    for (std::int32_t t = -1; t <= 12; ++t) EXPECT_EQ(is_reward_type(t), (t >= 0 && t <= 8) || t == 11) << t;
}

constexpr std::string_view kQuestRewardHead =
    "-- head: tid | type | type_id | count\n"
    "cfg_task_reward = {}\n";

// Here a reward is spread over three columns, type, type_id and count, which load into one
// RewardEntry. A quest with several rewards has several rows with the same tid.
TEST(RewardRow, EachRowIsOneEntryAndAnOwnerKeepsRowOrder) {
    const auto parsed =
        parse_table<QuestReward>(std::string(kQuestRewardHead) +
                                 "cfg_task_reward[1]={tid=1080101,type=2,type_id=0,count=10000,}\n"
                                 "cfg_task_reward[2]={tid=2010020,type=8,type_id=0,count=500,}\n"
                                 "cfg_task_reward[3]={count=5,type_id=100010,type=0,tid=1080101,}\n"
                                 "cfg_task_reward[4]={tid=1080101,type=11,type_id=100452,count=1,}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    // The rows of this quest are 1, 3 and 4, with another quest's row in between, so the selection
    // has to go by tid and cannot assume that rows of one owner lie together. Row 3 also writes
    // its cells in another order, which must not matter because cells are matched by name.
    const auto rewards = quest_rewards(*parsed.table, 1080101);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].reward, amount_reward(RewardType::amount_2, 10000));
    EXPECT_EQ(rewards[1].reward, goods_reward(100010, 5));
    EXPECT_EQ(rewards[2].reward, equipment_reward(ArmorId{100452}));
    // A tid without rows gives an empty selection.
    EXPECT_TRUE(quest_rewards(*parsed.table, 1).empty());
}

// The rules are those of the reward strings, but the message names the column at fault, because
// each part of the entry has a cell of its own.
TEST(RewardRow, ABrokenEntryIsReportedAgainstItsColumn) {
    const auto parsed = parse_table<QuestReward>(std::string(kQuestRewardHead) +
                                                 "cfg_task_reward[1]={tid=1,type=9,type_id=0,count=1,}\n"
                                                 "cfg_task_reward[2]={tid=1,type=3,type_id=5,count=1,}\n"
                                                 "cfg_task_reward[3]={tid=1,type=0,type_id=100010,count=0,}\n"
                                                 "cfg_task_reward[4]={tid=1,type=11,type_id=0,count=1,}\n");
    EXPECT_FALSE(parsed.table);
    // All four broken rows are reported in one run, so loading does not stop at the first, yet no
    // table comes out of it.
    ASSERT_EQ(parsed.diagnostics.size(), 4u);
    EXPECT_EQ(to_string(parsed.diagnostics[0]),
              "t:3:32: column `type`: expected a reward type 0 to 8 or 11, found 9");
    EXPECT_EQ(to_string(parsed.diagnostics[1]),
              "t:4:42: column `type_id`: expected id 0 for the amount type 3, found 5");
    EXPECT_EQ(to_string(parsed.diagnostics[2]),
              "t:5:55: column `count`: expected a count of at least 1, found 0");
    EXPECT_EQ(to_string(parsed.diagnostics[3]),
              "t:6:43: column `type_id`: expected an armor id for the reward type 11, found 0");
}

// A list column holds its parsed entries in the row, and the generic cell still gives the stored
// string. Both are checked on the same cell.
TEST(RewardCells, AreParsedOnceAtLoadAndKeepTheirString) {
    const auto parsed = parse_table<Nobility>(
        "-- head: id | name | city_count | total_transport | upgrade_need | reward_count | reward_cdtime\n"
        "cfg_nobility = {}\n"
        "cfg_nobility[1]={id=0,_name='cfg_nobility_name_0',city_count=1,total_transport=200000,"
        "upgrade_need='0',reward_count=1,reward_cdtime=18000,}\n"
        "cfg_nobility[2]={id=1,_name='cfg_nobility_name_1',city_count=2,total_transport=400000,"
        "upgrade_need='4,8,0,50000,5,0,20000,0,400170,10,0,400171,5,',reward_count=1,reward_cdtime=9000,}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    const auto& table = *parsed.table;
    // "0" is the counted form of no entries, so the lowest rank has an empty list and not a list
    // with a zero in it.
    EXPECT_TRUE(find_rank(table, NobilityRank::civilian)->upgrade_need.empty());
    const Nobility* knight = find_rank(table, NobilityRank::knight);
    // Fatal, because the index 3 below is only valid with four entries.
    ASSERT_EQ(knight->upgrade_need.size(), 4u);
    EXPECT_EQ(knight->upgrade_need[3], goods_reward(400171, 5));
    // Generic readers see the string as stored.
    EXPECT_EQ(table.cell(1, 4).text, "4,8,0,50000,5,0,20000,0,400170,10,0,400171,5,");
    // The fixture ends at the second rank, so the next lookup finds no row.
    EXPECT_EQ(find_rank(table, NobilityRank::baronet), nullptr);
}

// A bad list string fails the whole load, and the parser's message is carried into the diagnostic
// behind the column name.
TEST(RewardCells, AMalformedCellFailsTheLoadNamingItsColumn) {
    const auto parsed = parse_table<ActivityChest>(
        "-- head: step | score | reward\n"
        "cfg_daily_reward = {}\n"
        "cfg_daily_reward[1]={step=1,score=50,reward='0,200079,2;0,200099',}\n");
    EXPECT_FALSE(parsed.table);
    ASSERT_EQ(parsed.diagnostics.size(), 1u);
    // Column 45 is the opening quote of the cell, not the place inside the string; the entry
    // number in the message leads to the fault, here the second entry with only two numbers.
    EXPECT_EQ(to_string(parsed.diagnostics[0]),
              "t:3:45: column `reward`: expected entry 2 of the reward list as three whole numbers "
              "type,id,count, found '0,200099'");
}

// A target is a kind followed by its fields. Kind 1 has a view path, kinds 2 and 5 have three
// numbers, and kind 3 has four. The empty string is valid and means no jump.
TEST(JumpTarget, KindsAndTheirFields) {
    // kind and path are optional because the empty string has neither, and the kinds with numbers
    // have no path. For a view target the numbers must be empty in turn.
    struct Case {
        std::string_view text;
        std::optional<JumpKind> kind;
        std::optional<std::string_view> path;
        std::vector<std::int32_t> numbers;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt, {}},
        {"1,app.view.MainUI.CityManager.CityManager",
         JumpKind::view,
         "app.view.MainUI.CityManager.CityManager",
         {}},
        {"2,3,1,4", JumpKind::numbers_2, std::nullopt, {3, 1, 4}},
        {"3,10,10,1,2", JumpKind::numbers_3, std::nullopt, {10, 10, 1, 2}},
        {"5,0,0,0", JumpKind::numbers_5, std::nullopt, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Arena arena;
        JumpTarget jump;
        std::string expected;
        ASSERT_TRUE(parse_jump_target(c.text, arena, jump, expected)) << c.text << ": " << expected;
        EXPECT_EQ(jump.has_jump(), c.kind.has_value()) << c.text;
        EXPECT_EQ(jump.kind(), c.kind) << c.text;
        EXPECT_EQ(jump.view_path(), c.path) << c.text;
        // Copied into a vector so that the numbers can be compared with the expected list, the
        // empty one included.
        EXPECT_EQ(std::vector<std::int32_t>(jump.numbers().begin(), jump.numbers().end()), c.numbers)
            << c.text;
        EXPECT_EQ(jump.source(), c.text);
    }
    // Equal strings parse to equal targets; the kind tells targets apart.
    Arena arena;
    // a and b are parsed separately from the same text, so their equality must come from the
    // contents. c has another kind, and an empty target differs from any that jumps to something,
    // here c.
    JumpTarget a, b, c;
    std::string expected;
    ASSERT_TRUE(parse_jump_target("3,10,10,1,2", arena, a, expected));
    ASSERT_TRUE(parse_jump_target("3,10,10,1,2", arena, b, expected));
    ASSERT_TRUE(parse_jump_target("5,10,10,1", arena, c, expected));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(JumpTarget(), c);
}

// The kind is read first, and only then are its fields judged by the rules of that kind, so the
// messages for fields name the kind and quote only the text after it.
TEST(JumpTarget, MalformedTargetsSayWhatWasExpected) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // The number 0 is not a way to write "no jump"; only the empty string is. A view path needs at
    // least one dot and no empty part. No trailing comma is tolerated here, unlike in a counted
    // cost list, so "3,10,10,1,2," is refused.
    const Case cases[] = {
        {"x,1,2",
         "a jump target: a jump kind and its fields joined by ',', or the empty string; found 'x,1,2'"},
        {" 1,app.view",
         "a jump target: a jump kind and its fields joined by ',', or the empty string; found ' 1,app.view'"},
        {"4,1,2,3", "a jump kind 1, 2, 3 or 5, found 4"},
        {"0", "a jump kind 1, 2, 3 or 5, found 0"},
        {"1", "a dotted view path after jump kind 1, found ''"},
        {"1,app.view.MainUI.Bag.BagDialog,2",
         "a dotted view path after jump kind 1, found 'app.view.MainUI.Bag.BagDialog,2'"},
        {"1,app..view", "a dotted view path after jump kind 1, found 'app..view'"},
        {"1,app.view.", "a dotted view path after jump kind 1, found 'app.view.'"},
        {"1,BagDialog", "a dotted view path after jump kind 1, found 'BagDialog'"},
        {"2,3,1", "jump kind 2 with three whole numbers joined by ',', found '3,1'"},
        {"3,10,10,1,2,", "jump kind 3 with four whole numbers joined by ',', found '10,10,1,2,'"},
        {"3", "jump kind 3 with four whole numbers joined by ',', found ''"},
        {"5,0,0,0,0", "jump kind 5 with three whole numbers joined by ',', found '0,0,0,0'"},
        {"5,0,a,0", "jump kind 5 with three whole numbers joined by ',', found '0,a,0'"},
    };
    for (const Case& c : cases) {
        Arena arena;
        JumpTarget jump;
        std::string expected;
        EXPECT_FALSE(parse_jump_target(c.text, arena, jump, expected)) << c.text;
        EXPECT_EQ(expected, c.expected) << c.text;
    }
}

// The same parser run on a table cell: kind 3 wants four numbers and the cell has three after the
// kind, so the quest table does not load.
TEST(JumpTarget, AMalformedCellFailsTheLoadNamingItsColumn) {
    const auto parsed = parse_table<Quest>(
        "-- head: tid | name | group | type | pretid | recommend_tid | todo | summary | score | jump_type\n"
        "cfg_task = {}\n"
        "cfg_task[1]={tid=300100,name='',group=1,type=0,pretid=0,recommend_tid=0,todo='',summary='',score=1,"
        "jump_type='3,6,1,1',}\n");
    EXPECT_FALSE(parsed.table);
    ASSERT_EQ(parsed.diagnostics.size(), 1u);
    // The message quotes '6,1,1' without the leading 3, since the kind has been read by then.
    EXPECT_EQ(to_string(parsed.diagnostics[0]),
              "t:3:110: column `jump_type`: expected jump kind 3 with four whole numbers joined by ',', "
              "found '6,1,1'");
}

// spe_data holds positions in the rewards list of the same row, counted from 0, and featured()
// gives the entries at those positions. Loading checks that each position exists.
TEST(SignInDay, FeaturedEntriesAreCheckedAgainstTheList) {
    constexpr std::string_view head =
        "-- head: round | days | rewards | icon | effect | spe_data\n"
        "cfg_sign_count_reward = {}\n";
    const auto good = parse_table<SignInDay>(
        std::string(head) +
        "cfg_sign_count_reward[1]={round=0,days=7,rewards='11,100452,1;0,400809,10;0,400801,10;0,200099,20',"
        "icon='20',effect=1,spe_data='0,1,2',}\n"
        "cfg_sign_count_reward[2]={round=1,days=7,rewards='0,400801,10;0,200099,20;11,100443,1;0,200139,20',"
        "icon='20',effect=1,spe_data='2,0',}\n");
    ASSERT_TRUE(good.table) << good.first();
    // The arguments are the round and then the days, as in the table's first two columns.
    const SignInDay* day = sign_in_day(*good.table, 0, 7);
    ASSERT_NE(day, nullptr);
    const std::vector<RewardEntry> featured(day->featured().begin(), day->featured().end());
    EXPECT_EQ(featured, (std::vector<RewardEntry>{equipment_reward(ArmorId{100452}), goods_reward(400809, 10),
                                                  goods_reward(400801, 10)}));
    // The same two numbers the other way round must find nothing, which shows that the arguments
    // are not interchangeable.
    EXPECT_EQ(sign_in_day(*good.table, 7, 0), nullptr);
    // The positions pick the entries, in their own order.
    const SignInDay* second = sign_in_day(*good.table, 1, 7);
    ASSERT_NE(second, nullptr);
    const std::vector<RewardEntry> picked(second->featured().begin(), second->featured().end());
    // '2,0' picks the third entry first and then the first one, so the order of spe_data counts
    // and not the order of rewards.
    EXPECT_EQ(picked,
              (std::vector<RewardEntry>{equipment_reward(ArmorId{100443}), goods_reward(400801, 10)}));
    // Size and index are also checked on the view itself, not only through a copy made with its
    // iterators; the size must hold before [1] is used.
    ASSERT_EQ(second->featured().size(), 2u);
    EXPECT_EQ(second->featured()[1], goods_reward(400801, 10));

    // Two rewards allow the positions 0 and 1, so '0,2' is refused. The error is reported against
    // spe_data, although it can only be found by looking at rewards as well.
    const auto bad = parse_table<SignInDay>(
        std::string(head) +
        "cfg_sign_count_reward[1]={round=0,days=1,rewards='0,100012,5;0,200079,4',icon='10',effect=0,"
        "spe_data='0,2',}\n");
    EXPECT_FALSE(bad.table);
    ASSERT_EQ(bad.diagnostics.size(), 1u);
    EXPECT_EQ(to_string(bad.diagnostics[0]),
              "t:3:102: column `spe_data`: expected positions of entries of `rewards`, 0 to 1, found 2");
}

// Three cells, pre_type, pre_id and pre_value, become one Prerequisite: pre_type 0 is a building
// level and 1 a technology level. The rows also show readings that combine other cells.
TEST(DailyTask, PrerequisiteFromPreValue) {
    const auto parsed = parse_table<DailyTask>(
        "-- head: tid | seq | name | summary | todo | type | type_id | type_value | total_finish_times | "
        "score | "
        "pre_type | pre_id | pre_value | jump_type\n"
        "cfg_daily = {}\n"
        "cfg_daily[1]={tid=16,seq=1,name='',summary='',todo='',type=3,type_id=3,type_value=50,"
        "total_finish_times=4,score=20,pre_type=0,pre_id=9,pre_value=2,jump_type='2,2,2,1',}\n"
        "cfg_daily[2]={tid=12,seq=2,name='',summary='',todo='',type=18,type_id=0,type_value=1,"
        "total_finish_times=20,score=5,pre_type=1,pre_id=0,pre_value=0,jump_type='2,3,1,2',}\n");
    ASSERT_TRUE(parsed.table) << parsed.first();
    const DailyTask* archers = parsed.table->find(16);
    ASSERT_NE(archers, nullptr);
    // pre_type 0, pre_id 9 and pre_value 2 read as building 9, the barracks, at level 2.
    EXPECT_EQ(archers->prerequisite, (Prerequisite{PrerequisiteKind::building_level, 9, 2}));
    EXPECT_EQ(archers->prerequisite.building(), BuildingId::barracks);
    // The type_id of 3 is read as a soldier type here, which is the ranged one.
    EXPECT_EQ(archers->soldier_type(), SoldierType::ranged);
    // type_value times total_finish_times: 50 * 4 = 200.
    EXPECT_EQ(archers->daily_goal(), 200);
    const DailyTask* help = parsed.table->find(12);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->prerequisite.kind, PrerequisiteKind::technology_level);
    // The kind stays technology_level even though no technology is named, so a caller has to check
    // technology() and not only the kind.
    EXPECT_EQ(help->prerequisite.technology(), std::nullopt);  // id 0 names none
    EXPECT_EQ(help->soldier_type(), std::nullopt);
    // score times total_finish_times: 5 * 20 = 100.
    EXPECT_EQ(help->daily_points(), 100);
}

// Points and goals are products of two 32-bit cells, which can pass 2^31.
TEST(DailyTask, ProductsOfTwoCellsDoNotWrap) {
    // The factors each fit in 32 bits but the products, 20 and 40 thousand million, do not. The
    // methods therefore have to widen a factor before they multiply; widening the finished product
    // would be too late.
    DailyTask task;
    task.score = 1000000000;
    task.type_value = 2000000000;
    task.total_finish_times = 20;
    EXPECT_EQ(task.daily_points(), 20000000000);
    EXPECT_EQ(task.daily_goal(), 40000000000);
}

}  // namespace
}  // namespace gamedata
