/*
 * Turns soldier types, city types and monster kinds into fixed labels spelled like their
 * enumerators, as views of string literals that stay valid for the whole run.
 */
#include "gamedata/military/types.hpp"

namespace gamedata {

std::string_view to_string(SoldierType type) noexcept {
    switch (type) {
        case SoldierType::infantry:
            return "infantry";
        case SoldierType::cavalry:
            return "cavalry";
        case SoldierType::ranged:
            return "ranged";
        case SoldierType::siege:
            return "siege";
        case SoldierType::scout:
            return "scout";
    }
    // No default case above, so compilers can warn when a new enumerator lacks a label; a cast
    // number such as 6 ends here.
    return "unknown";
}

std::string_view to_string(CityType type) noexcept {
    switch (type) {
        case CityType::county_town_1:
            return "county_town_1";
        case CityType::county_town_2:
            return "county_town_2";
        case CityType::state:
            return "state";
        case CityType::capital:
            return "capital";
        case CityType::unnamed:
            return "unnamed";
    }
    // A value-initialised CityType holds 0 and lands here, whereas type 5 gives "unnamed".
    return "unknown";
}

std::string_view to_string(MonsterKind kind) noexcept {
    switch (kind) {
        case MonsterKind::big_bear:
            return "big_bear";
        case MonsterKind::werewolf:
            return "werewolf";
        case MonsterKind::gorgon:
            return "gorgon";
        case MonsterKind::cyclops:
            return "cyclops";
        case MonsterKind::weak_dragon:
            return "weak_dragon";
    }
    // Kinds obtained from monster_kind never get this far.
    return "unknown";
}

}  // namespace gamedata
