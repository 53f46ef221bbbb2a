"""Building levels (`cfg_building_level`) and their labels
(`cfg_building_level_kv`).

Costs. Each building has its own level-1 cost in wood, stone, iron and food
(so its own ratio of the four), multiplied per level by a curve:
  Farm, Sawmill, Quarry, Mine: x2 up to level 5, x3 up to level 8, then x2
    every level up to 15;
  the twelve-level buildings: x2 up to level 4, x3 up to level 8, then x2.5
    every level up to 12.
Gold and people cost nothing at any level.

Times. The resource buildings take 1 s, 1 min, 4 min and 10 min for their
first four levels and 25000 s x 2^(level - 9), rounded to 10 s, from level 5
on. A twelve-level building takes its kind's share (SCALE) of
3906250 s / 2.5^(12 - level), rounded to 10 s: the Headquarter and the Wall
the whole (2 min 40 s at level 1, 45 days at level 12), the Cottage 3/20 of
it (20 s and 6 days 18 h).

People employed. The resource buildings employ a tenth of their output; the
Cottage, Watchtower and Wall no one; every other building half a resource
building's people at the same level.

Experience. The resource buildings share one table of values; a
twelve-level building's level L is worth its kind's share of 50 L^3 + 375 L,
rounded to 10 (90,900 at the Wall's level 12).

Labels. A caption, a colon and the number that the level gives: output,
capacity, queues, limits or a percentage bonus; the number stands in the text."""

from __future__ import annotations

from fractions import Fraction

from checks import require, validate
from formats import ConfigTable, Key, every_folder

from . import building_functions as fn
from .building_kinds import (
    ACADEMY, BARRACKS, BLACKSMITH, BUILDING_IDS, COTTAGE, EMBASSY, FARM, HEADQUARTER, LEVELS,
    MARKET, MINE, QUARRY, RESOURCE_BUILDINGS, SAWMILL, STABLE, TAVERN, VILLA, WALL, WAR_HALL,
    WAREHOUSE, WATCHTOWER, WAY_STATION, WORKSHOP, building_levels,
)

COLUMNS = ["bid", "level", "upgrade_wood", "upgrade_rock", "upgrade_iron", "upgrade_food",
           "upgrade_gold", "upgrade_people", "upgrade_time", "using_people", "exp", "description"]
COSTS = ("upgrade_wood", "upgrade_rock", "upgrade_iron", "upgrade_food")

# Level-1 cost (wood, stone, iron, food).
LEVEL1_COST = {
    FARM: (200, 300, 100, 100),
    SAWMILL: (100, 300, 100, 200),
    QUARRY: (300, 100, 100, 200),
    MINE: (300, 200, 100, 200),
    COTTAGE: (300, 200, 100, 300),
    HEADQUARTER: (600, 900, 600, 600),
    ACADEMY: (400, 600, 300, 500),
    WAR_HALL: (500, 800, 600, 400),
    BARRACKS: (400, 500, 500, 600),
    TAVERN: (500, 300, 200, 800),
    VILLA: (600, 400, 300, 600),
    EMBASSY: (500, 500, 300, 400),
    MARKET: (600, 300, 300, 500),
    BLACKSMITH: (300, 600, 900, 300),
    WORKSHOP: (500, 600, 700, 300),
    STABLE: (600, 300, 400, 700),
    WAREHOUSE: (500, 700, 300, 300),
    WAY_STATION: (600, 500, 400, 500),
    WATCHTOWER: (400, 800, 400, 300),
    WALL: (500, 1500, 400, 600),
}

RESOURCE_STEPS = (2, 2, 2, 2, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2)
TWELVE_STEPS = (2, 2, 2, 3, 3, 3, 3, Fraction(5, 2), Fraction(5, 2), Fraction(5, 2), Fraction(5, 2))


def _curve(steps) -> list[Fraction]:
    out = [Fraction(1)]
    for s in steps:
        out.append(out[-1] * s)
    return out


COST_CURVE = {
    bid: _curve(RESOURCE_STEPS if bid in RESOURCE_BUILDINGS else TWELVE_STEPS) for bid in BUILDING_IDS
}


def _round_to(value: Fraction, step: int) -> int:
    """Nearest multiple of `step`, halves up."""
    return int((value / step + Fraction(1, 2)) // 1) * step


# The share of the longest curve that a twelve-level kind's levels take, in
# time and in experience: the city's centre and its defences take longest,
# military and research buildings next, houses and stores least.
SCALE = {
    HEADQUARTER: Fraction(1), WALL: Fraction(1), ACADEMY: Fraction(17, 20), BARRACKS: Fraction(15, 20),
    WAR_HALL: Fraction(14, 20), BLACKSMITH: Fraction(13, 20), WORKSHOP: Fraction(12, 20),
    STABLE: Fraction(11, 20), WATCHTOWER: Fraction(10, 20), VILLA: Fraction(9, 20), TAVERN: Fraction(8, 20),
    EMBASSY: Fraction(7, 20), MARKET: Fraction(6, 20), WAY_STATION: Fraction(5, 20),
    WAREHOUSE: Fraction(4, 20), COTTAGE: Fraction(3, 20),
}
LONGEST_TIME = 3906250  # the Wall's level 12


def upgrade_time(bid: int, level: int) -> int:
    if bid in RESOURCE_BUILDINGS:
        if level <= 4:
            return (1, 60, 240, 600)[level - 1]
        return _round_to(Fraction(25000) * Fraction(2) ** (level - 9), 10)
    return _round_to(SCALE[bid] * LONGEST_TIME / Fraction(5, 2) ** (12 - level), 10)


PEOPLE_SHARE = {bid: Fraction(1, 2) for bid in BUILDING_IDS}
PEOPLE_SHARE.update({bid: Fraction(1) for bid in RESOURCE_BUILDINGS})
PEOPLE_SHARE.update({COTTAGE: Fraction(0), WATCHTOWER: Fraction(0), WALL: Fraction(0)})


def using_people(bid: int, level: int) -> int:
    value = PEOPLE_SHARE[bid] * fn.OUTPUT[level - 1] / 10
    require(value.denominator == 1, (bid, level))
    return int(value)


RESOURCE_EXP = (200, 350, 650, 1150, 1850, 3650, 6700, 11400, 15600, 21600, 28600, 36600, 45600,
                55600, 66600)


def experience(bid: int, level: int) -> int:
    if bid in RESOURCE_BUILDINGS:
        return RESOURCE_EXP[level - 1]
    return _round_to(SCALE[bid] * (50 * level**3 + 375 * level), 10)


def level_rows() -> list[dict]:
    rows = []
    for bid, level in building_levels():
        row = {"bid": bid, "level": level}
        factor = COST_CURVE[bid][level - 1]
        for column, base in zip(COSTS, LEVEL1_COST[bid]):
            value = base * factor
            require(value.denominator == 1, (bid, level, column))
            row[column] = int(value)
        row.update(
            upgrade_gold=0,
            upgrade_people=0,
            upgrade_time=upgrade_time(bid, level),
            using_people=using_people(bid, level),
            exp=experience(bid, level),
            description=Key(f"cfg_building_level_description_{bid}_{level}"),
        )
        rows.append(row)
    return rows


# The rows the level table must hold exactly: (row, bid, level, wood, stone,
# iron, food, gold, people, time, people employed, exp).
GIVEN_ROWS = [
    (1, 1, 1, 200, 300, 100, 100, 0, 0, 1, 20, 200),
    (2, 1, 2, 400, 600, 200, 200, 0, 0, 60, 40, 350),
    (3, 1, 3, 800, 1200, 400, 400, 0, 0, 240, 60, 650),
    (4, 1, 4, 1600, 2400, 800, 800, 0, 0, 600, 90, 1150),
    (5, 1, 5, 3200, 4800, 1600, 1600, 0, 0, 1560, 120, 1850),
    (6, 1, 6, 9600, 14400, 4800, 4800, 0, 0, 3130, 160, 3650),
    (7, 1, 7, 28800, 43200, 14400, 14400, 0, 0, 6250, 200, 6700),
    (8, 1, 8, 86400, 129600, 43200, 43200, 0, 0, 12500, 250, 11400),
    (9, 1, 9, 172800, 259200, 86400, 86400, 0, 0, 25000, 310, 15600),
    (252, 20, 12, 12656250, 37968750, 10125000, 15187500, 0, 0, 3906250, 0, 90900),
]


def _check_levels(rows: list[dict]) -> None:
    require(len(rows) == 252)
    require(len({(r["bid"], r["level"]) for r in rows}) == 252)
    require([(r["bid"], r["level"]) for r in rows] == sorted((r["bid"], r["level"]) for r in rows))
    require([(r["bid"], r["level"]) for r in rows[:9]] == [(1, lv) for lv in range(1, 10)])
    for number, *values in GIVEN_ROWS:
        row = rows[number - 1]
        require(tuple(row[c] for c in COLUMNS[:-1]) == tuple(values), (number, row))

    farm = [r for r in rows if r["bid"] == FARM]
    for r in farm[:9]:
        food = r["upgrade_food"]
        require((r["upgrade_wood"], r["upgrade_rock"], r["upgrade_iron"]) == (2 * food, 3 * food, food))
    food = [r["upgrade_food"] for r in farm[:9]]
    require([b // a for a, b in zip(food, food[1:])] == [2, 2, 2, 2, 3, 3, 3, 2])
    for column in ("upgrade_time", "using_people", "exp"):
        values = [r[column] for r in farm]
        require(all(a < b for a, b in zip(values, values[1:])), column)
    # Farm output is ten times its people employed.
    for r in farm[:9]:
        require(fn.LEVEL_PARAMS[FARM][r["level"]][0] == 10 * r["using_people"])

    wall12 = rows[-1]
    unit = wall12["upgrade_food"] // 6
    require([wall12[c] for c in COSTS] == [5 * unit, 15 * unit, 4 * unit, 6 * unit])

    # The ratio of the four costs differs from building to building.
    def ratio(bid):
        base = LEVEL1_COST[bid]
        return tuple(Fraction(v, base[3]) for v in base)
    require(len({ratio(bid) for bid in BUILDING_IDS}) == 20)
    for r in rows:
        require(r["upgrade_gold"] == 0 and r["upgrade_people"] == 0)
        require(r["upgrade_time"] > 0 and r["exp"] > 0)
    for bid in BUILDING_IDS:
        mine = [r for r in rows if r["bid"] == bid]
        for column in COSTS + ("upgrade_time", "exp"):
            values = [r[column] for r in mine]
            require(all(a < b for a, b in zip(values, values[1:])), (bid, column))

    # Every twelve-level kind has a time scale of its own: no two kinds but
    # the Headquarter and the Wall, which take longest, take equally long at
    # the top level, and the kinds keep that order at every level. A level
    # that takes longer than another kind's same level is worth at least as
    # much experience.
    twelve = [bid for bid in BUILDING_IDS if bid not in RESOURCE_BUILDINGS]
    at = {(r["bid"], r["level"]): r for r in rows}
    top = {bid: at[(bid, 12)]["upgrade_time"] for bid in twelve}
    others = [top[bid] for bid in twelve if bid not in (HEADQUARTER, WALL)]
    require(top[HEADQUARTER] == top[WALL] > max(others) and len(set(others)) == len(others))
    for level in range(1, 13):
        time = {bid: at[(bid, level)]["upgrade_time"] for bid in twelve}
        exp = {bid: at[(bid, level)]["exp"] for bid in twelve}
        for a in twelve:
            for b in twelve:
                if top[a] < top[b]:
                    require(time[a] <= time[b], (level, a, b))
                if time[a] < time[b]:
                    require(exp[a] <= exp[b], (level, a, b))


def level_table() -> ConfigTable:
    rows = level_rows()
    validate("cfg_building_level", _check_levels, rows)
    return ConfigTable("cfg_building_level", COLUMNS, rows)


# --- labels -------------------------------------------------------------------

# bid -> (en, de, es, fr, jp) caption
CAPTIONS = {
    FARM: ("Food Output", "Nahrungsproduktion", "Producción de comida", "Production de nourriture", "食料生産量"),
    SAWMILL: ("Lumber Output", "Holzproduktion", "Producción de madera", "Production de bois", "木材生産量"),
    QUARRY: ("Stone Output", "Steinproduktion", "Producción de piedra", "Production de pierre", "石材生産量"),
    MINE: ("Iron Output", "Eisenproduktion", "Producción de hierro", "Production de fer", "鉄生産量"),
    COTTAGE: ("Population Capacity", "Bevölkerungskapazität", "Capacidad de población", "Capacité de population", "人口上限"),
    HEADQUARTER: ("Silver Capacity", "Silberkapazität", "Capacidad de plata", "Capacité d'argent", "銀貨上限"),
    ACADEMY: ("Research Speed Bonus", "Forschungstempo-Bonus", "Bonificación de investigación", "Bonus de vitesse de recherche", "研究速度ボーナス"),
    WAR_HALL: ("Barracks Limit", "Kasernenlimit", "Límite de cuarteles", "Limite de casernes", "兵舎上限"),
    BARRACKS: ("Troop Capacity", "Truppenkapazität", "Capacidad de tropas", "Capacité de troupes", "兵力上限"),
    TAVERN: ("On-field hero capacity", "Helden im Feld", "Héroes en campo", "Héros sur le terrain", "出陣英雄数"),
    VILLA: ("Hero Capacity", "Heldenkapazität", "Capacidad de héroes", "Capacité de héros", "英雄収容数"),
    EMBASSY: ("Ally Garrison Capacity", "Verbündete Garnisonen", "Guarniciones aliadas", "Garnisons alliées", "同盟駐屯数"),
    MARKET: ("Trade Queues", "Handelswarteschlangen", "Colas de comercio", "Files de commerce", "取引キュー"),
    BLACKSMITH: ("Forging Speed Bonus", "Schmiedetempo-Bonus", "Bonificación de forja", "Bonus de vitesse de forge", "鍛造速度ボーナス"),
    WORKSHOP: ("Crafting Speed Bonus", "Fertigungstempo-Bonus", "Bonificación de fabricación", "Bonus de vitesse de fabrication", "製作速度ボーナス"),
    STABLE: ("Feeding Bonus", "Fütterungsbonus", "Bonificación de alimentación", "Bonus de nourrissage", "飼育ボーナス"),
    WAREHOUSE: ("Protected Resources", "Geschützte Ressourcen", "Recursos protegidos", "Ressources protégées", "保護資源量"),
    WAY_STATION: ("March Speed Bonus", "Marschtempo-Bonus", "Bonificación de marcha", "Bonus de vitesse de marche", "行軍速度ボーナス"),
    WATCHTOWER: ("Scout Capacity", "Späherkapazität", "Capacidad de exploradores", "Capacité d'éclaireurs", "斥候上限"),
    WALL: ("Defense Space", "Verteidigungsraum", "Espacio de defensa", "Espace de défense", "防御スペース"),
}
CAPTION_LANGS = ("en", "de", "es", "fr", "jp")


def label_number(bid: int, level: int) -> str:
    """The number that a level gives, as its label shows it."""
    params = fn.LEVEL_PARAMS
    if bid in RESOURCE_BUILDINGS or bid in (COTTAGE, TAVERN, VILLA, EMBASSY, WAREHOUSE):
        return str(params[bid][level][0])
    if bid == HEADQUARTER:
        return str(params[bid][level][1])
    if bid == ACADEMY:
        return f"{params[bid][level][0] if level in params[bid] else 0}%"
    if bid == WAR_HALL:
        return str(fn.BARRACK_COUNT[level - 1])
    if bid in (BARRACKS, WATCHTOWER):
        return str(fn.CAPACITY[level])
    if bid == MARKET:
        return str(fn.QUEUE_SERIES[level - 1])
    if bid in (BLACKSMITH, WORKSHOP):
        return f"{5 * level}%"
    if bid == STABLE:
        return f"{params[bid][level][0]}%"
    if bid == WAY_STATION:
        return f"{params[bid][level][0]}%"
    if bid == WALL:
        return str(fn.CAPACITY[level] // 10)
    raise AssertionError(bid)


def label(bid: int, level: int, lang: str) -> str:
    caption = CAPTIONS[bid][CAPTION_LANGS.index(lang)]
    number = label_number(bid, level)
    if lang == "en":
        return f"{caption}:{number}"
    if lang in ("de", "es"):
        return f"{caption}: {number}"
    if lang == "fr":
        return f"{caption}\u00a0: {number}"
    colon = "\uff1a" if bid in (TAVERN, VILLA) else ":"
    return f"{caption}{colon}{number}"


def label_entries() -> dict[str, list[tuple[str, str]]]:
    own = {
        lang: [(f"cfg_building_level_description_{bid}_{lv}", label(bid, lv, lang))
               for bid, lv in building_levels()]
        for lang in CAPTION_LANGS
    }
    # The Villa's level 5 reads "Hero Capacity:5"; the Tavern's levels 5 and 6 carry 5.
    en = dict(own["en"])
    require(en["cfg_building_level_description_11_5"] == "Hero Capacity:5")
    require(en["cfg_building_level_description_10_5"] == en["cfg_building_level_description_10_6"] == "On-field hero capacity:5")
    for bid in (TAVERN, VILLA):
        require([label_number(bid, lv) for lv in range(1, 13)] == [str(n) for n in fn.QUEUE_SERIES])
    embassy = [label_number(EMBASSY, lv) for lv in range(1, 13)]
    require(embassy[:7] == ["1", "2", "3", "4", "5", "5", "6"] and embassy[9:] == ["8", "9", "10"])
    require(en["cfg_building_level_description_12_1"] == "Ally Garrison Capacity:1")
    require(dict(own["de"])["cfg_building_level_description_11_5"].endswith(": 5"))
    require(dict(own["jp"])["cfg_building_level_description_11_5"].endswith("\uff1a5"))
    require(dict(own["jp"])["cfg_building_level_description_1_5"].endswith(":1200"))
    for lang in ("en", "de", "es", "fr", "jp"):
        require(len(own[lang]) == 252 and all("\n" not in t for _, t in own[lang]))
    return every_folder(own)
