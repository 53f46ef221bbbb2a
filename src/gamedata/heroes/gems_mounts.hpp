#pragma once

// Gems and their combining; mount fodder, the mount chains and the mount
// add-on factors.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"

namespace gamedata {

// `cfg_gem`: one row per gem, by type and then level.
struct Gem {
    GemId id{};
    AttributeId type{};  // the attribute the gem raises
    Quality quality{};
    std::int32_t level = 0;
    TextRef name;
    AttributeList attribute;  // one pair: the gem's type and the value of its level

    // The amount the gem adds to its attribute.
    [[nodiscard]] std::int32_t value() const noexcept { return attribute.amount_of(type).value_or(0); }
};

template <>
struct TableSpec<Gem> {
    static constexpr std::string_view name = "cfg_gem";
    static constexpr std::string_view text_table = "cfg_gem_kv";
    static constexpr std::array columns{
        col<&Gem::id>("id"),       col<&Gem::type>("type"), col<&Gem::quality>("quality"),
        col<&Gem::level>("level"), col<&Gem::name>("name"), col<&Gem::attribute>("attribute"),
    };
    using keys = KeyList<Unique<&Gem::id>, Unique<&Gem::type, &Gem::level>, Group<&Gem::type>>;
    static void complete(Gem& row, const RowCheck& check) {
        if (row.id != gem_id(row.type, row.level)) check.expected("id", "type*1000 + level");
        if (row.attribute.size() != 1 || row.attribute[0].id != row.type) {
            check.expected("attribute", "one pair: the gem's type, then its amount");
        }
    }
};
using GemTable = Table<Gem>;

inline const Gem* find_gem(const GemTable& table, GemId id) noexcept {
    return table.find(id);
}
// The gems of one type, levels 1 to 10.
inline RowRange<Gem> gems_of_type(const GemTable& table, AttributeId type) noexcept {
    return table.group<&Gem::type>(type);
}

// `cfg_gem_upgrade`: how a gem below the top level combines into the next.
struct GemUpgrade {
    GemId src_id{};
    GemId target_id{};
    std::int32_t src_count = 0;  // source gems per resulting gem
};

template <>
struct TableSpec<GemUpgrade> {
    static constexpr std::string_view name = "cfg_gem_upgrade";
    static constexpr std::array columns{
        col<&GemUpgrade::src_id>("src_id"),
        col<&GemUpgrade::target_id>("target_id"),
        col<&GemUpgrade::src_count>("src_count"),
    };
    using keys = KeyList<Unique<&GemUpgrade::src_id>, Unique<&GemUpgrade::target_id>>;
    static void complete(GemUpgrade& row, const RowCheck& check) {
        if (gem_level(row.src_id) == kGemLevels) {
            check.expected("src_id", "a gem of level 1 to 9");
        } else if (to_int(row.target_id) != to_int(row.src_id) + 1) {
            check.expected("target_id", "the gem one level higher, `src_id` + 1");
        }
    }
};
using GemUpgradeTable = Table<GemUpgrade>;

// What a gem combines into; null for a gem at the top of its type.
inline const GemUpgrade* gem_upgrade(const GemUpgradeTable& table, GemId gem) noexcept {
    return table.find(gem);
}
// The combining that yields a gem; null for a gem of level 1.
inline const GemUpgrade* gem_upgrade_to(const GemUpgradeTable& table, GemId gem) noexcept {
    return table.find<&GemUpgrade::target_id>(gem);
}

// `cfg_horse_stuff`: one row per fodder item, by kind and then quality.
struct HorseStuff {
    FodderId sid{};
    TextRef name;
    TextRef description;
    std::int32_t exp = 0;  // mount experience one item gives
    Quality quality{};
    FodderKind type{};
};

template <>
struct TableSpec<HorseStuff> {
    static constexpr std::string_view name = "cfg_horse_stuff";
    static constexpr std::string_view text_table = "cfg_horse_stuff_kv";
    static constexpr std::array columns{
        col<&HorseStuff::sid>("sid"),
        col<&HorseStuff::name>("name"),
        col<&HorseStuff::description>("description"),
        col<&HorseStuff::exp>("exp"),
        col<&HorseStuff::quality>("quality"),
        col<&HorseStuff::type>("type"),
    };
    using keys = KeyList<Unique<&HorseStuff::sid>, Unique<&HorseStuff::type, &HorseStuff::quality>,
                         Group<&HorseStuff::type>>;
    static void complete(HorseStuff& row, const RowCheck& check) {
        if (row.sid != fodder_id(row.type, row.quality)) check.expected("sid", "300000 + type*100 + quality");
    }
};
using HorseStuffTable = Table<HorseStuff>;

inline const HorseStuff* find_fodder(const HorseStuffTable& table, FodderId id) noexcept {
    return table.find(id);
}
// The fodder of one kind, qualities 1 to 5.
inline RowRange<HorseStuff> fodder_of_kind(const HorseStuffTable& table, FodderKind kind) noexcept {
    return table.group<&HorseStuff::type>(kind);
}

// `cfg_horse_upgrade`: one row per mount of the mount chains. Experience is
// one running total over a whole chain: a quality begins at `origin_exp` and
// its step to the next mount needs `need_exp`.
struct HorseUpgrade {
    ArmorId from_aid{};
    std::int32_t to_aid = 0;  // the next mount's armor id; 0 at the top of the chain
    std::int32_t need_exp = 0;
    std::int32_t cd_time = 0;  // seconds
    std::int32_t need_stable_level = 0;
    std::int32_t origin_exp = 0;

    [[nodiscard]] bool is_top() const noexcept { return to_aid == 0; }
    // The next mount of the chain; none at the top.
    [[nodiscard]] std::optional<ArmorId> next() const noexcept {
        if (is_top()) return std::nullopt;
        return static_cast<ArmorId>(to_aid);
    }
    // The experience of the step to the next mount; 0 at the top.
    [[nodiscard]] std::int32_t step_exp() const noexcept { return is_top() ? 0 : need_exp - origin_exp; }
    // The experience a mount with the running total `total` has gathered
    // within its quality.
    [[nodiscard]] std::int64_t gathered(std::int64_t total) const noexcept { return total - origin_exp; }
};

// The series of a mount, grouping the rows of one chain.
inline std::int32_t mount_series_of(const HorseUpgrade& row) noexcept {
    return armor_series(row.from_aid);
}

template <>
struct TableSpec<HorseUpgrade> {
    static constexpr std::string_view name = "cfg_horse_upgrade";
    static constexpr std::array columns{
        col<&HorseUpgrade::from_aid>("from_aid"),
        col<&HorseUpgrade::to_aid>("to_aid"),
        col<&HorseUpgrade::need_exp>("need_exp"),
        col<&HorseUpgrade::cd_time>("cd_time"),
        col<&HorseUpgrade::need_stable_level>("need_stable_level"),
        col<&HorseUpgrade::origin_exp>("origin_exp"),
    };
    using keys = KeyList<Unique<&HorseUpgrade::from_aid>, UniqueNonZero<&HorseUpgrade::to_aid>,
                         Group<&mount_series_of>>;
    static void complete(HorseUpgrade& row, const RowCheck& check) {
        if (armor_part(row.from_aid) != ArmorPart::mount) {
            check.expected("from_aid", "the armor id of a mount (part 6)");
        } else if (!row.is_top() && row.to_aid != to_int(row.from_aid) + 10) {
            check.expected("to_aid", "0, or the mount one quality higher, `from_aid` + 10");
        }
        if (row.origin_exp < 0) check.expected("origin_exp", "an experience total of 0 or more");
        if (!row.is_top() && row.need_exp <= row.origin_exp) {
            check.expected("need_exp", "a total above `origin_exp`, where the step ends");
        }
    }
    // The next mount of every step has a row, whose experience begins where
    // the step ends.
    static void check_table(const auto& table, const TableCheck& check) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const HorseUpgrade& row = table.rows()[i];
            if (row.is_top()) continue;
            const HorseUpgrade* next = table.find(row.to_aid);
            if (next == nullptr) {
                check.expected(i, "to_aid", "0, or a mount that has a row");
            } else if (next->origin_exp != row.need_exp) {
                check.expected(i, "need_exp",
                               "the `origin_exp` of the next mount, " + std::to_string(next->origin_exp));
            }
        }
    }
};
using HorseUpgradeTable = Table<HorseUpgrade>;

// The chain row of a mount; null for a piece that is no mount of a chain.
inline const HorseUpgrade* find_mount(const HorseUpgradeTable& table, ArmorId mount) noexcept {
    return table.find(mount);
}
// The next mount's row; null at the top of the chain.
inline const HorseUpgrade* next_mount(const HorseUpgradeTable& table, const HorseUpgrade& mount) noexcept {
    return mount.is_top() ? nullptr : table.find(mount.to_aid);
}
// The row whose step leads to a mount; null for the first mount of a chain.
inline const HorseUpgrade* mount_leading_to(const HorseUpgradeTable& table, ArmorId mount) noexcept {
    return table.find<&HorseUpgrade::to_aid>(mount);
}
// The mounts of one series' chain, qualities 1 to 5.
inline RowRange<HorseUpgrade> mount_chain(const HorseUpgradeTable& table, std::int32_t series) noexcept {
    return table.group<&mount_series_of>(series);
}

// `cfg_horse_upgrade_addon`: one factor per mount quality.
struct HorseUpgradeAddon {
    Quality quality{};
    double add_on = 0.0;
};

template <>
struct TableSpec<HorseUpgradeAddon> {
    static constexpr std::string_view name = "cfg_horse_upgrade_addon";
    static constexpr std::array columns{
        col<&HorseUpgradeAddon::quality>("quality"),
        col<&HorseUpgradeAddon::add_on>("add_on"),
    };
    using keys = KeyList<Unique<&HorseUpgradeAddon::quality>>;
};
using HorseUpgradeAddonTable = Table<HorseUpgradeAddon>;

inline const HorseUpgradeAddon* mount_addon(const HorseUpgradeAddonTable& table, Quality quality) noexcept {
    return table.find(quality);
}

// Parsed and indexed in gems_mounts.cpp.
GAMEDATA_EXTERN_TABLE(Gem);
GAMEDATA_EXTERN_TABLE(GemUpgrade);
GAMEDATA_EXTERN_TABLE(HorseStuff);
GAMEDATA_EXTERN_TABLE(HorseUpgrade);
GAMEDATA_EXTERN_TABLE(HorseUpgradeAddon);

}  // namespace gamedata
