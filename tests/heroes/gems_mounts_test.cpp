// The shipped gem, fodder and mount tables.

#include "gamedata/heroes/gems_mounts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/heroes/types.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;

// Rebuilds the expected gem, fodder and mount rows from their rules and compares them with the
// loaded tables. Nested loops over type and level, or kind and quality, give both the id and the
// row number, and each lookup must return the address of the row at that number. Mounts are
// checked by walking their chains from the lowest quality until no next mount is left. Ids just
// outside the rules must give null or empty results.
constexpr std::int32_t kGemValues[] = {1, 2, 3, 5, 7, 9, 11, 14, 17, 20};
// Indexed by gem type minus one, so the order must follow the attribute ids: type 5 is Life and
// type 6 is Attack.
constexpr const char* kGemWords[] = {"Leadership", "Domestic Affairs", "Strength", "Tactics",
                                     "Life",       "Attack",           "Defense"};

TEST(ShippedGems, EveryRowFollowsTheRules) {
    const auto& gems = shipped().table<Gem>();
    ASSERT_EQ(gems.size(), 70u);
    for (std::int32_t type = 1; type <= 7; ++type) {
        const auto attribute = static_cast<AttributeId>(type);
        const auto of_type = gems_of_type(gems, attribute);
        ASSERT_EQ(of_type.size(), 10u) << type;
        for (std::int32_t level = 1; level <= 10; ++level) {
            const Gem& gem = of_type[static_cast<std::size_t>(level - 1)];
            // Ten rows for each type, so gem 3004, type 3 at level 4, is at 2 * 10 + 4 = row 24.
            EXPECT_EQ(&gem, gems.row(static_cast<std::size_t>((type - 1) * 10 + level)));
            EXPECT_EQ(gem.id, gem_id(attribute, level));
            EXPECT_EQ(find_gem(gems, gem.id), &gem);
            // The extra parentheses are needed: the comma between the template arguments would
            // otherwise split the expression into two macro arguments.
            EXPECT_EQ((gems.find<&Gem::type, &Gem::level>(attribute, level)), &gem);
            // Two levels share one quality, by whole-number division: levels 1 and 2 give 1,
            // levels 3 and 4 give 2, and levels 9 and 10 give 5.
            EXPECT_EQ(to_int(gem.quality), (level + 1) / 2) << to_int(gem.id);
            ASSERT_EQ(gem.attribute.size(), 1u) << to_int(gem.id);
            // The gem raises the attribute it is named for, by the amount for its level. Level 4
            // reads index 3, which is 5, so gem 3004 holds the pair "3,5".
            EXPECT_EQ(gem.attribute[0], (AttributePair{attribute, kGemValues[level - 1]})) << to_int(gem.id);
            EXPECT_EQ(gem.value(), kGemValues[level - 1]);
            EXPECT_EQ(gem.name.key, "cfg_gem_name_" + std::to_string(to_int(gem.id)));
            EXPECT_EQ(gems.text(gem.name),
                      std::string(kGemWords[type - 1]) + " Gem Lv." + std::to_string(level));
        }
    }
    EXPECT_EQ(find_gem(gems, GemId{3004})->attribute.source(), "3,5");
    EXPECT_EQ(find_gem(gems, GemId{2002})->quality, Quality{1});
    EXPECT_EQ(find_gem(gems, GemId{2003})->quality, Quality{2});
    // Level 11, level 0, type 8 and plain zero all fall outside the id rule.
    for (const std::int32_t missing : {1011, 1000, 8001, 0}) {
        EXPECT_EQ(find_gem(gems, static_cast<GemId>(missing)), nullptr) << missing;
    }
    EXPECT_TRUE(gems_of_type(gems, AttributeId::mount_9).empty());
}

TEST(ShippedGems, NamesByLanguage) {
    struct Case {
        Language lang;
        std::int32_t id;
        const char* name;
    };
    // Names are compared exactly as loaded, including the space at the end of the French ones and
    // the curved apostrophe. Trimming or tidying these strings would break the match.
    for (const Case c : {Case{Language::de, 1001, "Edelstein der Herrschaft Lv. 1"},
                         Case{Language::es, 1001, "Gema de liderazgo Nvl.1"},
                         Case{Language::fr, 7010, "Gemme de défense Lv.10 "},
                         Case{Language::fr, 2001, "Gemme d’affaires intérieures Lv.1 "},
                         Case{Language::jp, 1001, "統率宝石Lv.1"}}) {
        // Each language has its own loaded data, so the gem and its text must both come from this
        // same table.
        const auto& gems = shipped(c.lang).table<Gem>();
        EXPECT_EQ(gems.text(find_gem(gems, static_cast<GemId>(c.id))->name), c.name) << to_string(c.lang);
    }
}

TEST(ShippedGemUpgrades, OneLevelUpFourAtATime) {
    const auto& upgrades = shipped().table<GemUpgrade>();
    const auto& gems = shipped().table<Gem>();
    ASSERT_EQ(upgrades.size(), 63u);
    for (std::int32_t type = 1; type <= 7; ++type) {
        for (std::int32_t level = 1; level <= 9; ++level) {
            const GemId gem = *gem_id(static_cast<AttributeId>(type), level);
            const GemUpgrade* up = gem_upgrade(upgrades, gem);
            ASSERT_NE(up, nullptr) << to_int(gem);
            // Only nine rows for each type here, since level 10 has no step. Gem 3004 is at 2 * 9
            // + 4 = row 22, not at 24 as in the gem table.
            EXPECT_EQ(up, upgrades.row(static_cast<std::size_t>((type - 1) * 9 + level)));
            EXPECT_EQ(up->target_id, gem_id(static_cast<AttributeId>(type), level + 1));
            EXPECT_EQ(up->src_count, 4);
            EXPECT_EQ(gem_upgrade_to(upgrades, up->target_id), up);
            EXPECT_NE(find_gem(gems, up->target_id), nullptr);
        }
        // The top level combines no further; level 1 is no target.
        EXPECT_EQ(gem_upgrade(upgrades, *gem_id(static_cast<AttributeId>(type), 10)), nullptr);
        EXPECT_EQ(gem_upgrade_to(upgrades, *gem_id(static_cast<AttributeId>(type), 1)), nullptr);
    }
}

TEST(ShippedFodder, EveryRowFollowsTheRules) {
    const auto& fodder = shipped().table<HorseStuff>();
    ASSERT_EQ(fodder.size(), 25u);
    // Each quality is worth three times the one below, while four items go into one step up.
    const std::int32_t exp[] = {10, 30, 90, 270, 810};
    const char* kinds[] = {"Bread", "Carrot", "Apple", "Spring Water", "Honey"};
    for (std::int32_t kind = 1; kind <= 5; ++kind) {
        const auto of_kind = fodder_of_kind(fodder, static_cast<FodderKind>(kind));
        ASSERT_EQ(of_kind.size(), 5u);
        for (std::int32_t q = 1; q <= 5; ++q) {
            const HorseStuff& item = of_kind[static_cast<std::size_t>(q - 1)];
            const FodderId id = *fodder_id(static_cast<FodderKind>(kind), *quality_of(q));
            // Five rows for each kind, so kind 2 at quality 3, id 300203, is row 8.
            EXPECT_EQ(&item, fodder.row(static_cast<std::size_t>((kind - 1) * 5 + q)));
            EXPECT_EQ(item.sid, id);
            EXPECT_EQ(find_fodder(fodder, id), &item);
            EXPECT_EQ(item.exp, exp[q - 1]) << to_int(id);
            EXPECT_EQ(fodder.text(item.name), std::string(kinds[kind - 1]) + " Lv." + std::to_string(q));
            // The spaces around the number keep 10 from being found inside a longer number such as
            // 810.
            EXPECT_NE(found_text(fodder.text(item.description)).find(" " + std::to_string(exp[q - 1]) + " "),
                      std::string_view::npos)
                << to_int(id);
        }
    }
    // Quality 6, kind 6 and quality 0, each one step outside the valid ids.
    for (const std::int32_t missing : {300106, 300601, 300100}) {
        EXPECT_EQ(find_fodder(fodder, static_cast<FodderId>(missing)), nullptr) << missing;
    }
    const auto& de = shipped(Language::de).table<HorseStuff>();
    EXPECT_EQ(de.text(find_fodder(de, FodderId{300101})->name), "Brot Lv. 1 ");
    EXPECT_EQ(de.text(find_fodder(de, FodderId{300505})->name), "Honig Lv. 5");
    const auto& fr = shipped(Language::fr).table<HorseStuff>();
    EXPECT_EQ(fr.text(find_fodder(fr, FodderId{300101})->name), "Pain Lv.1 ");
}

TEST(ShippedMounts, NineChainsWalkedByToAid) {
    const auto& mounts = shipped().table<HorseUpgrade>();
    ASSERT_EQ(mounts.size(), 45u);
    // Experience totals at which each quality starts. The need list below is the same one moved up
    // by one place, because a mount is done when it reaches the next start; the top quality needs
    // 0.
    const std::int32_t origin[] = {0, 1200, 6000, 25200, 102000};
    const std::int32_t need[] = {1200, 6000, 25200, 102000, 0};
    // Runs on through all nine series without a reset, so the walk also proves that the chains
    // follow each other in the table with no row between them.
    std::size_t row = 0;
    for (const std::int32_t series : {1, 2, 3, 4, 5, 6, 10, 11, 12}) {
        const auto chain = mount_chain(mounts, series);
        ASSERT_EQ(chain.size(), 5u) << series;
        const ArmorId first = *armor_id(series, Quality::lowest, ArmorPart::mount);
        EXPECT_EQ(mount_leading_to(mounts, first), nullptr) << series;
        // The walk moves only by following the link from one mount to the next, and each stop is
        // compared with the chain's range and with the next row number.
        const HorseUpgrade* at = find_mount(mounts, first);
        for (std::int32_t q = 1; q <= 5; ++q) {
            ASSERT_NE(at, nullptr) << series << " " << q;
            EXPECT_EQ(at, mounts.row(++row));
            EXPECT_EQ(at, &chain[static_cast<std::size_t>(q - 1)]);
            EXPECT_EQ(at->from_aid, armor_id(series, *quality_of(q), ArmorPart::mount));
            EXPECT_EQ(at->origin_exp, origin[q - 1]);
            EXPECT_EQ(at->need_exp, need[q - 1]);
            EXPECT_EQ(at->cd_time, q < 5 ? 7200 : 0);
            EXPECT_EQ(at->need_stable_level, 1);
            EXPECT_EQ(at->is_top(), q == 5);
            if (q > 1) {
                // The mount before this one is at index q - 2, which exists only from quality 2
                // on. The first has none, as checked before the walk.
                EXPECT_EQ(mount_leading_to(mounts, at->from_aid), &chain[static_cast<std::size_t>(q - 2)]);
            }
            at = next_mount(mounts, *at);
        }
        // After five steps the link must lead nowhere, so a chain that went on or looped back
        // would fail here.
        EXPECT_EQ(at, nullptr) << series;
    }
    const HorseUpgrade& top = *find_mount(mounts, ArmorId{100156});
    EXPECT_EQ(top.to_aid, 0);
    EXPECT_FALSE(top.next());
    EXPECT_EQ(top.step_exp(), 0);
    EXPECT_EQ(find_mount(mounts, ArmorId{100116})->next(), ArmorId{100126});
    // The step is the need less the start: 102000 - 25200 = 76800. Below, a quality-2 mount with
    // 3000 in total has gathered 3000 - 1200 = 1800 of its own step.
    EXPECT_EQ(find_mount(mounts, ArmorId{100146})->step_exp(), 76800);
    EXPECT_EQ(find_mount(mounts, ArmorId{100126})->gathered(3000), 1800);
    // Parts 1 to 5 are no mounts; 0 leads nowhere.
    EXPECT_EQ(find_mount(mounts, ArmorId{100111}), nullptr);
    // Top mounts store 0 as their next id. A plain search for 0 would match one of them, so the
    // lookup must treat it as no mount.
    EXPECT_EQ(mount_leading_to(mounts, ArmorId{0}), nullptr);
    EXPECT_TRUE(mount_chain(mounts, 7).empty());
}

TEST(ShippedMounts, AddOnFactors) {
    const auto& addons = shipped().table<HorseUpgradeAddon>();
    ASSERT_EQ(addons.size(), 5u);
    for (const Quality q : kQualities) {
        ASSERT_NE(mount_addon(addons, q), nullptr);
        EXPECT_EQ(mount_addon(addons, q), addons.row(static_cast<std::size_t>(to_int(q))));
        // An exact comparison works for this floating-point value because 2.0 has an exact binary
        // form.
        EXPECT_EQ(mount_addon(addons, q)->add_on, 2.0);
    }
    EXPECT_EQ(mount_addon(addons, Quality{6}), nullptr);
}

}  // namespace
}  // namespace gamedata
