"""Building prerequisites (`cfg_building_condition`).

The table holds two sections. First the goods prerequisites: one goods
400020 for each level 11 to 20 of the Farm and the Sawmill and for the
Quarry's levels 11 to 13 (ids 1 to 23; the Farm's and Sawmill's levels 16 to
20 lie above their last level and have these rows only). Ids 24 to 26 stay
free. Then the building prerequisites, by building and rising level, ids 27
to 280; within one level in this order:
  1. from level 2 on, every building but the Headquarter needs the
     Headquarter at the same level (at level 12, its last, for the resource
     buildings' levels 13 to 15);
  2. the Headquarter at level L needs the Wall at level L - 1;
  3. the Wall needs a Quarry: at level 1 from Wall level 1 to 6, at level 2
     from Wall level 7 on;
  4. level 1 of some kinds, which a new city cannot build yet, needs an
     earlier building (UNLOCKS).
No prerequisite names a technology."""

from __future__ import annotations

from checks import require, validate
from formats import ConfigTable

from .building_kinds import (
    ACADEMY, BARRACKS, BLACKSMITH, BUILDING_IDS, EMBASSY, EXTRA_PREREQUISITE_LEVELS, FARM,
    HEADQUARTER, LEVELS, MARKET, QUARRY, SAWMILL, STABLE, TAVERN, TOP_LEVEL, VILLA, WALL, WAR_HALL,
    WAY_STATION, WORKSHOP, building_levels, has_level,
)

BUILDING, TECHNOLOGY, GOODS = 0, 1, 2
LEVEL_GOODS = 400020
GOODS_LEVELS = {FARM: range(11, 21), SAWMILL: range(11, 21), QUARRY: range(11, 14)}
FIRST_BUILDING_ID = 27

# Level 1 of these kinds needs (bid, level).
UNLOCKS = {
    ACADEMY: (HEADQUARTER, 2),
    BARRACKS: (WAR_HALL, 1),  # a War Hall at level 0 allows no Barracks
    TAVERN: (HEADQUARTER, 2),
    VILLA: (TAVERN, 1),
    EMBASSY: (HEADQUARTER, 3),
    MARKET: (HEADQUARTER, 3),
    BLACKSMITH: (HEADQUARTER, 4),
    WORKSHOP: (BLACKSMITH, 1),
    STABLE: (BARRACKS, 3),  # the first cavalry trains at Barracks level 3
    WAY_STATION: (HEADQUARTER, 5),
}


def building_prerequisites(bid: int, level: int) -> list[tuple[int, int]]:
    out = []
    if bid != HEADQUARTER and level >= 2:
        out.append((HEADQUARTER, min(level, TOP_LEVEL[HEADQUARTER])))
    if bid == HEADQUARTER and level >= 2:
        out.append((WALL, level - 1))
    if bid == WALL:
        out.append((QUARRY, 1 if level <= 6 else 2))
    if level == 1 and bid in UNLOCKS:
        out.append(UNLOCKS[bid])
    return out


def condition_rows() -> list[dict]:
    rows = []
    next_id = 1
    for bid, levels in GOODS_LEVELS.items():
        for level in levels:
            rows.append({"id": next_id, "bid": bid, "level": level, "pre_type": GOODS,
                         "pre_id": LEVEL_GOODS, "pre_level": 1})
            next_id += 1
    next_id = FIRST_BUILDING_ID
    for bid, level in building_levels():
        for pre_bid, pre_level in building_prerequisites(bid, level):
            rows.append({"id": next_id, "bid": bid, "level": level, "pre_type": BUILDING,
                         "pre_id": pre_bid, "pre_level": pre_level})
            next_id += 1
    return rows


def _check(rows: list[dict], goods_ids: set[int] | None) -> None:
    require(len(rows) == 277, len(rows))
    ids = [r["id"] for r in rows]
    require(len(set(ids)) == len(ids) and ids[:23] == list(range(1, 24)) and ids[-1] == 280)
    expected_goods = [(b, lv) for b, levels in GOODS_LEVELS.items() for lv in levels]
    require([(r["bid"], r["level"]) for r in rows[:23]] == expected_goods)
    for r in rows[:23]:
        require((r["pre_type"], r["pre_id"], r["pre_level"]) == (GOODS, LEVEL_GOODS, 1))
    require(rows[-1] == {"id": 280, "bid": WALL, "level": 12, "pre_type": BUILDING, "pre_id": 3,
                        "pre_level": 2})
    for r in rows:
        require(r["pre_type"] in (BUILDING, GOODS))
        owner_ok = has_level(r["bid"], r["level"]) or r["level"] in EXTRA_PREREQUISITE_LEVELS.get(r["bid"], ())
        require(owner_ok, r)
        if r["pre_type"] == BUILDING:
            require(has_level(r["pre_id"], r["pre_level"]), r)
            require(r["pre_id"] != r["bid"], r)
        elif goods_ids is not None:
            require(r["pre_id"] in goods_ids, r)
    # Only the Farm's and Sawmill's levels 16 to 20 lie above a last level.
    extra = {(r["bid"], r["level"]) for r in rows if not has_level(r["bid"], r["level"])}
    require(extra == {(b, lv) for b, levels in EXTRA_PREREQUISITE_LEVELS.items() for lv in levels})

    # Every level can be reached: build whatever has its prerequisites met
    # (goods taken as at hand) until nothing changes.
    needs: dict[tuple[int, int], list[tuple[int, int]]] = {}
    for r in rows:
        if r["pre_type"] == BUILDING:
            needs.setdefault((r["bid"], r["level"]), []).append((r["pre_id"], r["pre_level"]))
    built = {bid: 0 for bid in BUILDING_IDS}
    progress = True
    while progress:
        progress = False
        for bid in BUILDING_IDS:
            nxt = built[bid] + 1
            if nxt in LEVELS[bid] and all(built[b] >= lv for b, lv in needs.get((bid, nxt), [])):
                built[bid] = nxt
                progress = True
    require(built == TOP_LEVEL, built)


def condition_table(goods_ids: set[int] | None) -> ConfigTable:
    rows = condition_rows()
    validate("cfg_building_condition", _check, rows, goods_ids)
    return ConfigTable("cfg_building_condition",
                       ["id", "bid", "level", "pre_type", "pre_id", "pre_level"], rows)
