"""Online-time rewards (`cfg_online_reward`): seven steps for each nobility
rank, each after a number of seconds online, with its reward list.

Every rank holds the same seven steps; the table is keyed by rank so that
the sets can part ways without the client changing how it looks them up."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

from .nobility import NOBILITY_RANKS
from .rewards import GOODS, check_entries, goods, parse_reward_list, reward_list

HEAD = ["nobility", "step", "time_cost", "rewards"]
STEPS = tuple(range(1, 8))

# step: seconds online, rewards (goods id, count)
STEP_REWARDS = {
    1: (90, ((200078, 1), (100011, 1))),
    2: (180, ((200098, 1), (100012, 1))),
    3: (300, ((200078, 1), (200157, 1), (100110, 1))),
    4: (900, ((200099, 1), (200138, 1), (100210, 1))),
    5: (3600, ((300040, 1), (200119, 1), (200139, 1))),
    6: (7200, ((200099, 1), (200158, 2), (100013, 1), (100111, 1))),
    7: (10800, ((200079, 1), (200139, 1), (100014, 1), (100112, 1))),
}


def online_table() -> ConfigTable:
    rows = []
    for rank in NOBILITY_RANKS:
        for step in STEPS:
            seconds, items = STEP_REWARDS[step]
            rows.append({"nobility": rank, "step": step, "time_cost": seconds,
                         "rewards": reward_list([goods(gid, n) for gid, n in items])})
    return ConfigTable("cfg_online_reward", HEAD, rows)


def check(ds: DataSet, table: ConfigTable, ranks: set[int]) -> None:
    rows = table.rows
    require(table.columns == HEAD and len(rows) == 84)
    for number, r in enumerate(rows, start=1):
        require(number == 7 * r["nobility"] + r["step"] and r["nobility"] in ranks)
        require(90 <= r["time_cost"] <= 10800)
        entries = parse_reward_list(r["rewards"])
        require(2 <= len(entries) <= 4)
        check_entries(ds, entries, (GOODS,), f"cfg_online_reward[{number}]")
    for rank in ranks:
        times = [r["time_cost"] for r in rows if r["nobility"] == rank]
        require(times == sorted(set(times)) and len(times) == 7, rank)
    # ranks 0 to 2 and step 7 of rank 11 hold the steps as they stand
    given = [r for r in rows if r["nobility"] <= 2 or (r["nobility"], r["step"]) == (11, 7)]
    for r in given:
        seconds, items = STEP_REWARDS[r["step"]]
        require(r["time_cost"] == seconds)
        require(parse_reward_list(r["rewards"]) == [goods(gid, n) for gid, n in items])
    require(rows[0]["time_cost"] == 90 and rows[83]["time_cost"] == 10800)
    require(rows[5]["rewards"] == "0,200099,1;0,200158,2;0,100013,1;0,100111,1")


def build(ds: DataSet) -> None:
    table = ds.add_table(online_table())
    validate("cfg_online_reward", check, ds, table, {r["id"] for r in ds.table("cfg_nobility").rows})
