#pragma once

// Quests: the quest line with its groups, each quest's goal and its rewards.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// `cfg_task`: one row per quest, by quest id. The rows stand in no id order.
struct Quest {
    std::int32_t tid = 0;
    TextRef name;
    std::int32_t group = 0;  // the `id` of `cfg_task_group`
    std::int32_t type = 0;
    std::int32_t pretid = 0;         // the quest before this one; 0 names none
    std::int32_t recommend_tid = 0;  // 0 names none
    TextRef todo;
    TextRef summary;
    std::int32_t score = 0;
    JumpTarget jump_type;

    // The quest before this one; none for 0.
    [[nodiscard]] std::optional<std::int32_t> previous() const noexcept {
        if (pretid == 0) return std::nullopt;
        return pretid;
    }
    [[nodiscard]] std::optional<std::int32_t> recommended() const noexcept {
        if (recommend_tid == 0) return std::nullopt;
        return recommend_tid;
    }
};

template <>
struct TableSpec<Quest> {
    static constexpr std::string_view name = "cfg_task";
    static constexpr std::string_view text_table = "cfg_task_kv";
    static constexpr std::array columns{
        col<&Quest::tid>("tid"),       col<&Quest::name>("name"),
        col<&Quest::group>("group"),   col<&Quest::type>("type"),
        col<&Quest::pretid>("pretid"), col<&Quest::recommend_tid>("recommend_tid"),
        col<&Quest::todo>("todo"),     col<&Quest::summary>("summary"),
        col<&Quest::score>("score"),   col<&Quest::jump_type>("jump_type"),
    };
    using keys = KeyList<Unique<&Quest::tid>, Group<&Quest::group>>;
};
using QuestTable = Table<Quest>;

// The parts of a building quest id 1BBLLNN: NN buildings of kind BB at level
// LL.
struct BuildingQuest {
    BuildingId building{};
    std::int32_t level = 0;
    std::int32_t count = 0;
    friend constexpr bool operator==(const BuildingQuest&, const BuildingQuest&) = default;
};

// The split of a quest id of seven digits that begins with 1; none for any
// other id. The digits are read as they stand, whether or not BB names a
// building.
constexpr std::optional<BuildingQuest> building_quest(std::int32_t tid) noexcept {
    if (tid < 1000000 || tid > 1999999) return std::nullopt;
    return BuildingQuest{static_cast<BuildingId>(tid / 10000 % 100), tid / 100 % 100, tid % 100};
}

// `cfg_task_group`: the four quest groups.
struct QuestGroup {
    std::int32_t id = 0;
    TextRef name;
};

template <>
struct TableSpec<QuestGroup> {
    static constexpr std::string_view name = "cfg_task_group";
    static constexpr std::string_view text_table = "cfg_task_group_kv";
    static constexpr std::array columns{
        col<&QuestGroup::id>("id"),
        col<&QuestGroup::name>("name"),
    };
    using keys = KeyList<Unique<&QuestGroup::id>>;
};
using QuestGroupTable = Table<QuestGroup>;

// `cfg_task_goal`: one goal per quest. The row id `gid` comes first and
// equals the quest id `tid` that follows it.
struct QuestGoal {
    std::int32_t gid = 0;
    std::int32_t tid = 0;
    std::int32_t type = 0;  // the goal code
    std::int32_t target_id = 0;
    std::int32_t count = 0;
    std::int32_t level = 0;
};

template <>
struct TableSpec<QuestGoal> {
    static constexpr std::string_view name = "cfg_task_goal";
    static constexpr std::array columns{
        col<&QuestGoal::gid>("gid"),     col<&QuestGoal::tid>("tid"),
        col<&QuestGoal::type>("type"),   col<&QuestGoal::target_id>("target_id"),
        col<&QuestGoal::count>("count"), col<&QuestGoal::level>("level"),
    };
    using keys = KeyList<Unique<&QuestGoal::gid>, Unique<&QuestGoal::tid>>;
};
using QuestGoalTable = Table<QuestGoal>;

// The goal of a quest.
inline const QuestGoal* quest_goal(const QuestGoalTable& table, std::int32_t tid) noexcept {
    return table.find<&QuestGoal::tid>(tid);
}

// `cfg_task_reward`: one reward entry per row; a quest's rewards are all its
// rows, in row order.
struct QuestReward {
    std::int32_t tid = 0;
    RewardType type{};
    std::int32_t type_id = 0;
    std::int32_t count = 0;
    RewardEntry reward;  // derived from the three columns above
};

template <>
struct TableSpec<QuestReward> {
    static constexpr std::string_view name = "cfg_task_reward";
    static constexpr std::array columns{
        col<&QuestReward::tid>("tid"),
        col<&QuestReward::type>("type"),
        col<&QuestReward::type_id>("type_id"),
        col<&QuestReward::count>("count"),
    };
    using keys = KeyList<Group<&QuestReward::tid>>;
    static void complete(QuestReward& row, const RowCheck& check) { complete_reward_row(row, check); }
};
using QuestRewardTable = Table<QuestReward>;

inline RowRange<QuestReward> quest_rewards(const QuestRewardTable& table, std::int32_t tid) noexcept {
    return table.group<&QuestReward::tid>(tid);
}

// Parsed and indexed in quests.cpp.
GAMEDATA_EXTERN_TABLE(Quest);
GAMEDATA_EXTERN_TABLE(QuestGroup);
GAMEDATA_EXTERN_TABLE(QuestGoal);
GAMEDATA_EXTERN_TABLE(QuestReward);

}  // namespace gamedata
