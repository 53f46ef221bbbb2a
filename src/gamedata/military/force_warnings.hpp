#pragma once

// The force warnings for actions against targets on the world map.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/military/types.hpp"

namespace gamedata {

// The actions against a city that a force warning is given for.
enum class ForceAction : std::int32_t { patrol, plunder, invade };

// `cfg_city_force_warn`: the force figures for a city of a type and level.
// Only some pairs have a row; none falls back to a neighbour.
struct CityForceWarning {
    CityType city_type{};
    std::int32_t level = 0;
    std::int32_t patrol = 0;
    std::int32_t plunder = 0;
    std::int32_t invade = 0;

    [[nodiscard]] constexpr std::int32_t figure(ForceAction action) const noexcept {
        switch (action) {
            case ForceAction::patrol:
                return patrol;
            case ForceAction::plunder:
                return plunder;
            case ForceAction::invade:
                return invade;
        }
        return 0;
    }
};

template <>
struct TableSpec<CityForceWarning> {
    static constexpr std::string_view name = "cfg_city_force_warn";
    static constexpr std::array columns{
        col<&CityForceWarning::city_type>("city_type"), col<&CityForceWarning::level>("level"),
        col<&CityForceWarning::patrol>("patrol"),       col<&CityForceWarning::plunder>("plunder"),
        col<&CityForceWarning::invade>("invade"),
    };
    using keys = KeyList<Unique<&CityForceWarning::city_type, &CityForceWarning::level>,
                         Group<&CityForceWarning::city_type>>;
};
using CityForceWarningTable = Table<CityForceWarning>;

inline const CityForceWarning* city_force_warning(const CityForceWarningTable& table, CityType type,
                                                  std::int32_t level) noexcept {
    return table.find<&CityForceWarning::city_type, &CityForceWarning::level>(type, level);
}
// The force figure of an action against a city of a type and level; none
// where the pair has no row.
inline std::optional<std::int32_t> city_force_figure(const CityForceWarningTable& table, CityType type,
                                                     std::int32_t level, ForceAction action) noexcept {
    const CityForceWarning* row = city_force_warning(table, type, level);
    return row ? std::optional<std::int32_t>(row->figure(action)) : std::nullopt;
}
// The warnings of one city type, in row order.
inline RowRange<CityForceWarning> city_force_warnings(const CityForceWarningTable& table,
                                                      CityType type) noexcept {
    return table.group<&CityForceWarning::city_type>(type);
}

// `cfg_wild_force_warn`: the force figure for a wild target of a level, 1 to 12.
struct WildForceWarning {
    std::int32_t level = 0;
    std::int32_t force = 0;
};

template <>
struct TableSpec<WildForceWarning> {
    static constexpr std::string_view name = "cfg_wild_force_warn";
    static constexpr std::array columns{
        col<&WildForceWarning::level>("level"),
        col<&WildForceWarning::force>("force"),
    };
    using keys = KeyList<Unique<&WildForceWarning::level>>;
};
using WildForceWarningTable = Table<WildForceWarning>;

// The force figure for a wild target of `level`; none for a level without a row.
inline std::optional<std::int32_t> wild_force_figure(const WildForceWarningTable& table,
                                                     std::int32_t level) noexcept {
    const WildForceWarning* row = table.find(level);
    return row ? std::optional<std::int32_t>(row->force) : std::nullopt;
}

// Parsed and indexed in force_warnings.cpp.
GAMEDATA_EXTERN_TABLE(CityForceWarning);
GAMEDATA_EXTERN_TABLE(WildForceWarning);

}  // namespace gamedata
