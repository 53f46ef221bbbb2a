"""The Academy's technologies: the technology list (`cfg_technic`), the cost,
time and effect of every level (`cfg_technic_level`), the prerequisites of
every level (`cfg_technic_condition`) and their texts (`cfg_technic_kv`).
The power values of building and technology levels are written by
`power.build`, which runs at the end and reads the tables made here.

Every level's numbers are derived from the technology's top level:
- cost:   each cost column is the top level's cost divided by 2 to the power
          (top - level), rounded to the nearest 100 with halves up;
- time:   the top level's time scaled by the reference time profile of
          Planting, TIME_PROFILE[10 - top + level] / TIME_PROFILE[10];
- effect: the top level's percentage times (10 - top + level) / 10.
Technologies with ten levels (all but Archi-Master, which has one) so run
from 1/512 of the top cost at level 1 to the top cost at level 10.
"""

from __future__ import annotations

from dataclasses import dataclass
from fractions import Fraction
from math import floor

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable, Key

from . import power, research_texts

# Building ids named by the prerequisites.
FARM, SAWMILL, QUARRY, MINE, COTTAGE, HEADQUARTER, ACADEMY, WAR_HALL, BARRACKS = range(1, 10)
WORKSHOP, STABLE, WAREHOUSE, WAY_STATION, WATCHTOWER, WALL = 15, 16, 17, 18, 19, 20

# Building levels that exist: the four resource buildings 1 to 15, the other
# sixteen 1 to 12. The building table, once written, must agree.
BUILDING_LEVELS = {bid: range(1, 16) if bid <= 4 else range(1, 13) for bid in range(1, 21)}

COST_COLUMNS = ("upgrade_wood", "upgrade_rock", "upgrade_iron", "upgrade_food", "upgrade_gold")

# Research time of Planting at levels 1 to 10; every technology scales it.
TIME_PROFILE = (300, 600, 1200, 3600, 13000, 37500, 75000, 150000, 300000, 600000)

DOMESTIC_TIDS = (1001, 1002, 1003, 1004, 1011, 1012, 1013, 1014, 1021, 1031, 1041, 1042, 1043, 1044, 1054)
MILITARY_TIDS = (
    tuple(range(2001, 2009)) + tuple(range(2011, 2017)) + tuple(range(2021, 2027))
    + tuple(range(2031, 2038)) + (2041, 2043, 2044, 2045, 2046, 2047, 2051)
)

# Display order of the categories: domestic, infantry, cavalry, ranged, siege, general military.
CATEGORY_ORDER = (0, 2, 3, 4, 5, 1)


@dataclass(frozen=True)
class Tech:
    tid: int
    category: int
    top: tuple[int, int, int, int, int]  # wood, rock, iron, food, gold at the top level
    top_time: int  # seconds at the top level
    top_effect: int  # percent at the top level
    academy: int  # Academy level asked at every level
    building: int  # building asked at the technology's own level
    pred: int | None = None  # technology asked at every level
    pred_same_level: bool = False  # the predecessor at the same level, else at level 1
    levels: int = 10


def _t(tid, category, wood, rock, iron, food, gold, time, effect, academy, building, pred=None, same=False, levels=10):
    return Tech(tid, category, (wood, rock, iron, food, gold), time, effect, academy, building, pred, same, levels)


K = 1000
# In display order. Resource techs cost their own resource (Logging, Mining and
# Smelting a tenth of another from level 2); the others mix two or three.
TECHS: tuple[Tech, ...] = (
    # domestic affairs
    _t(1001, 0, 0, 0, 0, 250 * K, 1500 * K, 600 * K, 100, 2, FARM),
    _t(1002, 0, 250 * K, 0, 25 * K, 0, 1500 * K, 600 * K, 100, 2, SAWMILL, 1001),
    _t(1003, 0, 25 * K, 250 * K, 0, 0, 1500 * K, 600 * K, 100, 2, QUARRY, 1002),
    _t(1004, 0, 0, 25 * K, 250 * K, 0, 1500 * K, 600 * K, 100, 2, MINE, 1003),
    _t(1011, 0, 300 * K, 300 * K, 0, 0, 2000 * K, 800 * K, 50, 3, HEADQUARTER),
    _t(1012, 0, 200 * K, 0, 200 * K, 200 * K, 2000 * K, 800 * K, 50, 3, HEADQUARTER, 1011),
    _t(1013, 0, 300 * K, 200 * K, 0, 0, 1800 * K, 700 * K, 100, 3, WAREHOUSE),
    _t(1014, 0, 300 * K, 0, 0, 200 * K, 1800 * K, 700 * K, 100, 3, COTTAGE, 1011),
    _t(1021, 0, 0, 0, 100 * K, 400 * K, 2000 * K, 800 * K, 50, 3, WAR_HALL),
    _t(1031, 0, 0, 0, 300 * K, 300 * K, 2500 * K, 900 * K, 100, 3, BARRACKS),
    _t(1041, 0, 300 * K, 400 * K, 0, 0, 2500 * K, 900 * K, 100, 4, WALL),
    _t(1042, 0, 0, 400 * K, 300 * K, 0, 2500 * K, 900 * K, 100, 4, WALL, 1041),
    _t(1043, 0, 300 * K, 0, 400 * K, 0, 3000 * K, 1000 * K, 50, 4, WORKSHOP, 1042),
    _t(1044, 0, 400 * K, 300 * K, 0, 0, 2500 * K, 900 * K, 100, 4, WORKSHOP, 1042),
    # one level only: one more building team; its prerequisites are set apart below
    _t(1054, 0, 500 * K, 500 * K, 500 * K, 500 * K, 5000 * K, 1500 * K, 100, 10, HEADQUARTER, levels=1),
    # infantry
    _t(2001, 2, 200 * K, 0, 300 * K, 200 * K, 3000 * K, 1200 * K, 30, 3, BARRACKS),
    _t(2002, 2, 300 * K, 0, 0, 300 * K, 2500 * K, 1000 * K, 50, 3, BARRACKS),
    _t(2003, 2, 0, 200 * K, 300 * K, 200 * K, 3000 * K, 1200 * K, 30, 3, BARRACKS),
    _t(2004, 2, 200 * K, 200 * K, 0, 300 * K, 3000 * K, 1200 * K, 30, 3, BARRACKS),
    _t(2005, 2, 300 * K, 0, 0, 300 * K, 2500 * K, 1000 * K, 50, 3, BARRACKS),
    _t(2006, 2, 0, 300 * K, 300 * K, 0, 3500 * K, 1500 * K, 20, 3, BARRACKS, 2003, True),
    _t(2007, 2, 300 * K, 0, 300 * K, 0, 3500 * K, 1500 * K, 20, 3, BARRACKS, 2001, True),
    _t(2008, 2, 300 * K, 300 * K, 0, 0, 3500 * K, 1500 * K, 20, 3, BARRACKS, 2001, True),
    # cavalry
    _t(2011, 3, 250 * K, 0, 350 * K, 250 * K, 3500 * K, 1400 * K, 30, 4, STABLE),
    _t(2012, 3, 350 * K, 0, 0, 350 * K, 3000 * K, 1200 * K, 50, 4, STABLE),
    _t(2013, 3, 0, 250 * K, 350 * K, 250 * K, 3500 * K, 1400 * K, 30, 4, STABLE),
    _t(2014, 3, 250 * K, 250 * K, 0, 350 * K, 3500 * K, 1400 * K, 30, 4, STABLE),
    _t(2015, 3, 350 * K, 0, 0, 350 * K, 3000 * K, 1200 * K, 50, 4, STABLE),
    _t(2016, 3, 0, 350 * K, 350 * K, 0, 4000 * K, 1800 * K, 20, 4, STABLE, 2013, True),
    # ranged
    _t(2021, 4, 300 * K, 0, 200 * K, 200 * K, 3000 * K, 1200 * K, 30, 3, BARRACKS),
    _t(2022, 4, 300 * K, 0, 0, 300 * K, 2500 * K, 1000 * K, 50, 3, BARRACKS),
    _t(2023, 4, 200 * K, 300 * K, 0, 200 * K, 3000 * K, 1200 * K, 30, 3, BARRACKS),
    _t(2024, 4, 200 * K, 200 * K, 0, 300 * K, 3000 * K, 1200 * K, 30, 3, BARRACKS),
    _t(2025, 4, 300 * K, 0, 0, 300 * K, 2500 * K, 1000 * K, 50, 3, BARRACKS),
    _t(2026, 4, 400 * K, 0, 200 * K, 0, 3500 * K, 1500 * K, 20, 3, BARRACKS, 2021, True),
    _t(2037, 4, 300 * K, 0, 400 * K, 0, 4000 * K, 1800 * K, 20, 3, BARRACKS, 2021, True),
    # siege
    _t(2031, 5, 400 * K, 300 * K, 0, 0, 3000 * K, 1400 * K, 50, 4, WORKSHOP),
    _t(2032, 5, 300 * K, 300 * K, 300 * K, 0, 4000 * K, 1600 * K, 30, 4, WORKSHOP),
    _t(2033, 5, 0, 400 * K, 300 * K, 0, 4000 * K, 1600 * K, 30, 4, WORKSHOP),
    _t(2034, 5, 300 * K, 400 * K, 0, 0, 4000 * K, 1600 * K, 30, 4, WORKSHOP),
    _t(2035, 5, 400 * K, 0, 0, 300 * K, 3000 * K, 1400 * K, 50, 4, WORKSHOP),
    _t(2036, 5, 0, 400 * K, 400 * K, 0, 4500 * K, 2000 * K, 20, 4, WORKSHOP, 2032, True),
    # general military
    _t(2041, 1, 500 * K, 500 * K, 500 * K, 0, 5000 * K, 2500 * K, 20, 5, WORKSHOP, 2036, True),
    _t(2043, 1, 0, 0, 400 * K, 600 * K, 5000 * K, 2500 * K, 40, 5, WAR_HALL, 1021, True),
    _t(2044, 1, 400 * K, 0, 0, 400 * K, 4000 * K, 2000 * K, 50, 5, WAY_STATION),
    _t(2045, 1, 400 * K, 400 * K, 0, 400 * K, 4500 * K, 2200 * K, 30, 5, WAR_HALL, 2044, True),
    _t(2046, 1, 300 * K, 0, 0, 300 * K, 3500 * K, 1500 * K, 100, 5, WATCHTOWER),
    _t(2051, 1, 400 * K, 0, 400 * K, 400 * K, 4500 * K, 2200 * K, 50, 5, WAY_STATION, 2044, True),
    _t(2047, 1, 750 * K, 750 * K, 750 * K, 750 * K, 7500 * K, 4000 * K, 40, 5, WALL, 2043, True),
)

# Archi-Master asks for the Headquarter at level 10, the nine technologies of
# the economy at their top level, and the Academy at level 10.
ARCHI_MASTER_TECHS = (1001, 1002, 1003, 1004, 1011, 1012, 1013, 1014, 1021)

TECHNIC_ROWS = 49
LEVEL_ROWS = 481
CONDITION_ROWS = 1171

# Technology levels that other tables name (troop prerequisites and targets).
NAMED_ELSEWHERE = ((2006, 1), (2016, 1), (2032, 1), (2036, 1), (2037, 1), (2046, 1))


def round_half_up(value: Fraction, step: int = 1) -> int:
    return floor(Fraction(value) / step + Fraction(1, 2)) * step


def level_cost(top: int, top_level: int, level: int) -> int:
    return round_half_up(Fraction(top, 2 ** (top_level - level)), 100)


def level_time(top_time: int, top_level: int, level: int) -> int:
    return round_half_up(Fraction(top_time * TIME_PROFILE[9 - top_level + level], TIME_PROFILE[9]))


def level_effect(top_effect: int, top_level: int, level: int) -> int:
    effect = Fraction(top_effect * (10 - top_level + level), 10)
    require(effect.denominator == 1, (top_effect, level))
    return int(effect)


def build(ds: DataSet) -> None:
    technic = ds.add_table(build_technic())
    levels = ds.add_table(build_levels())
    conditions = ds.add_table(build_conditions())
    building_levels = existing_building_levels(ds)
    validate("cfg_technic", check_technic, technic)
    validate("cfg_technic_level", check_levels, technic, levels)
    validate("cfg_technic_condition", check_conditions, levels, conditions, building_levels)
    ds.add_texts("cfg_technic_kv", research_texts.texts([r["tid"] for r in technic.rows]))
    power.build(ds, building_levels)


def existing_building_levels(ds: DataSet) -> set[tuple[int, int]]:
    """The (bid, level) pairs that exist: the building level table's rows,
    which must be the agreed level ranges."""
    agreed = {(bid, level) for bid, levels in BUILDING_LEVELS.items() for level in levels}
    written = {(r["bid"], r["level"]) for r in ds.table("cfg_building_level").rows}
    require(written == agreed, f"building levels differ from the agreed ranges: {sorted(written ^ agreed)[:10]}")
    return agreed


# --- cfg_technic ------------------------------------------------------------


def build_technic() -> ConfigTable:
    rows = [
        {
            "tid": t.tid,
            "name": Key(f"cfg_technic_name_{t.tid}"),
            "type": t.category,
            "description": Key(f"cfg_technic_description_{t.tid}"),
        }
        for t in TECHS
    ]
    return ConfigTable("cfg_technic", ["tid", "name", "type", "description"], rows)


def check_technic(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == TECHNIC_ROWS)
    tids = [r["tid"] for r in rows]
    require(len(set(tids)) == len(tids))
    require(sorted(tids) == sorted(DOMESTIC_TIDS + MILITARY_TIDS))
    require(len(DOMESTIC_TIDS) == 15 and len(MILITARY_TIDS) == 34)
    require({r["tid"] for r in rows if r["type"] == 0} == set(DOMESTIC_TIDS))
    require(all(1 <= r["type"] <= 5 for r in rows if r["tid"] in MILITARY_TIDS))
    by_category = {c: [r["tid"] for r in rows if r["type"] == c] for c in range(6)}
    require(by_category == {
        0: list(DOMESTIC_TIDS),
        2: list(range(2001, 2009)),
        3: list(range(2011, 2017)),
        4: list(range(2021, 2027)) + [2037],
        5: list(range(2031, 2037)),
        1: [2041, 2043, 2044, 2045, 2046, 2051, 2047],
    })
    # Categories stand together in display order.
    require(tids == [tid for c in CATEGORY_ORDER for tid in by_category[c]])
    require((tids[35], tids[36], tids[48]) == (2037, 2031, 2047))
    for r in rows:
        require(r["name"] == f"cfg_technic_name_{r['tid']}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_technic_description_{r['tid']}" and isinstance(r["description"], Key))


# --- cfg_technic_level -----------------------------------------------------


def build_levels() -> ConfigTable:
    rows = []
    for t in TECHS:
        for level in range(1, t.levels + 1):
            row = {"tid": t.tid, "level": level}
            for column, top in zip(COST_COLUMNS, t.top):
                row[column] = level_cost(top, t.levels, level)
            row["upgrade_time"] = level_time(t.top_time, t.levels, level)
            row["effect_percent"] = level_effect(t.top_effect, t.levels, level)
            rows.append(row)
    columns = ["tid", "level", *COST_COLUMNS, "upgrade_time", "effect_percent"]
    return ConfigTable("cfg_technic_level", columns, rows)


# Rows as they must stand: row number -> (tid, level, wood, rock, iron, food, gold, time, effect).
GIVEN_LEVEL_ROWS = {
    1: (1001, 1, 0, 0, 0, 500, 2900, 300, 10),
    2: (1001, 2, 0, 0, 0, 1000, 5900, 600, 20),
    3: (1001, 3, 0, 0, 0, 2000, 11700, 1200, 30),
    4: (1001, 4, 0, 0, 0, 3900, 23400, 3600, 40),
    5: (1001, 5, 0, 0, 0, 7800, 46900, 13000, 50),
    6: (1001, 6, 0, 0, 0, 15600, 93800, 37500, 60),
    7: (1001, 7, 0, 0, 0, 31300, 187500, 75000, 70),
    8: (1001, 8, 0, 0, 0, 62500, 375000, 150000, 80),
    9: (1001, 9, 0, 0, 0, 125000, 750000, 300000, 90),
    10: (1001, 10, 0, 0, 0, 250000, 1500000, 600000, 100),
    11: (1002, 1, 500, 0, 0, 0, 2900, 300, 10),
    12: (1002, 2, 1000, 0, 100, 0, 5900, 600, 20),
    13: (1002, 3, 2000, 0, 200, 0, 11700, 1200, 30),
    481: (2047, 10, 750000, 750000, 750000, 750000, 7500000, 4000000, 40),
}
LEVEL_COLUMNS = ("tid", "level", *COST_COLUMNS, "upgrade_time", "effect_percent")


def levels_by_tech(levels: ConfigTable) -> dict[int, list[dict]]:
    out: dict[int, list[dict]] = {}
    for r in levels.rows:
        out.setdefault(r["tid"], []).append(r)
    return out


def check_levels(technic: ConfigTable, levels: ConfigTable) -> None:
    rows = levels.rows
    require(len(rows) == LEVEL_ROWS)
    for number, expected in GIVEN_LEVEL_ROWS.items():
        require(tuple(rows[number - 1][c] for c in LEVEL_COLUMNS) == expected, f"cfg_technic_level[{number}]")
    # Rows of one technology stand together, technologies in display order.
    order = [r["tid"] for r in technic.rows]
    seen: list[int] = []
    for r in rows:
        if not seen or seen[-1] != r["tid"]:
            seen.append(r["tid"])
    require(seen == order, "technology levels out of display order")
    per_tech = levels_by_tech(levels)
    for tid, tech_rows in per_tech.items():
        top = tech_rows[-1]
        top_level = top["level"]
        require([r["level"] for r in tech_rows] == list(range(1, top_level + 1)), tid)
        require(top_level <= 10, tid)
        for r in tech_rows:
            for column in COST_COLUMNS:
                require(r[column] == level_cost(top[column], top_level, r["level"]), (tid, r["level"], column))
            require(r["upgrade_gold"] > 0, (tid, r["level"]))
            require(1 <= r["effect_percent"] <= 100, (tid, r["level"]))
        times = [r["upgrade_time"] for r in tech_rows]
        effects = [r["effect_percent"] for r in tech_rows]
        require(times == sorted(set(times)) and effects == sorted(set(effects)), tid)
    require(len(per_tech[1001]) == 10)
    # Among the ten-level technologies a level that takes longer than the
    # same level of another costs no less gold.
    ten = [rows_ for rows_ in per_tech.values() if len(rows_) == 10]
    for level in range(10):
        for a in ten:
            for b in ten:
                if a[level]["upgrade_time"] < b[level]["upgrade_time"]:
                    require(a[level]["upgrade_gold"] <= b[level]["upgrade_gold"], (a[level]["tid"], b[level]["tid"], level + 1))
    # Planting and Logging share times, gold costs and effects level by level.
    for planting, logging in zip(per_tech[1001], per_tech[1002], strict=True):
        for column in ("upgrade_time", "upgrade_gold", "effect_percent"):
            require(planting[column] == logging[column])
        require(planting["effect_percent"] == 10 * planting["level"])
    require(rows[-1]["tid"] == 2047 and rows[-1]["level"] == 10)
    pairs = {(r["tid"], r["level"]) for r in rows}
    for pair in NAMED_ELSEWHERE:
        require(pair in pairs, pair)


# --- cfg_technic_condition -------------------------------------------------


def condition_rows(t: Tech, level: int) -> list[tuple[int, int, int]]:
    """The prerequisites (kind, id, level) of one technology level, in row order."""
    academy = (0, ACADEMY, t.academy)
    if t.tid == 1054:
        return [(0, HEADQUARTER, 10)] + [(1, tid, 10) for tid in ARCHI_MASTER_TECHS] + [academy]
    own = (0, t.building, level)
    techs = [] if t.pred is None else [(1, t.pred, level if t.pred_same_level else 1)]
    if t.building in (FARM, SAWMILL, QUARRY, MINE):
        # The resource building leads at level 1 and comes last from level 2 on.
        return [own, academy, *techs] if level == 1 else [academy, *techs, own]
    return [own, *techs, academy]


def build_conditions() -> ConfigTable:
    rows = []
    for t in TECHS:
        for level in range(1, t.levels + 1):
            for kind, pre_id, pre_level in condition_rows(t, level):
                rows.append({"tid": t.tid, "level": level, "pre_type": kind, "pre_id": pre_id, "pre_level": pre_level})
    return ConfigTable("cfg_technic_condition", ["tid", "level", "pre_type", "pre_id", "pre_level"], rows)


CONDITION_COLUMNS = ("tid", "level", "pre_type", "pre_id", "pre_level")
GIVEN_CONDITION_ROWS = {
    1: (1001, 1, 0, 1, 1),
    2: (1001, 1, 0, 7, 2),
    3: (1001, 2, 0, 7, 2),
    4: (1001, 2, 0, 1, 2),
    5: (1001, 3, 0, 7, 2),
    6: (1001, 3, 0, 1, 3),
    7: (1001, 4, 0, 7, 2),
    8: (1001, 4, 0, 1, 4),
    9: (1001, 5, 0, 7, 2),
    10: (1001, 5, 0, 1, 5),
    11: (1001, 6, 0, 7, 2),
    12: (1001, 6, 0, 1, 6),
    13: (1001, 7, 0, 7, 2),
    14: (1001, 7, 0, 1, 7),
    15: (1001, 8, 0, 7, 2),
    16: (1001, 8, 0, 1, 8),
    17: (1001, 9, 0, 7, 2),
    18: (1001, 9, 0, 1, 9),
    19: (1001, 10, 0, 7, 2),
    20: (1001, 10, 0, 1, 10),
    21: (1002, 1, 0, 2, 1),
    22: (1002, 1, 0, 7, 2),
    23: (1002, 1, 1, 1001, 1),
    24: (1002, 2, 0, 7, 2),
    25: (1002, 2, 1, 1001, 1),
    26: (1002, 2, 0, 2, 2),
    1171: (2047, 10, 0, 7, 5),
}


def check_conditions(levels: ConfigTable, conditions: ConfigTable, building_levels: set[tuple[int, int]]) -> None:
    rows = conditions.rows
    require(len(rows) == CONDITION_ROWS)
    for number, expected in GIVEN_CONDITION_ROWS.items():
        require(tuple(rows[number - 1][c] for c in CONDITION_COLUMNS) == expected, f"cfg_technic_condition[{number}]")
    # Grouped by technology level, in the row order of the level table.
    level_order = [(r["tid"], r["level"]) for r in levels.rows]
    groups: list[tuple[int, int]] = []
    for r in rows:
        pair = (r["tid"], r["level"])
        if not groups or groups[-1] != pair:
            require(pair not in groups, f"rows of {pair} do not stand together")
            groups.append(pair)
    position = {pair: n for n, pair in enumerate(level_order)}
    require(all(pair in position for pair in groups), "prerequisites of a level that does not exist")
    require([position[p] for p in groups] == sorted(position[p] for p in groups))
    tech_levels = set(level_order)
    display = {pair[0]: n for n, pair in reversed(list(enumerate(level_order)))}
    for r in rows:
        require(r["pre_type"] in (0, 1), r)
        if r["pre_type"] == 0:
            require((r["pre_id"], r["pre_level"]) in building_levels, r)
        else:
            require((r["pre_id"], r["pre_level"]) in tech_levels, r)
            # A technology asks only for technologies shown before it, so
            # no chain of prerequisites can lead back to itself.
            require(display[r["pre_id"]] < display[r["tid"]], r)
    per_level: dict[tuple[int, int], list[dict]] = {}
    for r in rows:
        per_level.setdefault((r["tid"], r["level"]), []).append(r)
    require(len(per_level[(1001, 1)]) == 2 and sum(1 for r in rows if r["tid"] == 1001) == 20)
    require(len(per_level[(1002, 1)]) == 3 and len(per_level[(1002, 2)]) == 3)
    # Every level asks for the Academy.
    for pair, group in per_level.items():
        require(any(r["pre_type"] == 0 and r["pre_id"] == ACADEMY for r in group), pair)
