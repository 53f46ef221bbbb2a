#pragma once

// Nobility ranks with their promotion costs and peerage rewards; VIP levels
// and their privileges.

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// `cfg_nobility`: one row per rank, row number `id` + 1.
struct Nobility {
    NobilityRank id{};
    TextRef name;
    std::int32_t city_count = 0;
    std::int32_t total_transport = 0;
    CountedCostList upgrade_need;  // promotion from the rank below; empty at rank 0
    std::int32_t reward_count = 0;
    std::int32_t reward_cdtime = 0;  // seconds between two claims of the peerage reward
};

template <>
struct TableSpec<Nobility> {
    static constexpr std::string_view name = "cfg_nobility";
    static constexpr std::string_view text_table = "cfg_nobility_kv";
    static constexpr std::array columns{
        col<&Nobility::id>("id"),
        col<&Nobility::name>("name"),
        col<&Nobility::city_count>("city_count"),
        col<&Nobility::total_transport>("total_transport"),
        col<&Nobility::upgrade_need>("upgrade_need"),
        col<&Nobility::reward_count>("reward_count"),
        col<&Nobility::reward_cdtime>("reward_cdtime"),
    };
    using keys = KeyList<Unique<&Nobility::id>>;
};
using NobilityTable = Table<Nobility>;

inline const Nobility* find_rank(const NobilityTable& table, NobilityRank rank) noexcept {
    return table.find(rank);
}

// `cfg_nobility_reward`: the peerage reward, one entry per row; a rank's
// reward is all its rows, in row order.
struct NobilityReward {
    NobilityRank nobility{};
    RewardType type{};
    std::int32_t type_id = 0;
    std::int32_t count = 0;
    RewardEntry reward;  // derived from the three columns above
};

template <>
struct TableSpec<NobilityReward> {
    static constexpr std::string_view name = "cfg_nobility_reward";
    static constexpr std::array columns{
        col<&NobilityReward::nobility>("nobility"),
        col<&NobilityReward::type>("type"),
        col<&NobilityReward::type_id>("type_id"),
        col<&NobilityReward::count>("count"),
    };
    using keys = KeyList<Unique<&NobilityReward::nobility, &NobilityReward::type_id>,
                         Group<&NobilityReward::nobility>>;
    static void complete(NobilityReward& row, const RowCheck& check) { complete_reward_row(row, check); }
};
using NobilityRewardTable = Table<NobilityReward>;

inline RowRange<NobilityReward> peerage_reward(const NobilityRewardTable& table, NobilityRank rank) noexcept {
    return table.group<&NobilityReward::nobility>(rank);
}

// `cfg_vip_level`: the VIP level curve over VIP points, levels 1 to 20.
struct VipLevel {
    std::int32_t level = 0;
    std::int32_t upgrade_point = 0;  // from the level before to this one
    std::int32_t total_point = 0;    // from level 1 up to this one
};

template <>
struct TableSpec<VipLevel> {
    static constexpr std::string_view name = "cfg_vip_level";
    static constexpr std::array columns{
        col<&VipLevel::level>("level"),
        col<&VipLevel::upgrade_point>("upgrade_point"),
        col<&VipLevel::total_point>("total_point"),
    };
    using keys = KeyList<Unique<&VipLevel::level>>;
    static void check_table(const auto& table, const TableCheck& check) {
        LevelCurve<&VipLevel::level, &VipLevel::upgrade_point, &VipLevel::total_point>::check(table.rows(),
                                                                                              check);
    }
};
using VipLevelTable = Table<VipLevel>;
using VipCurve = LevelCurve<&VipLevel::level, &VipLevel::upgrade_point, &VipLevel::total_point>;

// The VIP level that `points` reach; level 0, with no row, below the first
// level's total.
inline CurveReading<VipLevel> vip_level_for(const VipLevelTable& table, std::int64_t points) noexcept {
    return VipCurve::read(table.rows(), points);
}

// `cfg_vip_privilege`: every privilege of every VIP level; a level lists each
// privilege type once.
struct VipPrivilege {
    std::int32_t level = 0;
    std::int32_t type = 0;
    std::int32_t add_on_value = 0;
    std::int32_t is_new = 0;  // a mark for showing: 0, 1 or 2
};

template <>
struct TableSpec<VipPrivilege> {
    static constexpr std::string_view name = "cfg_vip_privilege";
    static constexpr std::array columns{
        col<&VipPrivilege::level>("level"),
        col<&VipPrivilege::type>("type"),
        col<&VipPrivilege::add_on_value>("add_on_value"),
        col<&VipPrivilege::is_new>("is_new"),
    };
    using keys = KeyList<Unique<&VipPrivilege::level, &VipPrivilege::type>, Group<&VipPrivilege::level>>;
};
using VipPrivilegeTable = Table<VipPrivilege>;

inline RowRange<VipPrivilege> vip_privileges(const VipPrivilegeTable& table, std::int32_t level) noexcept {
    return table.group<&VipPrivilege::level>(level);
}
inline const VipPrivilege* vip_privilege(const VipPrivilegeTable& table, std::int32_t level,
                                         std::int32_t type) noexcept {
    return table.find<&VipPrivilege::level, &VipPrivilege::type>(level, type);
}

// Parsed and indexed in ranks.cpp.
GAMEDATA_EXTERN_TABLE(Nobility);
GAMEDATA_EXTERN_TABLE(NobilityReward);
GAMEDATA_EXTERN_TABLE(VipLevel);
GAMEDATA_EXTERN_TABLE(VipPrivilege);

}  // namespace gamedata
