"""Advisor tips (`cfg_toast_config`) and their lines and conditions
(`cfg_toast_config_kv`).

Tips 1 to 7 pop up only when their condition holds, with a rate; tips 8 to
15 have neither condition nor rate and give general advice. The condition
entries are data for the client, the same in every folder: a code "6=n" on
tips 1 to 4 (the rate falls by 10.0 as n rises), a note in Chinese on tips 5
to 7. The tip lines are English in every folder."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable, Key, every_folder

HEAD = ["id", "group", "priority", "conditions", "talk", "rate"]
TIPS = tuple(range(1, 16))
CONDITIONAL = tuple(range(1, 8))

# Condition entries of tips 1 to 7.
CONDITIONS = {
    1: "6=2",
    2: "6=3",
    3: "6=4",
    4: "6=5",
    5: "未购买月卡",  # the month card not bought
    6: "兵营空闲",  # the Barracks idle
    7: "未达到骑士爵位",  # the rank of Knight not yet attained
}
RATE = {1: 50.0, 2: 40.0, 3: 30.0, 4: 20.0, 5: 30.0, 6: 30.0, 7: 30.0}

LINES = {
    1: "My lord, your Headquarter is growing. Keep upgrading it and new buildings will open to you.",
    2: "My lord, a higher Headquarter lets every building rise higher. Upgrade your Farms and Sawmills along with it.",
    3: "My lord, research at the Academy makes every building of the city work harder.",
    4: "My lord, allies can speed up your constructions. Join an alliance if you have not yet done so.",
    5: "My lord, a month card brings gold every day. It is well worth buying!",
    6: "My lord, the Barracks stand idle! Train some troops to strengthen the city.",
    7: "My lord, rise to the rank of Knight to enjoy the privileges of the nobility.",
    8: "My lord, mix infantry, cavalry and ranged troops: each kind covers the weaknesses of the others.",
    9: "My lord, the wildlands near the city yield resources to the troops you send there.",
    10: "My lord, scout a target before you attack it, so that you know what awaits your troops.",
    11: "My lord, more Cottages mean more people, and more people mean more taxes.",
    12: "My lord, monsters on the world map drop equipment materials. Hunt them down!",
    13: "My lord, a higher War Hall lets you send out larger armies.",
    14: "My lord, build defenses on the Wall to make raiders pay dearly.",
    15: "My lord, wounded troops recover faster once you research Pacifying at the Academy.",
}
# What the lines of the conditional tips and of the general tips speak of.
LINE_SUBJECT = {5: "month card", 6: "Barracks", 7: "Knight", 8: "troops", 9: "wildland", 10: "scout",
                11: "people", 12: "monsters", 13: "War Hall", 14: "defenses", 15: "troops"}


def toast_table() -> ConfigTable:
    rows = []
    for tip in TIPS:
        row = {
            "id": tip,
            "group": 1 if tip <= 4 else 2,
            "priority": 1 if tip in CONDITIONAL else 2,
            "conditions": Key(f"cfg_toast_config_conditions_{tip}") if tip in CONDITIONAL else "",
            "talk": Key(f"cfg_toast_config_talk_{tip}"),
        }
        if tip in RATE:
            row["rate"] = RATE[tip]
        rows.append(row)
    return ConfigTable("cfg_toast_config", HEAD, rows)


def text_entries() -> dict[str, list[tuple[str, str]]]:
    """The 15 tip lines, then the 7 conditions; the same in every folder."""
    entries = [(f"cfg_toast_config_talk_{tip}", LINES[tip]) for tip in TIPS]
    entries += [(f"cfg_toast_config_conditions_{tip}", CONDITIONS[tip]) for tip in CONDITIONAL]
    return every_folder({"en": entries})


GIVEN = {  # id: (group, priority, condition entry, rate)
    1: (1, 1, "6=2", 50.0), 2: (1, 1, "6=3", 40.0), 3: (1, 1, "6=4", 30.0), 4: (1, 1, "6=5", 20.0),
    5: (2, 1, CONDITIONS[5], 30.0), 6: (2, 1, CONDITIONS[6], 30.0), 7: (2, 1, CONDITIONS[7], 30.0),
    **{tip: (2, 2, None, None) for tip in range(8, 16)},
}


def check(table: ConfigTable, per_language: dict[str, list[tuple[str, str]]]) -> None:
    rows = table.rows
    require(table.columns == HEAD)
    require(len(rows) == 15 and [r["id"] for r in rows] == list(TIPS))
    texts = dict(per_language["en"])
    for r in rows:
        condition = texts[r["conditions"]] if isinstance(r["conditions"], Key) else None
        require((r["group"], r["priority"], condition, r.get("rate")) == GIVEN[r["id"]], r["id"])
        require(r["talk"] == f"cfg_toast_config_talk_{r['id']}" and isinstance(r["talk"], Key))
        if isinstance(r["conditions"], Key):
            require(r["conditions"] == f"cfg_toast_config_conditions_{r['id']}" and r["priority"] == 1)
            require(isinstance(r["rate"], float))
        else:
            require(r["conditions"] == "" and r["priority"] == 2 and "rate" not in r)
    group_1 = [r for r in rows if r["group"] == 1]
    for a, b in zip(group_1, group_1[1:]):
        na, nb = (int(texts[r["conditions"]].split("=")[1]) for r in (a, b))
        require(nb == na + 1 and a["rate"] - b["rate"] == 10.0)
    for tip in range(1, 5):
        first, second = texts[f"cfg_toast_config_conditions_{tip}"].split("=")
        require(first == "6" and second.isdigit())
    for tip in range(5, 8):
        note = texts[f"cfg_toast_config_conditions_{tip}"]
        require("=" not in note and all("\u4e00" <= c <= "\u9fff" for c in note), tip)
    # One text table in every folder: English lines and the same conditions.
    require(len(per_language["en"]) == 22)
    require(all(entries == per_language["en"] for entries in per_language.values()))
    for tip in TIPS:
        line = texts[f"cfg_toast_config_talk_{tip}"]
        require(line.isascii() and line.startswith("My lord") and 1 <= sum(line.count(c) for c in ".!?") <= 2)
        if tip in LINE_SUBJECT:
            require(LINE_SUBJECT[tip] in line, tip)


def build(ds: DataSet) -> None:
    table = ds.add_table(toast_table())
    texts = text_entries()
    validate("cfg_toast_config", check, table, texts)
    ds.add_texts("cfg_toast_config_kv", texts)
