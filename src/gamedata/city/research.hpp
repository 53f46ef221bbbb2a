#pragma once

// Technologies, their levels and the prerequisites of each level.

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {

// `cfg_technic`: the technologies the Academy researches, in display order
// (not tid order).
struct Technology {
    TechnologyId tid{};
    TextRef name;
    TechnologyCategory type{};
    TextRef description;
};

template <>
struct TableSpec<Technology> {
    static constexpr std::string_view name = "cfg_technic";
    static constexpr std::string_view text_table = "cfg_technic_kv";
    static constexpr std::array columns{
        col<&Technology::tid>("tid"),
        col<&Technology::name>("name"),
        col<&Technology::type>("type"),
        col<&Technology::description>("description"),
    };
    using keys = KeyList<Unique<&Technology::tid>, Group<&Technology::type>>;
};
using TechnologyTable = Table<Technology>;

// The technologies of one category, in display order.
inline RowRange<Technology> technologies_of(const TechnologyTable& table,
                                            TechnologyCategory category) noexcept {
    return table.group<&Technology::type>(category);
}

// `cfg_technic_level`: what researching a level costs and the effect the
// technology has at that level.
struct TechnologyLevel {
    TechnologyId tid{};
    std::int32_t level = 0;
    std::int32_t upgrade_wood = 0;
    std::int32_t upgrade_rock = 0;
    std::int32_t upgrade_iron = 0;
    std::int32_t upgrade_food = 0;
    std::int32_t upgrade_gold = 0;
    std::int32_t upgrade_time = 0;    // seconds
    std::int32_t effect_percent = 0;  // whole percent

    // A research costs no people.
    [[nodiscard]] ResourceCost cost() const noexcept {
        return {upgrade_wood, upgrade_rock, upgrade_iron, upgrade_food, upgrade_gold, 0};
    }
};

template <>
struct TableSpec<TechnologyLevel> {
    static constexpr std::string_view name = "cfg_technic_level";
    static constexpr std::array columns{
        col<&TechnologyLevel::tid>("tid"),
        col<&TechnologyLevel::level>("level"),
        col<&TechnologyLevel::upgrade_wood>("upgrade_wood"),
        col<&TechnologyLevel::upgrade_rock>("upgrade_rock"),
        col<&TechnologyLevel::upgrade_iron>("upgrade_iron"),
        col<&TechnologyLevel::upgrade_food>("upgrade_food"),
        col<&TechnologyLevel::upgrade_gold>("upgrade_gold"),
        col<&TechnologyLevel::upgrade_time>("upgrade_time"),
        col<&TechnologyLevel::effect_percent>("effect_percent"),
    };
    using keys =
        KeyList<Unique<&TechnologyLevel::tid, &TechnologyLevel::level>, Group<&TechnologyLevel::tid>>;
};
using TechnologyLevelTable = Table<TechnologyLevel>;

// All levels of a technology, from level 1; the last is its top level.
inline LevelRange<TechnologyLevel> technology_levels(const TechnologyLevelTable& table,
                                                     TechnologyId tid) noexcept {
    return LevelRange<TechnologyLevel>(table.group<&TechnologyLevel::tid>(tid));
}

// `cfg_technic_condition`: one prerequisite of one technology level. The
// table has no row id; the order of the rows within one level means nothing.
struct TechnologyCondition {
    TechnologyId tid{};
    std::int32_t level = 0;
    std::int32_t pre_type = 0;
    std::int32_t pre_id = 0;
    std::int32_t pre_level = 0;
    Prerequisite prerequisite;  // derived from the three columns above
};

template <>
struct TableSpec<TechnologyCondition> {
    static constexpr std::string_view name = "cfg_technic_condition";
    static constexpr std::array columns{
        col<&TechnologyCondition::tid>("tid"),
        col<&TechnologyCondition::level>("level"),
        col<&TechnologyCondition::pre_type>("pre_type"),
        col<&TechnologyCondition::pre_id>("pre_id"),
        col<&TechnologyCondition::pre_level>("pre_level"),
    };
    using keys = KeyList<Group<&TechnologyCondition::tid, &TechnologyCondition::level>,
                         Group<&TechnologyCondition::tid>>;
    static void complete(TechnologyCondition& row, const RowCheck& check) {
        complete_prerequisite(row, check);
    }
};
using TechnologyConditionTable = Table<TechnologyCondition>;

// The prerequisites of researching a technology level, in row order; empty
// where there are none.
inline RowRange<TechnologyCondition> technology_prerequisites(const TechnologyConditionTable& table,
                                                              TechnologyId tid, std::int32_t level) noexcept {
    return table.group<&TechnologyCondition::tid, &TechnologyCondition::level>(tid, level);
}

// Parsed and indexed in research.cpp.
GAMEDATA_EXTERN_TABLE(Technology);
GAMEDATA_EXTERN_TABLE(TechnologyLevel);
GAMEDATA_EXTERN_TABLE(TechnologyCondition);

}  // namespace gamedata
