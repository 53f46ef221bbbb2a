/*
 * Maps a goods id to its family by fixed id ranges, gives families their text names, builds icon
 * paths and holds the loading code of the goods table. The family comes from the id alone, so an
 * id with no catalogue row still gets one. The header's goods_family_of uses the result as a
 * grouping key, so changing a range here also changes which rows goods_of_family returns.
 */
#include "gamedata/core/goods.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {
namespace {

// Both ends belong to the range, so a single id has first equal to last, as 100222 does.
struct Range {
    std::int32_t first;
    std::int32_t last;
    GoodsFamily family;
};

// No two ranges overlap, so their order does not affect the result. The array size must grow with
// an added row, or the initializer does not compile.
constexpr std::array<Range, 22> kRanges{{
    {100010, 100014, GoodsFamily::building_speed_up}, {100020, 100023, GoodsFamily::building_speed_up},
    {100030, 100031, GoodsFamily::building_speed_up}, {100040, 100041, GoodsFamily::building_speed_up},
    {100110, 100112, GoodsFamily::training_speed_up}, {100120, 100123, GoodsFamily::training_speed_up},
    {100130, 100131, GoodsFamily::training_speed_up}, {100140, 100141, GoodsFamily::training_speed_up},
    {100210, 100211, GoodsFamily::speed_up_like},     {100222, 100222, GoodsFamily::speed_up_like},
    {100231, 100231, GoodsFamily::speed_up_like},     {200010, 200040, GoodsFamily::resource_item},
    {200060, 200159, GoodsFamily::resource_pack},     {200160, 200199, GoodsFamily::block_2001xx},
    {300000, 301999, GoodsFamily::block_3000xx},      {400010, 400156, GoodsFamily::block_4000xx},
    {400160, 400162, GoodsFamily::jewelry_box},       {400170, 400178, GoodsFamily::jewelry},
    {400600, 400699, GoodsFamily::block_4006xx},      {400700, 400716, GoodsFamily::material_pack},
    {400800, 400899, GoodsFamily::block_4008xx},      {401300, 401304, GoodsFamily::gem_pack},
}};

}  // namespace

GoodsFamily goods_family(std::int32_t gid) noexcept {
    if (gid >= 500000 && gid <= 500099) return GoodsFamily::block_5000xx;
    // Must come before the table, whose range for these ids would also take those between the
    // tens: 200030 is a resource_item, 200035 is none.
    if (gid >= 200010 && gid <= 200040) return gid % 10 == 0 ? GoodsFamily::resource_item : GoodsFamily::none;
    for (const Range& r : kRanges) {
        if (gid >= r.first && gid <= r.last) return r.family;
    }
    // Gaps between ranges end here, such as 200045.
    return GoodsFamily::none;
}

std::string_view to_string(GoodsFamily family) noexcept {
    switch (family) {
        case GoodsFamily::none:
            return "none";
        case GoodsFamily::building_speed_up:
            return "building_speed_up";
        case GoodsFamily::training_speed_up:
            return "training_speed_up";
        case GoodsFamily::speed_up_like:
            return "speed_up_like";
        case GoodsFamily::resource_item:
            return "resource_item";
        case GoodsFamily::resource_pack:
            return "resource_pack";
        case GoodsFamily::block_2001xx:
            return "block_2001xx";
        case GoodsFamily::block_3000xx:
            return "block_3000xx";
        case GoodsFamily::block_4000xx:
            return "block_4000xx";
        case GoodsFamily::jewelry_box:
            return "jewelry_box";
        case GoodsFamily::jewelry:
            return "jewelry";
        case GoodsFamily::block_4006xx:
            return "block_4006xx";
        case GoodsFamily::material_pack:
            return "material_pack";
        case GoodsFamily::block_4008xx:
            return "block_4008xx";
        case GoodsFamily::gem_pack:
            return "gem_pack";
        case GoodsFamily::block_5000xx:
            return "block_5000xx";
    }
    // Reached only by a value cast from a number that no enumerator has.
    return "none";
}

// The id is not checked against the catalogue or the disk.
std::string goods_icon_path(std::int32_t gid) {
    return "ui/MainUI/Bag/goods_ui/goodicon/good_icon_" + std::to_string(gid) + ".jpg";
}

// The loading code of the tables declared in goods.hpp.
GAMEDATA_COMPILE_TABLE(Goods);

}  // namespace gamedata
