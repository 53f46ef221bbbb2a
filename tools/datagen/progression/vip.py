"""VIP levels (`cfg_vip_level`) and their privileges (`cfg_vip_privilege`).

The level table is a level curve over VIP points: the steps of levels 1 to
6 are fixed, and every later step is the sum of the two before it.

Privileges: each level lists every privilege it grants, one row per
privilege type, with a value that never falls from one level to the next.
Level 1 brings the types 7, 4, 3, 2 and 1; each later level up to 15 brings
new types (INTRODUCED), none after. Within a level, type 7 comes first, then
the types by the level that brought them, newest first (in the order that
level lists them), and types 4, 3, 2, 1 close the level.
`is_new` is 1 on a type at the level that brings it, 2 on type 7 from
level 2 on and on type 22 at level 3, else 0."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

LEVEL_HEAD = ["level", "upgrade_point", "total_point"]
PRIVILEGE_HEAD = ["level", "type", "add_on_value", "is_new"]
LEVELS = tuple(range(1, 21))
PRIVILEGE_ROWS = 363
FIRST_STEPS = (150, 300, 600, 1200, 3600, 12000)


def steps() -> list[int]:
    out = list(FIRST_STEPS)
    while len(out) < len(LEVELS):
        out.append(out[-1] + out[-2])
    return out


def level_table() -> ConfigTable:
    rows, total = [], 0
    for level, step in zip(LEVELS, steps()):
        total += step
        rows.append({"level": level, "upgrade_point": step, "total_point": total})
    return ConfigTable("cfg_vip_level", LEVEL_HEAD, rows)


TOTALS = (150, 450, 1050, 2250, 5850, 17850, 33450, 61050, 104250, 175050, 289050, 473850,
          772650, 1256250, 2038650, 3304650, 5353050, 8667450, 14030250, 22707450)


def check_levels(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == LEVEL_HEAD and [r["level"] for r in rows] == list(LEVELS))
    require(tuple(r["total_point"] for r in rows) == TOTALS)
    total = 0
    for r in rows:
        total += r["upgrade_point"]
        require(r["total_point"] == total and r["upgrade_point"] > 0)
    require(rows[6]["upgrade_point"] == 15600 and rows[19]["upgrade_point"] == 8677200)


# --- privileges --------------------------------------------------------------

# The types each level brings, in the order the level lists them.
INTRODUCED = {
    1: (7, 4, 3, 2, 1), 2: (22,), 3: (17,), 4: (15, 10), 5: (9, 23),
    6: (5, 6), 7: (8,), 8: (11, 12), 9: (13,), 10: (14, 16), 11: (18,),
    12: (19, 20), 13: (21,), 14: (24, 25), 15: (26,),
}
BASE = (4, 3, 2, 1)  # close every level


def base_value(level: int) -> int:
    """Types 1 to 4: 5 a level up to level 4, then 10 a level up to level 12,
    then 25 a level, to 300 at level 20."""
    if level <= 4:
        return 5 * level
    if level <= 12:
        return 20 + 10 * (level - 4)
    return 100 + 25 * (level - 12)


# type: (value at the level that brings it, rise per level after it[, every
# how many levels it rises])
GROWTH = {
    22: (5, 5), 17: (6, 2), 15: (5, 5), 10: (5, 5, 2), 9: (20, 5), 23: (10, 5),
    5: (1, 1, 3), 6: (10, 5), 8: (5, 5), 11: (10, 2), 12: (2, 1, 2), 13: (15, 5),
    14: (20, 10), 16: (5, 5), 18: (10, 5), 19: (1, 1, 4), 20: (30, 10), 21: (50, 10),
    24: (10, 10), 25: (20, 5), 26: (100, 20),
}


def introduced_at(ptype: int) -> int:
    (level,) = [lv for lv, types in INTRODUCED.items() if ptype in types]
    return level


def value(ptype: int, level: int) -> int:
    if ptype in BASE:
        return base_value(level)
    if ptype == 7:
        return 1 + level // 4  # 1 at levels 1 to 3, 2 at 4 to 7, ... 6 at 20
    start, rise, *every = GROWTH[ptype]
    return start + rise * ((level - introduced_at(ptype)) // (every[0] if every else 1))


def is_new(ptype: int, level: int) -> int:
    if level == introduced_at(ptype) and (level > 1 or ptype == 7):
        return 1
    if (ptype == 7 and level >= 2) or (ptype, level) == (22, 3):
        return 2
    return 0


def level_types(level: int) -> list[int]:
    types = [7]
    for lv in range(level, 1, -1):
        types += list(INTRODUCED.get(lv, ()))
    return types + list(BASE)


def privilege_table() -> ConfigTable:
    rows = [{"level": level, "type": t, "add_on_value": value(t, level), "is_new": is_new(t, level)}
            for level in LEVELS for t in level_types(level)]
    return ConfigTable("cfg_vip_privilege", PRIVILEGE_HEAD, rows)


# rows 1 to 32 and 363: level, type, add_on_value, is_new
GIVEN_PRIVILEGES = {
    1: (1, 7, 1, 1), 2: (1, 4, 5, 0), 3: (1, 3, 5, 0), 4: (1, 2, 5, 0), 5: (1, 1, 5, 0),
    6: (2, 7, 1, 2), 7: (2, 22, 5, 1), 8: (2, 4, 10, 0), 9: (2, 3, 10, 0), 10: (2, 2, 10, 0),
    11: (2, 1, 10, 0), 12: (3, 7, 1, 2), 13: (3, 17, 6, 1), 14: (3, 22, 10, 2), 15: (3, 4, 15, 0),
    16: (3, 3, 15, 0), 17: (3, 2, 15, 0), 18: (3, 1, 15, 0), 19: (4, 7, 2, 2), 20: (4, 15, 5, 1),
    21: (4, 10, 5, 1), 22: (4, 17, 8, 0), 23: (4, 22, 15, 0), 24: (4, 4, 20, 0), 25: (4, 3, 20, 0),
    26: (4, 2, 20, 0), 27: (4, 1, 20, 0), 28: (5, 7, 2, 2), 29: (5, 9, 20, 1), 30: (5, 23, 10, 1),
    31: (5, 15, 10, 0), 32: (5, 10, 5, 0), 363: (20, 1, 300, 0),
}


def check_privileges(table: ConfigTable, levels: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == PRIVILEGE_HEAD and len(rows) == PRIVILEGE_ROWS)
    for number, given in GIVEN_PRIVILEGES.items():
        r = rows[number - 1]
        require((r["level"], r["type"], r["add_on_value"], r["is_new"]) == given, number)
    owners = [r["level"] for r in rows]
    require(owners == sorted(owners) and set(owners) == {r["level"] for r in levels.rows})
    require(len({(r["level"], r["type"]) for r in rows}) == len(rows))
    by_level = {lv: [r for r in rows if r["level"] == lv] for lv in LEVELS}
    previous: dict[int, int] = {}
    order: dict[int, int] = {}  # type -> level that brought it
    for lv in LEVELS:
        here = {r["type"]: r for r in by_level[lv]}
        types = [r["type"] for r in by_level[lv]]
        # every type granted before stands again, with a value as high or higher
        require(set(previous) <= set(here), lv)
        for t, v in previous.items():
            require(here[t]["add_on_value"] >= v, (lv, t))
        for t in here:
            order.setdefault(t, lv)
        # type 7 first, 4 3 2 1 last, the others newest first
        require(types[0] == 7 and types[-4:] == [4, 3, 2, 1])
        middle = [order[t] for t in types[1:-4]]
        require(middle == sorted(middle, reverse=True), lv)
        for r in by_level[lv]:
            t = r["type"]
            expected = 1 if order[t] == lv and (lv > 1 or t == 7) else 0
            if (t == 7 and lv >= 2) or (t, lv) == (22, 3):
                expected = 2
            require(r["is_new"] == expected and r["is_new"] in (0, 1, 2), (lv, t))
            require(1 <= r["add_on_value"] <= 300)
        previous = {t: r["add_on_value"] for t, r in here.items()}
    require([r["type"] for r in by_level[1]] == [7, 4, 3, 2, 1])
    require([r["type"] for r in by_level[4]] == [7, 15, 10, 17, 22, 4, 3, 2, 1])
    require([r["add_on_value"] for lv in range(1, 6) for r in by_level[lv] if r["type"] == 7] == [1, 1, 1, 2, 2])
    require(all(r["add_on_value"] == 5 * lv for lv in range(1, 5) for r in by_level[lv] if r["type"] in BASE))
    require(not any(r["type"] == 17 for r in by_level[2]))


def build(ds: DataSet) -> None:
    levels = ds.add_table(level_table())
    validate("cfg_vip_level", check_levels, levels)
    privileges = ds.add_table(privilege_table())
    validate("cfg_vip_privilege", check_privileges, privileges, levels)
