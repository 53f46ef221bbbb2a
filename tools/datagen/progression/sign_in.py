"""The sign-in calendar `cfg_sign_count_reward`, the special-date table
`cfg_sign_special_reward` (declared, without rows) and the holiday texts
`cfg_sign_special_reward_kv`.

The calendar has two cycles (`round` 0 and 1) of seven days. A day's
featured rewards (`spe_data`) are its leading entries up to the first
resource pack, and a day is shown with an effect exactly when its first
reward is a piece of equipment."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

from . import sign_texts
from .rewards import ARMOR, GOODS, check_entries, parse_reward_list, reward_list

HEAD = ["round", "days", "rewards", "icon", "effect", "spe_data"]
SPECIAL_HEAD = ["id", "date", "rewards", "title", "description"]
ROUNDS, DAYS = (0, 1), tuple(range(1, 8))
RESOURCE_PACKS = range(200060, 200160)

E, G = ARMOR, GOODS
# (round, day): icon, rewards
CALENDAR = {
    (0, 1): ("10", ((G, 100012, 5), (G, 200079, 4), (G, 200099, 4), (G, 200119, 4), (G, 200139, 4))),
    (0, 2): ("20", ((E, 100443, 1), (G, 200079, 8), (G, 200099, 8), (G, 200119, 8), (G, 200139, 8))),
    (0, 3): ("10", ((G, 100013, 5), (G, 100111, 5), (G, 200079, 12), (G, 200099, 12), (G, 200119, 12),
                    (G, 200139, 12))),
    (0, 4): ("10", ((G, 400809, 5), (G, 400801, 5), (G, 200079, 16), (G, 200099, 16), (G, 200119, 16),
                    (G, 200139, 16))),
    (0, 5): ("20", ((E, 100441, 1), (G, 400160, 2), (G, 200079, 20), (G, 200099, 20), (G, 200119, 20),
                    (G, 200139, 20))),
    (0, 6): ("10", ((G, 100014, 5), (G, 100112, 5), (G, 200079, 20), (G, 200099, 20), (G, 200119, 20),
                    (G, 200139, 20))),
    (0, 7): ("20", ((E, 100452, 1), (G, 400809, 10), (G, 400801, 10), (G, 200099, 20), (G, 200139, 20),
                    (G, 200159, 20))),
    (1, 1): ("10", ((G, 100012, 2), (G, 200060, 2), (G, 200080, 2), (G, 200100, 2), (G, 200120, 2))),
    (1, 2): ("20", ((G, 200010, 1), (G, 200060, 2), (G, 200080, 2), (G, 200100, 2), (G, 200120, 2))),
    (1, 3): ("10", ((G, 100013, 2), (G, 100111, 2), (G, 200060, 2), (G, 200080, 2), (G, 200100, 2),
                    (G, 200120, 2))),
    (1, 4): ("20", ((G, 200020, 1), (G, 200060, 2), (G, 200080, 2), (G, 200100, 2), (G, 200120, 2),
                    (G, 200159, 2))),
    (1, 5): ("20", ((G, 400160, 1), (G, 200060, 2), (G, 200080, 2), (G, 200100, 2), (G, 200120, 2),
                    (G, 200159, 2))),
    (1, 6): ("10", ((G, 100014, 2), (G, 100112, 2), (G, 200060, 4), (G, 200080, 4), (G, 200100, 4),
                    (G, 200120, 4))),
    (1, 7): ("20", ((G, 400801, 4), (G, 200060, 4), (G, 200080, 4), (G, 200100, 4), (G, 200120, 4),
                    (G, 200159, 4))),
}


def featured(entries) -> list[int]:
    """Indexes of the leading entries that are no resource packs."""
    out = []
    for index, (kind, rid, _) in enumerate(entries):
        if kind == GOODS and rid in RESOURCE_PACKS:
            break
        out.append(index)
    return out


def calendar_table() -> ConfigTable:
    rows = []
    for (rnd, day), (icon, entries) in CALENDAR.items():
        rows.append({
            "round": rnd, "days": day, "rewards": reward_list(list(entries)), "icon": icon,
            "effect": 1 if entries[0][0] == ARMOR else 0,
            "spe_data": ",".join(str(i) for i in featured(entries)),
        })
    return ConfigTable("cfg_sign_count_reward", HEAD, rows)


# row: effect, spe_data as they must stand
GIVEN = {1: (0, "0"), 2: (1, "0"), 3: (0, "0,1"), 4: (0, "0,1"), 5: (1, "0,1"), 6: (0, "0,1"),
         7: (1, "0,1,2"), 8: (0, "0"), 9: (0, "0"), 10: (0, "0,1"), 11: (0, "0"), 12: (0, "0"),
         13: (0, "0,1"), 14: (0, "0")}


def check_calendar(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD and len(rows) == 14)
    for number, r in enumerate(rows, start=1):
        require(number == 7 * r["round"] + r["days"])
        require((r["effect"], r["spe_data"]) == GIVEN[number], number)
        require(r["icon"] in ("10", "20"))
        entries = parse_reward_list(r["rewards"])
        require(len(entries) in (5, 6))
        check_entries(ds, entries, (GOODS, ARMOR), f"cfg_sign_count_reward[{number}]")
        k = len(r["spe_data"].split(","))
        require(r["spe_data"] == ",".join(str(i) for i in range(k)))
        require(all(e[0] == GOODS and e[1] in RESOURCE_PACKS for e in entries[k:]))
        require(not any(e[0] == GOODS and e[1] in RESOURCE_PACKS for e in entries[:k]))
        require(r["effect"] == (1 if entries[0][0] == ARMOR else 0))
    equipment = [e[1] for r in rows for e in parse_reward_list(r["rewards"]) if e[0] == ARMOR]
    require(equipment == [100443, 100441, 100452])
    # boots and helm of quality 4 and the cuirass of quality 5, all of series 4
    require([((a - 100000) // 100, a // 10 % 10, a % 10) for a in equipment] == [(4, 4, 3), (4, 4, 1), (4, 5, 2)])
    require([r["days"] for r in rows if r["effect"]] == [2, 5, 7] and all(r["round"] == 0 for r in rows if r["effect"]))
    require(rows[6]["rewards"] == "11,100452,1;0,400809,10;0,400801,10;0,200099,20;0,200139,20;0,200159,20")


def build(ds: DataSet) -> None:
    calendar = ds.add_table(calendar_table())
    validate("cfg_sign_count_reward", check_calendar, ds, calendar)
    special = ds.add_table(ConfigTable("cfg_sign_special_reward", SPECIAL_HEAD, []))
    require(special.columns == SPECIAL_HEAD and not special.rows)
    entries = sign_texts.texts()
    validate("cfg_sign_special_reward_kv", sign_texts.check, entries)
    ds.add_texts("cfg_sign_special_reward_kv", entries)
