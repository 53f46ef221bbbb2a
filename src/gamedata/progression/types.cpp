/*
 * Gives each nobility rank its enumerator's spelling, as a view of a string literal that stays
 * valid for the whole run.
 */
#include "gamedata/progression/types.hpp"

namespace gamedata {

std::string_view to_string(NobilityRank rank) noexcept {
    switch (rank) {
        case NobilityRank::civilian:
            return "civilian";
        case NobilityRank::knight:
            return "knight";
        case NobilityRank::baronet:
            return "baronet";
        case NobilityRank::baron:
            return "baron";
        case NobilityRank::viscount:
            return "viscount";
        case NobilityRank::earl:
            return "earl";
        case NobilityRank::marquis:
            return "marquis";
        case NobilityRank::duke:
            return "duke";
        case NobilityRank::grand_duke:
            return "grand_duke";
        case NobilityRank::prince:
            return "prince";
        case NobilityRank::crown_prince:
            return "crown_prince";
        case NobilityRank::king:
            return "king";
    }
    // Reached by a value that is no named rank, such as a cast number. The switch has no default,
    // so compilers can warn when a new rank lacks its case.
    return "?";
}

}  // namespace gamedata
