"""Nobility ranks: the rank table `cfg_nobility`, the peerage rewards
`cfg_nobility_reward` and the rank names `cfg_nobility_kv`.

Ranks 0 (Civilian) to 11 (King). A rank of id i lets a player hold i + 1
cities, has a transport limit of 200,000 · (i + 1) and a peerage-reward
cooldown of 18,000 / (i + 1) seconds rounded to the nearest 100, halves up.
Promotion to a rank costs an amount of reward type 8, an amount of reward
type 5 and jewelry (goods 400170 to 400178), stored as a counted cost list.

Other modules use NOBILITY_RANKS."""

from __future__ import annotations

from fractions import Fraction
from math import floor

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder
from glossary import RANK_CONCEPTS, word

from .rewards import (
    GOODS, amount, check_entries, counted_cost_list, entries_of, goods, parse_counted_cost_list,
    reward_row_columns, reward_rows,
)

HEAD = ["id", "name", "city_count", "total_transport", "upgrade_need", "reward_count", "reward_cdtime"]
REWARD_HEAD = reward_row_columns("nobility")
NOBILITY_RANKS = tuple(range(12))
REWARD_ROWS = 59

JEWELRY = tuple(range(400170, 400179))
# rank: type-8 amount, type-5 amount, jewelry goods with their count, trailing comma
PROMOTION = {
    1: (50_000, 20_000, ((400170, 10), (400171, 5)), True),
    2: (200_000, 80_000, ((400171, 15), (400172, 15), (400173, 10), (400174, 10)), True),
    3: (800_000, 200_000, tuple((g, 20) for g in range(400172, 400178)), True),
    4: (2_400_000, 500_000, tuple((g, 50) for g in (400170, 400171, 400173, 400174, 400176, 400178)), False),
    5: (7_200_000, 1_000_000, tuple((g, 80) for g in (400171, 400172, 400174, 400175, 400177, 400178)), False),
    6: (21_000_000, 2_000_000, tuple((g, 120) for g in (400170, 400173, 400174, 400175, 400176, 400178)), False),
    7: (64_000_000, 5_000_000, tuple((g, 200) for g in (400170, 400171, 400173, 400174, 400176, 400177)), True),
    8: (128_000_000, 8_000_000, tuple((g, 400) for g in (400171, 400172, 400174, 400175, 400177, 400178)), False),
    9: (256_000_000, 15_000_000, tuple((g, 600) for g in (400170, 400172, 400173, 400174, 400176, 400178)), False),
    10: (512_000_000, 30_000_000, tuple((g, 800) for g in (400171, 400172, 400174, 400175, 400176, 400177)), True),
    11: (1_024_000_000, 50_000_000, tuple((g, 1000) for g in JEWELRY), False),
}


def round_to_100(value: Fraction) -> int:
    return floor(value / 100 + Fraction(1, 2)) * 100


def promotion_cost(rank: int) -> str:
    if rank == 0:
        return "0"
    type8, type5, jewels, trailing = PROMOTION[rank]
    entries = [amount(8, type8), amount(5, type5)] + [goods(gid, n) for gid, n in jewels]
    return counted_cost_list(entries, trailing)


def rank_table() -> ConfigTable:
    rows = [{
        "id": rank, "name": Key(f"cfg_nobility_name_{rank}"), "city_count": rank + 1,
        "total_transport": 200_000 * (rank + 1), "upgrade_need": promotion_cost(rank),
        "reward_count": 1, "reward_cdtime": round_to_100(Fraction(18_000, rank + 1)),
    } for rank in NOBILITY_RANKS]
    return ConfigTable("cfg_nobility", HEAD, rows)


# The stored promotion costs, exactly.
UPGRADE_NEED = {
    0: "0",
    1: "4,8,0,50000,5,0,20000,0,400170,10,0,400171,5,",
    2: "6,8,0,200000,5,0,80000,0,400171,15,0,400172,15,0,400173,10,0,400174,10,",
    3: "8,8,0,800000,5,0,200000,0,400172,20,0,400173,20,0,400174,20,0,400175,20,0,400176,20,0,400177,20,",
    4: "8,8,0,2400000,5,0,500000,0,400170,50,0,400171,50,0,400173,50,0,400174,50,0,400176,50,0,400178,50",
    5: "8,8,0,7200000,5,0,1000000,0,400171,80,0,400172,80,0,400174,80,0,400175,80,0,400177,80,0,400178,80",
    6: "8,8,0,21000000,5,0,2000000,0,400170,120,0,400173,120,0,400174,120,0,400175,120,0,400176,120,0,400178,120",
    7: "8,8,0,64000000,5,0,5000000,0,400170,200,0,400171,200,0,400173,200,0,400174,200,0,400176,200,0,400177,200,",
    8: "8,8,0,128000000,5,0,8000000,0,400171,400,0,400172,400,0,400174,400,0,400175,400,0,400177,400,0,400178,400",
    9: "8,8,0,256000000,5,0,15000000,0,400170,600,0,400172,600,0,400173,600,0,400174,600,0,400176,600,0,400178,600",
    10: "8,8,0,512000000,5,0,30000000,0,400171,800,0,400172,800,0,400174,800,0,400175,800,0,400176,800,0,400177,800,",
    11: "11,8,0,1024000000,5,0,50000000,0,400170,1000,0,400171,1000,0,400172,1000,0,400173,1000,0,400174,1000,"
        "0,400175,1000,0,400176,1000,0,400177,1000,0,400178,1000",
}
COOLDOWN = (18000, 9000, 6000, 4500, 3600, 3000, 2600, 2300, 2000, 1800, 1600, 1500)


def check_ranks(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD and [r["id"] for r in rows] == list(NOBILITY_RANKS))
    counts = []
    for r in rows:
        rank = r["id"]
        require(r["name"] == f"cfg_nobility_name_{rank}")
        require(r["city_count"] == rank + 1 and r["total_transport"] == 200_000 * (rank + 1))
        require(r["reward_count"] == 1 and r["reward_cdtime"] == COOLDOWN[rank])
        require(r["upgrade_need"] == UPGRADE_NEED[rank], rank)
        require(r["upgrade_need"].endswith(",") == (rank in (1, 2, 3, 7, 10)))
        entries = parse_counted_cost_list(r["upgrade_need"])
        counts.append(len(entries))
        check_entries(ds, entries, (GOODS, 5, 8), f"cfg_nobility[{rank}]")
        if rank:
            require(entries[0][:2] == (8, 0) and entries[1][:2] == (5, 0))
            jewels = entries[2:]
            require(all(kind == GOODS and gid in JEWELRY for kind, gid, _ in jewels))
            require([gid for _, gid, _ in jewels] == sorted({gid for _, gid, _ in jewels}))
            if rank > 2:
                require(len({n for _, _, n in jewels}) == 1, rank)
    require(counts == [0, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 11])
    type8 = [parse_counted_cost_list(r["upgrade_need"])[0][2] for r in rows[1:]]
    type5 = [parse_counted_cost_list(r["upgrade_need"])[1][2] for r in rows[1:]]
    require(type8 == sorted(type8) and type8[0] == 50_000 and type8[-1] == 1_024_000_000)
    require(type5 == sorted(type5) and type5[0] == 20_000 and type5[-1] == 50_000_000)


# --- cfg_nobility_reward ---------------------------------------------------

SUPPLY_CRATE, FOOD_PACK, SILVER_PACK = 200162, 200060, 200140
PACKS = (200080, 200100, 200120)
# rank: count of 200162, of each of 200080, 200100, 200120, and of 200140
PEERAGE_REWARD = {
    1: (1, 2, 1), 2: (3, 5, 2), 3: (5, 5, 5), 4: (7, 5, 5), 5: (7, 10, 7), 6: (8, 15, 9),
    7: (8, 20, 9), 8: (9, 25, 12), 9: (9, 30, 12), 10: (10, 35, 15), 11: (10, 40, 15),
}


def peerage_reward_rows() -> list[dict]:
    def row(rank, gid, count):
        (r,) = reward_rows("nobility", rank, [goods(gid, count)])
        return r

    rows = [row(rank, SUPPLY_CRATE, PEERAGE_REWARD[rank][0]) for rank in range(1, 12)]
    rows += [row(0, FOOD_PACK, 1)] + [row(0, gid, 1) for gid in PACKS]
    for rank in range(1, 12):
        _, packs, silver = PEERAGE_REWARD[rank]
        rows += [row(rank, gid, packs) for gid in PACKS] + [row(rank, SILVER_PACK, silver)]
    return rows


def check_rewards(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == REWARD_HEAD and len(rows) == REWARD_ROWS)
    require(len({(r["nobility"], r["type_id"]) for r in rows}) == len(rows))
    require(all(r["nobility"] in NOBILITY_RANKS for r in rows))
    check_entries(ds, [(r["type"], r["type_id"], r["count"]) for r in rows], (GOODS,), "cfg_nobility_reward")
    require([(r["nobility"], r["type_id"]) for r in rows[:11]] == [(k, SUPPLY_CRATE) for k in range(1, 12)])
    require([(r["nobility"], r["type_id"]) for r in rows[11:15]] == [(0, g) for g in (FOOD_PACK, *PACKS)])
    require([r["nobility"] for r in rows[15:]] == [k for k in range(1, 12) for _ in range(4)])

    def entries(rank):
        return [(e.id, e.count) for e in entries_of(rows, "nobility", rank)]

    require(entries(0) == [(200060, 1), (200080, 1), (200100, 1), (200120, 1)])
    require(entries(1) == [(200162, 1), (200080, 2), (200100, 2), (200120, 2), (200140, 1)])
    require(entries(11) == [(200162, 10), (200080, 40), (200100, 40), (200120, 40), (200140, 15)])
    require(all(len(entries(k)) == 5 for k in range(1, 12)))


# --- texts ------------------------------------------------------------------

NAMES = {lang: tuple(word(lang, rank) for rank in RANK_CONCEPTS) for lang in TRANSLATED}


def texts() -> dict[str, list[tuple[str, str]]]:
    # keys in text order: 0, 1, 10, 11, 2, ..., 9
    keys = sorted(f"cfg_nobility_name_{rank}" for rank in NOBILITY_RANKS)
    out = {lang: [(k, NAMES[lang][int(k.rsplit("_", 1)[1])]) for k in keys] for lang in TRANSLATED}
    return every_folder(out)


def check_texts(entries: dict[str, list[tuple[str, str]]]) -> None:
    require([k.rsplit("_", 1)[1] for k, _ in entries["en"]] == "0 1 10 11 2 3 4 5 6 7 8 9".split())
    for lang in TRANSLATED:
        require(dict(entries[lang])["cfg_nobility_name_2"] == "Baronet")
        require(len({t for _, t in entries[lang]}) == 12)
    require(dict(entries["en"])["cfg_nobility_name_11"] == "King")


def build(ds: DataSet) -> None:
    ranks = ds.add_table(rank_table())
    validate("cfg_nobility", check_ranks, ds, ranks)
    rewards = ds.add_table(ConfigTable("cfg_nobility_reward", REWARD_HEAD, peerage_reward_rows()))
    validate("cfg_nobility_reward", check_rewards, ds, rewards)
    entries = texts()
    validate("cfg_nobility_kv", check_texts, entries)
    ds.add_texts("cfg_nobility_kv", entries)
