#pragma once

// Hero levels, hero skills with their effects by level, the skill book and
// skill card curves, and the heroes given as rewards.

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/military/monsters.hpp"

namespace gamedata {

// `cfg_hero_level`: the hero experience curve, one row per level from 1.
struct HeroLevel {
    std::int32_t level = 0;
    std::int32_t upgrade_exp = 0;  // from the level before to this one
    std::int32_t total_exp = 0;    // from level 1 up to this one
};

template <>
struct TableSpec<HeroLevel> {
    static constexpr std::string_view name = "cfg_hero_level";
    static constexpr std::array columns{
        col<&HeroLevel::level>("level"),
        col<&HeroLevel::upgrade_exp>("upgrade_exp"),
        col<&HeroLevel::total_exp>("total_exp"),
    };
    using keys = KeyList<Unique<&HeroLevel::level>>;
    static void check_table(const auto& table, const TableCheck& check) {
        LevelCurve<&HeroLevel::level, &HeroLevel::upgrade_exp, &HeroLevel::total_exp>::check(table.rows(),
                                                                                             check);
    }
};
using HeroLevelTable = Table<HeroLevel>;
using HeroExperienceCurve = LevelCurve<&HeroLevel::level, &HeroLevel::upgrade_exp, &HeroLevel::total_exp>;

// The level that a hero with `exp` experience stands at.
inline CurveReading<HeroLevel> hero_level_for(const HeroLevelTable& table, std::int64_t exp) noexcept {
    return HeroExperienceCurve::read(table.rows(), exp);
}

// `cfg_hero_skill_info`: one row per hero skill. Its text keys stand in no
// text table.
struct HeroSkillInfo {
    std::int32_t skill_id = 0;
    std::int32_t sort = 0;  // the pool of skills a hero draws from
    TextRef name;
    TextRef description;
    std::int32_t card_basic_exp = 0;
    std::int32_t not_gen = 0;
};

template <>
struct TableSpec<HeroSkillInfo> {
    static constexpr std::string_view name = "cfg_hero_skill_info";
    static constexpr std::array columns{
        col<&HeroSkillInfo::skill_id>("skill_id"),
        col<&HeroSkillInfo::sort>("sort"),
        col<&HeroSkillInfo::name>("name"),
        col<&HeroSkillInfo::description>("description"),
        col<&HeroSkillInfo::card_basic_exp>("card_basic_exp"),
        col<&HeroSkillInfo::not_gen>("not_gen"),
    };
    using keys = KeyList<Unique<&HeroSkillInfo::skill_id>>;
};
using HeroSkillInfoTable = Table<HeroSkillInfo>;

// `cfg_hero_skill`: a skill's effect at one of its levels. The row id comes
// first, the skill second; the description key is built from the row id.
struct HeroSkill {
    std::int32_t id = 0;
    std::int32_t skill_id = 0;
    std::string_view type;  // the effect code, a decimal number held as text
    NumberList soldiers;    // "0": the effect names no troops
    std::int32_t level = 0;
    double effect_value = 0.0;
    TextRef description;

    // The effect code as a number; none if the cell holds no decimal number.
    [[nodiscard]] std::optional<std::int32_t> effect_code() const noexcept {
        std::int32_t code = 0;
        const auto [end, ec] = std::from_chars(type.data(), type.data() + type.size(), code);
        if (ec != std::errc{} || end != type.data() + type.size()) return std::nullopt;
        return code;
    }
    // Whether the effect concerns troops: the list "0" names none.
    [[nodiscard]] bool names_troops() const noexcept {
        return !soldiers.empty() && !(soldiers.size() == 1 && soldiers[0] == 0);
    }
};

template <>
struct TableSpec<HeroSkill> {
    static constexpr std::string_view name = "cfg_hero_skill";
    static constexpr std::array columns{
        col<&HeroSkill::id>("id"),
        col<&HeroSkill::skill_id>("skill_id"),
        col<&HeroSkill::type>("type"),
        col<&HeroSkill::soldiers>("soldiers"),
        col<&HeroSkill::level>("level"),
        col<&HeroSkill::effect_value>("effect_value"),
        col<&HeroSkill::description>("description"),
    };
    using keys = KeyList<Unique<&HeroSkill::id>, Unique<&HeroSkill::skill_id, &HeroSkill::level>,
                         Group<&HeroSkill::skill_id>>;
};
using HeroSkillTable = Table<HeroSkill>;

// A skill at a level; null for a level the skill does not have.
inline const HeroSkill* skill_at(const HeroSkillTable& table, std::int32_t skill_id,
                                 std::int32_t level) noexcept {
    return table.find<&HeroSkill::skill_id, &HeroSkill::level>(skill_id, level);
}
// All levels of a skill, from level 1.
inline RowRange<HeroSkill> skill_levels(const HeroSkillTable& table, std::int32_t skill_id) noexcept {
    return table.group<&HeroSkill::skill_id>(skill_id);
}

// `cfg_hero_skill_book_upgrade`: the experience curve of skill books.
struct SkillBookLevel {
    std::int32_t level = 0;
    std::int32_t upgrade_exp = 0;
    std::int32_t total_exp = 0;
};

template <>
struct TableSpec<SkillBookLevel> {
    static constexpr std::string_view name = "cfg_hero_skill_book_upgrade";
    static constexpr std::array columns{
        col<&SkillBookLevel::level>("level"),
        col<&SkillBookLevel::upgrade_exp>("upgrade_exp"),
        col<&SkillBookLevel::total_exp>("total_exp"),
    };
    using keys = KeyList<Unique<&SkillBookLevel::level>>;
    static void check_table(const auto& table, const TableCheck& check) {
        LevelCurve<&SkillBookLevel::level, &SkillBookLevel::upgrade_exp, &SkillBookLevel::total_exp>::check(
            table.rows(), check);
    }
};
using SkillBookLevelTable = Table<SkillBookLevel>;
using SkillBookCurve =
    LevelCurve<&SkillBookLevel::level, &SkillBookLevel::upgrade_exp, &SkillBookLevel::total_exp>;

inline CurveReading<SkillBookLevel> skill_book_level_for(const SkillBookLevelTable& table,
                                                         std::int64_t exp) noexcept {
    return SkillBookCurve::read(table.rows(), exp);
}

// `cfg_hero_skill_card_upgrade`: the experience curve of skill cards. It
// holds the numbers of the skill book curve, yet loads and answers apart.
struct SkillCardLevel {
    std::int32_t level = 0;
    std::int32_t upgrade_exp = 0;
    std::int32_t total_exp = 0;
};

template <>
struct TableSpec<SkillCardLevel> {
    static constexpr std::string_view name = "cfg_hero_skill_card_upgrade";
    static constexpr std::array columns{
        col<&SkillCardLevel::level>("level"),
        col<&SkillCardLevel::upgrade_exp>("upgrade_exp"),
        col<&SkillCardLevel::total_exp>("total_exp"),
    };
    using keys = KeyList<Unique<&SkillCardLevel::level>>;
    static void check_table(const auto& table, const TableCheck& check) {
        LevelCurve<&SkillCardLevel::level, &SkillCardLevel::upgrade_exp, &SkillCardLevel::total_exp>::check(
            table.rows(), check);
    }
};
using SkillCardLevelTable = Table<SkillCardLevel>;
using SkillCardCurve =
    LevelCurve<&SkillCardLevel::level, &SkillCardLevel::upgrade_exp, &SkillCardLevel::total_exp>;

inline CurveReading<SkillCardLevel> skill_card_level_for(const SkillCardLevelTable& table,
                                                         std::int64_t exp) noexcept {
    return SkillCardCurve::read(table.rows(), exp);
}

// `cfg_reward_hero`: the heroes given as rewards. The name is a plain string;
// a text under `cfg_reward_hero_name_<id>` takes its place where one exists.
struct RewardHero {
    std::int32_t id = 0;
    std::string_view name;
    std::int32_t sex = 0;
    std::int32_t face = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t affairs_base = 0;
    std::int32_t bravery_base = 0;
    std::int32_t wisdom_base = 0;
    std::int32_t command_base = 0;
    std::int32_t affairs_add = 0;
    std::int32_t bravery_add = 0;
    std::int32_t wisdom_add = 0;
    std::int32_t command_add = 0;
    std::int32_t loyalty = 0;
    std::int32_t type = 0;
    std::int32_t skill_sort = 0;

    // Base and added values, kept apart.
    [[nodiscard]] constexpr HeroAttributes attributes() const noexcept {
        return {{{{affairs_base, affairs_add},
                  {bravery_base, bravery_add},
                  {wisdom_base, wisdom_add},
                  {command_base, command_add}}}};
    }
};

template <>
struct TableSpec<RewardHero> {
    static constexpr std::string_view name = "cfg_reward_hero";
    static constexpr std::string_view text_table = "cfg_reward_hero_kv";
    static constexpr std::array columns{
        col<&RewardHero::id>("id"),
        col<&RewardHero::name>("name"),
        col<&RewardHero::sex>("sex"),
        col<&RewardHero::face>("face"),
        col<&RewardHero::level>("level"),
        col<&RewardHero::exp>("exp"),
        col<&RewardHero::affairs_base>("affairsBase"),
        col<&RewardHero::bravery_base>("braveryBase"),
        col<&RewardHero::wisdom_base>("wisdomBase"),
        col<&RewardHero::command_base>("commandBase"),
        col<&RewardHero::affairs_add>("affairsAdd"),
        col<&RewardHero::bravery_add>("braveryAdd"),
        col<&RewardHero::wisdom_add>("wisdomAdd"),
        col<&RewardHero::command_add>("commandAdd"),
        col<&RewardHero::loyalty>("loyalty"),
        col<&RewardHero::type>("type"),
        col<&RewardHero::skill_sort>("skillSort"),
    };
    using keys = KeyList<Unique<&RewardHero::id>>;
};
using RewardHeroTable = Table<RewardHero>;

// The name shown for a reward hero in the language in force: the text of
// `cfg_reward_hero_name_<id>` where the text table holds it, else the plain
// name of the row.
inline std::string_view reward_hero_name(const RewardHeroTable& table, const RewardHero& hero) noexcept {
    return table.text_by_id("name", hero.id).value_or(hero.name);
}

// The hero attributes of a monster level, base and added values apart.
inline constexpr HeroAttributes hero_attributes(const MonsterAttributes& monster) noexcept {
    return {{{{monster.affairs_base, monster.affairs_add},
              {monster.bravery_base, monster.bravery_add},
              {monster.wisdom_base, monster.wisdom_add},
              {monster.command_base, monster.command_add}}}};
}

// Parsed and indexed in heroes.cpp.
GAMEDATA_EXTERN_TABLE(HeroLevel);
GAMEDATA_EXTERN_TABLE(HeroSkillInfo);
GAMEDATA_EXTERN_TABLE(HeroSkill);
GAMEDATA_EXTERN_TABLE(SkillBookLevel);
GAMEDATA_EXTERN_TABLE(SkillCardLevel);
GAMEDATA_EXTERN_TABLE(RewardHero);

}  // namespace gamedata
