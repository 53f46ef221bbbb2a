"""Equipment: the pieces (`cfg_armor`), their materials and material groups,
forging recipes, combining, material production, sets and material packs,
with their texts. The tables are built by this module and by the modules
`armor_stuff` (materials), `armor_crafting` (forging, combining, production,
packs) and `armor_sets` (sets).

For the mount and monster data this module offers (from `armor_ids`):
  ARMOR_SERIES, MOUNT_SERIES, TEXT_ONLY_SERIES   series of the pieces, of the
                                                 mount chains, of texts only
  ARMOR_IDS, ARMOR_ID_SET, MOUNT_IDS             the 210 pieces in row order,
                                                 the 45 mounts of the chains
  armor_id(series, quality, part) and its inverse armor_series/quality/part
  SET_GROUPS, TEXT_ONLY_SET_GROUPS, set_group, mount_suit_group
  MATERIAL_GROUPS, MATERIAL_IDS, material_id, FODDER_IDS, fodder_id

Attribute amounts of a worn piece: each piece raises two attributes, with a
weight of 1 or 2; the amount is weight * SERIES_UNIT[series] * QUALITY_STEP[q]
/ 2, rounded half up, so that quality 2 gives 1.5 times quality 1. A mount
raises Leadership (and from series 2 on Strength by the same amount) and the
mount attributes 9 and 10, by the formulas of `mount_attributes`."""

from __future__ import annotations

from fractions import Fraction
from math import floor

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable, Key

from .armor_ids import (  # noqa: F401  (re-exported)
    ALL_SOLDIERS, ARMOR_ID_SET, ARMOR_IDS, ARMOR_SERIES, ATTRIBUTE_IDS, BASIC_GROUPS, CITY_GROUPS,
    DRAGON_GROUPS, FODDER_IDS, FODDER_KINDS, FORGED_IDS, GOLD_GROUPS, MATERIAL_GROUPS, MATERIAL_ID_SET,
    MATERIAL_IDS, MOUNT, MOUNT_IDS, MOUNT_SERIES, PARTS, QUALITIES, QUICK_BUY, SERIES_GROUPS, SET_GROUPS,
    SET_QUALITIES, SET_SERIES, TEXT_ONLY_SERIES, TEXT_ONLY_SET_GROUPS, WORN_PARTS, armor_id,
    armor_part, armor_quality, armor_series, fodder_id, material_group, material_id, material_quality,
    material_type, mount_suit_group, parse_pairs, set_group,
)
from . import armor_crafting, armor_sets, armor_stuff
from .equipment_texts import armor_text_entries

COLUMNS = ["id", "name", "part", "quality", "attribute", "soldiers", "hero_level", "description",
           "suit_group", "quick_buy"]
ROWS = 210
HERO_LEVEL = 1

QUALITY_STEP = (2, 3, 5, 8, 12)
SERIES_UNIT = {1: 2, 2: 3, 3: 4, 4: 4, 5: 5, 6: 6, 11: 7}

# Per series, the two (attribute id, weight) pairs of the helm, cuirass,
# boots, necklace and weapon.
L, A, S, T, LIFE, ATK, DEF = 1, 2, 3, 4, 5, 6, 7
WORN_PATTERNS = {
    1: (((L, 1), (T, 2)), ((S, 1), (T, 1)), ((L, 1), (A, 1)), ((S, 1), (T, 2)), ((L, 1), (T, 1))),
    2: (((L, 1), (T, 2)), ((S, 1), (DEF, 2)), ((L, 1), (DEF, 1)), ((T, 2), (ATK, 1)), ((S, 2), (ATK, 1))),
    3: (((L, 2), (LIFE, 1)), ((LIFE, 2), (DEF, 1)), ((T, 1), (DEF, 1)), ((L, 1), (T, 2)), ((S, 1), (ATK, 2))),
    4: (((L, 2), (DEF, 1)), ((LIFE, 1), (DEF, 2)), ((S, 1), (LIFE, 1)), ((L, 1), (S, 2)), ((S, 1), (ATK, 2))),
    5: (((L, 2), (LIFE, 1)), ((LIFE, 1), (DEF, 2)), ((A, 1), (DEF, 1)), ((L, 1), (A, 2)), ((S, 2), (ATK, 1))),
    6: (((L, 1), (T, 2)), ((LIFE, 2), (DEF, 1)), ((S, 1), (LIFE, 1)), ((L, 2), (T, 1)), ((S, 1), (ATK, 2))),
    11: (((L, 2), (S, 1)), ((LIFE, 1), (DEF, 2)), ((L, 1), (DEF, 1)), ((S, 1), (T, 2)), ((S, 1), (ATK, 2))),
}
# Mount Leadership by quality, and the series factor (halves) by the series'
# place in ARMOR_SERIES.
MOUNT_LEADERSHIP = (1, 2, 4, 7, 10)
MOUNT_SERIES_HALVES = (2, 3, 4, 5, 6, 8, 10)


def round_half_up(value: Fraction) -> int:
    return floor(value + Fraction(1, 2))


def worn_attributes(series: int, quality: int, part: int) -> list[tuple[int, int]]:
    unit = SERIES_UNIT[series] * QUALITY_STEP[quality - 1]
    return [(attr, round_half_up(Fraction(weight * unit, 2))) for attr, weight in WORN_PATTERNS[series][part - 1]]


def mount_attributes(series: int, quality: int) -> list[tuple[int, int]]:
    rank = ARMOR_SERIES.index(series)
    leadership = round_half_up(Fraction(MOUNT_LEADERSHIP[quality - 1] * MOUNT_SERIES_HALVES[rank], 2))
    pairs = [(L, leadership)]
    if series != 1:
        pairs.append((S, leadership))
    pairs.append((9, 3 * quality + 5 * rank // 2))
    pairs.append((10, 6 + 5 * quality + 13 * rank // 2))
    return pairs


def attribute_list(pairs: list[tuple[int, int]]) -> str:
    return ",".join(f"{a},{v}" for a, v in pairs)


def armor_table() -> ConfigTable:
    rows = []
    for aid in ARMOR_IDS:
        series, quality, part = armor_series(aid), armor_quality(aid), armor_part(aid)
        mount = part == MOUNT
        pairs = mount_attributes(series, quality) if mount else worn_attributes(series, quality, part)
        rows.append({
            "id": aid,
            "name": Key(f"cfg_armor_name_{aid}"),
            "part": part,
            "quality": quality,
            "attribute": attribute_list(pairs),
            "soldiers": ALL_SOLDIERS,
            "hero_level": HERO_LEVEL,
            "description": Key(f"cfg_armor_description_{aid}"),
            "suit_group": mount_suit_group(series, quality) if mount else set_group(series, quality),
            "quick_buy": "" if mount else ",".join(str(g) for g in QUICK_BUY),
        })
    return ConfigTable("cfg_armor", COLUMNS, rows)


QB = "400700,400701,400800,400801"
# Row -> (id, part, quality, attribute, suit_group, quick_buy)
GIVEN_ROWS = {
    1: (100111, 1, 1, "1,2,4,4", 11, QB),
    2: (100112, 2, 1, "3,2,4,2", 11, QB),
    3: (100113, 3, 1, "1,2,2,2", 11, QB),
    4: (100114, 4, 1, "3,2,4,4", 11, QB),
    5: (100115, 5, 1, "1,2,4,2", 11, QB),
    6: (100116, 6, 1, "1,1,9,3,10,11", 1001, ""),
    7: (100121, 1, 2, "1,3,4,6", 12, QB),
    8: (100122, 2, 2, "3,3,4,3", 12, QB),
    9: (100123, 3, 2, "1,3,2,3", 12, QB),
    210: (101156, 6, 5, "1,50,3,50,9,30,10,70", 11005, ""),
}


def check_armor(table: ConfigTable, ds: DataSet) -> None:
    rows = table.rows
    require(table.columns == COLUMNS and len(rows) == ROWS)
    for number, expected in GIVEN_ROWS.items():
        r = rows[number - 1]
        got = (r["id"], r["part"], r["quality"], r["attribute"], r["suit_group"], r["quick_buy"])
        require(got == expected, f"cfg_armor[{number}]: {got}")
    ids = [r["id"] for r in rows]
    require(ids == sorted(ids) and len(set(ids)) == ROWS)
    goods = {r["gid"] for r in ds.table("cfg_goods").rows}
    soldiers = {r["sid"] for r in ds.table("cfg_soldier").rows}
    for number, r in enumerate(rows, start=1):
        aid = r["id"]
        series, quality, part = armor_series(aid), armor_quality(aid), armor_part(aid)
        require(aid == armor_id(series, quality, part) and series in ARMOR_SERIES)
        require(number == 30 * ARMOR_SERIES.index(series) + 6 * (quality - 1) + part)
        require((r["part"], r["quality"]) == (part, quality))
        require(r["name"] == f"cfg_armor_name_{aid}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_armor_description_{aid}" and isinstance(r["description"], Key))
        require(r["hero_level"] == 1)
        sids = [int(x) for x in r["soldiers"].split(",")]
        require(r["soldiers"] == ALL_SOLDIERS and set(sids) <= soldiers and len(sids) == 9)
        pairs = parse_pairs(r["attribute"])
        attrs = [a for a, _ in pairs]
        require(attrs == sorted(set(attrs)) and set(attrs) <= set(ATTRIBUTE_IDS), aid)
        require(all(v > 0 for _, v in pairs), aid)
        if part == MOUNT:
            require(r["suit_group"] == series * 1000 + quality and r["quick_buy"] == "")
            require(len(pairs) in (3, 4) and {9, 10} <= set(attrs), aid)
        else:
            require(r["suit_group"] == series * 10 + quality)
            require(r["quick_buy"] == QB and set(QUICK_BUY) <= goods)
            require(len(pairs) == 2 and not {8, 9, 10} & set(attrs), aid)
    # Quality 2 raises the attributes of quality 1 by half as much again.
    by_id = {r["id"]: parse_pairs(r["attribute"]) for r in rows}
    for series in ARMOR_SERIES:
        for part in WORN_PARTS:
            q1, q2 = by_id[armor_id(series, 1, part)], by_id[armor_id(series, 2, part)]
            require([a for a, _ in q1] == [a for a, _ in q2])
            if series == 1:
                require(all(2 * v2 == 3 * v1 for (_, v1), (_, v2) in zip(q1, q2)), part)
            # Amounts rise with the quality.
            for q in range(1, 5):
                low, high = by_id[armor_id(series, q, part)], by_id[armor_id(series, q + 1, part)]
                require(all(vl < vh for (_, vl), (_, vh) in zip(low, high)), (series, part, q))
    # The pieces of one set group are the five worn pieces of that series and quality.
    for group in SET_GROUPS:
        members = [r["id"] for r in rows if r["suit_group"] == group]
        require(members == [armor_id(group // 10, group % 10, p) for p in WORN_PARTS], group)
    # Whatever the monsters wear is a piece of this table.
    for r in ds.table("cfg_monster_attr").rows:
        worn = [int(x) for x in r["equipment"].split(",")] if r["equipment"] else []
        require(set(worn) <= ARMOR_ID_SET, f"monster level {r['level']} wears {worn}")


def build(ds: DataSet) -> None:
    armor = ds.add_table(armor_table())
    validate("cfg_armor", check_armor, armor, ds)
    ds.add_texts("cfg_armor_kv", armor_text_entries())
    armor_stuff.build(ds)
    armor_crafting.build(ds)
    armor_sets.build(ds)
