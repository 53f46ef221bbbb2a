"""Wildland treasures (`cfg_world_treasure_info`): for each terrain that yields
jewels and each wildland level 1 to 20 the note on the jewels that gathering
there can bring, with the notes in `cfg_world_treasure_info_kv`.

The note depends on the terrain only, so every row of one terrain carries the
same key. The jewels are the jewelry goods 400170 to 400178; their names in
the notes are the goods' own names."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

# Terrain types that yield jewels, in row order.
TREASURE_TERRAINS = (3, 5, 6, 7, 8)
WILDLAND_LEVELS = tuple(range(1, 21))


# The jewel goods by English name.
JEWEL_GOODS = {
    "Amber": 400170, "Crystal": 400171, "Jade": 400172, "Colored Glaze": 400173, "Bowlder": 400174,
    "Agate": 400175, "Coral": 400176, "Pearl": 400177, "Diamond": 400178,
}

# Terrain -> its three jewels in falling order of chance.
JEWELS = {
    3: ("Amber", "Crystal", "Jade"),
    5: ("Colored Glaze", "Bowlder", "Agate"),
    6: ("Coral", "Pearl", "Jade"),
    7: ("Pearl", "Coral", "Diamond"),
    8: ("Agate", "Crystal", "Bowlder"),
}
# The German, Spanish and French lake notes name jade first.
SENTENCE_ORDER = {6: ("Jade", "Coral", "Pearl")}

EN_LABEL = "Jewelry:"
# Sentence of each language around the three jewel names.
SENTENCES = {
    "de": "Beim Sammeln kannst du folgende Juwelen finden: {0}, {1} und {2}.",
    "es": "Al recolectar aquí puedes obtener estas joyas: {0}, {1} y {2}.",
    "fr": "La récolte ici peut vous rapporter ces joyaux : {0}, {1} et {2}.",
}


def _trailing(lang: str, terrain: int) -> str:
    if lang == "de":
        return "  " if terrain == 6 else " "
    if lang == "fr" and terrain == 5:
        return " "
    return ""


def jewel_names(ds: DataSet) -> dict[str, dict[str, str]]:
    """English jewel name -> language -> the name as the goods catalogue
    has it (lower-case first letter in the Spanish and French sentences)."""
    goods = {r["gid"] for r in ds.table("cfg_goods").rows}
    kv = {lang: dict(ds.texts["cfg_goods_kv"][lang]) for lang in TRANSLATED}
    names = {}
    for en, gid in JEWEL_GOODS.items():
        require(gid in goods, gid)
        require(kv["en"][f"cfg_goods_name_{gid}"] == en, (gid, kv["en"][f"cfg_goods_name_{gid}"]))
        per_lang = {}
        for lang in TRANSLATED:
            name = kv[lang][f"cfg_goods_name_{gid}"]
            require(name and name == name.strip(), (gid, lang))
            per_lang[lang] = name[0].lower() + name[1:] if lang in ("es", "fr") else name
        names[en] = per_lang
    return names


def note(lang: str, terrain: int, names: dict[str, dict[str, str]]) -> str:
    if lang == "en":
        first, second, third = JEWELS[terrain]
        # The hill note keeps a blank after its first sign.
        joined = f"{first}> {second}>{third}" if terrain == 5 else f"{first}>{second}>{third}"
        return f"{EN_LABEL} {joined}"
    order = SENTENCE_ORDER.get(terrain, JEWELS[terrain])
    return SENTENCES[lang].format(*(names[j][lang] for j in order)) + _trailing(lang, terrain)


def treasure_table() -> ConfigTable:
    rows = [
        {"type": t, "level": level, "description": Key(f"cfg_world_treasure_info_description_{t}")}
        for t in TREASURE_TERRAINS
        for level in WILDLAND_LEVELS
    ]
    return ConfigTable("cfg_world_treasure_info", ["type", "level", "description"], rows)


def check_table(table: ConfigTable, terrain_types: tuple[int, ...]) -> None:
    rows = table.rows
    require(table.columns == ["type", "level", "description"])
    require(len(rows) == 100)
    require(set(TREASURE_TERRAINS) <= set(terrain_types))
    for number, r in enumerate(rows, start=1):
        p = TREASURE_TERRAINS.index(r["type"])
        require(number == 20 * p + r["level"], number)
        require(1 <= r["level"] <= 20)
        # The key is built from the first column only.
        require(isinstance(r["description"], Key) and r["description"] == f"cfg_world_treasure_info_description_{r['type']}")
    pairs = [(r["type"], r["level"]) for r in rows]
    require(len(set(pairs)) == len(pairs))
    given = {
        1: (3, 1, "cfg_world_treasure_info_description_3"),
        20: (3, 20, "cfg_world_treasure_info_description_3"),
        21: (5, 1, "cfg_world_treasure_info_description_5"),
        100: (8, 20, "cfg_world_treasure_info_description_8"),
    }
    for number, expected in given.items():
        r = rows[number - 1]
        require((r["type"], r["level"], r["description"]) == expected, number)
    require({r["type"] for r in rows}.isdisjoint({1, 2, 4}))


def treasure_texts(ds: DataSet) -> dict[str, list[tuple[str, str]]]:
    names = jewel_names(ds)
    own = {
        lang: [(f"cfg_world_treasure_info_description_{t}", note(lang, t, names)) for t in TREASURE_TERRAINS]
        for lang in TRANSLATED
    }
    validate("cfg_world_treasure_info_kv", check_texts, own, names)
    return every_folder(own)


def check_texts(own: dict[str, list[tuple[str, str]]], names: dict[str, dict[str, str]]) -> None:
    require(len({j for jewels in JEWELS.values() for j in jewels}) == 9, "the notes name nine jewels")
    require(set(JEWEL_GOODS) == {j for jewels in JEWELS.values() for j in jewels})
    for lang, entries in own.items():
        require(len(entries) == 5, lang)
        for key, text in entries:
            terrain = int(key.rsplit("_", 1)[1])
            stripped = text.rstrip(" ")
            require(len(text) - len(stripped) == len(_trailing(lang, terrain)), (lang, terrain, text))
            if lang == "en":
                label, jewels = stripped.split(" ", 1)
                require(label == EN_LABEL)
                require(tuple(j.strip() for j in jewels.split(">")) == JEWELS[terrain], (terrain, text))
                blanks_after = [part.startswith(" ") for part in jewels.split(">")[1:]]
                require(blanks_after == ([True, False] if terrain == 5 else [False, False]), (terrain, text))
            else:
                require(stripped.count(".") == 1 and stripped.endswith("."), (lang, terrain))
                order = SENTENCE_ORDER.get(terrain, JEWELS[terrain])
                positions = [stripped.find(names[j][lang]) for j in order]
                require(all(p > 0 for p in positions) and positions == sorted(positions), (lang, terrain, text))
    # Every German note ends in a blank, the lake's in two; in French only the hill's.
    require(all(t.endswith(" ") for _, t in own["de"]))
    require(dict(own["de"])["cfg_world_treasure_info_description_6"].endswith("  "))
    require([k for k, t in own["fr"] if t.endswith(" ")] == ["cfg_world_treasure_info_description_5"])


def build(ds: DataSet, terrain_types: tuple[int, ...]) -> None:
    table = ds.add_table(treasure_table())
    validate("cfg_world_treasure_info", check_table, table, terrain_types)
    ds.add_texts("cfg_world_treasure_info_kv", treasure_texts(ds))
