"""Stratagems (`cfg_trick`) and their texts (`cfg_trick_kv`).

Ids 1 to 8 are used against another city, its hero or its lord; 9 to 12 are
the counter-scouting stratagems, which cost 2 and can be used again at once.
There is no stratagem 6: its texts stand in the text table, but no row
carries its keys. A stratagem's cooldown is the lock its description states;
its buff type is its own id, except for the two that leave no buff (Army
Motive and Assault)."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

from . import trick_texts as texts

HEAD = ["id", "name", "description", "cd_time", "use_type", "cost", "buffer_type", "show_in_city", "is_npc_city"]

HOUR = 3600
DAY_LOCK, ASSAULT_LOCK = 24 * HOUR, 8 * HOUR
AGAINST_A_CITY, COUNTER_SCOUTING = 1, 0

SUPPORT_RATE_DOWN, LOYALTY_DOWN, HELPLESSNESS, CITY_LOCATION, ARMY_MOTIVE = 1, 2, 3, 4, 5
MORALE_DOWN = 6  # texts only
UNSTABLE_MIND, ASSAULT, DETERRENCE, SHOW_WEAKNESS, HONEY_FRUIT, EMPTY_WAREHOUSE = 7, 8, 9, 10, 11, 12
TRICK_IDS = (1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12)
COUNTER_SCOUTING_IDS = (DETERRENCE, SHOW_WEAKNESS, HONEY_FRUIT, EMPTY_WAREHOUSE)

# id: cooldown in seconds, cost
LOCK_AND_COST = {
    1: (DAY_LOCK, 25), 2: (DAY_LOCK, 20), 3: (DAY_LOCK, 50), 4: (DAY_LOCK, 15), 5: (0, 10),
    7: (DAY_LOCK, 25), 8: (ASSAULT_LOCK, 20), 9: (0, 2), 10: (0, 2), 11: (0, 2), 12: (0, 2),
}
NO_BUFF = (ARMY_MOTIVE, ASSAULT)
NOT_SHOWN_IN_CITY = (LOYALTY_DOWN, ASSAULT)
# The stratagems that lower support rate or loyalty.
NPC_CITY = (SUPPORT_RATE_DOWN, LOYALTY_DOWN, UNSTABLE_MIND)


def trick_table() -> ConfigTable:
    rows = []
    for tid in TRICK_IDS:
        cd_time, cost = LOCK_AND_COST[tid]
        rows.append({
            "id": tid, "name": Key(f"cfg_trick_name_{tid}"), "description": Key(f"cfg_trick_description_{tid}"),
            "cd_time": cd_time,
            "use_type": COUNTER_SCOUTING if tid in COUNTER_SCOUTING_IDS else AGAINST_A_CITY,
            "cost": cost,
            "buffer_type": 0 if tid in NO_BUFF else tid,
            "show_in_city": 0 if tid in NOT_SHOWN_IN_CITY else 1,
            "is_npc_city": 1 if tid in NPC_CITY else 0,
        })
    return ConfigTable("cfg_trick", HEAD, rows)


# The rows as they must stand: id, cd_time, use_type, cost, buffer_type,
# show_in_city, is_npc_city.
GIVEN = (
    (1, 86400, 1, 25, 1, 1, 1), (2, 86400, 1, 20, 2, 0, 1), (3, 86400, 1, 50, 3, 1, 0),
    (4, 86400, 1, 15, 4, 1, 0), (5, 0, 1, 10, 0, 1, 0), (7, 86400, 1, 25, 7, 1, 1),
    (8, 28800, 1, 20, 0, 0, 0), (9, 0, 0, 2, 9, 1, 0), (10, 0, 0, 2, 10, 1, 0),
    (11, 0, 0, 2, 11, 1, 0), (12, 0, 0, 2, 12, 1, 0),
)
EN_NAMES = {
    1: "Support Rate Down", 2: "Loyalty Down", 3: "Helplessness", 4: "City Location", 5: "Army Motive",
    6: "Morale Down", 7: "Unstable Mind", 8: "Assault", 9: "Deterrence", 10: "Show Weakness",
    11: "Honey Fruit", 12: "Empty Warehouse",
}


def _check(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 11)
    columns = ("id", "cd_time", "use_type", "cost", "buffer_type", "show_in_city", "is_npc_city")
    require([tuple(r[c] for c in columns) for r in rows] == list(GIVEN))
    ids = [r["id"] for r in rows]
    require(ids == [1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12] and 6 not in ids)
    require(rows[5]["id"] == 7)
    for r in rows:
        require(r["name"] == f"cfg_trick_name_{r['id']}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_trick_description_{r['id']}" and isinstance(r["description"], Key))
        require(r["cd_time"] in (0, 28800, 86400))
        require(r["use_type"] == (1 if r["id"] <= 8 else 0))
        require((r["cost"] == 2) if r["use_type"] == 0 else (10 <= r["cost"] <= 50))
        require(r["buffer_type"] in (0, r["id"]))
    require([r["id"] for r in rows if r["cd_time"] == 86400] == [1, 2, 3, 4, 7])
    require([r["id"] for r in rows if r["cd_time"] == 28800] == [8])
    require([r["id"] for r in rows if r["use_type"] == 0] == [9, 10, 11, 12])
    require([r["id"] for r in rows if r["buffer_type"] == 0] == [5, 8])
    require(sum(r["buffer_type"] == r["id"] for r in rows) == 9)
    require([r["id"] for r in rows if r["show_in_city"] == 0] == [2, 8])
    require([r["id"] for r in rows if r["is_npc_city"] == 1] == [1, 2, 7])


def text_entries(table: ConfigTable) -> dict[str, list[tuple[str, str]]]:
    own = {
        lang: [
            entry
            for tid in texts.TEXT_IDS
            for entry in (
                (f"cfg_trick_name_{tid}", texts.name(tid, lang)),
                (f"cfg_trick_description_{tid}", texts.description(tid, lang)),
            )
        ]
        for lang in TRANSLATED
    }
    validate("cfg_trick_kv", _check_texts, own, table)
    return every_folder(own)


def _check_texts(own: dict[str, list[tuple[str, str]]], table: ConfigTable) -> None:
    require(set(own) == {"de", "en", "es", "fr"})
    # Names and descriptions of ids 1 to 12: every row's keys and the
    # orphan keys of id 6.
    keys = [k for tid in range(1, 13) for k in (f"cfg_trick_name_{tid}", f"cfg_trick_description_{tid}")]
    row_keys = {str(r[c]) for r in table.rows for c in ("name", "description")}
    require(set(keys) - row_keys == {"cfg_trick_name_6", "cfg_trick_description_6"})
    for lang, entries in own.items():
        require([k for k, _ in entries] == keys and len(entries) == 24, lang)
        by_key = dict(entries)
        for tid in range(1, 13):
            name, description = by_key[f"cfg_trick_name_{tid}"], by_key[f"cfg_trick_description_{tid}"]
            require(name == name.strip() and "\n" not in name, (lang, tid))
            # Only Helplessness keeps its lock on a line of its own.
            require(description.count("\n") == (1 if tid == HELPLESSNESS else 0), (lang, tid))
            require("|n" not in description and "  " not in description)
            if lang == "fr":
                require(not any(f" {p}" in description for p in ":;!?%"), tid)
            else:
                require("\u00a0" not in name + description, (lang, tid))
    en = dict(own["en"])
    require({tid: en[f"cfg_trick_name_{tid}"] for tid in range(1, 13)} == EN_NAMES)
    require("\n" in en["cfg_trick_description_3"])
    require("morale" in en["cfg_trick_description_6"] and "not below 50" in en["cfg_trick_description_6"])
    # A description states the lock that the cooldown holds, and the
    # counter-scouting ones say so and allow repeated use.
    for r in table.rows:
        description = en[f"cfg_trick_description_{r['id']}"]
        lock = {86400: "locked against this stratagem for 24 hours" if r["id"] == 1 else "locked for 24 hours",
                28800: "locked for 8 hours", 0: None}[r["cd_time"]]
        if lock is None:
            require("locked" not in description and ("again" in description), r["id"])
        else:
            require(lock in description, r["id"])
        require(description.startswith("Counter-scouting:") == (r["use_type"] == 0), r["id"])
    require("hero" in en["cfg_trick_description_2"] and "That hero is then locked" in en["cfg_trick_description_2"])
    require("at most 8 hours" in en["cfg_trick_description_8"])


def build(ds: DataSet) -> None:
    table = ds.add_table(trick_table())
    validate("cfg_trick", _check, table)
    ds.add_texts("cfg_trick_kv", text_entries(table))
