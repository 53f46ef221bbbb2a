#pragma once

// The alliance: flags, the alliance shop, the prosperity targets and the
// alliance technologies with their tiers.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/military/types.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// ---------------------------------------------------------------------------
// Flags

// `cfg_union_flag`: the 40 flags, ids 0 to 39 (row number `id` + 1).
struct AllianceFlag {
    std::int32_t id = 0;
    std::int32_t ui_scale = 0;
};

template <>
struct TableSpec<AllianceFlag> {
    static constexpr std::string_view name = "cfg_union_flag";
    static constexpr std::array columns{
        col<&AllianceFlag::id>("id"),
        col<&AllianceFlag::ui_scale>("ui_scale"),
    };
    using keys = KeyList<Unique<&AllianceFlag::id>>;
};
using AllianceFlagTable = Table<AllianceFlag>;

// ---------------------------------------------------------------------------
// Shop

// `cfg_union_shop`: the goods on sale for alliance points, by goods id. Group
// 1 items are bound to occupied States, group 0 items always on sale.
struct AllianceShopItem {
    std::int32_t gid = 0;
    std::int32_t score = 0;  // price in alliance points
    std::int32_t group = 0;
    NumberList unlock_cids;  // the States whose occupation opens a group-1 item
    TextRef description;     // no row carries a key: see `shop_note`

    [[nodiscard]] bool state_bound() const noexcept { return group == 1; }
};

template <>
struct TableSpec<AllianceShopItem> {
    static constexpr std::string_view name = "cfg_union_shop";
    static constexpr std::string_view text_table = "cfg_union_shop_kv";
    static constexpr std::array columns{
        col<&AllianceShopItem::gid>("gid"),
        col<&AllianceShopItem::score>("score"),
        col<&AllianceShopItem::group>("group"),
        col<&AllianceShopItem::unlock_cids>("unlock_cids"),
        col<&AllianceShopItem::description>("description"),
    };
    using keys = KeyList<Unique<&AllianceShopItem::gid>, Group<&AllianceShopItem::group>>;
};
using AllianceShopTable = Table<AllianceShopItem>;

// An item's note, under the key `cfg_union_shop_description_<gid>` built from
// its goods id; none where the text table holds no such key.
inline std::optional<std::string_view> shop_note(const AllianceShopTable& table,
                                                 const AllianceShopItem& item) noexcept {
    return table.text_by_id("description", item.gid);
}

// ---------------------------------------------------------------------------
// Prosperity targets

// `cfg_union_target`: the four prosperity stages, a level curve with the
// stages as levels. The head declares the column as `stage ` with a blank.
struct AllianceTarget {
    std::int32_t stage = 0;
    std::int32_t upgrade_point = 0;  // prosperity that the stage asks for
    std::int32_t total_point = 0;    // the running sum up to this stage
    RewardList rewards;
    TextRef description;
};

template <>
struct TableSpec<AllianceTarget> {
    static constexpr std::string_view name = "cfg_union_target";
    static constexpr std::string_view text_table = "cfg_union_target_kv";
    static constexpr std::array columns{
        col<&AllianceTarget::stage>("stage"),
        col<&AllianceTarget::upgrade_point>("upgrade_point"),
        col<&AllianceTarget::total_point>("total_point"),
        col<&AllianceTarget::rewards>("rewards"),
        col<&AllianceTarget::description>("description"),
    };
    using keys = KeyList<Unique<&AllianceTarget::stage>>;
    static void check_table(const auto& table, const TableCheck& check) {
        LevelCurve<&AllianceTarget::stage, &AllianceTarget::upgrade_point,
                   &AllianceTarget::total_point>::check(table.rows(), check);
    }
};
using AllianceTargetTable = Table<AllianceTarget>;
using AllianceTargetCurve =
    LevelCurve<&AllianceTarget::stage, &AllianceTarget::upgrade_point, &AllianceTarget::total_point>;

// The stage that an alliance's prosperity total reaches; stage 0, with no
// row, below the first stage's total.
inline CurveReading<AllianceTarget> alliance_stage_for(const AllianceTargetTable& table,
                                                       std::int64_t prosperity) noexcept {
    return AllianceTargetCurve::read(table.rows(), prosperity);
}

// `cfg_union_target_add_point`: the daily prosperity of one held city of a
// city type; city types 1 to 4.
struct AllianceCityPoint {
    CityType city_type{};
    std::int32_t point = 0;
};

template <>
struct TableSpec<AllianceCityPoint> {
    static constexpr std::string_view name = "cfg_union_target_add_point";
    static constexpr std::array columns{
        col<&AllianceCityPoint::city_type>("city_type"),
        col<&AllianceCityPoint::point>("point"),
    };
    using keys = KeyList<Unique<&AllianceCityPoint::city_type>>;
};
using AllianceCityPointTable = Table<AllianceCityPoint>;

inline const AllianceCityPoint* city_point(const AllianceCityPointTable& table, CityType type) noexcept {
    return table.find(type);
}

// `cfg_union_target_stage`: the city type whose cities raise a stage. The
// head declares the column as `stage ` with a blank.
struct AllianceTargetStage {
    std::int32_t stage = 0;
    CityType city_type{};
};

template <>
struct TableSpec<AllianceTargetStage> {
    static constexpr std::string_view name = "cfg_union_target_stage";
    static constexpr std::array columns{
        col<&AllianceTargetStage::stage>("stage"),
        col<&AllianceTargetStage::city_type>("city_type"),
    };
    using keys = KeyList<Unique<&AllianceTargetStage::stage>>;
};
using AllianceTargetStageTable = Table<AllianceTargetStage>;

// ---------------------------------------------------------------------------
// Technologies

// `cfg_union_technic`: the 24 alliance technologies in display order, tier by
// tier (not in `tid` order).
struct AllianceTechnology {
    AllianceTechnologyId tid{};
    TextRef name;
    TextRef description;
    std::int32_t donation_silver = 0;
    std::int32_t donation_gold = 0;
    std::int32_t add_point = 0;  // technology points per donation
    std::int32_t add_score = 0;  // alliance points per donation, to the donor
    std::int32_t tech_type = 0;  // the tier, a `stage` of `cfg_union_technic_stage`
    std::int32_t unlock_levels = 0;
};

template <>
struct TableSpec<AllianceTechnology> {
    static constexpr std::string_view name = "cfg_union_technic";
    static constexpr std::string_view text_table = "cfg_union_technic_kv";
    static constexpr std::array columns{
        col<&AllianceTechnology::tid>("tid"),
        col<&AllianceTechnology::name>("name"),
        col<&AllianceTechnology::description>("description"),
        col<&AllianceTechnology::donation_silver>("donation_silver"),
        col<&AllianceTechnology::donation_gold>("donation_gold"),
        col<&AllianceTechnology::add_point>("add_point"),
        col<&AllianceTechnology::add_score>("add_score"),
        col<&AllianceTechnology::tech_type>("tech_type"),
        col<&AllianceTechnology::unlock_levels>("unlock_levels"),
    };
    using keys = KeyList<Unique<&AllianceTechnology::tid>, Group<&AllianceTechnology::tech_type>>;
};
using AllianceTechnologyTable = Table<AllianceTechnology>;

inline const AllianceTechnology* find_alliance_technology(const AllianceTechnologyTable& table,
                                                          AllianceTechnologyId tid) noexcept {
    return table.find(tid);
}
// The technologies of a tier, in display order.
inline RowRange<AllianceTechnology> alliance_technologies_of_tier(const AllianceTechnologyTable& table,
                                                                  std::int32_t tier) noexcept {
    return table.group<&AllianceTechnology::tech_type>(tier);
}

// `cfg_union_technic_level`: a level curve of technology points for each
// alliance technology, with the effect at each level.
struct AllianceTechnologyLevel {
    AllianceTechnologyId tid{};
    std::int32_t level = 0;
    std::int32_t upgrade_point = 0;  // from the level below to this one
    std::int32_t total_point = 0;    // from level 1 up to this one
    std::int32_t effect_value = 0;   // the effect at this level, not an increment
};

template <>
struct TableSpec<AllianceTechnologyLevel> {
    static constexpr std::string_view name = "cfg_union_technic_level";
    static constexpr std::array columns{
        col<&AllianceTechnologyLevel::tid>("tid"),
        col<&AllianceTechnologyLevel::level>("level"),
        col<&AllianceTechnologyLevel::upgrade_point>("upgrade_point"),
        col<&AllianceTechnologyLevel::total_point>("total_point"),
        col<&AllianceTechnologyLevel::effect_value>("effect_value"),
    };
    using keys = KeyList<Unique<&AllianceTechnologyLevel::tid, &AllianceTechnologyLevel::level>,
                         Group<&AllianceTechnologyLevel::tid>>;
    // Each technology's levels are a curve of their own.
    static void check_table(const auto& table, const TableCheck& check) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto levels = table.template group<&AllianceTechnologyLevel::tid>(table.rows()[i].tid);
            if (levels.indices().front() != i) continue;
            LevelCurve<&AllianceTechnologyLevel::level, &AllianceTechnologyLevel::upgrade_point,
                       &AllianceTechnologyLevel::total_point>::check(levels, check);
        }
    }
};
using AllianceTechnologyLevelTable = Table<AllianceTechnologyLevel>;
using AllianceTechnologyCurve =
    LevelCurve<&AllianceTechnologyLevel::level, &AllianceTechnologyLevel::upgrade_point,
               &AllianceTechnologyLevel::total_point>;

inline const AllianceTechnologyLevel* alliance_technology_level(const AllianceTechnologyLevelTable& table,
                                                                AllianceTechnologyId tid,
                                                                std::int32_t level) noexcept {
    return table.find<&AllianceTechnologyLevel::tid, &AllianceTechnologyLevel::level>(tid, level);
}
// All levels of a technology, in level order.
inline LevelRange<AllianceTechnologyLevel> alliance_technology_levels(
    const AllianceTechnologyLevelTable& table, AllianceTechnologyId tid) noexcept {
    return LevelRange<AllianceTechnologyLevel>(table.group<&AllianceTechnologyLevel::tid>(tid));
}
// The level that a technology stands at with `points` gathered; level 0, with
// no row and no effect, below its first level's total.
inline CurveReading<AllianceTechnologyLevel> alliance_technology_level_for(
    const AllianceTechnologyLevelTable& table, AllianceTechnologyId tid, std::int64_t points) noexcept {
    return AllianceTechnologyCurve::read(table.group<&AllianceTechnologyLevel::tid>(tid), points);
}
// The effect of a technology with `points` gathered; none at level 0.
inline std::optional<std::int32_t> alliance_technology_effect(const AllianceTechnologyLevelTable& table,
                                                              AllianceTechnologyId tid,
                                                              std::int64_t points) noexcept {
    const auto reading = alliance_technology_level_for(table, tid, points);
    if (reading.current == nullptr) return std::nullopt;
    return reading.current->effect_value;
}

// `cfg_union_technic_stage`: the three tiers and the thresholds that open
// them.
struct AllianceTechnologyTier {
    std::int32_t stage = 0;
    TextRef name;
    std::int32_t unlock_levels = 0;

    // A tier with threshold 0 is open from the start.
    [[nodiscard]] bool open_from_start() const noexcept { return unlock_levels == 0; }
};

template <>
struct TableSpec<AllianceTechnologyTier> {
    static constexpr std::string_view name = "cfg_union_technic_stage";
    static constexpr std::string_view text_table = "cfg_union_technic_stage_kv";
    static constexpr std::array columns{
        col<&AllianceTechnologyTier::stage>("stage"),
        col<&AllianceTechnologyTier::name>("name"),
        col<&AllianceTechnologyTier::unlock_levels>("unlock_levels"),
    };
    using keys = KeyList<Unique<&AllianceTechnologyTier::stage>>;
};
using AllianceTechnologyTierTable = Table<AllianceTechnologyTier>;

// Parsed and indexed in alliance.cpp.
GAMEDATA_EXTERN_TABLE(AllianceFlag);
GAMEDATA_EXTERN_TABLE(AllianceShopItem);
GAMEDATA_EXTERN_TABLE(AllianceTarget);
GAMEDATA_EXTERN_TABLE(AllianceCityPoint);
GAMEDATA_EXTERN_TABLE(AllianceTargetStage);
GAMEDATA_EXTERN_TABLE(AllianceTechnology);
GAMEDATA_EXTERN_TABLE(AllianceTechnologyLevel);
GAMEDATA_EXTERN_TABLE(AllianceTechnologyTier);

}  // namespace gamedata
