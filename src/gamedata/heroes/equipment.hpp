#pragma once

// Equipment: the pieces, their materials and material groups, forging
// recipes, material production in held cities, combining of materials and
// fodder, the sets with their bonus tiers, and the material packs.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/military/types.hpp"

namespace gamedata {

// `cfg_armor`: one row per piece, by series, then quality, then part.
struct Armor {
    ArmorId id{};
    TextRef name;
    ArmorPart part{};
    Quality quality{};
    AttributeList attribute;
    NumberList soldiers;  // soldier ids the piece's bonuses apply to
    std::int32_t hero_level = 0;
    TextRef description;
    std::int32_t suit_group = 0;  // a set group on worn pieces; series*1000 + quality on a mount
    NumberList quick_buy;         // goods ids offered beside the piece

    [[nodiscard]] std::int32_t series() const noexcept { return armor_series(id); }
    // The set the piece counts towards; none for a mount.
    [[nodiscard]] std::optional<SetGroup> set_group() const noexcept {
        if (!is_worn(part)) return std::nullopt;
        return static_cast<SetGroup>(suit_group);
    }
};

inline std::int32_t armor_series_of(const Armor& row) noexcept {
    return armor_series(row.id);
}

template <>
struct TableSpec<Armor> {
    static constexpr std::string_view name = "cfg_armor";
    static constexpr std::string_view text_table = "cfg_armor_kv";
    static constexpr std::array columns{
        col<&Armor::id>("id"),
        col<&Armor::name>("name"),
        col<&Armor::part>("part"),
        col<&Armor::quality>("quality"),
        col<&Armor::attribute>("attribute"),
        col<&Armor::soldiers>("soldiers"),
        col<&Armor::hero_level>("hero_level"),
        col<&Armor::description>("description"),
        col<&Armor::suit_group>("suit_group"),
        col<&Armor::quick_buy>("quick_buy"),
    };
    using keys = KeyList<Unique<&Armor::id>, Group<&Armor::suit_group>, Group<&armor_series_of>>;
    static void complete(Armor& row, const RowCheck& check) {
        if (row.part != armor_part(row.id)) check.expected("part", "the part of the armor id (id mod 10)");
        if (row.quality != armor_quality(row.id)) check.expected("quality", "the quality of the armor id");
        if (row.suit_group != suit_group_of(row.id)) {
            check.expected("suit_group",
                           "series*10 + quality on a worn piece, series*1000 + quality on a mount");
        }
    }
};
using ArmorTable = Table<Armor>;

inline const Armor* find_armor(const ArmorTable& table, ArmorId id) noexcept {
    return table.find(id);
}
// The pieces of one series, by quality and then part.
inline RowRange<Armor> pieces_of_series(const ArmorTable& table, std::int32_t series) noexcept {
    return table.group<&armor_series_of>(series);
}
// The five worn pieces of a set, parts 1 to 5.
inline RowRange<Armor> pieces_of_set(const ArmorTable& table, SetGroup group) noexcept {
    return table.group<&Armor::suit_group>(group);
}

// `cfg_armor_stuff`: one row per equipment material, by type, group and
// quality.
struct ArmorStuff {
    MaterialId id{};
    MaterialGroup group{};
    Quality quality{};
    MaterialType type{};
    TextRef name;
    TextRef description;
    TextRef dropinfo;  // no key on a material without a drop note
};

template <>
struct TableSpec<ArmorStuff> {
    static constexpr std::string_view name = "cfg_armor_stuff";
    static constexpr std::string_view text_table = "cfg_armor_stuff_kv";
    static constexpr std::array columns{
        col<&ArmorStuff::id>("id"),
        col<&ArmorStuff::group>("group"),
        col<&ArmorStuff::quality>("quality"),
        col<&ArmorStuff::type>("type"),
        col<&ArmorStuff::name>("name"),
        col<&ArmorStuff::description>("description"),
        col<&ArmorStuff::dropinfo>("dropinfo"),
    };
    using keys = KeyList<Unique<&ArmorStuff::id>, Unique<&ArmorStuff::group, &ArmorStuff::quality>,
                         Group<&ArmorStuff::group>>;
    static void complete(ArmorStuff& row, const RowCheck& check) {
        if (row.id != material_id(row.type, row.group, row.quality)) {
            check.expected("id", "(type + 1)*100000 + group*10 + quality of the row");
        }
    }
};
using ArmorStuffTable = Table<ArmorStuff>;

inline const ArmorStuff* find_material(const ArmorStuffTable& table, MaterialId id) noexcept {
    return table.find(id);
}
// The materials of a group, qualities 1 to 5.
inline RowRange<ArmorStuff> materials_of(const ArmorStuffTable& table, MaterialGroup group) noexcept {
    return table.group<&ArmorStuff::group>(group);
}
inline const ArmorStuff* material_of(const ArmorStuffTable& table, MaterialGroup group,
                                     Quality quality) noexcept {
    return table.find<&ArmorStuff::group, &ArmorStuff::quality>(group, quality);
}

// `cfg_armor_stuff_group`: the name of each material group, by group.
struct ArmorStuffGroup {
    MaterialGroup group{};
    TextRef name;
};

template <>
struct TableSpec<ArmorStuffGroup> {
    static constexpr std::string_view name = "cfg_armor_stuff_group";
    static constexpr std::string_view text_table = "cfg_armor_stuff_group_kv";
    static constexpr std::array columns{
        col<&ArmorStuffGroup::group>("group"),
        col<&ArmorStuffGroup::name>("name"),
    };
    using keys = KeyList<Unique<&ArmorStuffGroup::group>>;
};
using ArmorStuffGroupTable = Table<ArmorStuffGroup>;

inline const ArmorStuffGroup* find_material_group(const ArmorStuffGroupTable& table,
                                                  MaterialGroup group) noexcept {
    return table.find(group);
}

// `cfg_armor_stuff_make`: the materials that held cities produce, by city
// type.
struct ArmorStuffMake {
    MaterialId stuff_id{};
    std::int32_t time = 0;  // seconds per production
    CityType city_type{};
};

template <>
struct TableSpec<ArmorStuffMake> {
    static constexpr std::string_view name = "cfg_armor_stuff_make";
    static constexpr std::array columns{
        col<&ArmorStuffMake::stuff_id>("stuff_id"),
        col<&ArmorStuffMake::time>("time"),
        col<&ArmorStuffMake::city_type>("city_type"),
    };
    using keys = KeyList<Unique<&ArmorStuffMake::stuff_id>, Group<&ArmorStuffMake::city_type>>;
};
using ArmorStuffMakeTable = Table<ArmorStuffMake>;

// How a material is produced; null for a material no city produces.
inline const ArmorStuffMake* material_production(const ArmorStuffMakeTable& table, MaterialId id) noexcept {
    return table.find(id);
}
inline RowRange<ArmorStuffMake> produced_by(const ArmorStuffMakeTable& table, CityType city_type) noexcept {
    return table.group<&ArmorStuffMake::city_type>(city_type);
}

// `cfg_armor_stuff_upgrade`: combining materials or fodder into the next
// quality. Both ids are material ids or both fodder ids.
struct ArmorStuffUpgrade {
    std::int32_t src_id = 0;
    std::int32_t target_id = 0;
    std::int32_t src_count = 0;  // source items per item made
};

template <>
struct TableSpec<ArmorStuffUpgrade> {
    static constexpr std::string_view name = "cfg_armor_stuff_upgrade";
    static constexpr std::array columns{
        col<&ArmorStuffUpgrade::src_id>("src_id"),
        col<&ArmorStuffUpgrade::target_id>("target_id"),
        col<&ArmorStuffUpgrade::src_count>("src_count"),
    };
    using keys = KeyList<Unique<&ArmorStuffUpgrade::src_id>, Unique<&ArmorStuffUpgrade::target_id>>;
    static void complete(ArmorStuffUpgrade& row, const RowCheck& check) {
        const bool material = is_material_id(row.src_id);
        const bool fodder = is_fodder_id(row.src_id);
        const Quality quality = material ? material_quality(static_cast<MaterialId>(row.src_id))
                                         : fodder_quality(static_cast<FodderId>(row.src_id));
        if ((!material && !fodder) || quality == Quality::highest) {
            check.expected("src_id", "a material id or a fodder id of quality 1 to 4");
        } else if (row.target_id != row.src_id + 1) {
            check.expected("target_id", "the item one quality higher, `src_id` + 1");
        }
    }
};
using ArmorStuffUpgradeTable = Table<ArmorStuffUpgrade>;

// What an item combines into; null for an item of quality 5 or no item.
inline const ArmorStuffUpgrade* stuff_upgrade(const ArmorStuffUpgradeTable& table,
                                              std::int32_t item) noexcept {
    return table.find(item);
}
// The combining that yields an item; null for an item of quality 1.
inline const ArmorStuffUpgrade* stuff_upgrade_to(const ArmorStuffUpgradeTable& table,
                                                 std::int32_t item) noexcept {
    return table.find<&ArmorStuffUpgrade::target_id>(item);
}

// `cfg_armor_synth`: one material group of a forging recipe. The row id
// comes first, the piece forged second.
struct ArmorSynth {
    std::int32_t id = 0;
    ArmorId target_id{};
    MaterialGroup stuff_group{};
    std::int32_t stuff_count = 0;
};

template <>
struct TableSpec<ArmorSynth> {
    static constexpr std::string_view name = "cfg_armor_synth";
    static constexpr std::array columns{
        col<&ArmorSynth::id>("id"),
        col<&ArmorSynth::target_id>("target_id"),
        col<&ArmorSynth::stuff_group>("stuff_group"),
        col<&ArmorSynth::stuff_count>("stuff_count"),
    };
    using keys = KeyList<Unique<&ArmorSynth::id>, Group<&ArmorSynth::target_id>>;
};
using ArmorSynthTable = Table<ArmorSynth>;

// The recipe of a piece, in ascending material group; empty for a piece
// that is not forged from a recipe.
inline RowRange<ArmorSynth> recipe_of(const ArmorSynthTable& table, ArmorId piece) noexcept {
    return table.group<&ArmorSynth::target_id>(piece);
}

// The worn pieces of a set, one of each worn part.
inline constexpr std::int32_t kSetPieces = 5;

// `cfg_armor_suit`: one bonus tier of a set, reached by wearing
// `trig_count` of its pieces. Found by the pair (`trig_count`, `group`).
struct ArmorSuit {
    std::int32_t trig_count = 0;
    SetGroup group{};
    AttributeList attribute;
    NumberList soldiers;
};

template <>
struct TableSpec<ArmorSuit> {
    static constexpr std::string_view name = "cfg_armor_suit";
    static constexpr std::array columns{
        col<&ArmorSuit::trig_count>("trig_count"),
        col<&ArmorSuit::group>("group"),
        col<&ArmorSuit::attribute>("attribute"),
        col<&ArmorSuit::soldiers>("soldiers"),
    };
    using keys = KeyList<Unique<&ArmorSuit::trig_count, &ArmorSuit::group>, Group<&ArmorSuit::group>>;
    static void complete(ArmorSuit& row, const RowCheck& check) {
        if (row.trig_count < 1 || row.trig_count > kSetPieces) {
            check.expected("trig_count",
                           "a number of pieces 1 to 5, found " + std::to_string(row.trig_count));
        }
    }
};
using ArmorSuitTable = Table<ArmorSuit>;

// The tiers of a set, fewest pieces first; empty for a group that is no set.
inline RowRange<ArmorSuit> set_tiers(const ArmorSuitTable& table, SetGroup group) noexcept {
    return table.group<&ArmorSuit::group>(group);
}
inline const ArmorSuit* set_tier(const ArmorSuitTable& table, SetGroup group,
                                 std::int32_t trig_count) noexcept {
    return table.find<&ArmorSuit::trig_count, &ArmorSuit::group>(trig_count, group);
}
// The tiers of a set that a number of worn pieces reaches, fewest pieces
// first, whatever the order of the rows.
class SetTiersReached {
public:
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] const ArmorSuit& operator[](std::size_t i) const noexcept { return *tiers_[i]; }
    [[nodiscard]] std::span<const ArmorSuit* const> tiers() const noexcept { return {tiers_.data(), size_}; }
    // The tier of the most pieces; null when none is reached.
    [[nodiscard]] const ArmorSuit* highest() const noexcept {
        return size_ == 0 ? nullptr : tiers_[size_ - 1];
    }

    // Adds a tier in its place by `trig_count`. A set has a tier per number
    // of pieces at most, which the load checks.
    void add(const ArmorSuit& tier) noexcept {
        if (size_ == tiers_.size()) return;
        std::size_t at = size_++;
        for (; at > 0 && tiers_[at - 1]->trig_count > tier.trig_count; --at) tiers_[at] = tiers_[at - 1];
        tiers_[at] = &tier;
    }

private:
    std::array<const ArmorSuit*, kSetPieces> tiers_{};
    std::size_t size_ = 0;
};

// The tiers that `pieces_worn` pieces of a set reach: those whose
// `trig_count` is at most that number. Whether the lower tiers still count
// beside the highest is the client's.
inline SetTiersReached set_tiers_reached(const ArmorSuitTable& table, SetGroup group,
                                         std::int32_t pieces_worn) noexcept {
    SetTiersReached reached;
    for (const ArmorSuit& tier : set_tiers(table, group)) {
        if (tier.trig_count <= pieces_worn) reached.add(tier);
    }
    return reached;
}
// The highest tier that `pieces_worn` pieces reach; null below the lowest.
inline const ArmorSuit* highest_tier_reached(const ArmorSuitTable& table, SetGroup group,
                                             std::int32_t pieces_worn) noexcept {
    return set_tiers_reached(table, group, pieces_worn).highest();
}

// `cfg_armor_suit_info`: one row per set, by group.
struct ArmorSuitInfo {
    SetGroup group{};
    Quality type{};  // the set's quality
    TextRef name;
    TextRef description;
    std::int32_t seq = 0;  // display position, shared by both qualities of a series
};

template <>
struct TableSpec<ArmorSuitInfo> {
    static constexpr std::string_view name = "cfg_armor_suit_info";
    static constexpr std::string_view text_table = "cfg_armor_suit_info_kv";
    static constexpr std::array columns{
        col<&ArmorSuitInfo::group>("group"), col<&ArmorSuitInfo::type>("type"),
        col<&ArmorSuitInfo::name>("name"),   col<&ArmorSuitInfo::description>("description"),
        col<&ArmorSuitInfo::seq>("seq"),
    };
    using keys = KeyList<Unique<&ArmorSuitInfo::group>, Group<&ArmorSuitInfo::seq>>;
};
using ArmorSuitInfoTable = Table<ArmorSuitInfo>;

inline const ArmorSuitInfo* find_set(const ArmorSuitInfoTable& table, SetGroup group) noexcept {
    return table.find(group);
}
// Calls `f` with every set in display order: by ascending `seq`, sets of one
// `seq` in row order.
template <class F>
void for_each_set_in_display_order(const ArmorSuitInfoTable& table, F&& f) {
    std::int64_t shown = std::numeric_limits<std::int64_t>::min();
    for (;;) {
        std::optional<std::int32_t> next;
        for (const ArmorSuitInfo& set : table.rows()) {
            if (set.seq > shown && (!next || set.seq < *next)) next = set.seq;
        }
        if (!next) return;
        for (const ArmorSuitInfo& set : table.group<&ArmorSuitInfo::seq>(*next)) f(set);
        shown = *next;
    }
}

// `cfg_pack_armor_stuff`: one item a material pack can hand out. The rows
// of a pack stand together; the table has no row id.
struct PackArmorStuff {
    std::int32_t gid = 0;       // the pack, a goods id
    std::int32_t stuff_id = 0;  // a material id or a fodder id
    std::int32_t count = 0;
    std::int32_t group = 0;
    std::int32_t rate1 = 0;
    std::int32_t rate2 = 0;
    std::int32_t rate3 = 0;

    [[nodiscard]] std::optional<MaterialId> material() const noexcept {
        if (!is_material_id(stuff_id)) return std::nullopt;
        return static_cast<MaterialId>(stuff_id);
    }
    [[nodiscard]] std::optional<FodderId> fodder() const noexcept {
        if (!is_fodder_id(stuff_id)) return std::nullopt;
        return static_cast<FodderId>(stuff_id);
    }
};

template <>
struct TableSpec<PackArmorStuff> {
    static constexpr std::string_view name = "cfg_pack_armor_stuff";
    static constexpr std::array columns{
        col<&PackArmorStuff::gid>("gid"),     col<&PackArmorStuff::stuff_id>("stuff_id"),
        col<&PackArmorStuff::count>("count"), col<&PackArmorStuff::group>("group"),
        col<&PackArmorStuff::rate1>("rate1"), col<&PackArmorStuff::rate2>("rate2"),
        col<&PackArmorStuff::rate3>("rate3"),
    };
    using keys = KeyList<Group<&PackArmorStuff::gid>>;
    static void complete(PackArmorStuff& row, const RowCheck& check) {
        if (!row.material() && !row.fodder()) check.expected("stuff_id", "a material id or a fodder id");
    }
};
using PackArmorStuffTable = Table<PackArmorStuff>;

// What a pack holds, in row order; empty for goods that are no pack.
inline RowRange<PackArmorStuff> pack_contents(const PackArmorStuffTable& table, std::int32_t gid) noexcept {
    return table.group<&PackArmorStuff::gid>(gid);
}

// Parsed and indexed in equipment.cpp.
GAMEDATA_EXTERN_TABLE(Armor);
GAMEDATA_EXTERN_TABLE(ArmorStuff);
GAMEDATA_EXTERN_TABLE(ArmorStuffGroup);
GAMEDATA_EXTERN_TABLE(ArmorStuffMake);
GAMEDATA_EXTERN_TABLE(ArmorStuffUpgrade);
GAMEDATA_EXTERN_TABLE(ArmorSynth);
GAMEDATA_EXTERN_TABLE(ArmorSuit);
GAMEDATA_EXTERN_TABLE(ArmorSuitInfo);
GAMEDATA_EXTERN_TABLE(PackArmorStuff);

}  // namespace gamedata
