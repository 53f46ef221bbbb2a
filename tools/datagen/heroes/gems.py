"""Gems (`cfg_gem`), gem combining (`cfg_gem_upgrade`) and the gem names
(`cfg_gem_kv`).

A gem id is type·1000 + level: the type is the attribute id (1 to 7) that
the gem raises, the level runs from 1 to 10. Four gems of one level make one
of the next; level 10 is the top."""

from __future__ import annotations

from checks import require, validate
from formats import TRANSLATED_AND_JP, ConfigTable, Key, every_folder

GEM_TYPES = range(1, 8)
GEM_LEVELS = range(1, 11)
GEM_TOP_LEVEL = 10
# The attribute value that a gem of each level adds, whatever its type.
LEVEL_VALUE = (1, 2, 3, 5, 7, 9, 11, 14, 17, 20)
COMBINE_COUNT = 4


def gem_id(gem_type: int, level: int) -> int:
    return gem_type * 1000 + level


def gem_quality(level: int) -> int:
    return (level + 1) // 2


GEM_IDS = tuple(gem_id(t, lv) for t in GEM_TYPES for lv in GEM_LEVELS)

# The words that name each gem type (attribute), per language.
TYPE_WORDS = {
    "en": ("Leadership", "Domestic Affairs", "Strength", "Tactics", "Life", "Attack", "Defense"),
    "de": ("der Herrschaft", "der Innenpolitik", "der Stärke", "der Taktik", "des Lebens", "des Angriffs", "der Abwehr"),
    "es": ("liderazgo", "asuntos internos", "valentía", "ingenio", "vida", "ataque", "defensa"),
    "fr": (
        "de direction", "d\u2019affaires intérieures", "de puissance", "de sagesse", "de vie",
        "d\u2019attaque", "de défense",
    ),
    "jp": ("統率", "内政", "勇武", "智謀", "生命", "攻撃", "防御"),
}


def gem_name(gem_type: int, level: int, lang: str) -> str:
    words = TYPE_WORDS[lang][gem_type - 1]
    return {
        "en": f"{words} Gem Lv.{level}",
        "de": f"Edelstein {words} Lv. {level}",
        "es": f"Gema de {words} Nvl.{level}",
        "fr": f"Gemme {words} Lv.{level} ",
        "jp": f"{words}宝石Lv.{level}",
    }[lang]


COLUMNS = ["id", "type", "quality", "level", "name", "attribute"]
UPGRADE_COLUMNS = ["src_id", "target_id", "src_count"]


def gem_table() -> ConfigTable:
    rows = [
        {
            "id": gem_id(t, lv),
            "type": t,
            "quality": gem_quality(lv),
            "level": lv,
            "name": Key(f"cfg_gem_name_{gem_id(t, lv)}"),
            "attribute": f"{t},{LEVEL_VALUE[lv - 1]}",
        }
        for t in GEM_TYPES
        for lv in GEM_LEVELS
    ]
    table = ConfigTable("cfg_gem", list(COLUMNS), rows)
    validate("cfg_gem", check_gems, table)
    return table


def check_gems(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 70)
    for number, r in enumerate(rows, start=1):
        t, lv = r["type"], r["level"]
        require(number == (t - 1) * 10 + lv)
        require(r["id"] == t * 1000 + lv and r["id"] // 1000 == t and r["id"] % 1000 == lv)
        require(r["quality"] == (lv + 1) // 2 and 1 <= r["quality"] <= 5)
        require(isinstance(r["name"], Key) and r["name"] == f"cfg_gem_name_{r['id']}")
        pair = [int(x) for x in r["attribute"].split(",")]
        require(pair == [t, LEVEL_VALUE[lv - 1]])
    by_id = {r["id"]: r for r in rows}
    require(len(by_id) == 70 and (rows[0]["id"], rows[-1]["id"]) == (1001, 7010))
    require([by_id[1000 + lv]["quality"] for lv in GEM_LEVELS] == [1, 1, 2, 2, 3, 3, 4, 4, 5, 5])
    require((by_id[1001]["quality"], by_id[1001]["attribute"]) == (1, "1,1"))
    require((by_id[7010]["quality"], by_id[7010]["attribute"]) == (5, "7,20"))
    require(by_id[3004]["attribute"] == "3,5")
    require((by_id[2002]["quality"], by_id[2003]["quality"]) == (1, 2))


def upgrade_table(gems: ConfigTable) -> ConfigTable:
    rows = [
        {"src_id": gem_id(t, lv), "target_id": gem_id(t, lv + 1), "src_count": COMBINE_COUNT}
        for t in GEM_TYPES
        for lv in GEM_LEVELS
        if lv < GEM_TOP_LEVEL
    ]
    table = ConfigTable("cfg_gem_upgrade", list(UPGRADE_COLUMNS), rows)
    validate("cfg_gem_upgrade", check_upgrade, table, gems)
    return table


def check_upgrade(table: ConfigTable, gems: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 63 == 7 * 9)
    levels = {r["id"]: r["level"] for r in gems.rows}
    types = {r["id"]: r["type"] for r in gems.rows}
    for number, r in enumerate(rows, start=1):
        src = r["src_id"]
        require(src in levels and levels[src] < GEM_TOP_LEVEL)
        require(number == (types[src] - 1) * 9 + levels[src])
        require(r["target_id"] == src + 1 and r["target_id"] in levels)
        require(types[r["target_id"]] == types[src] and levels[r["target_id"]] == levels[src] + 1)
        require(r["src_count"] == 4)
    require(len({r["target_id"] for r in rows}) == 63)
    require({r["src_id"] for r in rows} == {g for g, lv in levels.items() if lv < 10})
    given = {1: 1001, 9: 1009, 10: 2001, 28: 4001, 55: 7001, 63: 7009}
    for number, src in given.items():
        require((rows[number - 1]["src_id"], rows[number - 1]["target_id"]) == (src, src + 1))


def name_texts(gems: ConfigTable) -> dict[str, list[tuple[str, str]]]:
    per_language = {
        lang: [(f"cfg_gem_name_{r['id']}", gem_name(r["type"], r["level"], lang)) for r in gems.rows]
        for lang in TRANSLATED_AND_JP
    }
    validate("cfg_gem_kv", check_names, per_language)
    return every_folder(per_language)


def check_names(per_language: dict[str, list[tuple[str, str]]]) -> None:
    en, de, fr = (dict(per_language[lang]) for lang in ("en", "de", "fr"))
    require(all(len(entries) == 70 for entries in per_language.values()))
    require(en["cfg_gem_name_1001"] == "Leadership Gem Lv.1")
    require(en["cfg_gem_name_7010"] == "Defense Gem Lv.10")
    require(de["cfg_gem_name_1001"] == "Edelstein der Herrschaft Lv. 1")
    require(dict(per_language["jp"])["cfg_gem_name_1001"] == "統率宝石Lv.1")
    require(dict(per_language["es"])["cfg_gem_name_2003"] == "Gema de asuntos internos Nvl.3")
    require(fr["cfg_gem_name_2001"] == "Gemme d\u2019affaires intérieures Lv.1 ")
    for lang, entries in per_language.items():
        for key, text in entries:
            level = int(key.rsplit("_", 1)[1]) % 1000
            digits = text.rstrip(" ").rsplit(".", 1)[1].lstrip(" ")
            require(digits == str(level), (lang, key, text))
            require(text.endswith(" ") == (lang == "fr") and not text.endswith("  "))
            require("'" not in text)
