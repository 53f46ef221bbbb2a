"""Monsters: their levels with face, name, description and day
(`cfg_monster`, texts `cfg_monster_kv`) and the fighting values of each level
(`cfg_monster_attr`): the four hero attributes as base and added values, and
the six pieces of equipment a level wears.

Levels 1 to 20 and 51 to 60 fall into five kinds, each a run of levels with
one face and one name. Dragon levels 51 to 60 copy the base values of levels
7 to 16 but wear less: nothing up to 57, then the equipment of 11 to 13."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

MONSTER_LEVELS = tuple(range(1, 21)) + tuple(range(51, 61))


# Kinds: (first level, last level, face, name key of NAMES, description key of DESCRIPTIONS).
KINDS = (
    (1, 5, 101, "bear", "bear"),
    (6, 10, 105, "werewolf", "bear"),
    (11, 15, 102, "gorgon", "gorgon"),
    (16, 20, 103, "cyclops", "gorgon"),
    (51, 60, 108, "dragon", "dragon"),
)

NAMES = {
    "bear": {"en": "Big Bear", "de": "Bär", "es": "Gran oso", "fr": "Grand Ours "},
    "werewolf": {lang: "Werewolf" for lang in TRANSLATED},
    "gorgon": {"en": "Gorgon", "de": "Gorgo", "es": "Gorgona", "fr": "Gorgone "},
    "cyclops": {lang: "Cyclops" for lang in TRANSLATED},
    "dragon": {lang: "Weak Dragon" for lang in TRANSLATED},
}

# One sentence each; the French ones end in a blank.
DESCRIPTIONS = {
    "bear": {
        "en": "A huge bear that roams the wildland and mauls anyone who comes too close.",
        "de": "Ein riesiger Bär, der durch die Wildnis streift und jeden anfällt, der ihm zu nahe kommt.",
        "es": "Un oso enorme que recorre las tierras salvajes y ataca a quien se le acerca demasiado.",
        "fr": "Un ours énorme qui rôde dans les terres sauvages et attaque quiconque s'approche trop. ",
    },
    "gorgon": {
        "en": "A monster with snakes on its head whose gaze turns warriors to stone.",
        "de": "Ein Ungeheuer mit Schlangen auf dem Kopf, dessen Blick Krieger zu Stein erstarren lässt.",
        "es": "Un monstruo con serpientes en la cabeza cuya mirada convierte a los guerreros en piedra.",
        "fr": "Un monstre à la tête couverte de serpents, dont le regard change les guerriers en pierre. ",
    },
    "dragon": {
        "en": "The dragon's burning breath turns whole armies to ashes.",
        "de": "Der glühende Atem des Drachen verbrennt ganze Armeen zu Asche.",
        "es": "El aliento abrasador del dragón reduce a cenizas ejércitos enteros.",
        "fr": "Le souffle brûlant du dragon réduit des armées entières en cendres. ",
    },
}

# Level -> (affairs, bravery, wisdom, command) base values, and the series and
# quality of the equipment worn (None: nothing).
ATTRIBUTES = {
    1: (8, 20, 5, 6, None),
    2: (10, 20, 8, 9, None),
    3: (10, 30, 10, 14, None),
    4: (16, 30, 17, 23, None),
    5: (25, 40, 27, 37, None),
    6: (31, 40, 34, 47, None),
    7: (37, 40, 41, 56, None),
    8: (47, 51, 51, 70, (1, 1)),
    9: (62, 68, 68, 94, (1, 2)),
    10: (94, 103, 103, 140, (2, 2)),
    11: (125, 137, 125, 187, (3, 3)),
    12: (140, 154, 87, 211, (4, 3)),
    13: (156, 171, 165, 234, (5, 3)),
    14: (172, 188, 158, 257, (3, 4)),
    15: (187, 205, 109, 281, (4, 4)),
    16: (218, 239, 215, 328, (5, 4)),
    17: (250, 274, 44, 374, (6, 5)),
    18: (281, 308, 228, 421, (6, 5)),
    19: (312, 342, 272, 468, (11, 5)),
    20: (312, 342, 262, 468, (11, 5)),
}
# The dragons: base values of level 6 + k on level 50 + k; equipment of 11 to
# 13 on 58 to 60.
DRAGON_EQUIPMENT = {58: 11, 59: 12, 60: 13}

# Series that `cfg_armor` holds, and the set groups (series * 10 + quality).
ARMOR_SERIES = (1, 2, 3, 4, 5, 6, 11)
SET_GROUPS = (24, 25, 34, 35, 44, 45, 54, 55, 64, 65, 114, 115)

BASE_COLUMNS = ("affairs_base", "bravery_base", "wisdom_base", "command_base")
ADD_COLUMNS = ("affairs_add", "bravery_add", "wisdom_add", "command_add")


def kind_of(level: int) -> tuple[int, int, int, str, str]:
    found = [k for k in KINDS if k[0] <= level <= k[1]]
    require(len(found) == 1, level)
    return found[0]


def day_of(level: int) -> int:
    if level <= 10:
        return 1
    if level <= 20:
        return 3 * (level - 10) + 1
    return -1


def armor_id(series: int, quality: int, part: int) -> int:
    return 100000 + series * 100 + quality * 10 + part


def worn(level: int) -> tuple[int, int] | None:
    """The series and quality a level wears."""
    if level in DRAGON_EQUIPMENT:
        return ATTRIBUTES[DRAGON_EQUIPMENT[level]][4]
    return ATTRIBUTES[level][4] if level <= 20 else None


def base_values(level: int) -> tuple[int, int, int, int]:
    source = level if level <= 20 else level - 44
    return ATTRIBUTES[source][:4]


# --- cfg_monster -------------------------------------------------------------


def monster_table() -> ConfigTable:
    rows = [
        {
            "level": level,
            "face": kind_of(level)[2],
            "name": Key(f"cfg_monster_name_{level}"),
            "description": Key(f"cfg_monster_description_{level}"),
            "day": day_of(level),
        }
        for level in MONSTER_LEVELS
    ]
    return ConfigTable("cfg_monster", ["level", "face", "name", "description", "day"], rows)


def check_monster(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == ["level", "face", "name", "description", "day"])
    require(len(rows) == 30)
    for number, r in enumerate(rows, start=1):
        level = r["level"]
        require(number == (level if level <= 20 else level - 30), number)
        require(r["name"] == f"cfg_monster_name_{level}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_monster_description_{level}" and isinstance(r["description"], Key))
    face = {r["level"]: r["face"] for r in rows}
    day = {r["level"]: r["day"] for r in rows}
    require(all(face[lv] == 101 for lv in range(1, 6)) and all(face[lv] == 105 for lv in range(6, 11)))
    require(all(face[lv] == 102 for lv in range(11, 16)) and all(face[lv] == 103 for lv in range(16, 21)))
    require(all(face[lv] == 108 for lv in range(51, 61)))
    require(all(day[lv] == 1 for lv in range(1, 11)) and all(day[lv] == -1 for lv in range(51, 61)))
    require([day[lv] for lv in range(11, 21)] == [4, 7, 10, 13, 16, 19, 22, 25, 28, 31])
    require(all(day[lv] - day[lv - 1] == 3 for lv in range(12, 21)))
    require(rows[20]["level"] == 51 and (face[60], day[60], day[20], day[10]) == (108, -1, 31, 1))


def monster_texts() -> dict[str, list[tuple[str, str]]]:
    own = {}
    for lang in TRANSLATED:
        entries = []
        for level in MONSTER_LEVELS:
            _, _, _, name, description = kind_of(level)
            entries.append((f"cfg_monster_name_{level}", NAMES[name][lang]))
            entries.append((f"cfg_monster_description_{level}", DESCRIPTIONS[description][lang]))
        own[lang] = entries
    validate("cfg_monster_kv", check_texts, own)
    return every_folder(own)


def check_texts(own: dict[str, list[tuple[str, str]]]) -> None:
    en_names = {1: "Big Bear", 6: "Werewolf", 11: "Gorgon", 16: "Cyclops", 51: "Weak Dragon"}
    for lang, entries in own.items():
        require(len(entries) == 60, lang)
        text = dict(entries)
        for first, last, _, _, _ in KINDS:
            names = {text[f"cfg_monster_name_{lv}"] for lv in range(first, last + 1)}
            require(len(names) == 1, (lang, first))
        # Three descriptions: bear on 1 to 10, snakes on 11 to 20, dragon on 51 to 60.
        descriptions = [text[f"cfg_monster_description_{lv}"] for lv in MONSTER_LEVELS]
        require(len(set(descriptions)) == 3, lang)
        require(len(set(descriptions[:10])) == len(set(descriptions[10:20])) == len(set(descriptions[20:])) == 1)
        for d in set(descriptions):
            require(d.rstrip().count(".") == 1 and d.rstrip().endswith("."), (lang, d))
            require(d.endswith(" ") == (lang == "fr") and not d.endswith("  "), (lang, d))
        for lv, name in en_names.items():
            if lang == "en":
                require(text[f"cfg_monster_name_{lv}"] == name)
        require(text["cfg_monster_name_6"] == "Werewolf" and text["cfg_monster_name_16"] == "Cyclops")
        require(text["cfg_monster_name_51"] == "Weak Dragon")
    fr = dict(own["fr"])
    require(fr["cfg_monster_name_3"] == "Grand Ours " and fr["cfg_monster_name_11"] == "Gorgone ")
    require([dict(own[lang])["cfg_monster_name_1"] for lang in ("de", "es")] == ["Bär", "Gran oso"])
    require([dict(own[lang])["cfg_monster_name_11"] for lang in ("de", "es")] == ["Gorgo", "Gorgona"])
    en = dict(own["en"])
    require("bear" in en["cfg_monster_description_1"] and "snakes" in en["cfg_monster_description_11"])
    require("breath" in en["cfg_monster_description_51"])


# --- cfg_monster_attr ----------------------------------------------------------


def attr_table() -> ConfigTable:
    rows = []
    for level in MONSTER_LEVELS:
        row = {"level": level}
        row.update(zip(BASE_COLUMNS, base_values(level)))
        row.update({c: 0 for c in ADD_COLUMNS})
        equipment = worn(level)
        row["equipment"] = "" if equipment is None else ",".join(
            str(armor_id(*equipment, part)) for part in range(1, 7)
        )
        rows.append(row)
    return ConfigTable("cfg_monster_attr", ["level", *BASE_COLUMNS, *ADD_COLUMNS, "equipment"], rows)


# Row -> (level, affairs, bravery, wisdom, command, first armor id or None).
GIVEN_ATTR_ROWS = {
    1: (1, 8, 20, 5, 6, None), 2: (2, 10, 20, 8, 9, None), 3: (3, 10, 30, 10, 14, None),
    4: (4, 16, 30, 17, 23, None), 5: (5, 25, 40, 27, 37, None), 6: (6, 31, 40, 34, 47, None),
    7: (7, 37, 40, 41, 56, None), 8: (8, 47, 51, 51, 70, 100111), 9: (9, 62, 68, 68, 94, 100121),
    10: (10, 94, 103, 103, 140, 100221), 11: (11, 125, 137, 125, 187, 100331),
    12: (12, 140, 154, 87, 211, 100431), 13: (13, 156, 171, 165, 234, 100531),
    14: (14, 172, 188, 158, 257, 100341), 15: (15, 187, 205, 109, 281, 100441),
    16: (16, 218, 239, 215, 328, 100541), 17: (17, 250, 274, 44, 374, 100651),
    18: (18, 281, 308, 228, 421, 100651), 19: (19, 312, 342, 272, 468, 101151),
    20: (20, 312, 342, 262, 468, 101151), 21: (51, 37, 40, 41, 56, None),
    22: (52, 47, 51, 51, 70, None), 23: (53, 62, 68, 68, 94, None), 24: (54, 94, 103, 103, 140, None),
    25: (55, 125, 137, 125, 187, None), 26: (56, 140, 154, 87, 211, None),
    27: (57, 156, 171, 165, 234, None), 28: (58, 172, 188, 158, 257, 100331),
    29: (59, 187, 205, 109, 281, 100431), 30: (60, 218, 239, 215, 328, 100531),
}


def check_attr(ds: DataSet, table: ConfigTable, monsters: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == ["level", *BASE_COLUMNS, *ADD_COLUMNS, "equipment"])
    require(len(rows) == 30)
    require([r["level"] for r in rows] == [r["level"] for r in monsters.rows], "rows follow cfg_monster")
    # The equipment ids follow the armor id rule, the series that the
    # equipment table holds, and name pieces and sets of the equipment tables.
    armor = {r["id"] for r in ds.table("cfg_armor").rows}
    sets = {r["group"] for r in ds.table("cfg_armor_suit_info").rows}
    by_level = {}
    for number, r in enumerate(rows, start=1):
        level, *bases, first = GIVEN_ATTR_ROWS[number]
        require(r["level"] == level and [r[c] for c in BASE_COLUMNS] == bases, number)
        require(all(r[c] == 0 for c in ADD_COLUMNS), number)
        ids = [int(x) for x in r["equipment"].split(",")] if r["equipment"] else []
        if first is None:
            require(ids == [], number)
        else:
            series, quality = (first - 100000) // 100, first // 10 % 10
            require(series in ARMOR_SERIES and 1 <= quality <= 5, number)
            require(ids == [first + part - 1 for part in range(1, 7)], number)
            require([i % 10 for i in ids] == [1, 2, 3, 4, 5, 6], number)
            require(all(armor_id(series, quality, i % 10) == i for i in ids), number)
            require(set(ids) <= armor, f"cfg_monster_attr[{number}]: armor ids without a piece")
        by_level[level] = (tuple(bases), ids)
    # Base values of levels 1 to 20: three never fall; wisdom falls at 12, 14, 15, 17, 20.
    for c in (0, 1, 3):
        values = [by_level[lv][0][c] for lv in range(1, 21)]
        require(values == sorted(values), BASE_COLUMNS[c])
    require(all(by_level[19][0][c] == by_level[20][0][c] for c in (0, 1, 3)))
    wisdom = [by_level[lv][0][2] for lv in range(1, 21)]
    require([lv for lv in range(2, 21) if wisdom[lv - 1] < wisdom[lv - 2]] == [12, 14, 15, 17, 20])
    require(by_level[17][0][2] == 44 < by_level[8][0][2])
    # Dragons copy the base values of 6 + k, and wear the lists of 11 to 13 from 58 on.
    for k in range(1, 11):
        require(by_level[50 + k][0] == by_level[6 + k][0], k)
    require(all(by_level[lv][1] == [] for lv in range(51, 58)))
    require([by_level[lv][1] for lv in (58, 59, 60)] == [by_level[lv][1] for lv in (11, 12, 13)])
    # Nothing up to 7; the quality rises with the level from 8 on.
    require(all(by_level[lv][1] == [] for lv in range(1, 8)))
    quality = [by_level[lv][1][0] // 10 % 10 for lv in range(8, 21)]
    require(quality == [1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5])
    series = [(by_level[lv][1][0] - 100000) // 100 for lv in range(8, 21)]
    require(series[3:6] == [3, 4, 5] and series[6:9] == [3, 4, 5])
    # Levels 14 to 20 wear whole sets.
    groups = {lv: (by_level[lv][1][0] - 100000) // 100 * 10 + by_level[lv][1][0] // 10 % 10 for lv in range(14, 21)}
    require(groups == {14: 34, 15: 44, 16: 54, 17: 65, 18: 65, 19: 115, 20: 115})
    require(set(groups.values()) <= set(SET_GROUPS))
    require(set(groups.values()) <= sets)
    require(by_level[17][1] == by_level[18][1] and by_level[19][1] == by_level[20][1])
    require(by_level[58][1] == by_level[11][1] and by_level[58][0] == by_level[14][0])


def build(ds: DataSet) -> None:
    monsters = ds.add_table(monster_table())
    validate("cfg_monster", check_monster, monsters)
    ds.add_texts("cfg_monster_kv", monster_texts())
    attrs = ds.add_table(attr_table())
    validate("cfg_monster_attr", check_attr, ds, attrs, monsters)
