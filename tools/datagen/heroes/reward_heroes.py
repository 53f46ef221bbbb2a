"""The seven reward heroes (`cfg_reward_hero`) and the text table of their
names (`cfg_reward_hero_kv`).

The names stand in the rows as plain strings; the text table holds the names
of the first two heroes under keys built from the row id, the same strings
in every folder."""

from __future__ import annotations

from checks import require, validate
from formats import ConfigTable, every_folder

from .hero_levels import hero_total

# The hero attributes in declared order, and the attribute id of each.
HERO_ATTRIBUTES = ("affairs", "bravery", "wisdom", "command")
ATTRIBUTE_ID = {"command": 1, "affairs": 2, "bravery": 3, "wisdom": 4}

COLUMNS = (
    ["id", "name", "sex", "face", "level", "exp"]
    + [f"{a}Base" for a in HERO_ATTRIBUTES]
    + [f"{a}Add" for a in HERO_ATTRIBUTES]
    + ["loyalty", "type", "skillSort"]
)

START_LEVEL = 5
LOYALTY = 100

# id: (name, sex, face, bases affairs..command, added affairs..command, type, skill sort)
HEROES = {
    100001: ("Adela", 0, 2310002, (65, 50, 40, 50), (5, 0, 0, 5), 2, 3),
    100002: ("Rosamund", 0, 2410001, (50, 60, 75, 70), (0, 0, 5, 5), 2, 2),
    100003: ("Isolde Marr", 0, 1310002, (45, 40, 75, 40), (1, 1, 3, 0), 2, 2),
    100004: ("Godwin", 1, 2320002, (45, 75, 42, 40), (1, 4, 0, 0), 2, 1),
    100005: ("Roland Vey", 1, 1420005, (40, 80, 45, 60), (0, 5, 0, 5), 0, 1),
    100006: ("Baldric", 1, 1410003, (50, 90, 50, 65), (0, 5, 0, 5), 0, 1),
    100007: ("Aldous Crane", 1, 1510003, (60, 125, 66, 70), (0, 5, 0, 5), 0, 1),
}

# The heroes whose names the text table holds.
NAMED_IN_TEXTS = (100001, 100002)

BASE_RANGES = {"affairs": (40, 65), "bravery": (40, 125), "wisdom": (40, 75), "command": (40, 70)}


def reward_hero_table(skill_sorts: set[int]) -> ConfigTable:
    rows = []
    for hid, (name, sex, face, bases, added, kind, sort) in HEROES.items():
        row = {"id": hid, "name": name, "sex": sex, "face": face, "level": START_LEVEL, "exp": hero_total(START_LEVEL)}
        row.update({f"{a}Base": v for a, v in zip(HERO_ATTRIBUTES, bases)})
        row.update({f"{a}Add": v for a, v in zip(HERO_ATTRIBUTES, added)})
        row.update({"loyalty": LOYALTY, "type": kind, "skillSort": sort})
        rows.append(row)
    table = ConfigTable("cfg_reward_hero", list(COLUMNS), rows)
    validate("cfg_reward_hero", check, table, skill_sorts)
    return table


def check(table: ConfigTable, skill_sorts: set[int]) -> None:
    rows = table.rows
    require(len(rows) == 7 and len(table.columns) == 17)
    require(sorted(ATTRIBUTE_ID.values()) == [1, 2, 3, 4])
    for number, r in enumerate(rows, start=1):
        require(list(r) == COLUMNS)
        require(r["id"] == 100000 + number)
        require(r["sex"] == (0 if number <= 3 else 1))
        require(r["type"] == (2 if number <= 4 else 0))
        require(r["level"] == 5 and r["exp"] == 3000 == hero_total(r["level"]))
        require(r["loyalty"] == 100)
        require(1 <= r["skillSort"] <= 3 and r["skillSort"] in skill_sorts)
        require(1000000 <= r["face"] <= 9999999)
        words = r["name"].split(" ")
        require(1 <= len(words) <= 2 and all(w.isascii() and w.isalpha() for w in words), r["name"])
        for a in HERO_ATTRIBUTES:
            low, high = BASE_RANGES[a]
            require(low <= r[f"{a}Base"] <= high, (r["id"], a))
            require(0 <= r[f"{a}Add"] <= 5, (r["id"], a))
    require([r["face"] for r in rows] == [2310002, 2410001, 1310002, 2320002, 1420005, 1410003, 1510003])
    require(len({r["name"] for r in rows}) == 7)


def name_texts(table: ConfigTable) -> dict[str, list[tuple[str, str]]]:
    """The one table that every folder holds: the plain names of the first
    two heroes under their built keys."""
    by_id = {r["id"]: r["name"] for r in table.rows}
    entries = [(f"cfg_reward_hero_name_{hid}", by_id[hid]) for hid in NAMED_IN_TEXTS]
    require([hid for hid in by_id][:2] == list(NAMED_IN_TEXTS) and len(entries) == 2)
    return every_folder({"en": entries})
