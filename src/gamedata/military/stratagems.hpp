#pragma once

// Stratagems: what a player can use against another city, and the
// counter-scouting stratagems.

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/military/types.hpp"

namespace gamedata {

// What a stratagem is used for, its `use_type`.
enum class StratagemUse : std::int32_t {
    counter_scouting = 0,  // falsifies what enemy scouts see of the own city
    against_target = 1,    // aimed at another city, its hero or its lord
};
template <>
struct CellTraits<StratagemUse> : EnumCellTraits<StratagemUse> {
    static constexpr std::string_view defined_values = "a use type 0 or 1";
    static constexpr bool defined(StratagemUse id) noexcept {
        return id == StratagemUse::counter_scouting || id == StratagemUse::against_target;
    }
};

// `cfg_trick`: one row per stratagem. Its ids leave out 6, so from row 6 on
// the row number is one less than the id.
struct Stratagem {
    std::int32_t id = 0;
    TextRef name;
    TextRef description;
    std::int32_t cd_time = 0;  // seconds a target stays locked against it; 0 for none
    StratagemUse use_type{};
    std::int32_t cost = 0;
    std::int32_t buffer_type = 0;  // 0 for none
    std::int32_t show_in_city = 0;
    std::int32_t is_npc_city = 0;
};

template <>
struct TableSpec<Stratagem> {
    static constexpr std::string_view name = "cfg_trick";
    static constexpr std::string_view text_table = "cfg_trick_kv";
    static constexpr std::array columns{
        col<&Stratagem::id>("id"),
        col<&Stratagem::name>("name"),
        col<&Stratagem::description>("description"),
        col<&Stratagem::cd_time>("cd_time"),
        col<&Stratagem::use_type>("use_type"),
        col<&Stratagem::cost>("cost"),
        col<&Stratagem::buffer_type>("buffer_type"),
        col<&Stratagem::show_in_city>("show_in_city"),
        col<&Stratagem::is_npc_city>("is_npc_city"),
    };
    using keys = KeyList<Unique<&Stratagem::id>, Group<&Stratagem::use_type>>;
};
using StratagemTable = Table<Stratagem>;

// The stratagems of one use, in row order.
inline RowRange<Stratagem> stratagems_of(const StratagemTable& table, StratagemUse use) noexcept {
    return table.group<&Stratagem::use_type>(use);
}

// Parsed and indexed in stratagems.cpp.
GAMEDATA_EXTERN_TABLE(Stratagem);

}  // namespace gamedata
