#pragma once

// Daily tasks and the activity chests that the day's points open.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/military/types.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// What a daily task asks of the player, the `type` of `cfg_daily`. No task
// has kind 15.
enum class DailyTaskKind : std::int32_t {
    upgrade_building = 1,
    research = 2,
    train_troops = 3,  // `type_id` is the soldier type
    sign_in = 4,
    online_reward = 5,
    peerage_reward = 6,
    use_resource_items = 7,
    use_speed_ups = 8,
    complete_wish = 9,
    collect_resource = 10,  // `type_id` is the resource code
    kill_monsters = 11,
    build_defences = 12,
    trade_or_transport = 13,
    heal_casualties = 14,
    feed_mount = 16,
    chat = 17,
    help_allies = 18,
    alliance_donation = 19,
    plunder_resources = 20,
    collect_jewelry = 21,
    rob_silver = 22,
    scout = 23,
};
template <>
struct CellTraits<DailyTaskKind> : EnumCellTraits<DailyTaskKind> {
    static constexpr std::string_view defined_values = "a daily task kind 1 to 23 other than 15";
    static constexpr bool defined(DailyTaskKind id) noexcept {
        const auto v = static_cast<std::int32_t>(id);
        return v >= 1 && v <= 23 && v != 15;
    }
};

// `cfg_daily`: the 28 daily tasks in display order (`seq` is the row number).
struct DailyTask {
    std::int32_t tid = 0;
    std::int32_t seq = 0;
    TextRef name;
    TextRef summary;
    TextRef todo;
    DailyTaskKind type{};
    std::int32_t type_id = 0;
    std::int32_t type_value = 0;          // units of progress that make one completion
    std::int32_t total_finish_times = 0;  // completions that count in a day
    std::int32_t score = 0;               // activity points per completion
    std::int32_t pre_type = 0;
    std::int32_t pre_id = 0;
    std::int32_t pre_value = 0;
    JumpTarget jump_type;
    Prerequisite prerequisite;  // derived from pre_type, pre_id and pre_value

    // The units of progress that the day asks for.
    [[nodiscard]] constexpr std::int64_t daily_goal() const noexcept {
        return static_cast<std::int64_t>(type_value) * total_finish_times;
    }
    // The most activity points the task yields in a day.
    [[nodiscard]] constexpr std::int64_t daily_points() const noexcept {
        return static_cast<std::int64_t>(score) * total_finish_times;
    }
    // The soldier type that a training task is about; none for other kinds.
    [[nodiscard]] constexpr std::optional<SoldierType> soldier_type() const noexcept {
        if (type != DailyTaskKind::train_troops) return std::nullopt;
        return soldier_type_of(type_id);
    }
    // The resource that a collecting task is about; none for other kinds.
    [[nodiscard]] constexpr std::optional<ResourceCode> resource() const noexcept {
        if (type != DailyTaskKind::collect_resource || type_id < 1 || type_id > 4) return std::nullopt;
        return static_cast<ResourceCode>(type_id);
    }
};

template <>
struct TableSpec<DailyTask> {
    static constexpr std::string_view name = "cfg_daily";
    static constexpr std::string_view text_table = "cfg_daily_kv";
    static constexpr std::array columns{
        col<&DailyTask::tid>("tid"),
        col<&DailyTask::seq>("seq"),
        col<&DailyTask::name>("name"),
        col<&DailyTask::summary>("summary"),
        col<&DailyTask::todo>("todo"),
        col<&DailyTask::type>("type"),
        col<&DailyTask::type_id>("type_id"),
        col<&DailyTask::type_value>("type_value"),
        col<&DailyTask::total_finish_times>("total_finish_times"),
        col<&DailyTask::score>("score"),
        col<&DailyTask::pre_type>("pre_type"),
        col<&DailyTask::pre_id>("pre_id"),
        col<&DailyTask::pre_value>("pre_value"),
        col<&DailyTask::jump_type>("jump_type"),
    };
    using keys = KeyList<Unique<&DailyTask::tid>>;
    static void complete(DailyTask& row, const RowCheck& check) {
        row.prerequisite = make_prerequisite(row.pre_type, row.pre_id, row.pre_value, check);
    }
};
using DailyTaskTable = Table<DailyTask>;

// `cfg_daily_reward`: the eight activity chests, by `step`.
struct ActivityChest {
    std::int32_t step = 0;
    std::int32_t score = 0;  // the day's activity points that open the chest
    RewardList reward;
};

template <>
struct TableSpec<ActivityChest> {
    static constexpr std::string_view name = "cfg_daily_reward";
    static constexpr std::array columns{
        col<&ActivityChest::step>("step"),
        col<&ActivityChest::score>("score"),
        col<&ActivityChest::reward>("reward"),
    };
    using keys = KeyList<Unique<&ActivityChest::step>>;
};
using ActivityChestTable = Table<ActivityChest>;

// Parsed and indexed in daily.cpp.
GAMEDATA_EXTERN_TABLE(DailyTask);
GAMEDATA_EXTERN_TABLE(ActivityChest);

}  // namespace gamedata
