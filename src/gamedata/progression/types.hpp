#pragma once

// Types that the progression, event, alliance and guidance tables share:
// nobility ranks and alliance technology ids, besides the reward forms
// (rewards.hpp) and jump targets (jump.hpp).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/cells.hpp"
#include "gamedata/progression/jump.hpp"
#include "gamedata/progression/rewards.hpp"

namespace gamedata {

// A player's nobility rank (the texts say peerage level), 0 to 11. Rank 0
// is an ordinary rank, the one every player starts with.
enum class NobilityRank : std::int32_t {
    civilian = 0,
    knight = 1,
    baronet = 2,
    baron = 3,
    viscount = 4,
    earl = 5,
    marquis = 6,
    duke = 7,
    grand_duke = 8,
    prince = 9,
    crown_prince = 10,
    king = 11,
};

inline constexpr std::int32_t kNobilityRankCount = 12;

inline constexpr std::array<NobilityRank, 12> kNobilityRanks{
    NobilityRank::civilian,   NobilityRank::knight, NobilityRank::baronet,      NobilityRank::baron,
    NobilityRank::viscount,   NobilityRank::earl,   NobilityRank::marquis,      NobilityRank::duke,
    NobilityRank::grand_duke, NobilityRank::prince, NobilityRank::crown_prince, NobilityRank::king};

constexpr std::optional<NobilityRank> nobility_rank(std::int32_t value) noexcept {
    if (value < 0 || value >= kNobilityRankCount) return std::nullopt;
    return static_cast<NobilityRank>(value);
}
template <>
struct CellTraits<NobilityRank> : EnumCellTraits<NobilityRank> {
    static constexpr std::string_view defined_values = "a nobility rank 0 to 11";
    static constexpr bool defined(NobilityRank id) noexcept {
        return nobility_rank(static_cast<std::int32_t>(id)).has_value();
    }
};
constexpr std::int32_t to_int(NobilityRank rank) noexcept {
    return static_cast<std::int32_t>(rank);
}
std::string_view to_string(NobilityRank rank) noexcept;

// An alliance technology, 1 to 24: an id space of its own, apart from the
// technology tids of the Academy.
enum class AllianceTechnologyId : std::int32_t {};
template <>
struct CellTraits<AllianceTechnologyId> : EnumRangeCellTraits<AllianceTechnologyId, 1, 24> {
    static constexpr std::string_view defined_values = "an alliance technology 1 to 24";
};

constexpr AllianceTechnologyId alliance_technology_id(std::int32_t value) noexcept {
    return static_cast<AllianceTechnologyId>(value);
}
constexpr std::int32_t to_int(AllianceTechnologyId id) noexcept {
    return static_cast<std::int32_t>(id);
}

}  // namespace gamedata
