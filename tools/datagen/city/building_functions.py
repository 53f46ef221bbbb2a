"""Level parameters of the buildings (`cfg_building_level_function`) and the
Market's limits per level (`cfg_market_limit`), with the series they share
with the level labels and the military limit tables.

What the two parameters hold, per building:
  Farm, Sawmill, Quarry, Mine (1-15)  output per hour; storage (1000 x output)
  Cottage (1-12)                       population capacity; 0
  Headquarter (1-12)                   building plots outside the city; silver storage
  Academy (2-12)                       research speed bonus in percent; 0
                                       (research starts at Academy level 2)
  Tavern (1-12)                        heroes in the field; 0
  Villa (1-12)                         hero capacity; 0
  Embassy (1-12)                       allied garrisons; 0
  Stable (1-12)                        feeding bonus in percent; 0
  Warehouse (1-12)                     protected amount of each resource; 0
  Way Station (1-12)                   march speed bonus; transport speed bonus (percent)
  Wall (0)                             the level-0 row, last in the table
The Barracks, War Hall, Watchtower, Wall and Market keep their per-level
values in limit tables of their own."""

from __future__ import annotations

from checks import require, validate
from formats import ConfigTable

from .building_kinds import (
    ACADEMY, COTTAGE, EMBASSY, FARM, HEADQUARTER, LEVELS, RESOURCE_BUILDINGS, SAWMILL, STABLE,
    TAVERN, VILLA, WALL, WAREHOUSE, WAY_STATION,
)

# Output of a resource building per level: rises by these steps from 200.
OUTPUT_STEPS = (200, 200, 300, 300, 400, 400, 500, 600, 700, 800, 900, 1100, 1200, 1300)
OUTPUT = [200]
for _step in OUTPUT_STEPS:
    OUTPUT.append(OUTPUT[-1] + _step)
OUTPUT = tuple(OUTPUT)  # levels 1..15

# The capacity series of the military limit tables, levels 0..12: the
# Barracks' and Watchtower's troop limit; the Wall's space is a tenth of it.
CAPACITY = (0, 20000, 40000, 60000, 90000, 120000, 160000, 200000, 250000, 310000, 380000,
            460000, 550000)
# Market trade queues, heroes in the field and in the Villa, allied garrisons:
# levels 1..12.
QUEUE_SERIES = (1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 10)
# Barracks a city may hold by War Hall level, levels 1..12.
BARRACK_COUNT = (1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6)


def _level_params() -> dict[int, dict[int, tuple[int, int]]]:
    params: dict[int, dict[int, tuple[int, int]]] = {}
    for bid in RESOURCE_BUILDINGS:
        params[bid] = {lv: (OUTPUT[lv - 1], 1000 * OUTPUT[lv - 1]) for lv in LEVELS[bid]}
    twelve = range(1, 13)
    params[COTTAGE] = {lv: (OUTPUT[lv - 1] // 2, 0) for lv in twelve}
    params[HEADQUARTER] = {lv: (8 + 2 * lv, 10 * CAPACITY[lv]) for lv in twelve}
    params[ACADEMY] = {lv: (5 * (lv - 1), 0) for lv in range(2, 13)}
    params[TAVERN] = {lv: (QUEUE_SERIES[lv - 1], 0) for lv in twelve}
    params[VILLA] = {lv: (QUEUE_SERIES[lv - 1], 0) for lv in twelve}
    params[EMBASSY] = {lv: (QUEUE_SERIES[lv - 1], 0) for lv in twelve}
    params[STABLE] = {lv: (2 * lv, 0) for lv in twelve}
    params[WAREHOUSE] = {lv: (CAPACITY[lv] // 2, 0) for lv in twelve}
    params[WAY_STATION] = {lv: (5 * lv, 10 * lv) for lv in twelve}
    return params


LEVEL_PARAMS = _level_params()


def level_function_table() -> ConfigTable:
    rows = [
        {"bid": bid, "level": lv, "param1": p1, "param2": p2}
        for bid in sorted(LEVEL_PARAMS)
        for lv, (p1, p2) in sorted(LEVEL_PARAMS[bid].items())
    ]
    rows.append({"bid": WALL, "level": 0, "param1": 0, "param2": 0})
    table = ConfigTable("cfg_building_level_function", ["bid", "level", "param1", "param2"], rows)
    validate("cfg_building_level_function", _check_level_functions, table)
    return table


def _check_level_functions(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 168, len(rows))
    pairs = [(r["bid"], r["level"]) for r in rows]
    require(len(set(pairs)) == len(pairs))
    # Rows 1 to 15 the Farm's levels 1 to 15, rows 16 to 27 the Sawmill's 1 to 12.
    require(pairs[:15] == [(FARM, lv) for lv in range(1, 16)])
    require(pairs[15:27] == [(SAWMILL, lv) for lv in range(1, 13)])
    farm = [r["param1"] for r in rows[:15]]
    require(farm == [200, 400, 600, 900, 1200, 1600, 2000, 2500, 3100, 3800, 4600, 5500, 6600,
                    7800, 9100])
    require([b - a for a, b in zip(farm, farm[1:])] == list(OUTPUT_STEPS))
    for r in rows[:27]:
        require(r["param2"] == 1000 * r["param1"])
    sawmill = {r["level"]: (r["param1"], r["param2"]) for r in rows if r["bid"] == SAWMILL}
    farm_params = {r["level"]: (r["param1"], r["param2"]) for r in rows if r["bid"] == FARM}
    require(sawmill == farm_params and len(sawmill) > 12)
    # Divided by 100, the capacity series gives the output at levels 1 to 12.
    require([c // 100 for c in CAPACITY[1:]] == list(OUTPUT[:12]))
    require(rows[-1] == {"bid": WALL, "level": 0, "param1": 0, "param2": 0})
    # Every row but the Wall's level-0 row names a level that the building has.
    for bid, lv in pairs[:-1]:
        require(lv in LEVELS[bid], (bid, lv))
    # Rows run by building and rising level.
    require(pairs[:-1] == sorted(pairs[:-1]))


def market_limit_table() -> ConfigTable:
    rows = [
        {
            "level": lv,
            "queue": QUEUE_SERIES[lv - 1],
            "trade_silver": 100000 * lv,
            "min_price": 0.8,
            "max_price": 1.2,
            "total_transport": 0,
            "one_transport": 100000 * lv,
        }
        for lv in range(1, 13)
    ]
    table = ConfigTable(
        "cfg_market_limit",
        ["level", "queue", "trade_silver", "min_price", "max_price", "total_transport",
         "one_transport"],
        rows,
    )
    require([r["level"] for r in rows] == list(range(1, 13)) == list(LEVELS[13]))
    require([r["queue"] for r in rows] == [1, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9, 10])
    for r in rows:
        require(r["trade_silver"] == r["one_transport"] == 100000 * r["level"])
        require(isinstance(r["min_price"], float) and isinstance(r["max_price"], float))
    return table
