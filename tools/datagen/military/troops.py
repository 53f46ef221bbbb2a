"""Troops and the military tables of a city: the troop kinds
(`cfg_soldier`) and what training each needs (`cfg_soldier_condition`), with
the texts `cfg_soldier_kv`; and, through the modules it runs, the military
limits per building level, the wall defences, the stratagems and the force
warnings.

For other modules this module offers:
  SOLDIER_IDS      the nine soldier ids in row order, 1 to 8 and 101
  ALL_SOLDIERS     the soldier list naming all nine, "1,2,3,4,5,6,7,8,101"
  SOLDIER_TYPE     {sid: soldier type}
  INFANTRY ... SCOUTING   the soldier types 1 to 5
  TECHNOLOGY_CATEGORY     {soldier type: technology category}, types 1 to 4
  FIRST_BARRACKS_LEVEL    {soldier type: the Barracks level at which its
                          first troop kind can be trained}, types 1 to 4
  CITY_TYPES, CITY_TYPE_NAMES   (from force_warnings)
"""

from __future__ import annotations

from checks import require, validate
from city.building_kinds import BARRACKS, WATCHTOWER
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

from . import defences, force_warnings, limits, tricks, troop_texts
from .force_warnings import CITY_TYPE_NAMES, CITY_TYPES  # noqa: F401  (re-exported)

INFANTRY, CAVALRY, RANGED, SIEGE, SCOUTING = 1, 2, 3, 4, 5
SOLDIER_TYPES = (INFANTRY, CAVALRY, RANGED, SIEGE, SCOUTING)

HALBERDIER, SWORDSMAN, ARCHER, RIFLEMAN, CAVALRY_SID, HEAVY_CAVALRY, BALLISTA, CATAPULT = range(1, 9)
SCOUT = 101
SOLDIER_IDS = (1, 2, 3, 4, 5, 6, 7, 8, SCOUT)
ALL_SOLDIERS = ",".join(str(sid) for sid in SOLDIER_IDS)

SOLDIER_TYPE = {1: INFANTRY, 2: INFANTRY, 3: RANGED, 4: RANGED, 5: CAVALRY, 6: CAVALRY,
                7: SIEGE, 8: SIEGE, SCOUT: SCOUTING}

# The technologies of a soldier type lie in the category one above it.
TECHNOLOGY_CATEGORY = {t: t + 1 for t in (INFANTRY, CAVALRY, RANGED, SIEGE)}

SOLDIER_HEAD = [
    "sid", "type", "fromcity", "name", "description", "hp", "ap", "dp", "range", "speed", "carry",
    "time_need", "wood_need", "rock_need", "iron_need", "food_need", "gold_need", "people_need",
    "food_use", "skill", "fightback", "be_fightback",
]

# sid: hp, ap, dp, range, speed, carry, skill (the shot that reaches the back row)
COMBAT = {
    1: (200, 125, 100, 0, 120, 20, 0),
    2: (350, 100, 240, 0, 100, 20, 0),
    3: (150, 150, 50, 450, 80, 40, 0),
    4: (140, 160, 40, 460, 85, 40, 1),
    5: (360, 250, 200, 0, 320, 60, 0),
    6: (800, 350, 350, 0, 200, 100, 0),
    7: (400, 400, 150, 650, 65, 120, 0),
    8: (500, 500, 250, 720, 50, 200, 0),
    101: (100, 20, 20, 0, 1200, 5, 0),
}
# sid: time, wood, rock, iron, food, gold, people, all for one soldier
COST = {
    1: (30, 500, 0, 100, 150, 0, 1),
    2: (45, 150, 0, 400, 200, 0, 1),
    3: (50, 350, 0, 300, 300, 0, 2),
    4: (70, 300, 0, 400, 350, 0, 2),
    5: (100, 600, 0, 600, 1000, 0, 3),
    6: (300, 500, 0, 2600, 2000, 0, 5),
    7: (500, 2500, 0, 2000, 2500, 0, 5),
    8: (1000, 2000, 4000, 2000, 3000, 0, 6),
    101: (20, 200, 0, 150, 120, 0, 0),
}

# What a troop kind needs: the building and its level, and the technology
# (at level 1) for the kinds that need one.
NEEDS = {
    1: (BARRACKS, 1, None),
    2: (BARRACKS, 5, 2006),  # Shield Skill
    3: (BARRACKS, 2, None),
    4: (BARRACKS, 6, 2037),  # Penetration
    5: (BARRACKS, 3, None),
    6: (BARRACKS, 9, 2016),  # Armor Skill
    7: (BARRACKS, 7, 2032),  # Catapult Skill
    8: (BARRACKS, 11, 2036),  # Destruction
    SCOUT: (WATCHTOWER, 1, 2046),  # Scout Skill
}
TECHNOLOGY_LEVEL = 1

FIRST_BARRACKS_LEVEL = {
    t: min(NEEDS[sid][1] for sid in SOLDIER_IDS if SOLDIER_TYPE[sid] == t and NEEDS[sid][0] == BARRACKS)
    for t in (INFANTRY, CAVALRY, RANGED, SIEGE)
}

CONDITION_HEAD = ["id", "sid", "pre_type", "pre_id", "pre_level"]
BUILDING_LEVEL, TECHNOLOGY_LEVEL_KIND = 0, 1


# --- cfg_soldier -------------------------------------------------------------


def soldier_table() -> ConfigTable:
    rows = []
    for sid in SOLDIER_IDS:
        hp, ap, dp, reach, speed, carry, skill = COMBAT[sid]
        time, wood, rock, iron, food, gold, people = COST[sid]
        strikes_back = 0 if skill else 1
        rows.append({
            "sid": sid, "type": SOLDIER_TYPE[sid], "fromcity": 1,
            "name": Key(f"cfg_soldier_name_{sid}"), "description": Key(f"cfg_soldier_description_{sid}"),
            "hp": hp, "ap": ap, "dp": dp, "range": reach, "speed": speed, "carry": carry,
            "time_need": time, "wood_need": wood, "rock_need": rock, "iron_need": iron,
            "food_need": food, "gold_need": gold, "people_need": people, "food_use": people,
            "skill": skill, "fightback": strikes_back, "be_fightback": strikes_back,
        })
    return ConfigTable("cfg_soldier", SOLDIER_HEAD, rows)


# The rows as they must stand, by sid: type, hp, ap, dp, range, speed, carry,
# skill, fightback, be_fightback; then time, wood, rock, iron, food, gold,
# people, food_use.
GIVEN_SOLDIERS = {
    1: ((1, 200, 125, 100, 0, 120, 20, 0, 1, 1), (30, 500, 0, 100, 150, 0, 1, 1)),
    2: ((1, 350, 100, 240, 0, 100, 20, 0, 1, 1), (45, 150, 0, 400, 200, 0, 1, 1)),
    3: ((3, 150, 150, 50, 450, 80, 40, 0, 1, 1), (50, 350, 0, 300, 300, 0, 2, 2)),
    4: ((3, 140, 160, 40, 460, 85, 40, 1, 0, 0), (70, 300, 0, 400, 350, 0, 2, 2)),
    5: ((2, 360, 250, 200, 0, 320, 60, 0, 1, 1), (100, 600, 0, 600, 1000, 0, 3, 3)),
    6: ((2, 800, 350, 350, 0, 200, 100, 0, 1, 1), (300, 500, 0, 2600, 2000, 0, 5, 5)),
    7: ((4, 400, 400, 150, 650, 65, 120, 0, 1, 1), (500, 2500, 0, 2000, 2500, 0, 5, 5)),
    8: ((4, 500, 500, 250, 720, 50, 200, 0, 1, 1), (1000, 2000, 4000, 2000, 3000, 0, 6, 6)),
    101: ((5, 100, 20, 20, 0, 1200, 5, 0, 1, 1), (20, 200, 0, 150, 120, 0, 0, 0)),
}
_COMBAT_COLUMNS = ("type", "hp", "ap", "dp", "range", "speed", "carry", "skill", "fightback", "be_fightback")
_COST_COLUMNS = ("time_need", "wood_need", "rock_need", "iron_need", "food_need", "gold_need",
                 "people_need", "food_use")
# Each column's range of values over the nine rows.
VALUE_RANGES = {
    "hp": (100, 800), "ap": (20, 500), "dp": (20, 350), "speed": (50, 1200), "carry": (5, 200),
    "time_need": (20, 1000), "wood_need": (150, 2500), "iron_need": (100, 2600),
    "food_need": (120, 3000), "people_need": (0, 6), "food_use": (0, 6),
}


def _check_soldiers(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 9)
    require([r["sid"] for r in rows] == list(SOLDIER_IDS) == list(range(1, 9)) + [101])
    require(ALL_SOLDIERS == "1,2,3,4,5,6,7,8,101")
    for r in rows:
        combat, cost = GIVEN_SOLDIERS[r["sid"]]
        require(tuple(r[c] for c in _COMBAT_COLUMNS) == combat, r["sid"])
        require(tuple(r[c] for c in _COST_COLUMNS) == cost, r["sid"])
        require(r["fromcity"] == 1)
        require(r["name"] == f"cfg_soldier_name_{r['sid']}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_soldier_description_{r['sid']}" and isinstance(r["description"], Key))
        require(r["food_use"] == r["people_need"])
        require((r["range"] == 0) == (r["type"] in (INFANTRY, CAVALRY, SCOUTING)))
        require(r["fightback"] == r["be_fightback"])
        require((r["fightback"] == 0) == (r["skill"] == 1) == (r["sid"] == RIFLEMAN))
        require(r["gold_need"] == 0)
        require((r["rock_need"] > 0) == (r["sid"] == CATAPULT))
        require(r["rock_need"] in (0, 4000))
        require(r["range"] == 0 or 450 <= r["range"] <= 720)
        for column, (low, high) in VALUE_RANGES.items():
            require(low <= r[column] <= high, (r["sid"], column))
    for column, (low, high) in VALUE_RANGES.items():
        values = [r[column] for r in rows]
        require((min(values), max(values)) == (low, high), column)
    scout = rows[8]
    require(scout["sid"] == SCOUT and scout["people_need"] == scout["food_use"] == 0)
    by_type = {t: [r["sid"] for r in rows if r["type"] == t] for t in SOLDIER_TYPES}
    require(by_type == {INFANTRY: [1, 2], CAVALRY: [5, 6], RANGED: [3, 4], SIEGE: [7, 8], SCOUTING: [101]})


# --- cfg_soldier_condition ---------------------------------------------------


def condition_table() -> ConfigTable:
    rows = []
    for n, sid in enumerate(SOLDIER_IDS, start=1):
        building, level, tid = NEEDS[sid]
        rows.append({"id": 2 * n - 1, "sid": sid, "pre_type": BUILDING_LEVEL, "pre_id": building, "pre_level": level})
        if tid is not None:
            rows.append({"id": 2 * n, "sid": sid, "pre_type": TECHNOLOGY_LEVEL_KIND, "pre_id": tid,
                         "pre_level": TECHNOLOGY_LEVEL})
    return ConfigTable("cfg_soldier_condition", CONDITION_HEAD, rows)


GIVEN_CONDITIONS = (
    (1, 1, 0, 9, 1), (3, 2, 0, 9, 5), (4, 2, 1, 2006, 1), (5, 3, 0, 9, 2), (7, 4, 0, 9, 6),
    (8, 4, 1, 2037, 1), (9, 5, 0, 9, 3), (11, 6, 0, 9, 9), (12, 6, 1, 2016, 1), (13, 7, 0, 9, 7),
    (14, 7, 1, 2032, 1), (15, 8, 0, 9, 11), (16, 8, 1, 2036, 1), (17, 101, 0, 19, 1), (18, 101, 1, 2046, 1),
)


def _check_conditions(table: ConfigTable, ds: DataSet) -> None:
    rows = table.rows
    require(len(rows) == 15)
    require([tuple(r[c] for c in CONDITION_HEAD) for r in rows] == list(GIVEN_CONDITIONS))
    ids = [r["id"] for r in rows]
    require(ids == sorted(set(ids)) and set(range(1, 19)) - set(ids) == {2, 6, 10})
    # One building row per troop kind, first; the technology row after it.
    per_sid: dict[int, list[dict]] = {}
    for r in rows:
        per_sid.setdefault(r["sid"], []).append(r)
    require(list(per_sid) == list(SOLDIER_IDS))
    for sid, group in per_sid.items():
        require(group[0]["pre_type"] == BUILDING_LEVEL and all(r["pre_type"] == TECHNOLOGY_LEVEL_KIND for r in group[1:]))
        require(len(group) in (1, 2), sid)
    require([sid for sid, group in per_sid.items() if len(group) == 1] == [HALBERDIER, ARCHER, CAVALRY_SID])
    require({r["pre_type"] for r in rows} == {0, 1})
    require({r["pre_id"] for r in rows if r["pre_type"] == 0} == {BARRACKS, WATCHTOWER})
    require([r["sid"] for r in rows if r["pre_type"] == 0 and r["pre_id"] == WATCHTOWER] == [SCOUT])
    barracks = sorted((r["pre_level"], r["sid"]) for r in rows if r["pre_id"] == BARRACKS)
    require(barracks == [(1, 1), (2, 3), (3, 5), (5, 2), (6, 4), (7, 7), (9, 6), (11, 8)])
    require(FIRST_BARRACKS_LEVEL == {INFANTRY: 1, RANGED: 2, CAVALRY: 3, SIEGE: 7})
    require(all(r["pre_level"] == 1 for r in rows if r["pre_type"] == 1))

    # Every named building level and technology level exists, and each
    # technology lies in the category of its troop kind's soldier type.
    building_levels = {(r["bid"], r["level"]) for r in ds.table("cfg_building_level").rows}
    tech_levels = {(r["tid"], r["level"]) for r in ds.table("cfg_technic_level").rows}
    category = {r["tid"]: r["type"] for r in ds.table("cfg_technic").rows}
    for r in rows:
        pair = (r["pre_id"], r["pre_level"])
        require(pair in (building_levels if r["pre_type"] == 0 else tech_levels), r)
        if r["pre_type"] == 1:
            soldier_type = SOLDIER_TYPE[r["sid"]]
            require(category[r["pre_id"]] == TECHNOLOGY_CATEGORY.get(soldier_type, 1), r)
    names = dict(ds.texts["cfg_technic_kv"]["en"])
    require({tid: names[f"cfg_technic_name_{tid}"] for _, _, tid in NEEDS.values() if tid} == {
        2006: "Shield Skill", 2037: "Penetration", 2016: "Armor Skill", 2032: "Catapult Skill",
        2036: "Destruction", 2046: "Scout Skill"})


# --- texts -------------------------------------------------------------------

# sid -> the UI word list's key of the troop kind
UI_WORD = {1: "halberdier", 2: "swordsman", 3: "archer", 4: "rifleman", 5: "cavalry",
           6: "heavy_cavalry", 7: "ballista", 8: "catapult", SCOUT: "scout"}
EN_NAMES = ("Halberdier", "Swordsman", "Archer", "Rifleman", "Cavalry", "Heavy Cavalry", "Ballista",
            "Catapult", "Scout")


def text_entries(ds: DataSet) -> dict[str, list[tuple[str, str]]]:
    own = {
        lang: [
            entry
            for sid in SOLDIER_IDS
            for entry in (
                (f"cfg_soldier_name_{sid}", troop_texts.name(sid, lang)),
                (f"cfg_soldier_description_{sid}", troop_texts.description(sid, lang)),
            )
        ]
        for lang in TRANSLATED
    }
    validate("cfg_soldier_kv", _check_texts, own, ds)
    return every_folder(own)


def _check_texts(own: dict[str, list[tuple[str, str]]], ds: DataSet) -> None:
    require(set(own) == {"de", "en", "es", "fr"})
    keys = [k for sid in SOLDIER_IDS for k in (f"cfg_soldier_name_{sid}", f"cfg_soldier_description_{sid}")]
    ui = ds.texts["UILocalizationConfig"]
    for lang, entries in own.items():
        require([k for k, _ in entries] == keys and len(entries) == 18, lang)
        texts = dict(entries)
        for sid in SOLDIER_IDS:
            name = texts[f"cfg_soldier_name_{sid}"]
            if lang in troop_texts.NAME_WITH_BLANK:
                require(name.endswith(" ") and name[:-1] == name.strip(), (lang, sid))
            else:
                require(name == name.strip(), (lang, sid))
            description = texts[f"cfg_soldier_description_{sid}"]
            # One or two sentences, one line.
            require(1 <= sum(description.count(c) for c in ".!") <= 2 and description.endswith("."), (lang, sid))
            require("\n" not in name + description and "|n" not in description)
            require("\u00a0" not in description and "  " not in description)
            # The same names as the UI's troop words.
            require(dict(ui[lang])[f"soldier_{UI_WORD[sid]}"] == name.strip(), (lang, sid))
    en = dict(own["en"])
    require([en[f"cfg_soldier_name_{sid}"] for sid in SOLDIER_IDS] == list(EN_NAMES))
    require(en["cfg_soldier_name_101"] == "Scout")
    # The descriptions tell each kind's battle role.
    role = {1: "counters cavalry", 2: "withstands ranged attacks", 3: "defends poorly",
            4: "back row", 5: "impact damage", 6: "impact damage", 7: "cannot pass the front rows",
            8: "cannot pass the front rows", SCOUT: "gather intelligence"}
    for sid, words in role.items():
        require(words in en[f"cfg_soldier_description_{sid}"], sid)
    require("neither strikes back nor is struck back" in en["cfg_soldier_description_4"])


# --- build -------------------------------------------------------------------


def build(ds: DataSet) -> None:
    soldiers = ds.add_table(soldier_table())
    validate("cfg_soldier", _check_soldiers, soldiers)
    conditions = ds.add_table(condition_table())
    validate("cfg_soldier_condition", _check_conditions, conditions, ds)
    ds.add_texts("cfg_soldier_kv", text_entries(ds))

    limits.build(ds)
    defences.build(ds)  # reads the Wall's limits
    tricks.build(ds)
    force_warnings.build(ds)
