"""Equipment sets: the bonus tiers (`cfg_armor_suit`), the sets with their
display order (`cfg_armor_suit_info`) and their texts
(`cfg_armor_suit_info_kv`).

A set is the five worn pieces of one series at quality 4 or 5; it grants one
bonus at three pieces and another at five. The texts also name the sets of
series 10 and 12 (groups 104, 105, 124, 125), which have no rows.

A set's description is one exclaiming line; the quality-5 line repeats the
quality-4 one with one more trailing blank (French lines always end in a
blank), and in Japanese adds the final exclamation mark that the quality-4
line lacks."""

from __future__ import annotations

from fractions import Fraction

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED_AND_JP, ConfigTable, Key, every_folder

from .armor_ids import (
    ALL_SOLDIERS, SET_GROUPS, SET_QUALITIES, SET_SERIES, TEXT_ONLY_SET_GROUPS, TEXT_ONLY_SERIES,
    WORN_PARTS, parse_pairs, set_group,
)
from .equipment_texts import SET_NAMES

SUIT_COLUMNS = ["trig_count", "group", "attribute", "soldiers"]
INFO_COLUMNS = ["group", "type", "name", "description", "seq"]
TIERS = (3, 5)

# Set group -> (3-piece attribute list, 5-piece attribute list).
BONUSES = {
    115: ("6,30,7,30", "1,30,3,20,5,20"),
    114: ("6,18,7,18", "1,18,3,12"),
    65: ("5,30,7,30", "1,30,3,30,6,40"),
    64: ("5,18,7,18", "1,18,3,18"),
    55: ("5,15,7,30", "1,20,3,20,6,20"),
    54: ("5,9,7,18", "1,12,3,12"),
    45: ("6,20,7,30", "1,20,3,20,5,20"),
    44: ("6,12,7,18", "1,12,3,12"),
    35: ("5,20,6,20", "1,30,4,30,7,30"),
    34: ("5,12,6,12", "1,18,4,18"),
    25: ("4,20,7,20", "1,20,3,20,6,20"),
    24: ("4,12,7,12", "1,12,3,12,6,12"),
}
# Display position of each set series: Black Iron, Paladin, Viking, Grand
# Lord, God of Destiny, Warlord.
SEQ = {2: 4, 3: 6, 4: 5, 5: 7, 6: 8, 11: 9}

EN_SET_NAMES = {2: "Black Iron Set", 3: "Viking Set", 4: "Paladin Set", 5: "Grand Lord Set",
                6: "God of Destiny Set", 10: "God of Wisdom Set", 11: "Warlord Set", 12: "Flaming Dragon Set"}

# One exclaiming line per series, about the set's makers or power.
SET_LINES = {
    "en": {
        2: "Forged by the smiths of the north from black iron!",
        3: "Feared on every coast the Vikings ever raided!",
        4: "The holy armor of the knights who guard the faith!",
        5: "Only a Grand Lord may bear such splendor!",
        6: "The god of destiny guides the hand that wears it!",
        10: "Crafted with the wisdom of the gods!",
        11: "The might of a warlord who bows to no one!",
        12: "Tempered in the fire of a flaming dragon!",
    },
    "de": {
        2: "Von den Schmieden des Nordens aus schwarzem Eisen geschmiedet!",
        3: "Gefürchtet an jeder Küste, die die Wikinger je überfielen!",
        4: "Die heilige Rüstung der Ritter, die den Glauben beschützen!",
        5: "Nur ein Großfürst darf diese Pracht tragen!",
        6: "Der Gott des Schicksals lenkt die Hand, die es trägt!",
        10: "Mit der Weisheit der Götter gefertigt!",
        11: "Die Macht eines Kriegsherrn, der sich vor niemandem beugt!",
        12: "Im Feuer eines Flammendrachen gehärtet!",
    },
    "es": {
        2: "¡Forjado en hierro negro por los herreros del norte!",
        3: "¡Temido en cada costa que los vikingos saquearon!",
        4: "¡La armadura sagrada de los caballeros que protegen la fe!",
        5: "¡Solo un Gran Señor puede lucir tal esplendor!",
        6: "¡El dios del destino guía la mano que lo lleva!",
        10: "¡Creado con la sabiduría de los dioses!",
        11: "¡El poder de un señor de la guerra que no se inclina ante nadie!",
        12: "¡Templado en el fuego de un dragón llameante!",
    },
    "fr": {
        2: "Forgé dans le fer noir par les forgerons du Nord !",
        3: "Redouté sur toutes les côtes que les Vikings ont pillées !",
        4: "L'armure sacrée des chevaliers qui protègent la foi !",
        5: "Seul un Grand Seigneur peut porter une telle splendeur !",
        6: "Le dieu du destin guide la main qui le porte !",
        10: "Façonné avec la sagesse des dieux !",
        11: "La puissance d'un seigneur de guerre qui ne s'incline devant personne !",
        12: "Trempé dans le feu d'un dragon flamboyant !",
    },
    # Without the final mark, which the quality-5 line adds.
    "jp": {
        2: "北方の鍛冶師が黒鉄から鍛え上げた逸品",
        3: "ヴァイキングが襲ったすべての海岸で恐れられた",
        4: "信仰を守る騎士たちの聖なる鎧",
        5: "大君主のみが身にまとえる輝き",
        6: "運命の神が身に着ける者の手を導く",
        10: "神々の叡智によって作られた",
        11: "誰にも屈しない覇王の力",
        12: "炎竜の炎で鍛えられた",
    },
}


def set_description(series: int, quality: int, lang: str) -> str:
    line = SET_LINES[lang][series]
    if lang == "jp":
        return line + "！" if quality == 5 else line
    blanks = (1 if lang == "fr" else 0) + (1 if quality == 5 else 0)
    return line + " " * blanks


def suit_table() -> ConfigTable:
    rows = []
    for group in sorted(SET_GROUPS, reverse=True):
        for trig, attribute in zip(TIERS, BONUSES[group]):
            rows.append({"trig_count": trig, "group": group, "attribute": attribute, "soldiers": ALL_SOLDIERS})
    return ConfigTable("cfg_armor_suit", SUIT_COLUMNS, rows)


def info_table() -> ConfigTable:
    rows = [
        {
            "group": group,
            "type": group % 10,
            "name": Key(f"cfg_armor_suit_info_name_{group}"),
            "description": Key(f"cfg_armor_suit_info_description_{group}"),
            "seq": SEQ[group // 10],
        }
        for group in SET_GROUPS
    ]
    return ConfigTable("cfg_armor_suit_info", INFO_COLUMNS, rows)


def check_suit(table: ConfigTable, ds: DataSet) -> None:
    rows = table.rows
    require(table.columns == SUIT_COLUMNS and len(rows) == 24)
    require([r["group"] for r in rows] == [g for g in sorted(SET_GROUPS, reverse=True) for _ in TIERS])
    require([r["trig_count"] for r in rows] == [3, 5] * 12)
    require((rows[21]["group"], rows[21]["trig_count"], rows[21]["attribute"]) == (25, 5, "1,20,3,20,6,20"))
    require(len({(r["group"], r["trig_count"]) for r in rows}) == 24)
    soldiers = {r["sid"] for r in ds.table("cfg_soldier").rows}
    tiers = {}
    for r in rows:
        require(r["soldiers"] == ALL_SOLDIERS and {int(x) for x in r["soldiers"].split(",")} <= soldiers, r)
        pairs = parse_pairs(r["attribute"])
        attrs = [a for a, _ in pairs]
        require(attrs == sorted(set(attrs)) and set(attrs) <= set(range(1, 8)), r)
        require(len(pairs) == 2 if r["trig_count"] == 3 else len(pairs) in (2, 3), r)
        tiers[(r["group"], r["trig_count"])] = dict(pairs)
    for series in SET_SERIES:
        for trig in TIERS:
            q4, q5 = tiers[(set_group(series, 4), trig)], tiers[(set_group(series, 5), trig)]
            # Quality 5 raises what quality 4 raises by 5/3 of its amount.
            require(all(a in q5 and Fraction(q5[a], v) == Fraction(5, 3) for a, v in q4.items()), (series, trig))
        five4, five5 = tiers[(set_group(series, 4), 5)], tiers[(set_group(series, 5), 5)]
        if series == 2:
            require(len(five4) == len(five5) == 3)
        else:
            require(len(five5) == len(five4) + 1, series)
    # The power that a tier adds is ten times the sum of its amounts.
    power = {(r["bid"], r["level"]): r["add_value"] for r in ds.table("cfg_power_kv").rows if r["tid"] == 2}
    require(set(power) == {(g, level) for g in SET_GROUPS for level in (1, 2)})
    for (group, trig), amounts in tiers.items():
        require(power[(group, TIERS.index(trig) + 1)] == 10 * sum(amounts.values()), (group, trig))


GIVEN_INFO = (  # group, type, seq
    (24, 4, 4), (25, 5, 4), (34, 4, 6), (35, 5, 6), (44, 4, 5), (45, 5, 5),
    (54, 4, 7), (55, 5, 7), (64, 4, 8), (65, 5, 8), (114, 4, 9), (115, 5, 9),
)


def check_info(table: ConfigTable, ds: DataSet) -> None:
    rows = table.rows
    require(table.columns == INFO_COLUMNS)
    require([(r["group"], r["type"], r["seq"]) for r in rows] == list(GIVEN_INFO))
    for r in rows:
        g = r["group"]
        require(r["name"] == f"cfg_armor_suit_info_name_{g}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_armor_suit_info_description_{g}" and isinstance(r["description"], Key))
    by_seq = [r["group"] // 10 for r in sorted(rows, key=lambda r: (r["seq"], r["group"]))][::2]
    require(by_seq == [2, 4, 3, 5, 6, 11])
    # The pieces of every set exist and carry its group.
    armor = ds.table("cfg_armor").rows
    for r in rows:
        members = [a["id"] for a in armor if a["suit_group"] == r["group"]]
        require([m % 10 for m in members] == list(WORN_PARTS), r["group"])
    # Monsters of levels 14 to 20 wear whole sets.
    sets = {r["group"] for r in rows}
    for m in ds.table("cfg_monster_attr").rows:
        if 14 <= m["level"] <= 20:
            first = int(m["equipment"].split(",")[0])
            require((first - 100000) // 100 * 10 + (first // 10) % 10 in sets, m["level"])


def text_entries() -> dict[str, list[tuple[str, str]]]:
    groups = sorted(SET_GROUPS + TEXT_ONLY_SET_GROUPS)
    out = {}
    for lang in TRANSLATED_AND_JP:
        entries = []
        for group in groups:
            series, quality = group // 10, group % 10
            entries.append((f"cfg_armor_suit_info_name_{group}", SET_NAMES[lang][series]))
            entries.append((f"cfg_armor_suit_info_description_{group}", set_description(series, quality, lang)))
        out[lang] = sorted(entries)
    validate("cfg_armor_suit_info_kv", check_texts, out)
    return every_folder(out)


def check_texts(own: dict[str, list[tuple[str, str]]]) -> None:
    order = [f"cfg_armor_suit_info_description_{g}" for g in (104, 105, 114, 115, 124, 125, 24, 25)]
    for lang, entries in own.items():
        keys = [k for k, _ in entries]
        require(len(keys) == 32 and keys[:8] == order and keys[16] == "cfg_armor_suit_info_name_104", lang)
        by_key = dict(entries)
        for series in SET_SERIES + TEXT_ONLY_SERIES:
            g4, g5 = set_group(series, 4), set_group(series, 5)
            require(by_key[f"cfg_armor_suit_info_name_{g4}"] == by_key[f"cfg_armor_suit_info_name_{g5}"])
            d4, d5 = by_key[f"cfg_armor_suit_info_description_{g4}"], by_key[f"cfg_armor_suit_info_description_{g5}"]
            require(d4 != d5, (lang, series))
            if lang == "jp":
                require(d5 == d4 + "！", series)
            else:
                require(d4.rstrip(" ") == d5.rstrip(" ") and d4.rstrip(" ").endswith("!"), (lang, series))
        for text in by_key.values():
            require("\n" not in text and '"' not in text and "\\" not in text)
    en = dict(own["en"])
    for series, name in EN_SET_NAMES.items():
        for quality in SET_QUALITIES:
            require(en[f"cfg_armor_suit_info_name_{set_group(series, quality)}"] == name)


def build(ds: DataSet) -> None:
    suit = ds.add_table(suit_table())
    validate("cfg_armor_suit", check_suit, suit, ds)
    info = ds.add_table(info_table())
    validate("cfg_armor_suit_info", check_info, info, ds)
    ds.add_texts("cfg_armor_suit_info_kv", text_entries())
