"""Daily tasks (`cfg_daily`), the activity chests (`cfg_daily_reward`) and
the daily-task texts (`cfg_daily_kv`, English in all seven folders).

A task completes once per `type_value` units of progress and pays `score`
activity points per completion, at most `total_finish_times` completions a
day; the summaries state exactly these numbers."""

from __future__ import annotations

import re

from checks import require, validate
from city.building_kinds import BARRACKS, HEADQUARTER, STABLE
from dataset import DataSet
from formats import LANGUAGES, ConfigTable, Key, every_folder

from .rewards import (
    CITY_MANAGER, NOBILITY_LAYER, UNION_DIALOG, check_entries, check_jump, goods, parse_reward_list, reward_list,
    view_jump,
)

COLUMNS = ["tid", "seq", "name", "summary", "todo", "type", "type_id", "type_value", "total_finish_times", "score",
           "pre_type", "pre_id", "pre_value", "jump_type"]
REWARD_COLUMNS = ["step", "score", "reward"]
TEXT_COLUMNS = ("name", "summary", "todo")
DAILY_POINTS = 1650

CITY, UNION, NOBILITY = view_jump(CITY_MANAGER), view_jump(UNION_DIALOG), view_jump(NOBILITY_LAYER)

# In row (display) order:
# tid, name, type, type_id, type_value, total_finish_times, score, pre_type, pre_id, pre_value, jump_type
TASKS = (
    (7, "Chat", 17, 0, 1, 1, 10, -1, 0, 0, "2,3,1,1"),
    (1, "Sign-in", 4, 0, 1, 1, 10, -1, 0, 0, "3,10,10,1,2"),
    (2, "Online reward", 5, 0, 1, 5, 10, -1, 0, 0, "3,10,10,1,2"),
    (3, "Peerage reward", 6, 0, 1, 1, 10, -1, 0, 0, "3,10,10,1,2"),
    (12, "Alliance help", 18, 0, 1, 20, 5, 1, 0, 0, "2,3,1,2"),
    (13, "Alliance donation", 19, 0, 1, 5, 20, 1, 0, 0, "2,3,1,3"),
    (6, "Complete wish", 9, 0, 1, 1, 50, -1, 0, 0, "3,11,1,1,2"),
    (4, "Building upgrade", 1, 0, 1, 1, 50, -1, 0, 0, "3,6,1,1,2"),
    (5, "Research", 2, 0, 1, 1, 50, 0, HEADQUARTER, 1, CITY),
    (8, "Resource items", 7, 0, 1, 5, 10, -1, 0, 0, "3,11,10,1,2"),
    (9, "Speed-up items", 8, 0, 1, 5, 10, -1, 0, 0, "3,11,1,1,2"),
    (10, "Trade & Transport", 13, 0, 1, 1, 30, -1, 0, 0, UNION),
    (11, "Casualties healing", 14, 0, 1, 1, 50, -1, 0, 0, UNION),
    (14, "Defense construction", 12, 0, 50, 2, 10, -1, 0, 0, UNION),
    (15, "Recruit Infantries", 3, 1, 50, 4, 10, 0, BARRACKS, 1, "2,2,2,1"),
    (16, "Recruit Archers", 3, 3, 50, 4, 20, 0, BARRACKS, 2, "2,2,2,1"),
    (17, "Recruit Cavalries", 3, 2, 50, 4, 30, 0, BARRACKS, 3, "2,2,1,1"),
    (18, "Kill monsters", 11, 0, 1, 5, 10, -1, 0, 0, UNION),
    (19, "Collect food", 10, 1, 5000, 5, 10, -1, 0, 0, "3,11,1,1,2"),
    (20, "Collect lumber", 10, 2, 5000, 5, 10, -1, 0, 0, "3,11,1,1,2"),
    (21, "Collect stone", 10, 3, 3000, 5, 10, -1, 0, 0, NOBILITY),
    (22, "Collect iron", 10, 4, 2000, 5, 10, -1, 0, 0, UNION),
    (23, "Collect jewelry", 21, 0, 1, 1, 50, -1, 0, 0, UNION),
    (24, "Mount Cultivation", 16, 0, 1, 1, 50, 0, STABLE, 1, "3,17,10,1,3"),
    (25, "Scout", 23, 0, 1, 1, 30, 0, HEADQUARTER, 6, "2,3,1,4"),
    (26, "Plunder resource", 20, 0, 50000, 1, 100, 0, HEADQUARTER, 6, "2,3,1,4"),
    (27, "Plunder Silver", 22, 0, 10000, 1, 100, 0, HEADQUARTER, 6, "2,3,1,8"),
    (28, "Recruit Mechanics", 3, 4, 50, 4, 50, 0, BARRACKS, 7, "2,2,1,1"),
)

# Daily task kind -> the tasks of that kind.
KINDS = {1: (4,), 2: (5,), 3: (15, 16, 17, 28), 4: (1,), 5: (2,), 6: (3,), 7: (8,), 8: (9,), 9: (6,),
         10: (19, 20, 21, 22), 11: (18,), 12: (14,), 13: (10,), 14: (11,), 16: (24,), 17: (7,), 18: (12,),
         19: (13,), 20: (26,), 21: (23,), 22: (27,), 23: (25,)}

SOLDIER_WORD = {1: "Infantries", 2: "Cavalries", 3: "Archers", 4: "Mechanics"}
RESOURCE_WORD = {1: "food", 2: "lumber", 3: "stone", 4: "iron"}

# What each task asks, by tid: the deed done once, or, for the tasks that
# count several completions a day, the deed up to {n} times and what each
# completion is called.
ONCE = {
    1: "Sign in",
    3: "Claim your peerage reward",
    4: "Upgrade a building",
    5: "Research a technology in the Academy",
    6: "Complete a wish in the Wishing Pool",
    7: "Send a message in the chat",
    10: "Complete a trade or transport in the Market",
    11: "Heal casualties in the War Hall",
    23: "Get jewelry in the wildland",
    24: "Feed your mount in the Stable",
    25: "Scout the wildland or another city",
}
SEVERAL = {
    2: ("Claim up to {n} online rewards today", "each one"),
    8: ("Use resource items up to {n} times today", "each use"),
    9: ("Use speed-up items up to {n} times today", "each use"),
    12: ("Help your allies up to {n} times today", "each help"),
    13: ("Donate to the alliance technologies up to {n} times today", "each donation"),
    18: ("Kill up to {n} monsters today", "each kill"),
}

TODO = {
    1: "Open the sign-in calendar every day; the longer your streak, the better the rewards.",
    2: "Online rewards become ready while you play. Check back often so that none of them waits.",
    3: "A higher peerage rank brings a better daily reward.",
    4: "Keep the construction queue busy. Speed-up items finish long upgrades sooner.",
    5: "Technologies are shared by all your cities, so research never goes to waste.",
    6: "Wishes of higher quality take longer but pay more.",
    7: "Say hello to the lords around you; a friendly word can win you an ally.",
    8: "Resource items from quests and chests fill your storage at once.",
    9: "Speed-up items work on buildings, research and training alike.",
    10: "Trade the resources you have in plenty for those you lack, or send them to your allies.",
    11: "Wounded soldiers recover in the War Hall. Heal them before they are lost.",
    12: "Every help you give shortens an ally's construction or research.",
    13: "Donations raise the alliance technologies and earn you alliance points.",
    14: "Defenses at the Wall weaken attackers before they reach your troops.",
    15: "Infantries form the front row of every army.",
    16: "Archers strike from range while the front row holds the enemy.",
    17: "Cavalries march fast and hit hardest after a long charge.",
    18: "Monsters roam the wildland. Send a strong army and bring back their loot.",
    19: "Lakes and swamps in the wildland yield food to the armies that gather there.",
    20: "Forests in the wildland yield lumber to the armies that gather there.",
    21: "Hills in the wildland yield stone to the armies that gather there.",
    22: "Iron mines in the wildland yield iron to the armies that gather there.",
    23: "Jewelry pays for peerage promotions. Look for it in the wildland.",
    24: "Fodder raises your mount, and a better mount makes your hero stronger.",
    25: "A scouting report shows what defends a city before you attack it.",
    26: "Plundered resources go straight into your storage; strike cities that keep little in their Warehouses.",
    27: "Silver pays for trade and alliance donations. Rob it from cities that guard it poorly.",
    28: "Mechanics such as the Ballista and the Catapult tear down walls from afar.",
}


def _n(value: int) -> str:
    return f"{value:,}"


def summary(tid: int, kind: int, type_id: int, per: int, times: int, score: int) -> str:
    points = f"{score} activity points"
    if per == 1:
        if times == 1:
            return f"{ONCE[tid]} once today to earn {points}."
        deed, each = SEVERAL[tid]
        return f"{deed.format(n=times)}; {each} earns {points}."
    goal = per * times
    if kind == 3:
        return f"Train {_n(goal)} {SOLDIER_WORD[type_id]} today; every {_n(per)} troops earn {points}."
    if kind == 10:
        res = RESOURCE_WORD[type_id]
        return f"Collect {_n(goal)} {res} in the wildland today; every {_n(per)} earn {points}."
    if kind == 12:
        return f"Build {_n(goal)} defenses at the Wall today; every {_n(per)} defenses earn {points}."
    require(times == 1, tid)
    if kind == 20:
        return f"Plunder {_n(goal)} resources today to earn {points}."
    if kind == 22:
        return f"Rob {_n(goal)} silver today to earn {points}."
    raise AssertionError(f"no summary for daily task {tid}")


def daily_table() -> ConfigTable:
    rows = []
    for seq, (tid, _, kind, type_id, per, times, score, pre_type, pre_id, pre_value, jump_type) in enumerate(
            TASKS, start=1):
        rows.append({
            "tid": tid, "seq": seq,
            "name": Key(f"cfg_daily_name_{tid}"), "summary": Key(f"cfg_daily_summary_{tid}"),
            "todo": Key(f"cfg_daily_todo_{tid}"),
            "type": kind, "type_id": type_id, "type_value": per, "total_finish_times": times, "score": score,
            "pre_type": pre_type, "pre_id": pre_id, "pre_value": pre_value, "jump_type": jump_type,
        })
    return ConfigTable("cfg_daily", COLUMNS, rows)


# Activity chests: step, the points that open it, its goods.
CHESTS = (
    (1, 50, ((200079, 2), (200099, 2))),
    (2, 150, ((200060, 1), (200080, 1), (200100, 1))),
    (3, 300, ((200159, 1), (500030, 1), (400600, 2), (300020, 2))),
    (4, 500, ((200061, 2), (200081, 2), (200101, 2), (200121, 2), (200140, 1))),
    (5, 700, ((400101, 1), (500030, 5), (400600, 4), (100111, 1), (400154, 1))),
    (6, 900, ((200063, 1), (200083, 1), (200103, 1), (200123, 1), (200141, 1))),
    (7, 1200, ((400101, 2), (500031, 1), (400600, 6), (100120, 1), (400031, 1))),
    (8, 1500, ((200142, 1), (500032, 1), (400600, 10), (100122, 1), (400111, 1), (400152, 1))),
)
GIVEN_CHEST_REWARDS = {
    1: "0,200079,2;0,200099,2",
    2: "0,200060,1;0,200080,1;0,200100,1",
    3: "0,200159,1;0,500030,1;0,400600,2;0,300020,2",
    4: "0,200061,2;0,200081,2;0,200101,2;0,200121,2;0,200140,1",
    5: "0,400101,1;0,500030,5;0,400600,4;0,100111,1;0,400154,1",
    6: "0,200063,1;0,200083,1;0,200103,1;0,200123,1;0,200141,1",
    7: "0,400101,2;0,500031,1;0,400600,6;0,100120,1;0,400031,1",
    8: "0,200142,1;0,500032,1;0,400600,10;0,100122,1;0,400111,1;0,400152,1",
}


def chest_table() -> ConfigTable:
    rows = [{"step": step, "score": score, "reward": reward_list(goods(g, n) for g, n in items)}
            for step, score, items in CHESTS]
    return ConfigTable("cfg_daily_reward", REWARD_COLUMNS, rows)


def texts() -> dict[str, list[tuple[str, str]]]:
    """English in every folder: the names by ascending tid, then the
    summaries, then the to-do lines."""
    by_tid = {t[0]: t for t in TASKS}
    entries = [(f"cfg_daily_name_{tid}", by_tid[tid][1]) for tid in sorted(by_tid)]
    entries += [(f"cfg_daily_summary_{tid}", summary(tid, *by_tid[tid][2:7])) for tid in sorted(by_tid)]
    entries += [(f"cfg_daily_todo_{tid}", TODO[tid]) for tid in sorted(by_tid)]
    return every_folder({"en": entries})


def _numbers(text: str) -> list[int]:
    return [int(m.replace(",", "")) for m in re.findall(r"\d[\d,]*\d|\d", text)]


def check(ds: DataSet, table: ConfigTable, chests: ConfigTable, kv: dict) -> None:
    rows = table.rows
    require(len(rows) == 28 and sorted(r["tid"] for r in rows) == list(range(1, 29)))
    require([r["seq"] for r in rows] == list(range(1, 29)))
    require([n for n, r in enumerate(rows, 1) if r["tid"] != r["seq"]] == list(range(1, 14)))
    require(rows[0]["tid"] == 7 and rows[1]["tid"] == 1)
    for r in rows:
        for column in TEXT_COLUMNS:
            require(isinstance(r[column], Key) and r[column] == f"cfg_daily_{column}_{r['tid']}")
        check_jump(r["jump_type"], (1, 2, 3), f"cfg_daily {r['tid']}")
    kinds = {}
    for r in rows:
        kinds.setdefault(r["type"], []).append(r["tid"])
    require({k: tuple(sorted(v)) for k, v in kinds.items()} == KINDS and 15 not in kinds)
    require(set(kinds) == set(range(1, 24)) - {15})

    require({r["type_value"] for r in rows} == {1, 50, 2000, 3000, 5000, 10000, 50000})
    require({r["total_finish_times"] for r in rows} == {1, 2, 4, 5, 20})
    require({r["score"] for r in rows} == {5, 10, 20, 30, 50, 100})
    require(sum(r["score"] * r["total_finish_times"] for r in rows) == DAILY_POINTS)
    require(max(r["score"] * r["total_finish_times"] for r in rows) == 200)
    for r in rows:
        if r["type"] in (3, 10):
            require(1 <= r["type_id"] <= 4, r)
        else:
            require(r["type_id"] == 0, r)
        if r["type_value"] > 1:
            require(r["type"] in (3, 10, 12, 20, 22), r)

    # Prerequisites: none, a building level, or the alliance tasks' kind 1 with id 0.
    levels = {(b["bid"], b["level"]) for b in ds.table("cfg_building_level").rows}
    for r in rows:
        pre = (r["pre_type"], r["pre_id"], r["pre_value"])
        if r["tid"] in (12, 13):
            require(pre == (1, 0, 0), r)
        elif r["pre_type"] == -1:
            require(pre == (-1, 0, 0), r)
        else:
            require(r["pre_type"] == 0 and (r["pre_id"], r["pre_value"]) in levels, r)
    require(sum(r["pre_type"] == -1 for r in rows) == 17)
    require({r["pre_id"] for r in rows} == {0, 6, 9, 16} and max(r["pre_value"] for r in rows) == 7)
    # A recruit task asks for the Barracks level that unlocks the first troop
    # kind of its soldier type.
    soldier_type = {s["sid"]: s["type"] for s in ds.table("cfg_soldier").rows}
    unlock = {}
    for c in ds.table("cfg_soldier_condition").rows:
        if c["pre_type"] == 0 and c["pre_id"] == BARRACKS:
            t = soldier_type[c["sid"]]
            unlock[t] = min(unlock.get(t, 99), c["pre_level"])
    for r in rows:
        if r["type"] == 3:
            require((r["pre_type"], r["pre_id"], r["pre_value"]) == (0, BARRACKS, unlock[r["type_id"]]), r)

    # Chests.
    c = chests.rows
    require([r["step"] for r in c] == list(range(1, 9)))
    require(all(a["score"] < b["score"] for a, b in zip(c, c[1:])) and c[-1]["score"] == 1500 <= DAILY_POINTS)
    for r in c:
        require(r["reward"] == GIVEN_CHEST_REWARDS[r["step"]], r)
        entries = parse_reward_list(r["reward"])
        require(2 <= len(entries) <= 6)
        check_entries(ds, entries, (0,), f"cfg_daily_reward {r['step']}")
    require(len(parse_reward_list(c[-1]["reward"])) == 6)

    # Texts: the same English in every folder, in the given order, and every
    # number of a summary agrees with its row.
    en = kv["en"]
    require(len(en) == 84 and all(kv[lang] == en for lang in LANGUAGES))
    require([k for k, _ in en] == [f"cfg_daily_{col}_{t}" for col in TEXT_COLUMNS for t in range(1, 29)])
    text = dict(en)
    for tid, name, *_ in TASKS:
        require(text[f"cfg_daily_name_{tid}"] == name)
    for r in rows:
        s = text[f"cfg_daily_summary_{r['tid']}"]
        per, times, score = r["type_value"], r["total_finish_times"], r["score"]
        allowed = {per, times, per * times, score}
        found = _numbers(s)
        require(set(found) <= allowed and score in found, (r["tid"], s))
        if per > 1:
            require(per * times in found, (r["tid"], s))
        elif times > 1:
            require(times in found, (r["tid"], s))
        require(s.count(".") >= 1 and s.endswith("."), s)
    require("200 Infantries" in text["cfg_daily_summary_15"] and "every 50 troops earn 10" in text["cfg_daily_summary_15"])
    require("25,000 food" in text["cfg_daily_summary_19"] and "every 5,000 earn 10" in text["cfg_daily_summary_19"])


def build(ds: DataSet) -> None:
    table = ds.add_table(daily_table())
    chests = ds.add_table(chest_table())
    kv = texts()
    validate("cfg_daily", check, ds, table, chests, kv)
    ds.add_texts("cfg_daily_kv", kv)
