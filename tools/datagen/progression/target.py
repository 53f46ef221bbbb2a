"""Targets (`cfg_target`) and the rewards of target groups
(`cfg_target_group_reward`).

The 38 targets form eleven groups, 0 to 10, that stand together and rise
with the rows. A target names what it is about by its kind: kind 1 a
building id with a level and a number of buildings, kind 2 a technology
at a level, kind 14 a resource code with an amount; the other kinds carry
only numbers. Each target pays one goods entry and each group a list of
its own.

The targets' texts are carried by the rows as plain keys; no text table
holds them."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

from .rewards import (
    CITY_MANAGER, GOODS, NOBILITY_LAYER, UNION_DIALOG, check_entries, check_jump, goods, jump,
    parse_reward_list, reward_list,
)

HEAD = ["id", "type", "type_id", "target_level", "target_count", "group",
        "name", "description", "detail", "reward", "jump_type"]
GROUP_HEAD = ["group", "reward"]

BUILDINGS, TECHNOLOGY, RESOURCE = 1, 2, 14
KINDS = (1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
FARM, SAWMILL, MINE, COTTAGE, HEADQUARTER = 1, 2, 4, 5, 6
# Kinds 1 on these building ids count buildings a city may hold several of.
SEVERAL_PER_CITY = (FARM, SAWMILL, MINE, COTTAGE)

J_CITY = jump(1, CITY_MANAGER)
J_UNION = jump(1, UNION_DIALOG)
J_NOBILITY = jump(1, NOBILITY_LAYER)

# id: type, type_id, target_level, target_count, group, has detail, reward (goods id, count), jump
TARGETS = {
    1: (1, COTTAGE, 3, 4, 0, True, (400050, 1), jump(3, 6, 1, 1, 2)),
    2: (1, FARM, 4, 3, 0, False, (100010, 5), J_CITY),
    3: (1, SAWMILL, 4, 3, 0, False, (100011, 3), jump(2, 2, 2, 1)),
    4: (8, 0, 0, 1, 0, False, (400080, 1), jump(2, 2, 2, 1)),
    5: (1, MINE, 4, 3, 1, False, (100012, 3), jump(2, 2, 1, 1)),
    6: (1, COTTAGE, 4, 6, 1, True, (400050, 1), jump(2, 2, 1, 1)),
    7: (7, 0, 0, 10, 1, False, (400071, 1), jump(3, 10, 10, 1, 2)),
    8: (15, 0, 0, 7000, 2, True, (400051, 1), jump(3, 10, 10, 1, 2)),
    9: (9, 0, 0, 5, 2, False, (200141, 1), jump(3, 10, 10, 1, 2)),
    10: (3, 0, 0, 300, 2, True, (300050, 1), jump(3, 10, 10, 1, 2)),
    11: (1, HEADQUARTER, 5, 1, 3, False, (400155, 1), jump(3, 11, 10, 1, 2)),
    12: (14, 1, 0, 4000, 3, False, (200010, 1), jump(3, 11, 1, 1, 2)),
    13: (10, 7, 1, 10000, 3, True, (400171, 1), jump(3, 11, 1, 1, 2)),
    14: (14, 2, 0, 4000, 4, False, (200020, 1), jump(3, 11, 1, 1, 2)),
    15: (2, 2006, 1, 1, 4, False, (100211, 2), jump(3, 11, 1, 1, 2)),
    16: (3, 0, 0, 2000, 4, True, (300030, 1), J_NOBILITY),
    17: (10, 6, 1, 20000, 4, True, (400170, 2), J_UNION),
    18: (14, 4, 0, 4000, 5, False, (200040, 1), J_UNION),
    19: (1, HEADQUARTER, 7, 1, 5, False, (400060, 1), J_UNION),
    20: (3, 0, 0, 3000, 5, True, (300050, 2), J_UNION),
    21: (11, 0, 1, 10, 5, False, (400153, 1), J_UNION),
    22: (14, 3, 0, 6000, 6, False, (200030, 1), J_UNION),
    23: (3, 0, 0, 5000, 6, True, (400152, 1), J_UNION),
    24: (11, 0, 7, 3, 6, True, (300042, 1), jump(3, 17, 10, 1, 3)),
    25: (10, 6, 1, 50000, 7, False, (400161, 1), jump(2, 3, 1, 1)),
    26: (6, 0, 1, 1, 7, True, (400150, 1), jump(2, 3, 1, 2)),
    27: (5, 0, 0, 1, 7, False, (400010, 1), jump(2, 3, 1, 3)),
    28: (12, 0, 0, 1, 7, False, (400156, 5), jump(2, 3, 1, 4)),
    29: (1, COTTAGE, 6, 8, 8, False, (400151, 1), jump(2, 3, 1, 5)),
    30: (14, 1, 0, 20000, 8, False, (200010, 3), jump(2, 3, 1, 1)),
    31: (14, 2, 0, 20000, 8, False, (200020, 3), jump(2, 3, 1, 2)),
    32: (14, 4, 0, 20000, 8, False, (200040, 3), jump(2, 3, 1, 3)),
    33: (1, HEADQUARTER, 10, 1, 9, False, (400020, 2), jump(2, 3, 1, 4)),
    34: (3, 0, 0, 10000, 9, True, (100122, 4), jump(2, 3, 1, 5)),
    35: (13, 0, 0, 1, 9, False, (200144, 1), jump(2, 3, 1, 3)),
    36: (14, 1, 0, 50000, 10, False, (100022, 4), jump(2, 3, 1, 4)),
    37: (2, 2016, 1, 1, 10, False, (100222, 4), jump(2, 3, 1, 5)),
    38: (11, 0, 9, 3, 10, True, (300042, 1), jump(2, 3, 1, 5)),
}

DETAILED = (1, 6, 8, 10, 13, 16, 17, 20, 23, 24, 26, 34, 38)
GROUP_FIRST_TARGET = (1, 5, 8, 11, 14, 18, 22, 25, 29, 33, 36)  # group g starts at this id

# The targets of each kind.
KIND_TARGETS = {
    1: (1, 2, 3, 5, 6, 11, 19, 29, 33), 2: (15, 37), 3: (10, 16, 20, 23, 34), 5: (27,), 6: (26,),
    7: (7,), 8: (4,), 9: (9,), 10: (13, 17, 25), 11: (21, 24, 38), 12: (28,), 13: (35,),
    14: (12, 14, 18, 22, 30, 31, 32, 36), 15: (8,),
}

# Where each jump target leads, by target (the rows that name each).
JUMP_TARGETS = {
    J_CITY: (2,), J_UNION: tuple(range(17, 24)), J_NOBILITY: (16,),
    "2,2,1,1": (5, 6), "2,2,2,1": (3, 4), "2,3,1,1": (25, 30), "2,3,1,2": (26, 31),
    "2,3,1,3": (27, 32, 35), "2,3,1,4": (28, 33, 36), "2,3,1,5": (29, 34, 37, 38),
    "3,6,1,1,2": (1,), "3,10,10,1,2": (7, 8, 9, 10), "3,11,1,1,2": (12, 13, 14, 15),
    "3,11,10,1,2": (11,), "3,17,10,1,3": (24,),
}


# --- cfg_target_group_reward -----------------------------------------------

BUILDING_SPEED_UP = {0: 100010, 1: 100010, 2: 100010, 3: 100011, 4: 100011, 5: 100011,
                     6: 100012, 7: 100012, 8: 100012, 9: 100013, 10: 100014}
TRAINING_SPEED_UP = {5: 100110, 6: 100110, 7: 100110, 8: 100110, 9: 100111, 10: 100112}
PACK_OFFSET = {0: 2, 1: 2, 2: 2, 3: 2, 4: 3, 5: 3, 6: 4, 7: 4, 8: 4, 9: 5, 10: 5}
PACK_COUNT = {7: 2, 8: 3}  # one of each in the other groups
# What closes each group's list after the resource packs, (goods id, count).
GROUP_CLOSING = {
    0: ((500010, 2),),
    1: ((500020, 2),),
    2: ((400600, 2), (400601, 2)),
    3: ((400600, 2), (400601, 2)),
    4: ((400600, 2), (400601, 2)),
    5: ((400600, 4), (400601, 2)),
    6: ((400600, 4), (400601, 2)),
    7: ((400600, 8), (400601, 4)),
    8: ((400140, 1), (400600, 8), (400601, 4)),
    9: ((400141, 1), (400600, 10), (400601, 8)),
    10: ((400142, 1), (400600, 10), (400601, 8)),
}

GROUP_REWARDS = {
    0: "0,100010,10;0,200062,1;0,200082,1;0,200102,1;0,200122,1;0,200141,1;0,500010,2",
    1: "0,100010,10;0,200062,1;0,200082,1;0,200102,1;0,200122,1;0,200141,1;0,500020,2",
    2: "0,100010,10;0,200062,1;0,200082,1;0,200102,1;0,200122,1;0,200141,1;0,400600,2;0,400601,2",
    3: "0,100011,10;0,200062,1;0,200082,1;0,200102,1;0,200122,1;0,200141,1;0,400600,2;0,400601,2",
    4: "0,100011,10;0,200063,1;0,200083,1;0,200103,1;0,200123,1;0,200142,1;0,400600,2;0,400601,2",
    5: "0,100011,10;0,100110,10;0,200063,1;0,200083,1;0,200103,1;0,200123,1;0,200142,1;0,400600,4;0,400601,2",
    6: "0,100012,10;0,100110,10;0,200064,1;0,200084,1;0,200104,1;0,200124,1;0,200143,1;0,400600,4;0,400601,2",
    7: "0,100012,10;0,100110,10;0,200064,2;0,200084,2;0,200104,2;0,200124,2;0,200143,2;0,400600,8;0,400601,4",
    8: "0,100012,10;0,100110,10;0,200064,3;0,200084,3;0,200104,3;0,200124,3;0,200143,3;"
       "0,400140,1;0,400600,8;0,400601,4",
    9: "0,100013,10;0,100111,10;0,200065,1;0,200085,1;0,200105,1;0,200125,1;0,200144,1;"
       "0,400141,1;0,400600,10;0,400601,8",
    10: "0,100014,10;0,100112,10;0,200065,1;0,200085,1;0,200105,1;0,200125,1;0,200144,1;"
        "0,400142,1;0,400600,10;0,400601,8",
}


def group_reward(group: int) -> list:
    """Ten building speed-ups, from group 5 on ten training speed-ups, one
    resource pack of each of the four blocks and the 2001xx goods at the
    group's offset, all in one count, then the group's closing goods."""
    entries = [goods(BUILDING_SPEED_UP[group], 10)]
    if group in TRAINING_SPEED_UP:
        entries.append(goods(TRAINING_SPEED_UP[group], 10))
    offset, count = PACK_OFFSET[group], PACK_COUNT.get(group, 1)
    entries += [goods(200060 + 20 * block + offset, count) for block in range(4)]
    entries.append(goods(200139 + offset, count))
    entries += [goods(gid, n) for gid, n in GROUP_CLOSING[group]]
    return entries


def group_reward_table() -> ConfigTable:
    rows = [{"group": g, "reward": reward_list(group_reward(g))} for g in range(11)]
    return ConfigTable("cfg_target_group_reward", GROUP_HEAD, rows)


# --- cfg_target ------------------------------------------------------------


def target_table() -> ConfigTable:
    rows = []
    for tid, (kind, type_id, level, count, group, detailed, (gid, n), jump) in TARGETS.items():
        rows.append({
            "id": tid, "type": kind, "type_id": type_id, "target_level": level,
            "target_count": count, "group": group,
            # the keys stand in plain columns
            "name": f"cfg_target_name_{tid}",
            "description": f"cfg_target_description_{tid}",
            "detail": f"cfg_target_detail_{tid}" if detailed else "",
            "reward": reward_list([goods(gid, n)]),
            "jump_type": jump,
        })
    return ConfigTable("cfg_target", HEAD, rows)


def check_targets(ds: DataSet, table: ConfigTable) -> None:
    building_levels = {(r["bid"], r["level"]) for r in ds.table("cfg_building_level").rows}
    technic_levels = {(r["tid"], r["level"]) for r in ds.table("cfg_technic_level").rows}
    rows = table.rows
    require(table.columns == HEAD)
    require(len(rows) == 38 and [r["id"] for r in rows] == list(range(1, 39)))
    groups = [r["group"] for r in rows]
    require(groups == sorted(groups) and set(groups) == set(range(11)))
    for g, first in enumerate(GROUP_FIRST_TARGET):
        last = GROUP_FIRST_TARGET[g + 1] - 1 if g < 10 else 38
        require([r["id"] for r in rows if r["group"] == g] == list(range(first, last + 1)), g)
    require([r["id"] for r in rows if r["group"] == 0] == [1, 2, 3, 4])

    by_kind: dict[int, list[int]] = {}
    for r in rows:
        by_kind.setdefault(r["type"], []).append(r["id"])
    require(by_kind == {k: list(v) for k, v in KIND_TARGETS.items()})
    require(sorted(by_kind) == list(KINDS) and 4 not in by_kind)

    for r in rows:
        tid, kind, type_id, level, count = r["id"], r["type"], r["type_id"], r["target_level"], r["target_count"]
        require(r["name"] == f"cfg_target_name_{tid}" and r["description"] == f"cfg_target_description_{tid}")
        require(r["detail"] == (f"cfg_target_detail_{tid}" if tid in DETAILED else ""))
        require(0 <= level <= 10 and 1 <= count <= 50000 and (0 <= type_id <= 7 or type_id in (2006, 2016)))
        reward = parse_reward_list(r["reward"])
        require(len(reward) == 1 and reward[0][0] == GOODS, tid)
        check_entries(ds, reward, (GOODS,), f"cfg_target[{tid}]")
        check_jump(r["jump_type"], (1, 2, 3), f"cfg_target[{tid}]")
        if kind == BUILDINGS:
            require((type_id, level) in building_levels, (tid, type_id, level))
            if type_id in SEVERAL_PER_CITY:
                require(3 <= count <= 8, tid)
            else:
                require(type_id == HEADQUARTER and count == 1, tid)
        elif kind == TECHNOLOGY:
            require(type_id in (2006, 2016) and level == 1 and count == 1)
            require((type_id, level) in technic_levels, tid)
        elif kind == RESOURCE:
            require(1 <= type_id <= 4 and level == 0 and count in (4000, 6000, 20000, 50000), tid)
            # a resource target pays the item of its resource, except the 50,000 food
            if tid == 36:
                require(reward == [goods(100022, 4)])
            else:
                require(reward == [goods(200000 + 10 * type_id, 3 if count == 20000 else 1)], tid)
        elif kind == 10:
            require(type_id in (6, 7) and level == 1)
        elif kind == 11:
            require(type_id == 0 and level in (1, 7, 9))
        elif kind == 6:
            require(type_id == 0 and level == 1)
        else:
            require(type_id == 0 and level == 0, tid)
    require(sum(1 for r in rows if r["detail"]) == 13)

    # the jump targets: kinds 1, 2 and 3 in every row, as the jump table lists them
    by_jump: dict[str, list[int]] = {}
    for r in rows:
        by_jump.setdefault(r["jump_type"], []).append(r["id"])
    require(by_jump == {j: list(v) for j, v in JUMP_TARGETS.items()})
    require({int(j.split(",")[0]) for j in by_jump} == {1, 2, 3})

    # rows given exactly
    t = {r["id"]: r for r in rows}
    require((t[11]["type"], t[11]["type_id"], t[11]["target_level"], t[11]["target_count"]) == (1, 6, 5, 1))
    require((t[1]["type"], t[1]["type_id"], t[1]["target_level"], t[1]["target_count"]) == (1, 5, 3, 4))
    require(t[33]["reward"] == "0,400020,2" and t[1]["reward"] == "0,400050,1")
    require(t[4]["type"] == 8 and t[4]["group"] == 0)


def check_group_rewards(ds: DataSet, table: ConfigTable) -> None:
    require(table.columns == GROUP_HEAD)
    require([r["group"] for r in table.rows] == list(range(11)))
    for r in table.rows:
        g = r["group"]
        require(r["reward"] == GROUP_REWARDS[g], g)
        entries = parse_reward_list(r["reward"])
        require(7 <= len(entries) <= 10 and all(e[0] == GOODS for e in entries))
        check_entries(ds, entries, (GOODS,), f"cfg_target_group_reward[{g}]")


def build(ds: DataSet) -> None:
    targets = ds.add_table(target_table())
    validate("cfg_target", check_targets, ds, targets)
    groups = ds.add_table(group_reward_table())
    validate("cfg_target_group_reward", check_group_rewards, ds, groups)
    require({r["group"] for r in targets.rows} == {r["group"] for r in groups.rows})
