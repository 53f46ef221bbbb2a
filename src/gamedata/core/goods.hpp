#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/core/table.hpp"

namespace gamedata {

// The goods catalogue `cfg_goods`: every item a player can hold.
struct Goods {
    std::int32_t gid = 0;
    std::int32_t value = 0;
    TextRef name;
    TextRef description;
    std::int32_t use_government_level = 0;
    std::int32_t direct_use = 0;
    TextRef incorrect_use_msg;
    std::int32_t group = 0;
    std::int32_t sub_group = 0;
    std::string_view sub_type_des;
    std::int32_t position = 0;
    std::int32_t function_type = 0;
    std::int32_t effect_type = 0;
    std::int32_t effect_value = 0;
    std::int32_t need_log = 0;
    std::int32_t delay_time = 0;
    std::int32_t user_buffer_type = 0;
    std::int32_t city_buffer_type = 0;
    std::int32_t batch_use = 0;
    TextRef use_succ_tip;
};

// Families of goods ids. A family is a block of ids (the ranges beside each
// value): an id inside a family's block belongs to the family whether or not
// the catalogue holds a row for it, and an id outside every block is in
// none. For some blocks the data says what their goods are (speed-ups,
// resource items and packs, jewelry, material and gem packs); for the others
// only the block is known, and their names say so (block_2001xx).
enum class GoodsFamily : std::int32_t {
    none = 0,
    building_speed_up,  // 100010 to 100014, 100020 to 100023, 100030, 100031, 100040, 100041
    training_speed_up,  // 100110 to 100112, 100120 to 100123, 100130, 100131, 100140, 100141
    speed_up_like,      // 100210, 100211, 100222, 100231: numbered like the speed-ups
    resource_item,      // 2000k0, one per resource code k (1 to 4)
    resource_pack,      // 200060 to 200159, five blocks of twenty
    block_2001xx,       // 200160 to 200199
    block_3000xx,       // 300000 to 301999
    block_4000xx,       // 400010 to 400156, goods of various kinds
    jewelry_box,        // 400160 to 400162
    jewelry,            // 400170 to 400178
    block_4006xx,       // 400600 to 400699
    material_pack,      // 400700 to 400716
    block_4008xx,       // 400800 to 400899
    gem_pack,           // 401300 to 401304
    block_5000xx,       // 500000 to 500099
};

inline constexpr std::array<GoodsFamily, 15> kGoodsFamilies{
    GoodsFamily::building_speed_up, GoodsFamily::training_speed_up, GoodsFamily::speed_up_like,
    GoodsFamily::resource_item,     GoodsFamily::resource_pack,     GoodsFamily::block_2001xx,
    GoodsFamily::block_3000xx,      GoodsFamily::block_4000xx,      GoodsFamily::jewelry_box,
    GoodsFamily::jewelry,           GoodsFamily::block_4006xx,      GoodsFamily::material_pack,
    GoodsFamily::block_4008xx,      GoodsFamily::gem_pack,          GoodsFamily::block_5000xx};

// The family whose id ranges hold `gid`.
GoodsFamily goods_family(std::int32_t gid) noexcept;
std::string_view to_string(GoodsFamily family) noexcept;

// Grouping key of a goods row by family.
inline std::int32_t goods_family_of(const Goods& goods) noexcept {
    return static_cast<std::int32_t>(goods_family(goods.gid));
}

// The icon image of goods `gid`: ui/MainUI/Bag/goods_ui/goodicon/good_icon_<gid>.jpg
std::string goods_icon_path(std::int32_t gid);

template <>
struct TableSpec<Goods> {
    static constexpr std::string_view name = "cfg_goods";
    static constexpr std::string_view text_table = "cfg_goods_kv";
    static constexpr std::array columns{
        col<&Goods::gid>("gid"),
        col<&Goods::value>("value"),
        col<&Goods::name>("name"),
        col<&Goods::description>("description"),
        col<&Goods::use_government_level>("use_government_level"),
        col<&Goods::direct_use>("direct_use"),
        col<&Goods::incorrect_use_msg>("incorrect_use_msg"),
        col<&Goods::group>("group"),
        col<&Goods::sub_group>("sub_group"),
        col<&Goods::sub_type_des>("sub_type_des"),
        col<&Goods::position>("position"),
        col<&Goods::function_type>("function_type"),
        col<&Goods::effect_type>("effect_type"),
        col<&Goods::effect_value>("effect_value"),
        col<&Goods::need_log>("need_log"),
        col<&Goods::delay_time>("delay_time"),
        col<&Goods::user_buffer_type>("user_buffer_type"),
        col<&Goods::city_buffer_type>("city_buffer_type"),
        col<&Goods::batch_use>("batch_use"),
        col<&Goods::use_succ_tip>("use_succ_tip"),
    };
    using keys = KeyList<Unique<&Goods::gid>, Group<&Goods::group>, Group<&goods_family_of>>;
};

using GoodsTable = Table<Goods>;

// All goods of one family, in row order.
inline RowRange<Goods> goods_of_family(const GoodsTable& table, GoodsFamily family) noexcept {
    return table.group<&goods_family_of>(family);
}

// Parsed and indexed in goods.cpp.
GAMEDATA_EXTERN_TABLE(Goods);

}  // namespace gamedata
