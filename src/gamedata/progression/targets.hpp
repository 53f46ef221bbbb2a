#pragma once

// Targets: a fixed ladder of 38 goals in eleven groups, each paying one
// reward, each group paying a reward list of its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// `cfg_target`: one row per target, `id` equal to the row number. Its text
// keys stand in plain columns, and no text table holds their texts.
struct Target {
    std::int32_t id = 0;
    std::int32_t type = 0;  // the target kind
    std::int32_t type_id = 0;
    std::int32_t target_level = 0;
    std::int32_t target_count = 0;
    std::int32_t group = 0;
    std::string_view name;         // the key `cfg_target_name_<id>`
    std::string_view description;  // the key `cfg_target_description_<id>`
    std::string_view detail;       // `cfg_target_detail_<id>`, or empty
    RewardList reward;
    JumpTarget jump_type;

    // The building of a building target (kind 1); none for other kinds.
    [[nodiscard]] constexpr std::optional<BuildingId> building() const noexcept {
        if (type != 1) return std::nullopt;
        return static_cast<BuildingId>(type_id);
    }
    // The technology of a research target (kind 2); none for other kinds.
    [[nodiscard]] constexpr std::optional<TechnologyId> technology() const noexcept {
        if (type != 2) return std::nullopt;
        return static_cast<TechnologyId>(type_id);
    }
    // The resource of a gathering target (kind 14); none for other kinds.
    [[nodiscard]] constexpr std::optional<ResourceCode> resource() const noexcept {
        if (type != 14 || type_id < 1 || type_id > 4) return std::nullopt;
        return static_cast<ResourceCode>(type_id);
    }
    [[nodiscard]] bool has_detail() const noexcept { return !detail.empty(); }
};

template <>
struct TableSpec<Target> {
    static constexpr std::string_view name = "cfg_target";
    static constexpr std::array columns{
        col<&Target::id>("id"),
        col<&Target::type>("type"),
        col<&Target::type_id>("type_id"),
        col<&Target::target_level>("target_level"),
        col<&Target::target_count>("target_count"),
        col<&Target::group>("group"),
        col<&Target::name>("name"),
        col<&Target::description>("description"),
        col<&Target::detail>("detail"),
        col<&Target::reward>("reward"),
        col<&Target::jump_type>("jump_type"),
    };
    using keys = KeyList<Unique<&Target::id>, Group<&Target::group>>;
};
using TargetTable = Table<Target>;

inline RowRange<Target> targets_of_group(const TargetTable& table, std::int32_t group) noexcept {
    return table.group<&Target::group>(group);
}

// `cfg_target_group_reward`: the reward of each target group, 0 to 10.
struct TargetGroupReward {
    std::int32_t group = 0;
    RewardList reward;
};

template <>
struct TableSpec<TargetGroupReward> {
    static constexpr std::string_view name = "cfg_target_group_reward";
    static constexpr std::array columns{
        col<&TargetGroupReward::group>("group"),
        col<&TargetGroupReward::reward>("reward"),
    };
    using keys = KeyList<Unique<&TargetGroupReward::group>>;
};
using TargetGroupRewardTable = Table<TargetGroupReward>;

// Parsed and indexed in targets.cpp.
GAMEDATA_EXTERN_TABLE(Target);
GAMEDATA_EXTERN_TABLE(TargetGroupReward);

}  // namespace gamedata
