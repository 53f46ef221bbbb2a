"""Force warnings for actions against targets on the world map: per city
type and city level (`cfg_city_force_warn`), with one figure each for
patrol, plunder and invade, and per level of a wild target
(`cfg_wild_force_warn`).

City types: 1 County Town I, 2 County Town II, 3 State, 4 Capital, and 5,
which no text names and only the force warnings hold. Type 5 has a row for
every level 1 to 12; types 1 and 2 have level 12 only, types 3 and 4 none.
Plundering and invading a city warn with the same figure."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

COUNTY_TOWN_I, COUNTY_TOWN_II, STATE, CAPITAL, UNNAMED_CITY_TYPE = 1, 2, 3, 4, 5
CITY_TYPES = (1, 2, 3, 4, 5)
# English names of the city types that texts name.
CITY_TYPE_NAMES = {1: "County Town I", 2: "County Town II", 3: "State", 4: "Capital"}

LEVELS = range(1, 13)

# City type 5, levels 1 to 12: patrol and plunder (= invade) figures.
PATROL = (20, 80, 200, 300, 500, 700, 1000, 1300, 1600, 2000, 2400, 3000)
PLUNDER = (4500, 8000, 12000, 14250, 20000, 28500, 38000, 51450, 60000, 68000, 95350, 115350)
# The two county town types, at level 12 only.
LEVEL_12 = {COUNTY_TOWN_I: (3000, 130900), COUNTY_TOWN_II: (3000, 163800)}

WILD_FORCE = (7, 21, 42, 90, 210, 520, 850, 2200, 4500, 13000, 35000, 50000)

CITY_HEAD = ["city_type", "level", "patrol", "plunder", "invade"]
WILD_HEAD = ["level", "force"]


def city_table() -> ConfigTable:
    rows = [
        {"city_type": UNNAMED_CITY_TYPE, "level": lv, "patrol": PATROL[lv - 1],
         "plunder": PLUNDER[lv - 1], "invade": PLUNDER[lv - 1]}
        for lv in LEVELS
    ]
    rows += [
        {"city_type": t, "level": 12, "patrol": patrol, "plunder": plunder, "invade": plunder}
        for t, (patrol, plunder) in LEVEL_12.items()
    ]
    return ConfigTable("cfg_city_force_warn", CITY_HEAD, rows)


def wild_table() -> ConfigTable:
    return ConfigTable("cfg_wild_force_warn", WILD_HEAD,
                       [{"level": lv, "force": WILD_FORCE[lv - 1]} for lv in LEVELS])


GIVEN_CITY = (
    (5, 1, 20, 4500, 4500), (5, 2, 80, 8000, 8000), (5, 3, 200, 12000, 12000), (5, 4, 300, 14250, 14250),
    (5, 5, 500, 20000, 20000), (5, 6, 700, 28500, 28500), (5, 7, 1000, 38000, 38000),
    (5, 8, 1300, 51450, 51450), (5, 9, 1600, 60000, 60000), (5, 10, 2000, 68000, 68000),
    (5, 11, 2400, 95350, 95350), (5, 12, 3000, 115350, 115350), (1, 12, 3000, 130900, 130900),
    (2, 12, 3000, 163800, 163800),
)
GIVEN_WILD = ((1, 7), (2, 21), (3, 42), (4, 90), (5, 210), (6, 520), (7, 850), (8, 2200), (9, 4500),
              (10, 13000), (11, 35000), (12, 50000))


def _check(city: ConfigTable, wild: ConfigTable) -> None:
    rows = city.rows
    require(len(rows) == 14)
    require([tuple(r[c] for c in CITY_HEAD) for r in rows] == list(GIVEN_CITY))
    pairs = [(r["city_type"], r["level"]) for r in rows]
    require(len(set(pairs)) == len(pairs))
    require(pairs[:12] == [(5, lv) for lv in LEVELS] and pairs[12:] == [(1, 12), (2, 12)])
    require({r["city_type"] for r in rows} <= set(CITY_TYPES) and not {3, 4} & {t for t, _ in pairs})
    require(all(r["plunder"] == r["invade"] for r in rows))
    for column in ("patrol", "plunder", "invade"):
        values = [r[column] for r in rows[:12]]
        require(all(a < b for a, b in zip(values, values[1:])), column)
    at_12 = {r["city_type"]: r for r in rows if r["level"] == 12}
    require({t: r["patrol"] for t, r in at_12.items()} == {5: 3000, 1: 3000, 2: 3000})
    require(at_12[5]["plunder"] < at_12[1]["plunder"] < at_12[2]["plunder"])
    require(set(CITY_TYPE_NAMES) == {1, 2, 3, 4})

    wrows = wild.rows
    require(len(wrows) == 12 and [tuple(r[c] for c in WILD_HEAD) for r in wrows] == list(GIVEN_WILD))
    require([r["level"] for r in wrows] == list(LEVELS))
    force = [r["force"] for r in wrows]
    require(all(a < b for a, b in zip(force, force[1:])))


def build(ds: DataSet) -> None:
    city = ds.add_table(city_table())
    wild = ds.add_table(wild_table())
    validate("cfg_city_force_warn", _check, city, wild)
