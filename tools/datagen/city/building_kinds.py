"""The twenty building kinds: ids, one-per-city flags, ranks, plot
preference lists and the levels each kind has. Shared by every building
table and by the research module (power rows, research prerequisites)."""

from __future__ import annotations

from checks import require

FARM, SAWMILL, QUARRY, MINE, COTTAGE, HEADQUARTER, ACADEMY, WAR_HALL, BARRACKS, TAVERN = range(1, 11)
VILLA, EMBASSY, MARKET, BLACKSMITH, WORKSHOP, STABLE, WAREHOUSE, WAY_STATION, WATCHTOWER, WALL = range(11, 21)

BUILDING_IDS = tuple(range(1, 21))

# Farm, Sawmill, Quarry and Mine produce the resources with codes 1 to 4 and
# have fifteen levels; every other kind has twelve.
RESOURCE_BUILDINGS = (FARM, SAWMILL, QUARRY, MINE)
LEVELS: dict[int, range] = {
    bid: range(1, 16) if bid in RESOURCE_BUILDINGS else range(1, 13) for bid in BUILDING_IDS
}
TOP_LEVEL: dict[int, int] = {bid: levels[-1] for bid, levels in LEVELS.items()}

# Prerequisite rows may name levels above a kind's last one: the Farm's and
# the Sawmill's levels 16 to 20 carry goods prerequisites of their own.
EXTRA_PREREQUISITE_LEVELS: dict[int, range] = {FARM: range(16, 21), SAWMILL: range(16, 21)}


def building_levels() -> list[tuple[int, int]]:
    """Every (bid, level) in the row order of the level table."""
    return [(bid, level) for bid in BUILDING_IDS for level in LEVELS[bid]]


def has_level(bid: int, level: int) -> bool:
    return bid in LEVELS and level in LEVELS[bid]


# English names, as the English text table holds them.
EN_NAMES = {
    FARM: "Farm", SAWMILL: "Sawmill", QUARRY: "Quarry", MINE: "Mine", COTTAGE: "Cottage",
    HEADQUARTER: "Headquarter", ACADEMY: "Academy", WAR_HALL: "War Hall", BARRACKS: "Barracks",
    TAVERN: "Tavern", VILLA: "Villa", EMBASSY: "Embassy", MARKET: "Market",
    BLACKSMITH: "Blacksmith", WORKSHOP: "Workshop", STABLE: "Stable", WAREHOUSE: "Warehouse",
    WAY_STATION: "Way Station", WATCHTOWER: "Watchtower", WALL: "Wall",
}

# Kinds of which a city may hold several.
MULTIPLE = (FARM, SAWMILL, QUARRY, MINE, COTTAGE, BARRACKS, WAREHOUSE)

# Rank in the order of building kinds, 1 first.
POSITION_ORDER = (
    FARM, SAWMILL, QUARRY, MINE, COTTAGE, TAVERN, VILLA, WAR_HALL, BARRACKS, ACADEMY,
    BLACKSMITH, WORKSHOP, WAREHOUSE, MARKET, EMBASSY, STABLE, WAY_STATION, WATCHTOWER, WALL,
    HEADQUARTER,
)
POSITION = {bid: rank for rank, bid in enumerate(POSITION_ORDER, start=1)}

# City plots come in four runs, each always taken whole and in its own order.
PLOT_RUNS = {
    1: (1010, 1011, 1012, 1006, 1004, 1005, 1017, 1026, 1031, 1032),
    2: (1015, 1016, 1023, 1025),
    3: (1009, 1008, 1007, 1019, 1020, 1029, 1028, 1027, 1018),
    4: (1003, 1002, 1001, 1014, 1013, 1021, 1022, 1030),
}
# One-per-city kinds with a home plot: the home plot, then run 1 without it,
# then runs 2, 3 and 4. Run 1 is exactly these home plots in this order.
HOME_PLOT = {
    MARKET: 1010, TAVERN: 1011, VILLA: 1012, WORKSHOP: 1006, WAR_HALL: 1004,
    BLACKSMITH: 1005, STABLE: 1017, WAY_STATION: 1026, EMBASSY: 1031, ACADEMY: 1032,
}
# Kinds of which a city holds several take the runs whole in their own order.
RUN_ORDER = {COTTAGE: (3, 1, 2, 4), BARRACKS: (4, 1, 2, 3), WAREHOUSE: (2, 1, 4, 3)}


def plot_preferences(bid: int) -> list[int]:
    if bid in HOME_PLOT:
        home = HOME_PLOT[bid]
        return [home] + [p for p in PLOT_RUNS[1] if p != home] + [
            p for run in (2, 3, 4) for p in PLOT_RUNS[run]
        ]
    if bid in RUN_ORDER:
        return [p for run in RUN_ORDER[bid] for p in PLOT_RUNS[run]]
    return []


def _check() -> None:
    require(len(LEVELS) == 20 and sum(len(r) for r in LEVELS.values()) == 252)
    require(sorted(POSITION.values()) == list(range(1, 21)))
    require(POSITION[HEADQUARTER] == 20 and POSITION[TAVERN] == 6)
    require(set(MULTIPLE) == {1, 2, 3, 4, 5, 9, 17})

    plots = [p for run in PLOT_RUNS.values() for p in run]
    require(sorted(plots) == [p for p in range(1001, 1033) if p != 1024])
    require(tuple(HOME_PLOT.values()) == PLOT_RUNS[1])
    require(set(HOME_PLOT) | set(RUN_ORDER) == set(BUILDING_IDS) - {1, 2, 3, 4, 6, 19, 20})
    require(not set(HOME_PLOT) & set(MULTIPLE) and set(RUN_ORDER) <= set(MULTIPLE))
    for bid in BUILDING_IDS:
        queue = plot_preferences(bid)
        require(queue == [] or sorted(queue) == sorted(plots), bid)

    academy = plot_preferences(ACADEMY)
    require(academy == [
        1032, 1010, 1011, 1012, 1006, 1004, 1005, 1017, 1026, 1031, 1015, 1016, 1023, 1025,
        1009, 1008, 1007, 1019, 1020, 1029, 1028, 1027, 1018, 1003, 1002, 1001, 1014, 1013,
        1021, 1022, 1030,
    ])
    require(plot_preferences(COTTAGE) == [
        1009, 1008, 1007, 1019, 1020, 1029, 1028, 1027, 1018, 1010, 1011, 1012, 1006, 1004,
        1005, 1017, 1026, 1031, 1032, 1015, 1016, 1023, 1025, 1003, 1002, 1001, 1014, 1013,
        1021, 1022, 1030,
    ])
    require(academy[19:23] == [1029, 1028, 1027, 1018])
    require(plot_preferences(BARRACKS)[18:22] == [1015, 1016, 1023, 1025])
    require(plot_preferences(WAREHOUSE)[20:22] == [1022, 1030])
    require(plot_preferences(COTTAGE)[20:22] == [1016, 1023])


_check()
