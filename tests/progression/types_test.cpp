// Quest id splits, condition codes, wish ids, ranks and the guide's list
// lengths, on plain values and small fixtures.

#include "gamedata/progression/types.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gamedata/city/types.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/progression/guidance.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/wishes.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::parse_table;

// After the leading 1 the digits fall into pairs for building, second part and third part: 1010203
// reads 01, 02, 03 and gives the farm, 2 and 3, while 1110201 reads 11, 02, 01 and gives the
// villa, 2 and 1. Both the length and the first digit must fit, so the eight-digit 10090101 is no
// building quest although it begins with 1.
TEST(BuildingQuest, SplitsSevenDigitIdsThatBeginWithOne) {
    struct Case {
        std::int32_t tid;
        std::optional<BuildingQuest> split;
    };
    const Case cases[] = {
        {1010203, BuildingQuest{BuildingId::farm, 2, 3}},
        {1050103, BuildingQuest{BuildingId::cottage, 1, 3}},
        {1110201, BuildingQuest{BuildingId::villa, 2, 1}},
        {1060501, BuildingQuest{BuildingId::headquarter, 5, 1}},
        {2000200, std::nullopt},   // seven digits, but begins with 2
        {10090101, std::nullopt},  // a feature quest
        {101101, std::nullopt},    // a forging quest
        {300100, std::nullopt},
        {999999, std::nullopt},
    };
    // The cases share one expectation, so the id is printed to tell which one failed.
    for (const Case& c : cases) EXPECT_EQ(building_quest(c.tid), c.split) << c.tid;
}

TEST(ConditionCode, TwoWholeNumbersJoinedByEquals) {
    EXPECT_EQ(parse_condition_code("6=2"), (ConditionCode{6, 2}));
    EXPECT_EQ(parse_condition_code("6=5"), (ConditionCode{6, 5}));
    // Each text breaks the form in its own way: a missing side, a blank, a second equals sign, or
    // plain words. The empty text gives no code either, rather than a code of zeros.
    for (const std::string_view text : {"", "6", "6=", "=2", "6 =2", "6=2=3", "月卡未购买"}) {
        EXPECT_EQ(parse_condition_code(text), std::nullopt) << text;
    }
}

// The ids run without gaps: 125 to a type, 25 to each of its five qualities, then n from 1 to 25.
// For type 3, quality 5, n 25 that is 2 * 125 + 4 * 25 + 25 = 375, the highest id.
TEST(WishId, BlocksOfTypesAndRunsOfQualities) {
    EXPECT_EQ(wish_id(1, Quality{1}, 1), 1);
    EXPECT_EQ(wish_id(1, Quality{2}, 1), 26);
    EXPECT_EQ(wish_id(2, Quality{1}, 1), 126);
    EXPECT_EQ(wish_id(3, Quality{5}, 25), 375);
    // Outside the blocks, runs and qualities there is no wish; a plain
    // reckoning would give another wish's id (quality 6 of type 1 is wish
    // 126, n 26 the first wish of the next quality).
    struct Case {
        std::int32_t type;
        std::int32_t quality;
        std::int32_t n;
    };
    // The same sum would give 120 for type 2, quality 1, n -5, which is a valid id of type 1, so
    // each part has to be checked by itself and not just the result.
    for (const Case c : {Case{1, 6, 1}, Case{1, 1, 26}, Case{1, 0, 25}, Case{0, 1, 1}, Case{4, 1, 1},
                         Case{1, 1, 0}, Case{2, 1, -5}}) {
        EXPECT_EQ(wish_id(c.type, Quality{c.quality}, c.n), std::nullopt)
            << c.type << " " << c.quality << " " << c.n;
    }
}

TEST(WishId, AWishTypeOutsideOneToThreeIsRefusedAtLoad) {
    // The row is the third line, and `type=` ends at its 56th character, so the fault stands at
    // column 57, on the value and not on the column name.
    const auto parsed = parse_table<Wish>(
        "-- head: tid | name | time | quality | type | weight\ncfg_time_task = {}\n"
        "cfg_time_task[1]={tid=1,name='',time=300,quality=1,type=4,weight=40,}\n");
    EXPECT_FALSE(parsed.table);
    EXPECT_EQ(parsed.first(), "t:3:57: column `type`: expected a wish type 1 to 3, found 4");
}

TEST(NobilityRank, ZeroToEleven) {
    EXPECT_EQ(nobility_rank(0), NobilityRank::civilian);
    EXPECT_EQ(nobility_rank(11), NobilityRank::king);
    EXPECT_EQ(nobility_rank(12), std::nullopt);
    EXPECT_EQ(nobility_rank(-1), std::nullopt);
    // An entry's position in the list must equal its number, so reordering the list breaks this
    // even when each rank still converts correctly.
    for (std::size_t i = 0; i < kNobilityRanks.size(); ++i)
        EXPECT_EQ(to_int(kNobilityRanks[i]), std::int32_t(i));
}

TEST(GuideStep, NumberListsHoldTheirLengthOrNothing) {
    // Both fixtures below share this head; a row may leave out some of its columns, as the rows
    // without `record` show.
    constexpr std::string_view head =
        "-- head: id | next_id | record | jump_type | click_rect | arrow_dir | arrow_pos_offset | talk | "
        "talk_pos_offset | talk_next_action | click_image | click_image_offset | just_tip | check_finish | "
        "alpha\n"
        "cfg_guide = {}\n";
    const auto good = parse_table<GuideStep>(
        std::string(head) +
        "cfg_guide[1]={id=100,next_id=201,jump_type='',click_rect='',arrow_dir='',arrow_pos_offset='',"
        "_talk='cfg_guide_talk_100',talk_pos_offset='0,500',talk_next_action=1,click_image='',"
        "click_image_offset='',just_tip=0,check_finish='',alpha=128,}\n"
        // A step that the chain skips: the guide follows `next_id`, not the rows.
        "cfg_guide[2]={id=150,next_id=100,jump_type='',click_rect='',arrow_dir='',arrow_pos_offset='',"
        "talk='',talk_pos_offset='0,0',click_image='',click_image_offset='',just_tip=0,check_finish='',"
        "alpha=40,}\n"
        "cfg_guide[3]={id=201,next_id=20000,record=200,jump_type='',click_rect='20,5,-20,-15',arrow_dir='"
        "left',"
        "arrow_pos_offset='122,0',talk='',talk_pos_offset='0,0',click_image='',click_image_offset='',just_"
        "tip=0,"
        "check_finish='1,8,0',alpha=40,}\n");
    ASSERT_TRUE(good.table) << good.first();
    const GuideStep* talk = first_step(*good.table);
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(talk->is_talk_step());
    // Row 1 has no `record` cell, which reads as absent and not as 0.
    EXPECT_FALSE(talk->record);
    EXPECT_EQ(talk->talk_next_action, 1);
    EXPECT_EQ(talk->arrow(), std::nullopt);
    // The step after id 100 is found by its `next_id` of 201, which is row 3; row 2 lies between
    // them but no step on the path names it.
    const GuideStep* click = next_step(*good.table, *talk);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->id, 201);
    EXPECT_FALSE(click->is_talk_step());
    EXPECT_EQ(click->record, 200);
    EXPECT_FALSE(click->talk_next_action);
    EXPECT_EQ(click->arrow(), ArrowDirection::left);
    EXPECT_EQ(click->click_rect[2], -20);
    // No row has the id 20000, and that is how the chain ends: a null pointer, not a load fault.
    EXPECT_EQ(next_step(*good.table, *click), nullptr);

    // Four lists of one row have a wrong length and all four are reported, so checking goes on
    // after the first. The empty `talk_pos_offset` is a fault here, while the good rows leave
    // `click_rect` and `arrow_pos_offset` empty without complaint.
    const auto bad = parse_table<GuideStep>(
        std::string(head) +
        "cfg_guide[1]={id=100,next_id=201,jump_type='',click_rect='0,80,0',arrow_dir='up',arrow_pos_offset='"
        "0',"
        "talk='',talk_pos_offset='',click_image='',click_image_offset='',just_tip=0,check_finish='1,8',"
        "alpha=40,}\n");
    EXPECT_FALSE(bad.table);
    std::vector<std::string> messages;
    for (const auto& d : bad.diagnostics) messages.push_back(d.message);
    // The messages are compared in order, which is the order of the columns in the head.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "column `click_rect`: expected 4 whole numbers or the empty list, found 3",
                            "column `arrow_pos_offset`: expected 2 whole numbers or the empty list, found 1",
                            "column `talk_pos_offset`: expected 2 whole numbers, found 0",
                            "column `check_finish`: expected 3 whole numbers or the empty list, found 2",
                        }));
}

}  // namespace
}  // namespace gamedata
