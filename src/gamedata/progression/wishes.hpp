#pragma once

// Wishes: the timed tasks of the Wishing Pool and their rewards.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

inline constexpr std::int32_t kWishTypes = 3;

// `cfg_time_task`: one row per wish, `tid` equal to the row number.
struct Wish {
    std::int32_t tid = 0;
    TextRef name;
    std::int32_t time = 0;  // seconds
    Quality quality{};
    std::int32_t type = 0;  // 1 to 3
    std::int32_t weight = 0;
};

template <>
struct TableSpec<Wish> {
    static constexpr std::string_view name = "cfg_time_task";
    static constexpr std::string_view text_table = "cfg_time_task_kv";
    static constexpr std::array columns{
        col<&Wish::tid>("tid"),         col<&Wish::name>("name"), col<&Wish::time>("time"),
        col<&Wish::quality>("quality"), col<&Wish::type>("type"), col<&Wish::weight>("weight"),
    };
    using keys = KeyList<Unique<&Wish::tid>>;
    static void complete(Wish& row, const RowCheck& check) {
        if (row.type < 1 || row.type > kWishTypes) {
            check.expected("type", "a wish type 1 to 3, found " + std::to_string(row.type));
        }
    }
};
using WishTable = Table<Wish>;

inline constexpr std::int32_t kWishesPerRun = 25;

// The id of the n-th wish (1 to 25) of a wish type (1 to 3) and a quality:
// three blocks of 125 wishes, one per type, each five runs of 25, one per
// quality. None for values outside them, which would name another wish.
constexpr std::optional<std::int32_t> wish_id(std::int32_t type, Quality quality, std::int32_t n) noexcept {
    if (type < 1 || type > kWishTypes || !quality_of(to_int(quality)) || n < 1 || n > kWishesPerRun) {
        return std::nullopt;
    }
    return 125 * (type - 1) + kWishesPerRun * (to_int(quality) - 1) + n;
}

// `cfg_time_task_reward`: one reward entry per row; a wish's rewards are all
// its rows, in row order, wherever they stand.
struct WishReward {
    std::int32_t tid = 0;
    RewardType type{};
    std::int32_t type_id = 0;
    std::int32_t count = 0;
    RewardEntry reward;  // derived from the three columns above
};

template <>
struct TableSpec<WishReward> {
    static constexpr std::string_view name = "cfg_time_task_reward";
    static constexpr std::array columns{
        col<&WishReward::tid>("tid"),
        col<&WishReward::type>("type"),
        col<&WishReward::type_id>("type_id"),
        col<&WishReward::count>("count"),
    };
    using keys = KeyList<Group<&WishReward::tid>>;
    static void complete(WishReward& row, const RowCheck& check) { complete_reward_row(row, check); }
};
using WishRewardTable = Table<WishReward>;

inline RowRange<WishReward> wish_rewards(const WishRewardTable& table, std::int32_t tid) noexcept {
    return table.group<&WishReward::tid>(tid);
}

// Parsed and indexed in wishes.cpp.
GAMEDATA_EXTERN_TABLE(Wish);
GAMEDATA_EXTERN_TABLE(WishReward);

}  // namespace gamedata
