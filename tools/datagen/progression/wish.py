"""Wishes: the wish table `cfg_time_task`, its reward rows
`cfg_time_task_reward` and the wish names `cfg_time_task_kv`.

375 wishes in three types (1 the Wishing Pool, 2 the County Town Wishing
Pool, 3 the alliance wish), each type five runs of 25 wishes, one run per
quality in rising order: the n-th wish of type t and quality q has the id
125·(t − 1) + 25·(q − 1) + n.

Duration: each run takes one pattern of 25 durations (MINUTES, the first
run's own), scaled by the quality and lengthened by 16 minutes per type:
    MINUTES[n] · QUALITY_FACTOR[q] + 16 · (t − 1)
from 5 minutes (wish 1) to 482 minutes (wish 375). A run whose wishes that
pay the amount (below) are not its longest hands the pattern's longest
durations to them, each part keeping the pattern's order. The weight falls
with the quality, from 40 to 7.

Rewards: a wish of quality q pays q goods entries (REWARD_SLOTS), and a
stretch of wishes of qualities 1 and 2 pays an amount of reward type 8
besides: 200 on quality 1, 500 on quality 2. The stretch begins at the 13th
wish of quality 1 of each type and holds 33 wishes in type 1, 22 in types 2
and 3. The first entry is a resource pack, two of them on the 13 longest
wishes of the run. So within a run a longer wish pays at least what a
shorter one pays. The table lists all amount rows first, in wish order, then
the goods entries slot by slot: every wish's first entry, then every second
entry, and so on; the last row is the fifth entry of wish 375."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

from .rewards import GOODS, amount, check_entries, entries_of, goods, reward_row_columns, reward_rows

HEAD = ["tid", "name", "time", "quality", "type", "weight"]
REWARD_HEAD = reward_row_columns("tid")
TYPES, QUALITIES, RUN = (1, 2, 3), (1, 2, 3, 4, 5), 25
WISH_COUNT, REWARD_ROWS = 375, 1202

# The durations of a run in minutes; wishes 1 to 22 hold them as they stand.
MINUTES = (5, 6, 8, 6, 6, 8, 6, 8, 7, 6, 8, 5, 16, 16, 14, 14, 14, 14, 16, 14, 18, 16, 15, 17, 18)
QUALITY_FACTOR = {1: 1, 2: 2, 3: 5, 4: 10, 5: 25}
TYPE_MINUTES = 16
WEIGHT = {1: 40, 2: 24, 3: 15, 4: 10, 5: 7}

AMOUNT_TYPE = 8
AMOUNT = {1: 200, 2: 500}
AMOUNT_FROM = 13  # the first wish of quality 1 that pays the amount
AMOUNT_STRETCH = {1: 33, 2: 22, 3: 22}


def wish_id(wtype: int, quality: int, n: int) -> int:
    return 125 * (wtype - 1) + 25 * (quality - 1) + n


def wish_of(tid: int) -> tuple[int, int, int]:
    """type, quality, n of a wish id."""
    return (tid - 1) // 125 + 1, (tid - 1) % 125 // 25 + 1, (tid - 1) % 25 + 1


def pattern_minutes(wtype: int, quality: int, n: int) -> int:
    return MINUTES[n - 1] * QUALITY_FACTOR[quality] + TYPE_MINUTES * (wtype - 1)


def run_minutes(wtype: int, quality: int) -> dict[int, int]:
    """n -> minutes of the run's wishes: the pattern, its longest durations
    going to the wishes that pay the amount."""
    paying = set(amount_wishes())
    ns = range(1, RUN + 1)
    by_pattern = sorted(ns, key=lambda n: (pattern_minutes(wtype, quality, n), n))
    durations = [pattern_minutes(wtype, quality, n) for n in by_pattern]
    groups = [[n for n in by_pattern if wish_id(wtype, quality, n) not in paying],
              [n for n in by_pattern if wish_id(wtype, quality, n) in paying]]
    out, taken = {}, 0
    for group in groups:
        for n, value in zip(group, durations[taken:taken + len(group)]):
            out[n] = value
        taken += len(group)
    return out


def minutes(tid: int) -> int:
    wtype, quality, n = wish_of(tid)
    return run_minutes(wtype, quality)[n]


DOUBLE_PACKS = 13  # the longest wishes of a run that pay two resource packs


def pays_double(tid: int) -> bool:
    wtype, quality, n = wish_of(tid)
    run = run_minutes(wtype, quality)
    longest = sorted(run, key=lambda k: (run[k], k))[-DOUBLE_PACKS:]
    return n in longest


# --- rewards ----------------------------------------------------------------

# The goods a wish pays, by slot: (slot, quality) -> goods id per wish type.
SPEED_UP = {  # slot 2: building, training and research speed-ups
    1: {2: 100011, 3: 100012, 4: 100013, 5: 100014},
    2: {2: 100110, 3: 100111, 4: 100112, 5: 100120},
    3: {2: 100210, 3: 100210, 4: 100211, 5: 100211},
}
SPECIAL = {  # slot 3: gem packs, material packs, supply crates
    1: {3: 401300, 4: 401301, 5: 401302},
    2: {3: 400701, 4: 400702, 5: 400703},
    3: {3: 200162, 4: 200165, 5: 200166},
}
FORGING = {4: 400800, 5: 400801}  # slot 4
SMALL_PACK_OFFSET = {1: 16, 2: 18, 3: 0, 4: 2, 5: 4}  # slot 1: 200 to 20,000 of one resource


def resource_pack(resource: int, offset: int) -> int:
    return 200060 + 20 * (resource - 1) + offset


def goods_entry(tid: int, slot: int):
    wtype, quality, n = wish_of(tid)
    require(1 <= slot <= quality)
    if slot == 1:
        resource = (n - 1) % 4 + 1
        return goods(resource_pack(resource, SMALL_PACK_OFFSET[quality]), 2 if pays_double(tid) else 1)
    if slot == 2:
        return goods(SPEED_UP[wtype][quality])
    if slot == 3:
        return goods(SPECIAL[wtype][quality])
    if slot == 4:
        return goods(FORGING[quality])
    return goods(200140 + wtype)  # a silver pack


def amount_wishes() -> list[int]:
    out = []
    for wtype in TYPES:
        first = wish_id(wtype, 1, AMOUNT_FROM)
        out += list(range(first, first + AMOUNT_STRETCH[wtype]))
    return out


def wish_reward_rows() -> list[dict]:
    rows = []
    for tid in amount_wishes():
        rows += reward_rows("tid", tid, [amount(AMOUNT_TYPE, AMOUNT[wish_of(tid)[1]])])
    for slot in QUALITIES:
        for tid in range(1, WISH_COUNT + 1):
            if wish_of(tid)[1] >= slot:
                rows += reward_rows("tid", tid, [goods_entry(tid, slot)])
    return rows


# --- tables -----------------------------------------------------------------


def wish_table() -> ConfigTable:
    rows = []
    for tid in range(1, WISH_COUNT + 1):
        wtype, quality, n = wish_of(tid)
        require(wish_id(wtype, quality, n) == tid)
        rows.append({
            "tid": tid, "name": Key(f"cfg_time_task_name_{tid}"), "time": 60 * minutes(tid),
            "quality": quality, "type": wtype, "weight": WEIGHT[quality],
        })
    return ConfigTable("cfg_time_task", HEAD, rows)


# rows 1 to 22 and 375: tid -> time, quality, type, weight
GIVEN_WISHES = {
    1: (300, 1, 1, 40), 2: (360, 1, 1, 40), 3: (480, 1, 1, 40), 4: (360, 1, 1, 40), 5: (360, 1, 1, 40),
    6: (480, 1, 1, 40), 7: (360, 1, 1, 40), 8: (480, 1, 1, 40), 9: (420, 1, 1, 40), 10: (360, 1, 1, 40),
    11: (480, 1, 1, 40), 12: (300, 1, 1, 40), 13: (960, 1, 1, 40), 14: (960, 1, 1, 40), 15: (840, 1, 1, 40),
    16: (840, 1, 1, 40), 17: (840, 1, 1, 40), 18: (840, 1, 1, 40), 19: (960, 1, 1, 40), 20: (840, 1, 1, 40),
    21: (1080, 1, 1, 40), 22: (960, 1, 1, 40), 375: (28920, 5, 3, 7),
}


def check_wishes(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD and len(rows) == WISH_COUNT)
    require([r["tid"] for r in rows] == list(range(1, WISH_COUNT + 1)))
    for r in rows:
        tid = r["tid"]
        require(r["name"] == f"cfg_time_task_name_{tid}")
        require(r["time"] % 60 == 0 and 300 <= r["time"] <= 28920)
        require(r["quality"] in QUALITIES and r["type"] in TYPES and r["weight"] > 0)
        require(tid == 125 * (r["type"] - 1) + 25 * (r["quality"] - 1) + (tid - 1) % 25 + 1)
    for tid, given in GIVEN_WISHES.items():
        r = rows[tid - 1]
        require((r["time"], r["quality"], r["type"], r["weight"]) == given, tid)
    require(all(300 <= rows[t - 1]["time"] <= 480 for t in range(1, 13)))
    require(all(840 <= rows[t - 1]["time"] <= 1080 for t in range(13, 23)))
    require(max(rows[t - 1]["time"] for t in range(1, 23)) == 1080 == rows[20]["time"])
    # every run of 25 holds one quality and one type
    for start in range(0, WISH_COUNT, RUN):
        require(len({(r["type"], r["quality"]) for r in rows[start:start + RUN]}) == 1)


def check_rewards(ds: DataSet, table: ConfigTable, wishes: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == REWARD_HEAD and len(rows) == REWARD_ROWS)
    check_entries(ds, [(r["type"], r["type_id"], r["count"]) for r in rows], (GOODS, AMOUNT_TYPE),
                  "cfg_time_task_reward")
    # rows 1 to 33: wishes 13 to 45, 200 of type 8 on quality 1 and 500 on quality 2
    require([r["tid"] for r in rows[:33]] == list(range(13, 46)))
    for r in rows[:33]:
        require((r["type"], r["type_id"], r["count"]) == (8, 0, 200 if r["tid"] <= 25 else 500))
    require(all(r["tid"] > 12 for r in rows[:33]))
    require((rows[-1]["tid"], rows[-1]["type"], rows[-1]["type_id"], rows[-1]["count"]) == (375, 0, 200143, 1))
    # amounts of type 8 are 200 or 500, on wishes of quality 1 and 2
    quality = {r["tid"]: r["quality"] for r in wishes.rows}
    for r in rows:
        if r["type"] == AMOUNT_TYPE:
            require(r["count"] == AMOUNT[quality[r["tid"]]])
    # every wish has rewards; the rows are not in wish order
    owners = [r["tid"] for r in rows]
    require(set(owners) == set(range(1, WISH_COUNT + 1)) and owners != sorted(owners))
    require(entries_of(rows, "tid", 13)[0] == amount(8, 200) and len(entries_of(rows, "tid", 13)) >= 2)
    require(goods(200143, 1) in entries_of(rows, "tid", 375))
    # no wish holds one goods twice
    seen = set()
    for r in rows:
        if r["type"] == GOODS:
            require((r["tid"], r["type_id"]) not in seen, r)
            seen.add((r["tid"], r["type_id"]))
    # Within a run (one type, one quality) a longer wish pays at least what a
    # shorter one pays: goods worth no less in the catalogue's values, and no
    # smaller amount of each amount type.
    value = {r["gid"]: r["value"] for r in ds.table("cfg_goods").rows}
    paid: dict[int, dict[int, int]] = {}  # tid -> goods worth (key GOODS) and amounts by type
    for r in rows:
        owner = paid.setdefault(r["tid"], {})
        worth = value[r["type_id"]] * r["count"] if r["type"] == GOODS else r["count"]
        owner[r["type"]] = owner.get(r["type"], 0) + worth
    time = {r["tid"]: r["time"] for r in wishes.rows}
    for first in range(1, WISH_COUNT + 1, RUN):
        run = range(first, first + RUN)
        for short in run:
            for long in run:
                if time[short] < time[long]:
                    require(all(paid[long].get(k, 0) >= n for k, n in paid[short].items()),
                            (short, long, paid[short], paid[long]))


# --- texts ------------------------------------------------------------------

NAMES = {
    "en": {1: "Simple Wish", 2: "Great Wish", 3: "Rare Wish", 4: "Epic Wish", 5: "Legendary Wish"},
    "de": {1: "Einfacher Wunsch", 2: "Großer Wunsch", 3: "Seltener Wunsch", 4: "Epischer Wunsch",
           5: "Legendärer Wunsch"},
    "es": {1: "Deseo sencillo", 2: "Gran deseo", 3: "Deseo raro", 4: "Deseo épico", 5: "Deseo legendario"},
    "fr": {1: "Vœu simple", 2: "Grand vœu", 3: "Vœu rare", 4: "Vœu épique", 5: "Vœu légendaire"},
}


def text_order() -> list[int]:
    """Wishes 26 to 75, then 100, then 76 onward to 375, then 1 to 25."""
    order = list(range(26, 76)) + [100] + list(range(76, 100)) + list(range(101, WISH_COUNT + 1)) + list(range(1, 26))
    require(sorted(order) == list(range(1, WISH_COUNT + 1)))
    return order


def texts() -> dict[str, list[tuple[str, str]]]:
    out = {}
    for lang in TRANSLATED:
        out[lang] = [(f"cfg_time_task_name_{tid}", NAMES[lang][wish_of(tid)[1]]) for tid in text_order()]
    return every_folder(out)


def check_texts(entries: dict[str, list[tuple[str, str]]]) -> None:
    en = dict(entries["en"])
    require(len(en) == WISH_COUNT)
    require([k for k, _ in entries["en"]][:52] == (
        [f"cfg_time_task_name_{t}" for t in range(26, 76)] + ["cfg_time_task_name_100", "cfg_time_task_name_76"]
    ))
    require(all(en[f"cfg_time_task_name_{t}"] == "Great Wish" for t in range(26, 51)))
    require(all(en[f"cfg_time_task_name_{t}"] == "Rare Wish" for t in range(51, 76)))
    require(all(en[f"cfg_time_task_name_{t}"] == "Epic Wish" for t in range(76, 101)))
    for lang in TRANSLATED:
        by_key = dict(entries[lang])
        names = {q: {by_key[f"cfg_time_task_name_{wish_id(t, q, n)}"] for t in TYPES for n in range(1, 26)}
                 for q in QUALITIES}
        require(all(len(v) == 1 for v in names.values()), lang)  # one name per quality
        require(len({v.pop() for v in names.values()}) == 5, lang)  # and the qualities differ
    for a in TRANSLATED:
        for b in TRANSLATED:
            if a < b:
                require(all(x != y for (_, x), (_, y) in zip(entries[a], entries[b])), (a, b))


def build(ds: DataSet) -> None:
    wishes = ds.add_table(wish_table())
    validate("cfg_time_task", check_wishes, wishes)
    rewards = ds.add_table(ConfigTable("cfg_time_task_reward", REWARD_HEAD, wish_reward_rows()))
    validate("cfg_time_task_reward", check_rewards, ds, rewards, wishes)
    entries = texts()
    validate("cfg_time_task_kv", check_texts, entries)
    ds.add_texts("cfg_time_task_kv", entries)
