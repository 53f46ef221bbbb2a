#pragma once

// The monster levels of the world map: their kinds and texts, their fighting
// values and equipment, and the spoils that the client shows for them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/military/types.hpp"

namespace gamedata {

// `cfg_monster`: one row per monster level, in ascending level.
struct Monster {
    MonsterLevel level{};
    std::int32_t face = 0;  // the artwork of the level's kind
    TextRef name;
    TextRef description;
    std::int32_t day = 0;  // -1 for none

    // The day number; none where the row holds -1.
    [[nodiscard]] std::optional<std::int32_t> day_number() const noexcept {
        if (day == -1) return std::nullopt;
        return day;
    }
};

template <>
struct TableSpec<Monster> {
    static constexpr std::string_view name = "cfg_monster";
    static constexpr std::string_view text_table = "cfg_monster_kv";
    static constexpr std::array columns{
        col<&Monster::level>("level"), col<&Monster::face>("face"),
        col<&Monster::name>("name"),   col<&Monster::description>("description"),
        col<&Monster::day>("day"),
    };
    using keys = KeyList<Unique<&Monster::level>>;
};
using MonsterTable = Table<Monster>;

inline const Monster* find_monster(const MonsterTable& table, MonsterLevel level) noexcept {
    return table.find(level);
}

// `cfg_monster_attr`: the hero attributes of a monster level, each a base
// and an added value, and the equipment it wears. Row n holds the level of
// row n of `cfg_monster`.
struct MonsterAttributes {
    MonsterLevel level{};
    std::int32_t affairs_base = 0;
    std::int32_t bravery_base = 0;
    std::int32_t wisdom_base = 0;
    std::int32_t command_base = 0;
    std::int32_t affairs_add = 0;
    std::int32_t bravery_add = 0;
    std::int32_t wisdom_add = 0;
    std::int32_t command_add = 0;
    NumberList equipment;  // empty, or six armor ids of parts 1 to 6 in order
};

template <>
struct TableSpec<MonsterAttributes> {
    static constexpr std::string_view name = "cfg_monster_attr";
    static constexpr std::array columns{
        col<&MonsterAttributes::level>("level"),
        col<&MonsterAttributes::affairs_base>("affairs_base"),
        col<&MonsterAttributes::bravery_base>("bravery_base"),
        col<&MonsterAttributes::wisdom_base>("wisdom_base"),
        col<&MonsterAttributes::command_base>("command_base"),
        col<&MonsterAttributes::affairs_add>("affairs_add"),
        col<&MonsterAttributes::bravery_add>("bravery_add"),
        col<&MonsterAttributes::wisdom_add>("wisdom_add"),
        col<&MonsterAttributes::command_add>("command_add"),
        col<&MonsterAttributes::equipment>("equipment"),
    };
    using keys = KeyList<Unique<&MonsterAttributes::level>>;
};
using MonsterAttributesTable = Table<MonsterAttributes>;

inline const MonsterAttributes* monster_attributes(const MonsterAttributesTable& table,
                                                   MonsterLevel level) noexcept {
    return table.find(level);
}

// `cfg_monster_battle_drop_show`: one possible spoil of a fight against a
// monster level, as an icon with a caption; four per level, in slot order.
// What a fight really yields is decided elsewhere.
struct MonsterDropShow {
    std::int32_t id = 0;  // equals the row number
    MonsterLevel level{};
    std::string_view image;  // MainUI/Bag/goods_ui/goodicon/good_icon_<n>.jpg
    TextRef name;            // the caption

    // The slot within the level, 1 to 4.
    [[nodiscard]] constexpr std::int32_t slot() const noexcept { return (id - 1) % 4 + 1; }
    // The number n of the icon path; none for a path of another form.
    [[nodiscard]] std::optional<std::int32_t> icon_number() const noexcept;
    // The goods id that the icon shows; none for the small icon numbers,
    // which are no goods ids.
    [[nodiscard]] std::optional<std::int32_t> icon_goods() const noexcept {
        const auto n = icon_number();
        if (!n || *n < 100000) return std::nullopt;
        return n;
    }
};

template <>
struct TableSpec<MonsterDropShow> {
    static constexpr std::string_view name = "cfg_monster_battle_drop_show";
    static constexpr std::string_view text_table = "cfg_monster_battle_drop_show_kv";
    static constexpr std::array columns{
        col<&MonsterDropShow::id>("id"),
        col<&MonsterDropShow::level>("level"),
        col<&MonsterDropShow::image>("image"),
        col<&MonsterDropShow::name>("name"),
    };
    using keys = KeyList<Unique<&MonsterDropShow::id>, Group<&MonsterDropShow::level>>;
};
using MonsterDropShowTable = Table<MonsterDropShow>;

// The spoils shown for a monster level, in slot order; empty for a number
// that is no level.
inline RowRange<MonsterDropShow> monster_drops(const MonsterDropShowTable& table,
                                               MonsterLevel level) noexcept {
    return table.group<&MonsterDropShow::level>(level);
}

// Parsed and indexed in monsters.cpp.
GAMEDATA_EXTERN_TABLE(Monster);
GAMEDATA_EXTERN_TABLE(MonsterAttributes);
GAMEDATA_EXTERN_TABLE(MonsterDropShow);

}  // namespace gamedata
