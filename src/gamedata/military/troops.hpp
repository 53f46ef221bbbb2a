#pragma once

// Troop kinds and wall defences, with what each needs before a city may
// train or build it.

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/military/types.hpp"

namespace gamedata {

// `cfg_soldier`: one row per troop kind, in ascending sid (the Scout, sid
// 101, is row 9). Costs, time and upkeep are per soldier.
struct Soldier {
    SoldierId sid{};
    SoldierType type{};
    std::int32_t fromcity = 0;
    TextRef name;
    TextRef description;
    std::int32_t hp = 0;
    std::int32_t ap = 0;
    std::int32_t dp = 0;
    std::int32_t range = 0;  // 0 for the kinds that fight at close quarters
    std::int32_t speed = 0;
    std::int32_t carry = 0;
    std::int32_t time_need = 0;  // seconds
    std::int32_t wood_need = 0;
    std::int32_t rock_need = 0;
    std::int32_t iron_need = 0;
    std::int32_t food_need = 0;
    std::int32_t gold_need = 0;
    std::int32_t people_need = 0;
    std::int32_t food_use = 0;
    std::int32_t skill = 0;
    std::int32_t fightback = 0;
    std::int32_t be_fightback = 0;

    [[nodiscard]] ResourceCost cost() const noexcept {
        return {wood_need, rock_need, iron_need, food_need, gold_need, people_need};
    }
    [[nodiscard]] bool has_skill() const noexcept { return skill != 0; }
    [[nodiscard]] bool strikes_back() const noexcept { return fightback != 0; }
    [[nodiscard]] bool may_be_struck_back() const noexcept { return be_fightback != 0; }
};

template <>
struct TableSpec<Soldier> {
    static constexpr std::string_view name = "cfg_soldier";
    static constexpr std::string_view text_table = "cfg_soldier_kv";
    static constexpr std::array columns{
        col<&Soldier::sid>("sid"),
        col<&Soldier::type>("type"),
        col<&Soldier::fromcity>("fromcity"),
        col<&Soldier::name>("name"),
        col<&Soldier::description>("description"),
        col<&Soldier::hp>("hp"),
        col<&Soldier::ap>("ap"),
        col<&Soldier::dp>("dp"),
        col<&Soldier::range>("range"),
        col<&Soldier::speed>("speed"),
        col<&Soldier::carry>("carry"),
        col<&Soldier::time_need>("time_need"),
        col<&Soldier::wood_need>("wood_need"),
        col<&Soldier::rock_need>("rock_need"),
        col<&Soldier::iron_need>("iron_need"),
        col<&Soldier::food_need>("food_need"),
        col<&Soldier::gold_need>("gold_need"),
        col<&Soldier::people_need>("people_need"),
        col<&Soldier::food_use>("food_use"),
        col<&Soldier::skill>("skill"),
        col<&Soldier::fightback>("fightback"),
        col<&Soldier::be_fightback>("be_fightback"),
    };
    using keys = KeyList<Unique<&Soldier::sid>, Group<&Soldier::type>>;
};
using SoldierTable = Table<Soldier>;

// The troop kind of a sid; null for a number that names none.
inline const Soldier* find_soldier(const SoldierTable& table, SoldierId sid) noexcept {
    return table.find(sid);
}
// The troop kinds of a soldier type, in row order.
inline RowRange<Soldier> soldiers_of(const SoldierTable& table, SoldierType type) noexcept {
    return table.group<&Soldier::type>(type);
}

// `cfg_soldier_condition`: one prerequisite of training a troop kind. The
// row id comes first, the troop kind second.
struct SoldierCondition {
    std::int32_t id = 0;
    SoldierId sid{};
    std::int32_t pre_type = 0;
    std::int32_t pre_id = 0;
    std::int32_t pre_level = 0;
    Prerequisite prerequisite;  // derived from the three columns above
};

template <>
struct TableSpec<SoldierCondition> {
    static constexpr std::string_view name = "cfg_soldier_condition";
    static constexpr std::array columns{
        col<&SoldierCondition::id>("id"),
        col<&SoldierCondition::sid>("sid"),
        col<&SoldierCondition::pre_type>("pre_type"),
        col<&SoldierCondition::pre_id>("pre_id"),
        col<&SoldierCondition::pre_level>("pre_level"),
    };
    using keys = KeyList<Unique<&SoldierCondition::id>, Group<&SoldierCondition::sid>>;
    static void complete(SoldierCondition& row, const RowCheck& check) { complete_prerequisite(row, check); }
};
using SoldierConditionTable = Table<SoldierCondition>;

// What training a troop kind asks for, in row order (its building first);
// empty for a sid that no row names. How the rows combine is the client's.
inline RowRange<SoldierCondition> troop_prerequisites(const SoldierConditionTable& table,
                                                      SoldierId sid) noexcept {
    return table.group<&SoldierCondition::sid>(sid);
}

// `cfg_defence`: one row per wall defence, in `did` order. Costs and time
// are per unit; a defence takes wall space instead of population.
struct Defence {
    DefenceId did{};
    std::int32_t type = 0;  // `did` + 12
    TextRef name;
    TextRef description;
    std::int32_t hp = 0;  // 0 on the defences used up in one fight
    std::int32_t ap = 0;
    std::int32_t dp = 0;
    std::int32_t range = 0;
    std::int32_t speed = 0;
    std::int32_t carry = 0;
    std::int32_t time_need = 0;  // seconds
    std::int32_t wood_need = 0;
    std::int32_t rock_need = 0;
    std::int32_t iron_need = 0;
    std::int32_t food_need = 0;
    std::int32_t gold_need = 0;
    std::int32_t area_need = 0;  // wall space, of the Wall's `area`
    std::int32_t fightback = 0;
    std::int32_t be_fightback = 0;

    [[nodiscard]] ResourceCost cost() const noexcept {
        return {wood_need, rock_need, iron_need, food_need, gold_need, 0};
    }
    [[nodiscard]] bool strikes_back() const noexcept { return fightback != 0; }
    [[nodiscard]] bool may_be_struck_back() const noexcept { return be_fightback != 0; }
};

template <>
struct TableSpec<Defence> {
    static constexpr std::string_view name = "cfg_defence";
    static constexpr std::string_view text_table = "cfg_defence_kv";
    static constexpr std::array columns{
        col<&Defence::did>("did"),
        col<&Defence::type>("type"),
        col<&Defence::name>("name"),
        col<&Defence::description>("description"),
        col<&Defence::hp>("hp"),
        col<&Defence::ap>("ap"),
        col<&Defence::dp>("dp"),
        col<&Defence::range>("range"),
        col<&Defence::speed>("speed"),
        col<&Defence::carry>("carry"),
        col<&Defence::time_need>("time_need"),
        col<&Defence::wood_need>("wood_need"),
        col<&Defence::rock_need>("rock_need"),
        col<&Defence::iron_need>("iron_need"),
        col<&Defence::food_need>("food_need"),
        col<&Defence::gold_need>("gold_need"),
        col<&Defence::area_need>("area_need"),
        col<&Defence::fightback>("fightback"),
        col<&Defence::be_fightback>("be_fightback"),
    };
    using keys = KeyList<Unique<&Defence::did>>;
};
using DefenceTable = Table<Defence>;

inline const Defence* find_defence(const DefenceTable& table, DefenceId did) noexcept {
    return table.find(did);
}

// `cfg_defence_condition`: the one prerequisite of each defence, a Wall level.
struct DefenceCondition {
    DefenceId did{};
    std::int32_t pre_type = 0;
    std::int32_t pre_id = 0;
    std::int32_t pre_level = 0;
    Prerequisite prerequisite;  // derived from the three columns above
};

template <>
struct TableSpec<DefenceCondition> {
    static constexpr std::string_view name = "cfg_defence_condition";
    static constexpr std::array columns{
        col<&DefenceCondition::did>("did"),
        col<&DefenceCondition::pre_type>("pre_type"),
        col<&DefenceCondition::pre_id>("pre_id"),
        col<&DefenceCondition::pre_level>("pre_level"),
    };
    using keys = KeyList<Unique<&DefenceCondition::did>>;
    static void complete(DefenceCondition& row, const RowCheck& check) { complete_prerequisite(row, check); }
};
using DefenceConditionTable = Table<DefenceCondition>;

// What building a defence asks for; null for an unknown defence.
inline const DefenceCondition* defence_prerequisite(const DefenceConditionTable& table,
                                                    DefenceId did) noexcept {
    return table.find(did);
}

// Parsed and indexed in troops.cpp.
GAMEDATA_EXTERN_TABLE(Soldier);
GAMEDATA_EXTERN_TABLE(SoldierCondition);
GAMEDATA_EXTERN_TABLE(Defence);
GAMEDATA_EXTERN_TABLE(DefenceCondition);

}  // namespace gamedata
