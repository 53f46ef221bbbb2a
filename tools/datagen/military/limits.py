"""Military limits by building level: the Barracks (`cfg_barrack_limit`), the
War Hall (`cfg_ground_limit`), the Watchtower (`cfg_balefire_limit`) and the
Wall (`cfg_wall`). Each table holds the levels 0 to 12, row L+1 holding level
L; level 0 stands for a building the city has not built and is 0 throughout.

The tables share two series over the levels 0 to 12:
  CAPACITY    the troop limit of the Barracks and the Watchtower and the
              Watchtower's counter-scouting limit; the Wall's durability is
              ten times it and its defence space a tenth of it
  ONCE_COUNT  the most soldiers, scouts or defences in one order
"""

from __future__ import annotations

from checks import require, validate
from city import building_functions
from city.building_kinds import BARRACKS, FARM, SAWMILL, WALL, WAR_HALL, WATCHTOWER
from dataset import DataSet
from formats import ConfigTable

LEVELS = range(0, 13)

# Steps of the capacity series from level 0: three of 20000, two of 30000,
# two of 40000, then growing by 10000 from 50000 to 90000.
CAPACITY_STEPS = (20000,) * 3 + (30000,) * 2 + (40000,) * 2 + tuple(range(50000, 90001, 10000))
CAPACITY = (0,)
for _step in CAPACITY_STEPS:
    CAPACITY += (CAPACITY[-1] + _step,)

ONCE_COUNT = (0, 20, 30, 50, 100, 150, 200, 300, 400, 500, 700, 900, 1200)

# The Barracks gets its second training queue at level 6, the Wall its second
# build queue at level 11.
BARRACKS_SECOND_QUEUE = 6
WALL_SECOND_QUEUE = 11

# War Hall, levels 1 to 12.
TROOP_COUNT = 10
GROUND_MAX_ARMY = (500, 1250, 2000, 2500, 3000, 3750, 4500, 5000, 12500, 20000, 25000, 37500)
BARRACK_COUNT = (1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6)
MAX_WOUNDED = (100000, 200000, 300000, 500000, 700000, 1000000, 1500000, 2100000, 2800000,
               3600000, 4500000, 5500000)

# Levels at which the Wall's range bonus does not rise.
RANGE_ADD_FLAT = (6, 8)

TABLE_OF = {
    BARRACKS: "cfg_barrack_limit",
    WAR_HALL: "cfg_ground_limit",
    WATCHTOWER: "cfg_balefire_limit",
    WALL: "cfg_wall",
}

HEADS = {
    "cfg_barrack_limit": ["level", "max_army", "once_count", "queue"],
    "cfg_ground_limit": ["level", "troop_count", "max_army", "barrack_count", "max_wounded"],
    "cfg_balefire_limit": ["level", "max_army", "once_count", "depatrol_army"],
    "cfg_wall": ["level", "life", "range_add", "area", "dp", "dp_add", "once_count", "queue"],
}


def _queue(level: int, second_from: int) -> int:
    return 0 if level == 0 else (2 if level >= second_from else 1)


def wall_dp(level: int) -> int:
    return {0: 0, 1: 500}.get(level, 1000 + 100 * (level - 2))


def wall_dp_add(level: int) -> int:
    return 5 * level if level <= 4 else 20 + 10 * (level - 4)


def wall_range_add(level: int) -> int:
    return 5 * sum(1 for lv in range(1, level + 1) if lv not in RANGE_ADD_FLAT)


def _rows(name: str) -> list[dict]:
    rows = []
    for lv in LEVELS:
        if name == "cfg_barrack_limit":
            row = {"max_army": CAPACITY[lv], "once_count": ONCE_COUNT[lv],
                   "queue": _queue(lv, BARRACKS_SECOND_QUEUE)}
        elif name == "cfg_ground_limit":
            row = {"troop_count": TROOP_COUNT, "max_army": GROUND_MAX_ARMY[lv - 1],
                   "barrack_count": BARRACK_COUNT[lv - 1], "max_wounded": MAX_WOUNDED[lv - 1]}
        elif name == "cfg_balefire_limit":
            row = {"max_army": CAPACITY[lv], "once_count": ONCE_COUNT[lv], "depatrol_army": CAPACITY[lv]}
        else:
            row = {"life": 10 * CAPACITY[lv], "range_add": wall_range_add(lv), "area": CAPACITY[lv] // 10,
                   "dp": wall_dp(lv), "dp_add": wall_dp_add(lv), "once_count": ONCE_COUNT[lv],
                   "queue": _queue(lv, WALL_SECOND_QUEUE)}
        if lv == 0:
            row = {column: 0 for column in row}
        rows.append({"level": lv, **row})
    return rows


# The rows as they must stand, levels 0 to 12, in head order.
GIVEN = {
    "cfg_barrack_limit": (
        (0, 0, 0, 0), (1, 20000, 20, 1), (2, 40000, 30, 1), (3, 60000, 50, 1), (4, 90000, 100, 1),
        (5, 120000, 150, 1), (6, 160000, 200, 2), (7, 200000, 300, 2), (8, 250000, 400, 2),
        (9, 310000, 500, 2), (10, 380000, 700, 2), (11, 460000, 900, 2), (12, 550000, 1200, 2),
    ),
    "cfg_ground_limit": (
        (0, 0, 0, 0, 0), (1, 10, 500, 1, 100000), (2, 10, 1250, 1, 200000), (3, 10, 2000, 1, 300000),
        (4, 10, 2500, 2, 500000), (5, 10, 3000, 2, 700000), (6, 10, 3750, 2, 1000000),
        (7, 10, 4500, 3, 1500000), (8, 10, 5000, 3, 2100000), (9, 10, 12500, 4, 2800000),
        (10, 10, 20000, 4, 3600000), (11, 10, 25000, 5, 4500000), (12, 10, 37500, 6, 5500000),
    ),
    "cfg_balefire_limit": (
        (0, 0, 0, 0), (1, 20000, 20, 20000), (2, 40000, 30, 40000), (3, 60000, 50, 60000),
        (4, 90000, 100, 90000), (5, 120000, 150, 120000), (6, 160000, 200, 160000),
        (7, 200000, 300, 200000), (8, 250000, 400, 250000), (9, 310000, 500, 310000),
        (10, 380000, 700, 380000), (11, 460000, 900, 460000), (12, 550000, 1200, 550000),
    ),
    "cfg_wall": (
        (0, 0, 0, 0, 0, 0, 0, 0), (1, 200000, 5, 2000, 500, 5, 20, 1), (2, 400000, 10, 4000, 1000, 10, 30, 1),
        (3, 600000, 15, 6000, 1100, 15, 50, 1), (4, 900000, 20, 9000, 1200, 20, 100, 1),
        (5, 1200000, 25, 12000, 1300, 30, 150, 1), (6, 1600000, 25, 16000, 1400, 40, 200, 1),
        (7, 2000000, 30, 20000, 1500, 50, 300, 1), (8, 2500000, 30, 25000, 1600, 60, 400, 1),
        (9, 3100000, 35, 31000, 1700, 70, 500, 1), (10, 3800000, 40, 38000, 1800, 80, 700, 1),
        (11, 4600000, 45, 46000, 1900, 90, 900, 2), (12, 5500000, 50, 55000, 2000, 100, 1200, 2),
    ),
}


def limit_tables() -> list[ConfigTable]:
    return [ConfigTable(name, HEADS[name], _rows(name)) for name in TABLE_OF.values()]


def _check(tables: dict[str, ConfigTable], ds: DataSet) -> None:
    for name, table in tables.items():
        rows = table.rows
        require(len(rows) == 13, name)
        require([r["level"] for r in rows] == list(LEVELS), name)
        require(rows[0] == {column: 0 for column in HEADS[name]}, f"{name}: level-0 row")
        require([tuple(r[c] for c in HEADS[name]) for r in rows] == list(GIVEN[name]), name)
        require(all(isinstance(v, int) for r in rows for v in r.values()), name)

    barracks, ground = tables["cfg_barrack_limit"].rows, tables["cfg_ground_limit"].rows
    tower, wall = tables["cfg_balefire_limit"].rows, tables["cfg_wall"].rows
    require(CAPACITY == (0, 20000, 40000, 60000, 90000, 120000, 160000, 200000, 250000, 310000,
                        380000, 460000, 550000))
    for b, t, w in zip(barracks, tower, wall):
        lv = b["level"]
        require(b["max_army"] == t["max_army"] == t["depatrol_army"] == CAPACITY[lv])
        require(w["life"] == 10 * CAPACITY[lv] and 10 * w["area"] == CAPACITY[lv])
        require(b["once_count"] == t["once_count"] == w["once_count"] == ONCE_COUNT[lv])
    require([r["queue"] for r in barracks] == [0] + [1] * 5 + [2] * 7)
    require([r["queue"] for r in wall] == [0] + [1] * 10 + [2] * 2)
    # War Hall.
    require(all(r["troop_count"] == 10 for r in ground[1:]))
    require([r["barrack_count"] for r in ground[1:]] == [1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6])
    require((ground[8]["max_army"], ground[9]["max_army"]) == (5000, 12500))
    require((ground[12]["barrack_count"], ground[12]["max_wounded"]) == (6, 5500000))
    for column in ("max_army", "max_wounded"):
        values = [r[column] for r in ground]
        require(values == sorted(set(values)), column)
    # Wall.
    require([r["dp"] for r in wall[1:]] == [500, 1000] + list(range(1100, 2001, 100)))
    require([r["dp_add"] for r in wall[1:]] == [5, 10, 15, 20] + list(range(30, 101, 10)))
    range_add = [r["range_add"] for r in wall]
    for lv in range(1, 13):
        require(range_add[lv] - range_add[lv - 1] == (0 if lv in RANGE_ADD_FLAT else 5), lv)
    require((range_add[6], range_add[8]) == (25, 30))
    require({c: wall[12][c] for c in ("life", "area", "dp", "dp_add", "range_add")} == {
        "life": 5500000, "area": 55000, "dp": 2000, "dp_add": 100, "range_add": 50})

    # The city tables agree: the capacity series divided by 100 is the Farm's
    # and the Sawmill's level parameter at levels 1 to 12, the War Hall's
    # Barracks count and the capacity are the ones the city data uses.
    require(building_functions.CAPACITY == CAPACITY)
    require(building_functions.BARRACK_COUNT == BARRACK_COUNT)
    params = {(r["bid"], r["level"]): r["param1"] for r in ds.table("cfg_building_level_function").rows}
    for lv in range(1, 13):
        require(params[(FARM, lv)] == params[(SAWMILL, lv)] == CAPACITY[lv] // 100, lv)
    # Every level from 1 is a level the building has.
    building_levels = {(r["bid"], r["level"]) for r in ds.table("cfg_building_level").rows}
    for bid in TABLE_OF:
        require({(bid, lv) for lv in LEVELS if lv} <= building_levels, bid)
        require((bid, 13) not in building_levels, bid)


def build(ds: DataSet) -> dict[str, ConfigTable]:
    tables = {t.name: ds.add_table(t) for t in limit_tables()}
    validate("cfg_barrack_limit, cfg_ground_limit, cfg_balefire_limit, cfg_wall", _check, tables, ds)
    return tables
