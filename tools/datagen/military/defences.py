"""Wall defences: what each of the five defences is and costs (`cfg_defence`),
the Wall level from which it can be built (`cfg_defence_condition`) and
their texts (`cfg_defence_kv`).

The defence type is the defence id plus 12, apart from the soldier types.
Defences do not move or carry; all strike back and can be struck back. The
Spike, the Rolling Log and the Boulder are used up in one fight and have no
life or defence."""

from __future__ import annotations

from checks import require, validate
from city.building_kinds import WALL
from dataset import DataSet
from formats import TRANSLATED_AND_JP, ConfigTable, Key, every_folder

from . import defence_texts as texts

DEFENCE_IDS = (1, 2, 3, 4, 5)
SPIKE, BARRICADE, ARCHER_TOWER, ROLLING_LOG, BOULDER = DEFENCE_IDS
TYPE_OFFSET = 12
USED_UP = (SPIKE, ROLLING_LOG, BOULDER)

HEAD = [
    "did", "type", "name", "description", "hp", "ap", "dp", "range", "speed", "carry", "time_need",
    "wood_need", "rock_need", "iron_need", "food_need", "gold_need", "area_need", "fightback",
    "be_fightback",
]
CONDITION_HEAD = ["did", "pre_type", "pre_id", "pre_level"]

# did: hp, ap, dp, range, time, wood, rock, iron, food, gold, area (one unit)
VALUES = {
    1: (0, 0, 0, 400, 60, 500, 100, 50, 50, 0, 1),
    2: (1000, 0, 180, 320, 120, 1200, 0, 150, 100, 0, 2),
    3: (2000, 300, 360, 520, 180, 2000, 1000, 500, 200, 0, 3),
    4: (0, 500, 0, 200, 360, 6000, 0, 0, 300, 0, 5),
    5: (0, 800, 0, 100, 600, 0, 8000, 0, 600, 0, 8),
}
_VALUE_COLUMNS = ("hp", "ap", "dp", "range", "time_need", "wood_need", "rock_need", "iron_need",
                  "food_need", "gold_need", "area_need")

# The Wall level from which each defence can be built.
WALL_LEVEL = {1: 1, 2: 2, 3: 3, 4: 8, 5: 10}

EN_NAMES = ("Spike", "Barricade", "Archer Tower", "Rolling Log", "Boulder")
UI_WORD = {1: "spike", 2: "barricade", 3: "archer_tower", 4: "rolling_log", 5: "boulder"}

# Each column's range of values over the five rows.
VALUE_RANGES = {
    "hp": (0, 2000), "ap": (0, 800), "dp": (0, 360), "range": (100, 520), "time_need": (60, 600),
    "wood_need": (0, 6000), "rock_need": (0, 8000), "iron_need": (0, 500), "food_need": (50, 600),
    "area_need": (1, 8),
}


def defence_table() -> ConfigTable:
    rows = []
    for did in DEFENCE_IDS:
        row = {"did": did, "type": did + TYPE_OFFSET, "name": Key(f"cfg_defence_name_{did}"),
               "description": Key(f"cfg_defence_description_{did}")}
        row.update(zip(_VALUE_COLUMNS, VALUES[did]))
        row.update({"speed": 0, "carry": 0, "fightback": 1, "be_fightback": 1})
        rows.append(row)
    return ConfigTable("cfg_defence", HEAD, rows)


def condition_table() -> ConfigTable:
    rows = [{"did": did, "pre_type": 0, "pre_id": WALL, "pre_level": WALL_LEVEL[did]} for did in DEFENCE_IDS]
    return ConfigTable("cfg_defence_condition", CONDITION_HEAD, rows)


# The rows as they must stand: did, type, hp, ap, dp, range, time, wood,
# rock, iron, food, gold, area.
GIVEN = (
    (1, 13, 0, 0, 0, 400, 60, 500, 100, 50, 50, 0, 1),
    (2, 14, 1000, 0, 180, 320, 120, 1200, 0, 150, 100, 0, 2),
    (3, 15, 2000, 300, 360, 520, 180, 2000, 1000, 500, 200, 0, 3),
    (4, 16, 0, 500, 0, 200, 360, 6000, 0, 0, 300, 0, 5),
    (5, 17, 0, 800, 0, 100, 600, 0, 8000, 0, 600, 0, 8),
)
GIVEN_CONDITIONS = ((1, 0, 20, 1), (2, 0, 20, 2), (3, 0, 20, 3), (4, 0, 20, 8), (5, 0, 20, 10))


def _check(defences: ConfigTable, conditions: ConfigTable, ds: DataSet) -> None:
    rows = defences.rows
    require(len(rows) == 5 and [r["did"] for r in rows] == [1, 2, 3, 4, 5])
    require([tuple(r[c] for c in ("did", "type") + _VALUE_COLUMNS) for r in rows] == list(GIVEN))
    soldier_types = {r["type"] for r in ds.table("cfg_soldier").rows}
    for r in rows:
        require(r["type"] == r["did"] + 12 and r["type"] not in soldier_types)
        require(r["speed"] == r["carry"] == r["gold_need"] == 0)
        require(r["fightback"] == r["be_fightback"] == 1)
        require(r["name"] == f"cfg_defence_name_{r['did']}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_defence_description_{r['did']}" and isinstance(r["description"], Key))
        for column, (low, high) in VALUE_RANGES.items():
            require(low <= r[column] <= high, (r["did"], column))
    for column, (low, high) in VALUE_RANGES.items():
        values = [r[column] for r in rows]
        require((min(values), max(values)) == (low, high), column)
    require([r["did"] for r in rows if r["hp"] == 0] == [r["did"] for r in rows if r["dp"] == 0] == list(USED_UP))
    for column in ("time_need", "area_need", "food_need"):
        values = [r[column] for r in rows]
        require(values == sorted(set(values)), column)
    boulder, log = rows[4], rows[3]
    require((boulder["rock_need"], boulder["wood_need"]) == (8000, 0))
    require((log["wood_need"], log["rock_need"], log["iron_need"]) == (6000, 0, 0))
    # The columns shared with the troop kinds keep their names and order.
    soldier_head = ds.table("cfg_soldier").columns
    shared = [c for c in HEAD if c in soldier_head]
    require(shared == [c for c in soldier_head if c in HEAD])
    require(shared == [c for c in HEAD if c not in ("did", "area_need")])

    crow = conditions.rows
    require([tuple(r[c] for c in CONDITION_HEAD) for r in crow] == list(GIVEN_CONDITIONS))
    require(all(r["pre_type"] == 0 and r["pre_id"] == WALL for r in crow))
    levels = [r["pre_level"] for r in crow]
    require(levels == sorted(set(levels)))
    unlocked_at = lambda wall_level: [r["did"] for r in crow if r["pre_level"] <= wall_level]  # noqa: E731
    require((unlocked_at(7), unlocked_at(8), unlocked_at(9), unlocked_at(10)) == ([1, 2, 3], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4, 5]))
    building_levels = {(r["bid"], r["level"]) for r in ds.table("cfg_building_level").rows}
    wall = {r["level"]: r for r in ds.table("cfg_wall").rows}
    for r in crow:
        require((r["pre_id"], r["pre_level"]) in building_levels, r)
        # At its first Wall level one unit of the defence fits the Wall.
        require(VALUES[r["did"]][-1] <= wall[r["pre_level"]]["area"], r)


def text_entries(ds: DataSet) -> dict[str, list[tuple[str, str]]]:
    own = {
        lang: [
            entry
            for did in DEFENCE_IDS
            for entry in (
                (f"cfg_defence_name_{did}", texts.name(did, lang)),
                (f"cfg_defence_description_{did}", texts.description(did, lang)),
            )
        ]
        for lang in TRANSLATED_AND_JP
    }
    validate("cfg_defence_kv", _check_texts, own, ds)
    return every_folder(own)


def _check_texts(own: dict[str, list[tuple[str, str]]], ds: DataSet) -> None:
    require(set(own) == {"de", "en", "es", "fr", "jp"})
    keys = [k for did in DEFENCE_IDS for k in (f"cfg_defence_name_{did}", f"cfg_defence_description_{did}")]
    ui = ds.texts["UILocalizationConfig"]
    for lang, entries in own.items():
        require([k for k, _ in entries] == keys and len(entries) == 10, lang)
        by_key = dict(entries)
        descriptions = [by_key[f"cfg_defence_description_{did}"] for did in DEFENCE_IDS]
        if lang in texts.PARAGRAPH_BY_LINE_FEED:
            # Four of the five descriptions hold one line break.
            require([d.count("\n") for d in descriptions] == [1, 1, 0, 1, 1], lang)
        else:
            require(all("\n" not in d for d in descriptions), lang)
        for did in DEFENCE_IDS:
            name = by_key[f"cfg_defence_name_{did}"]
            require(name == name.strip() and "\n" not in name)
            require(dict(ui[lang])[f"defence_{UI_WORD[did]}"] == name, (lang, did))
        for text in by_key.values():
            require("|n" not in text and "  " not in text and "\u00a0" not in text, (lang, text))
    en = dict(own["en"])
    require([en[f"cfg_defence_name_{did}"] for did in DEFENCE_IDS] == list(EN_NAMES))
    # Exactly the one-fight defences say they are used up and replenished.
    for did in DEFENCE_IDS:
        description = en[f"cfg_defence_description_{did}"]
        require(("used up in one fight" in description and "replenished" in description) == (did in USED_UP), did)
    require("attack every invader" in en["cfg_defence_description_1"])
    require("holds invaders up" in en["cfg_defence_description_2"] and "faster" in en["cfg_defence_description_2"])
    require("tower on the wall" in en["cfg_defence_description_3"])
    require(all("rolled down the wall" in en[f"cfg_defence_description_{did}"] for did in (ROLLING_LOG, BOULDER)))


def build(ds: DataSet) -> None:
    defences = ds.add_table(defence_table())
    conditions = ds.add_table(condition_table())
    validate("cfg_defence", _check, defences, conditions, ds)
    ds.add_texts("cfg_defence_kv", text_entries(ds))
