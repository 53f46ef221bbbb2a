"""Hero levels and skills, reward heroes, gems and mounts.

Tables: cfg_hero_level, cfg_hero_skill_book_upgrade,
cfg_hero_skill_card_upgrade, cfg_hero_skill_info, cfg_hero_skill,
cfg_reward_hero, cfg_gem, cfg_gem_upgrade, cfg_horse_stuff,
cfg_horse_upgrade, cfg_horse_upgrade_addon; texts cfg_reward_hero_kv,
cfg_gem_kv and cfg_horse_stuff_kv.

For other modules this module offers:
  HERO_LEVELS, HERO_TOP_LEVEL   hero levels 1 to 100
  SKILL_LEVELS                  skill levels 1 to 10
  SKILL_IDS, SKILL_SORTS        the skills in list order, and their sorts
  REWARD_HERO_IDS               100001 to 100007
  GEM_IDS, gem_id(type, level)  gem ids, type·1000 + level
  FODDER_IDS, fodder_id(kind, quality)
                                fodder ids, 300000 + kind·100 + quality
  MOUNT_SERIES, MOUNT_IDS, mount_id(series, quality)
                                the nine mount chains and their armor ids
Runs after the equipment tables, which it checks its ids against."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet

from . import gems, hero_levels, horses, reward_heroes, skills
from .gems import GEM_IDS, gem_id  # noqa: F401  (re-exported)
from .hero_levels import HERO_LEVELS, HERO_TOP_LEVEL, SKILL_LEVELS  # noqa: F401
from .horses import FODDER_IDS, MOUNT_IDS, MOUNT_SERIES, fodder_id, mount_id  # noqa: F401
from .skills import SKILL_IDS, SKILL_SORTS  # noqa: F401

REWARD_HERO_IDS = tuple(reward_heroes.HEROES)

# The series of which the equipment table holds pieces; the mounts of the
# other chain series (10 and 12) are no piece.
ARMOR_SERIES = (1, 2, 3, 4, 5, 6, 11)

# Messages of the error table that concern mounts and the Stable.
MOUNT_ERRORS = ("ARMOR_ERROR10", "ARMOR_ERROR13", "ARMOR_ERROR14")


def build(ds: DataSet) -> None:
    for table in hero_levels.tables():
        ds.add_table(table)
    ds.add_table(skills.info_table())
    ds.add_table(skills.skill_table())
    validate("cfg_hero_skill", _check_soldiers, ds)

    heroes = ds.add_table(reward_heroes.reward_hero_table(set(SKILL_SORTS)))
    ds.add_texts("cfg_reward_hero_kv", reward_heroes.name_texts(heroes))

    gem_table = ds.add_table(gems.gem_table())
    ds.add_table(gems.upgrade_table(gem_table))
    ds.add_texts("cfg_gem_kv", gems.name_texts(gem_table))

    stuff = ds.add_table(horses.stuff_table())
    ds.add_texts("cfg_horse_stuff_kv", horses.stuff_texts(stuff))
    upgrade = ds.add_table(horses.upgrade_table())
    ds.add_table(horses.addon_table())

    validate("cfg_horse_upgrade", _check_stable, ds, upgrade)
    validate("cfg_horse_upgrade", _check_mounts_against_armor, ds, upgrade)
    validate("cfg_horse_stuff", _check_fodder_users, ds)
    validate("cfg_hero_level", _check_hero_levels_named, ds)
    validate("SysErrCodeLocalizationConfig", _check_errors, ds)


def _check_soldiers(ds: DataSet) -> None:
    """The soldier lists of the skills name troop kinds that exist."""
    soldier_type = {r["sid"]: r["type"] for r in ds.table("cfg_soldier").rows}
    known = set(soldier_type)
    require(known == set(skills.SOLDIER_IDS), sorted(known))
    for r in ds.table("cfg_hero_skill").rows:
        if r["soldiers"] != "0":
            troops = [int(x) for x in r["soldiers"].split(",")]
            require(set(troops) <= known, r)
            # A list of two is the two troop kinds of one soldier type.
            if len(troops) == 2:
                require(soldier_type[troops[0]] == soldier_type[troops[1]], r)


def _check_stable(ds: DataSet, upgrade) -> None:
    """Every Stable level that a step asks for is a level of the Stable."""
    levels = {r["level"] for r in ds.table("cfg_building_level").rows if r["bid"] == horses.STABLE}
    require(levels == set(range(1, 13)), sorted(levels))
    require({r["need_stable_level"] for r in upgrade.rows} <= levels)


def _check_mounts_against_armor(ds: DataSet, upgrade) -> None:
    """The mounts of the series that the equipment table holds are its
    pieces of part 6; those of series 10 and 12 are no piece."""
    require(set(ARMOR_SERIES) < set(MOUNT_SERIES) and set(MOUNT_SERIES) - set(ARMOR_SERIES) == {10, 12})
    armor = {r["id"]: r for r in ds.table("cfg_armor").rows}
    mounts_in_armor = {aid for aid, r in armor.items() if r["part"] == 6}
    expected = {mount_id(s, q) for s in ARMOR_SERIES for q in horses.MOUNT_QUALITIES}
    require(mounts_in_armor == expected, sorted(mounts_in_armor ^ expected))
    for r in upgrade.rows:
        series = (r["from_aid"] - 100000) // 100
        for aid in (r["from_aid"], r["to_aid"]):
            if aid == 0:
                continue
            if series in ARMOR_SERIES:
                require(aid in armor and armor[aid]["part"] == 6, aid)
                require(armor[aid]["quality"] == (aid // 10) % 10)
            else:
                require(aid not in armor, aid)


def _check_fodder_users(ds: DataSet) -> None:
    """The fodder that combining and packs name is fodder of the list."""
    fodder = set(FODDER_IDS)
    require(fodder == {r["sid"] for r in ds.table("cfg_horse_stuff").rows})
    for r in ds.table("cfg_armor_stuff_upgrade").rows:
        if r["src_id"] >= 300000:
            require(r["src_id"] in fodder and r["target_id"] in fodder, r)
            require(r["src_id"] % 10 < 5)
    steps = [r["src_id"] for r in ds.table("cfg_armor_stuff_upgrade").rows if r["src_id"] >= 300000]
    require(steps == [fodder_id(k, q) for k in horses.FODDER_KINDS for q in range(1, 5)])
    for r in ds.table("cfg_pack_armor_stuff").rows:
        if r["stuff_id"] >= 300000:
            require(r["stuff_id"] in fodder, r)


def _check_hero_levels_named(ds: DataSet) -> None:
    """Hero levels that the equipment asks for are levels of the curve."""
    asked = {r["hero_level"] for r in ds.table("cfg_armor").rows}
    require(asked <= set(HERO_LEVELS), sorted(asked))


def _check_errors(ds: DataSet) -> None:
    errors = ds.texts["SysErrCodeLocalizationConfig"]
    keys = {k for k, _ in errors["en"]}
    require(set(MOUNT_ERRORS) <= keys)
    en = dict(errors["en"])
    require(en["ARMOR_ERROR14"] == "Insufficient Stable level, cannot combine")
