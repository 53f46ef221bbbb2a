"""Help entries (`cfg_help`) and their titles and texts (`cfg_help_kv`).

Entries that belong together form a help topic: how to get jewelry (1004),
equipment materials (1001), material packs (1010), gems (1002) and points
(1005). The texts are English in every folder; the German folder's copy
differs in one place, a blank after the line-break mark of entry 2."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable, Key, every_folder

from . import rewards

HEAD = ["id", "icon", "group", "title", "desc", "jump"]
LINE_BREAK = "|n"
TAVERN = 10


def daily_icon(n: int) -> str:
    return f"Images/dailyIcon/daily_task_{n}.png"


def goods_icon(gid: int) -> str:
    return f"ui/MainUI/Bag/goods_ui/goodicon/good_icon_{gid}.jpg"


def event_icon(n: int) -> str:
    return f"Images/act_icon/{n}.png"


# id: (group, icon, jump, title, text); a text's line-break mark stands as |n.
ENTRIES = {
    1: (1004, daily_icon(23), "", "Wildland Collection",
        "Collecting in the wildland can yield jewelry. The chance depends on the wildland's level, "
        "the number of collecting troops and the collecting time."),
    2: (1004, goods_icon(400162), "", "Jewelry Box",
        "Opening a Jewelry Box yields jewelry at once.|nJewelry Boxes are sold in the shop."),
    3: (1004, goods_icon(400160), "", "Alliance shop",
        "Jewelry Boxes can be exchanged in the alliance shop."),
    4: (1001, daily_icon(18), "", "Kill Monsters",
        "Defeated monsters drop equipment materials.|nThe stronger the monster, the better the materials."),
    5: (1001, daily_icon(6), "", "County Town Wishing Pool",
        "The wishing pool of a County Town can yield high-quality equipment materials."),
    6: (1010, goods_icon(400713), rewards.view_jump(rewards.BAG_DIALOG), "Material Packs",
        "Material packs are sold in the shop."),
    7: (1002, daily_icon(6), rewards.view_jump(rewards.PRAY_DIALOG), "Wishing Pool",
        "Wishes at the wishing pool can yield gems."),
    8: (1002, goods_icon(401302), rewards.view_jump(rewards.BAG_DIALOG), "Gem Pack",
        "Gem packs are sold in the shop."),
    9: (1005, event_icon(16), rewards.jump(3, TAVERN, 10, 1, 2), "Recruit Heroes",
        "Heroes with more stars bring more points. Recruit them in the Tavern."),
    10: (1005, daily_icon(17), "", "Level Up",
         "Raising your heroes' levels brings more points.|nThe month card gives a bonus to the experience heroes gain."),
    11: (1005, event_icon(9), "", "Equipment",
         "Better equipment brings more points.|nForge equipment in the Blacksmith or buy it in packs in the shop."),
    12: (1005, event_icon(21), "", "Inlay the Gems",
         "Inlaid gems bring more points.|nGems come from the wishing pool or the shop."),
}
# The entry whose German copy holds a blank after its line-break mark.
GERMAN_BLANK_ENTRY = 2


def help_table() -> ConfigTable:
    rows = [
        {"id": hid, "icon": icon, "group": group, "title": Key(f"cfg_help_title_{hid}"),
         "desc": Key(f"cfg_help_desc_{hid}"), "jump": jump}
        for hid, (group, icon, jump, _, _) in ENTRIES.items()
    ]
    return ConfigTable("cfg_help", HEAD, rows)


def text_entries() -> dict[str, list[tuple[str, str]]]:
    english = []
    for hid, (_, _, _, title, text) in ENTRIES.items():
        english += [(f"cfg_help_title_{hid}", title), (f"cfg_help_desc_{hid}", text)]
    german = [
        (key, text.replace(LINE_BREAK, LINE_BREAK + " ") if key == f"cfg_help_desc_{GERMAN_BLANK_ENTRY}" else text)
        for key, text in english
    ]
    return every_folder({"de": german, "en": english})


GIVEN = {
    # id: (group, icon, jump, English title)
    1: (1004, "Images/dailyIcon/daily_task_23.png", "", "Wildland Collection"),
    2: (1004, "ui/MainUI/Bag/goods_ui/goodicon/good_icon_400162.jpg", "", "Jewelry Box"),
    3: (1004, "ui/MainUI/Bag/goods_ui/goodicon/good_icon_400160.jpg", "", "Alliance shop"),
    4: (1001, "Images/dailyIcon/daily_task_18.png", "", "Kill Monsters"),
    5: (1001, "Images/dailyIcon/daily_task_6.png", "", "County Town Wishing Pool"),
    6: (1010, "ui/MainUI/Bag/goods_ui/goodicon/good_icon_400713.jpg", "1,app.view.MainUI.Bag.BagDialog", "Material Packs"),
    7: (1002, "Images/dailyIcon/daily_task_6.png", "1,app.view.MainUI.Pray.PrayDialog", "Wishing Pool"),
    8: (1002, "ui/MainUI/Bag/goods_ui/goodicon/good_icon_401302.jpg", "1,app.view.MainUI.Bag.BagDialog", "Gem Pack"),
    9: (1005, "Images/act_icon/16.png", "3,10,10,1,2", "Recruit Heroes"),
    10: (1005, "Images/dailyIcon/daily_task_17.png", "", "Level Up"),
    11: (1005, "Images/act_icon/9.png", "", "Equipment"),
    12: (1005, "Images/act_icon/21.png", "", "Inlay the Gems"),
}


def check(ds: DataSet, table: ConfigTable, per_language: dict[str, list[tuple[str, str]]]) -> None:
    rows = table.rows
    require(table.columns == HEAD)
    require(len(rows) == 12 and [r["id"] for r in rows] == list(range(1, 13)))
    en = dict(per_language["en"])
    for r in rows:
        require((r["group"], r["icon"], r["jump"], en[f"cfg_help_title_{r['id']}"]) == GIVEN[r["id"]], r["id"])
        require(r["title"] == f"cfg_help_title_{r['id']}" and r["desc"] == f"cfg_help_desc_{r['id']}")
        require(isinstance(r["title"], Key) and isinstance(r["desc"], Key))
        rewards.check_jump(r["jump"], (1, 3), f"cfg_help {r['id']}", empty=True)
    groups = [r["group"] for r in rows]
    runs = [g for n, g in enumerate(groups) if n == 0 or groups[n - 1] != g]
    require(len(runs) == len(set(runs)) == 5, "entries stand grouped by topic")
    require([r["id"] for r in rows if r["group"] == 1005] == [9, 10, 11, 12])
    require(1003 not in groups)
    require([r["id"] for r in rows if r["jump"] == ""] == [1, 2, 3, 4, 5, 10, 11, 12])
    require(rows[4]["icon"] == rows[6]["icon"])
    # Goods icons name goods of the catalogue.
    goods = {g["gid"] for g in ds.table("cfg_goods").rows}
    for r in rows:
        if "good_icon_" in r["icon"]:
            require(int(r["icon"].rsplit("_", 1)[1].split(".")[0]) in goods, r["icon"])
    # English in every folder; German differs by one blank after |n.
    require(len(per_language["en"]) == 24)
    for lang, entries in per_language.items():
        if lang != "de":
            require(entries == per_language["en"], lang)
    differing = [(k, t) for (k, t), (_, e) in zip(per_language["de"], per_language["en"]) if t != e]
    require(len(differing) == 1 and differing[0][0] == "cfg_help_desc_2")
    require(differing[0][1] == en["cfg_help_desc_2"].replace("|n", "|n "))
    with_break = [int(k.rsplit("_", 1)[1]) for k, t in per_language["en"] if LINE_BREAK in t]
    require(with_break == [2, 4, 10, 11, 12] and all(en[f"cfg_help_desc_{i}"].count(LINE_BREAK) == 1 for i in with_break))
    for _, t in per_language["en"]:
        require("\n" not in t and t == t.strip())
    require("Tavern" in en["cfg_help_desc_9"])


def build(ds: DataSet) -> None:
    table = ds.add_table(help_table())
    texts = text_entries()
    validate("cfg_help", check, ds, table, texts)
    ds.add_texts("cfg_help_kv", texts)
