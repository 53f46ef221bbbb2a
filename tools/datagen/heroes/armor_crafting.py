"""Forging recipes (`cfg_armor_synth`), combining of materials and fodder
(`cfg_armor_stuff_upgrade`), material production in held cities
(`cfg_armor_stuff_make`) and the contents of material packs
(`cfg_pack_armor_stuff`). None of them has texts.

Recipes: every quality-1 worn piece has one. The basic series takes four or
five basic groups. A piece of the set series 2 to 6 takes three basic groups
of its part and two of its series' own five groups (the helm the first and
second, the cuirass the second and third, ..., the weapon the fifth and
first). A Warlord piece takes one basic group of its part and two groups of
each of the runs 40 to 44 and 45 to 49, chosen the same way. One material of
each group. Recipe ids run on from the basic series; every series from the
third on begins five ids after the last id of the series before.

Combining: four items of one quality make one of the next, for every
material group and fodder kind.

Packs: the material packs 400700 to 400716 in goods id order, then the
fodder packs 400600, 400601 and 400606. Within a pack the items stand by
quality, then by group (or fodder kind); one of each, in draw group 1, with
the three weights equal: by quality 5000, 4500, 3000, 1500 and 500, except in
the three State packs, whose higher tiers weigh the higher qualities more."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

from .armor_ids import (
    BASIC_GROUPS, CITY_GROUPS, DRAGON_GROUPS, FODDER_KINDS, FORGED_IDS, GOLD_GROUPS,
    MATERIAL_IDS, QUALITIES, SERIES_GROUPS, WORN_PARTS, armor_part, armor_quality, armor_series, fodder_id,
    material_group, material_id, material_quality, material_type_of,
)

# --- cfg_armor_synth -----------------------------------------------------------

SYNTH_COLUMNS = ["id", "target_id", "stuff_group", "stuff_count"]
SYNTH_ROWS = 172
BASIC_RECIPES = {  # series 1, complete
    1: (1, 2, 5, 6),
    2: (2, 4, 5, 6),
    3: (1, 2, 5, 6),
    4: (2, 3, 7, 9, 10),
    5: (3, 4, 8, 9, 10),
}
# The basic groups of each part in the recipes of the set series, and the one
# basic group of each part in the Warlord recipes.
SET_BASIC = {1: (4, 5, 8), 2: (5, 6, 10), 3: (1, 5, 7), 4: (3, 7, 9), 5: (4, 9, 10)}
WARLORD_BASIC = {1: 5, 2: 6, 3: 5, 4: 9, 5: 10}
SERIES_ID_GAP = 5


def _two_of(run: tuple[int, ...], part: int) -> tuple[int, int]:
    return run[part - 1], run[part % 5]


def recipe_groups(series: int, part: int) -> tuple[int, ...]:
    if series == 1:
        groups = BASIC_RECIPES[part]
    elif series == 11:
        groups = (WARLORD_BASIC[part], *_two_of(CITY_GROUPS, part), *_two_of(GOLD_GROUPS, part))
    else:
        groups = (*SET_BASIC[part], *_two_of(SERIES_GROUPS[series], part))
    return tuple(sorted(groups))


def synth_table() -> ConfigTable:
    rows = []
    next_id = 1
    last_series = None
    for target in FORGED_IDS:
        series = armor_series(target)
        if last_series is not None and series != last_series and last_series != 1:
            next_id += SERIES_ID_GAP
        last_series = series
        for group in recipe_groups(series, armor_part(target)):
            rows.append({"id": next_id, "target_id": target, "stuff_group": group, "stuff_count": 1})
            next_id += 1
    return ConfigTable("cfg_armor_synth", SYNTH_COLUMNS, rows)


def check_synth(table: ConfigTable, armor_ids: set[int], groups: set[int]) -> None:
    rows = table.rows
    require(table.columns == SYNTH_COLUMNS and len(rows) == SYNTH_ROWS)
    ids = [r["id"] for r in rows]
    require(len(set(ids)) == len(ids) and ids == sorted(ids))
    require(ids[:28] == list(range(1, 29)) and ids[-1] == 197)
    require(197 - SYNTH_ROWS == 25, "ids skipped")
    # Series 1 complete, the series-2 helm, the first row of the series-2 cuirass, the last row.
    given = {
        100111: (1, 2, 5, 6), 100112: (2, 4, 5, 6), 100113: (1, 2, 5, 6), 100114: (2, 3, 7, 9, 10),
        100115: (3, 4, 8, 9, 10), 100211: (4, 5, 8, 15, 16),
    }
    first_row = 1
    for target, recipe in given.items():
        own = [r for r in rows if r["target_id"] == target]
        require([r["stuff_group"] for r in own] == list(recipe), target)
        require([r["id"] for r in own] == list(range(first_row, first_row + len(recipe))), target)
        first_row += len(recipe)
    require(first_row == 28 and (rows[27]["target_id"], rows[27]["stuff_group"], rows[27]["stuff_count"]) == (100212, 5, 1))
    require((rows[-1]["id"], rows[-1]["target_id"], rows[-1]["stuff_group"], rows[-1]["stuff_count"]) == (197, 101115, 49, 1))
    # The rows of one piece stand together, pieces in ascending armor id,
    # groups ascending within a piece.
    order: list[int] = []
    for r in rows:
        if not order or order[-1] != r["target_id"]:
            require(r["target_id"] not in order, r)
            order.append(r["target_id"])
    require(order == sorted(order) == list(FORGED_IDS))
    for target in order:
        own = [r["stuff_group"] for r in rows if r["target_id"] == target]
        require(own == sorted(set(own)) and len(own) in (4, 5), target)
        if armor_series(target) == 1:
            require(set(own) <= set(BASIC_GROUPS), target)
    for r in rows:
        t = r["target_id"]
        require(t in armor_ids and armor_quality(t) == 1 and armor_part(t) in WORN_PARTS, r)
        require(r["stuff_group"] in groups and r["stuff_count"] == 1, r)


# --- cfg_armor_stuff_upgrade --------------------------------------------------

UPGRADE_COLUMNS = ["src_id", "target_id", "src_count"]
UPGRADE_ROWS = 220
COMBINE_COUNT = 4


def upgrade_table() -> ConfigTable:
    sources = [m for m in MATERIAL_IDS if material_quality(m) < 5]
    sources += [fodder_id(k, q) for k in FODDER_KINDS for q in QUALITIES if q < 5]
    rows = [{"src_id": s, "target_id": s + 1, "src_count": COMBINE_COUNT} for s in sources]
    return ConfigTable("cfg_armor_stuff_upgrade", UPGRADE_COLUMNS, rows)


def check_upgrade(table: ConfigTable, ds: DataSet, materials: set[int]) -> None:
    rows = table.rows
    require(table.columns == UPGRADE_COLUMNS and len(rows) == UPGRADE_ROWS)
    sources = [r["src_id"] for r in rows]
    targets = [r["target_id"] for r in rows]
    require(sources == sorted(sources) and len(set(sources)) == UPGRADE_ROWS and len(set(targets)) == UPGRADE_ROWS)
    for n in range(7):  # rows 1 to 28: groups 1 to 7
        first = 100011 + 10 * n
        require(sources[4 * n:4 * n + 4] == [first, first + 1, first + 2, first + 3])
    require((rows[-1]["src_id"], rows[-1]["target_id"], rows[-1]["src_count"]) == (300504, 300505, 4))
    fodder = {r["sid"] for r in ds.table("cfg_horse_stuff").rows}
    require(all(s in materials for s in sources[:200]) and all(s in fodder for s in sources[200:]))
    for r in rows:
        require(r["target_id"] == r["src_id"] + 1 and r["src_id"] % 10 in (1, 2, 3, 4) and r["src_count"] == 4, r)
        require(r["target_id"] in materials or r["target_id"] in fodder, r)


# --- cfg_armor_stuff_make -----------------------------------------------------

MAKE_COLUMNS = ["stuff_id", "time", "city_type"]
NAMED_CITY_TYPES = (1, 2, 3, 4)  # County Town I, County Town II, State, Capital
MAKE_TIME = {1: 5400, 2: 5400, 3: 21600, 4: 86400}


def produced(city_type: int) -> list[tuple[int, int]]:
    """(group, quality) that one city type produces, in ascending material id:
    a County Town I the first three groups of the run 40 to 44 at quality 1, a
    County Town II those of the run 45 to 49; a State in each run the first
    three at quality 2 and the fourth at quality 1; a Capital the first three
    at quality 3, the fourth at 2 and the fifth at 1."""
    runs = (CITY_GROUPS, GOLD_GROUPS)
    if city_type in (1, 2):
        out = [(g, 1) for g in runs[city_type - 1][:3]]
    else:
        qualities = (2, 2, 2, 1) if city_type == 3 else (3, 3, 3, 2, 1)
        out = [(g, q) for run in runs for g, q in zip(run, qualities)]
    return sorted(out, key=lambda gq: material_id(*gq))


# material id -> city type that produces it
PRODUCTION = {material_id(g, q): t for t in NAMED_CITY_TYPES for g, q in produced(t)}


def make_table() -> ConfigTable:
    rows = [
        {"stuff_id": material_id(g, q), "time": MAKE_TIME[t], "city_type": t}
        for t in NAMED_CITY_TYPES for g, q in produced(t)
    ]
    return ConfigTable("cfg_armor_stuff_make", MAKE_COLUMNS, rows)


MAKE_ROWS = (
    (200401, 5400, 1), (200411, 5400, 1), (200421, 5400, 1),
    (200451, 5400, 2), (200461, 5400, 2), (200471, 5400, 2),
    (200402, 21600, 3), (200412, 21600, 3), (200422, 21600, 3), (200431, 21600, 3),
    (200452, 21600, 3), (200462, 21600, 3), (200472, 21600, 3), (200481, 21600, 3),
    (200403, 86400, 4), (200413, 86400, 4), (200423, 86400, 4), (200432, 86400, 4), (200441, 86400, 4),
    (200453, 86400, 4), (200463, 86400, 4), (200473, 86400, 4), (200482, 86400, 4), (200491, 86400, 4),
)


def check_make(table: ConfigTable, materials: set[int]) -> None:
    rows = table.rows
    require(table.columns == MAKE_COLUMNS)
    require([(r["stuff_id"], r["time"], r["city_type"]) for r in rows] == list(MAKE_ROWS))
    require(len({r["stuff_id"] for r in rows}) == 24)
    types = [r["city_type"] for r in rows]
    require(types == sorted(types) and set(types) == set(NAMED_CITY_TYPES))
    for t in NAMED_CITY_TYPES:
        own = [r["stuff_id"] for r in rows if r["city_type"] == t]
        require(own == sorted(own))
    for r in rows:
        m = r["stuff_id"]
        require(m in materials and material_type_of(m) == 1 and material_quality(m) <= 3, r)
        require(40 <= material_group(m) <= 49 and r["time"] == MAKE_TIME[r["city_type"]], r)
    require(sum(1 for r in rows if r["city_type"] == 3) == 8)


# --- cfg_pack_armor_stuff -----------------------------------------------------

PACK_COLUMNS = ["gid", "stuff_id", "count", "group", "rate1", "rate2", "rate3"]
PACK_ROWS = 865
WEIGHT = {1: 5000, 2: 4500, 3: 3000, 4: 1500, 5: 500}
TIER_GROUPS = BASIC_GROUPS + tuple(range(15, 40))  # basic and set materials
ADVANCED_GROUPS = tuple(range(15, 55))
# State packs I to III: qualities 3 to 5 of every group from 15 on, the
# higher tiers weighing the higher qualities more.
STATE_WEIGHTS = {
    400712: {3: 3000, 4: 1500, 5: 500},
    400714: {3: 3000, 4: 2000, 5: 1000},
    400716: {3: 3000, 4: 2500, 5: 1500},
}
# Material packs: goods id -> (groups, qualities).
MATERIAL_PACKS = {
    400700: (BASIC_GROUPS, (1, 2)),
    400701: (BASIC_GROUPS, (2, 3)),
    400702: (TIER_GROUPS, (3, 4)),
    400703: (TIER_GROUPS, (4,)),
    400704: (TIER_GROUPS, (5,)),
    400705: (BASIC_GROUPS, QUALITIES),  # one pack per series: 1, 2, 3, 4, 5, 6, 11
    400706: (SERIES_GROUPS[2], QUALITIES),
    400707: (SERIES_GROUPS[3], QUALITIES),
    400708: (SERIES_GROUPS[4], QUALITIES),
    400709: (SERIES_GROUPS[5], QUALITIES),
    400710: (SERIES_GROUPS[6], QUALITIES),
    400711: (CITY_GROUPS + GOLD_GROUPS, QUALITIES),
    400712: (ADVANCED_GROUPS, (3, 4, 5)),
    400713: (DRAGON_GROUPS, QUALITIES),
    400714: (ADVANCED_GROUPS, (3, 4, 5)),
    400715: (GOLD_GROUPS, QUALITIES),
    400716: (ADVANCED_GROUPS, (3, 4, 5)),
}
# Fodder packs: goods id -> qualities, every kind.
FODDER_PACKS = {400600: (1, 2), 400601: (1, 2, 3), 400606: QUALITIES}


def _pack_row(gid: int, stuff: int, weight: int) -> dict:
    return {"gid": gid, "stuff_id": stuff, "count": 1, "group": 1, "rate1": weight, "rate2": weight, "rate3": weight}


def pack_table() -> ConfigTable:
    rows = []
    for gid, (groups, qualities) in MATERIAL_PACKS.items():
        weights = STATE_WEIGHTS.get(gid, WEIGHT)
        for q in qualities:
            rows += [_pack_row(gid, material_id(g, q), weights[q]) for g in groups]
    for gid, qualities in FODDER_PACKS.items():
        for q in qualities:
            rows += [_pack_row(gid, fodder_id(k, q), WEIGHT[q]) for k in FODDER_KINDS]
    return ConfigTable("cfg_pack_armor_stuff", PACK_COLUMNS, rows)


def check_pack(table: ConfigTable, ds: DataSet, materials: set[int]) -> None:
    rows = table.rows
    require(table.columns == PACK_COLUMNS and len(rows) == PACK_ROWS)
    basic_q1 = [100011 + 10 * n for n in range(10)]
    for number, r in enumerate(rows[:20], start=1):
        stuff = basic_q1[number - 1] if number <= 10 else basic_q1[number - 11] + 1
        require((r["gid"], r["stuff_id"], r["count"], r["group"]) == (400700, stuff, 1, 1), number)
        require(r["rate1"] == (5000 if number <= 10 else 4500), number)
    last = rows[-1]
    require((last["gid"], last["stuff_id"], last["count"], last["group"], last["rate1"]) == (400606, 300505, 1, 1, 500))
    require(sum(1 for r in rows if r["gid"] == 400700) == 20)
    goods = {r["gid"] for r in ds.table("cfg_goods").rows}
    fodder = {r["sid"] for r in ds.table("cfg_horse_stuff").rows}
    seen: list[int] = []
    for r in rows:
        if not seen or seen[-1] != r["gid"]:
            require(r["gid"] not in seen, f"rows of pack {r['gid']} do not stand together")
            seen.append(r["gid"])
        require(r["rate1"] == r["rate2"] == r["rate3"] > 0, r)
        require(r["stuff_id"] in materials or r["stuff_id"] in fodder, r)
    require(set(seen) <= goods, "a pack that is no goods")
    require(set(seen) == set(range(400700, 400717)) | {400600, 400601, 400606})
    for gid in seen:
        items = [r["stuff_id"] for r in rows if r["gid"] == gid]
        require(len(set(items)) == len(items), gid)
        is_fodder = gid in FODDER_PACKS
        require(all((s // 100000 == 3) == is_fodder for s in items), gid)
    # The equipment pieces offer 400700 and 400701 for quick purchase.
    require({400700, 400701} <= set(seen))


def build(ds: DataSet) -> None:
    """Runs after the piece and material tables, whose ids it checks against."""
    armor_ids = {r["id"] for r in ds.table("cfg_armor").rows}
    materials = {r["id"] for r in ds.table("cfg_armor_stuff").rows}
    groups = {r["group"] for r in ds.table("cfg_armor_stuff_group").rows}
    synth = ds.add_table(synth_table())
    validate("cfg_armor_synth", check_synth, synth, armor_ids, groups)
    upgrade = ds.add_table(upgrade_table())
    validate("cfg_armor_stuff_upgrade", check_upgrade, upgrade, ds, materials)
    make = ds.add_table(make_table())
    validate("cfg_armor_stuff_make", check_make, make, materials)
    pack = ds.add_table(pack_table())
    validate("cfg_pack_armor_stuff", check_pack, pack, ds, materials)
