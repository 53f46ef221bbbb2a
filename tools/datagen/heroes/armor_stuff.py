"""Equipment materials (`cfg_armor_stuff`) and material groups
(`cfg_armor_stuff_group`), with their texts (`cfg_armor_stuff_kv`,
`cfg_armor_stuff_group_kv`).

Groups 1 to 10 are the basic materials (type 0); every other group is of
type 1: the five groups of each set series (15 to 39), the groups that held
cities produce (40 to 49, used by the Warlord series) and the dragon groups
(50 to 54), which no recipe names yet. So the material table's order (type,
group, quality) is also the group order.

Qualities 1 and 2 carry a drop note, 3 to 5 none: basic materials drop from
monsters, set materials from monsters of level 10 and above, materials of
groups 40 to 49 are produced in held cities where a city type produces them
and are found in packs otherwise, dragon materials come from the Dragon
Material Pack.

A material is named after its group and quality ("Linen Lv.1"); the five
materials of a group share one description, which names the stuff and says
what it is for. Own entries in `de`, `en`, `es`, `fr` and `jp`; `ko` and `tr`
hold the English ones. Group names end in a blank in `de` and `fr`; every
French material text ends in a blank."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED_AND_JP, ConfigTable, Key, every_folder
from glossary import term, word

from .armor_crafting import PRODUCTION
from .armor_ids import (
    BASIC_GROUPS, CITY_GROUPS, DRAGON_GROUPS, GOLD_GROUPS, MATERIAL_GROUPS, MATERIAL_IDS, SERIES_GROUPS,
    material_group, material_id, material_quality, material_type, material_type_of,
)
from .equipment_texts import SET_NAMES

STUFF_COLUMNS = ["id", "group", "quality", "type", "name", "description", "dropinfo"]
GROUP_COLUMNS = ["group", "name"]
DROP_QUALITIES = (1, 2)

EN_GROUP_NAMES = {
    1: "Linen", 2: "Linen Thread", 3: "Silk", 4: "Filament", 5: "Hide", 6: "Beast Skull", 7: "Lambskin",
    8: "Ox Horn", 9: "Ruby", 10: "Refined Iron", 15: "Meteorite", 16: "Clay", 17: "Iron", 18: "Charcoal",
    19: "Obsidian", 20: "Tortoise Shell", 21: "Scale", 22: "Shell", 23: "Potion", 24: "Emerald",
    25: "White Feather", 26: "Flame", 27: "Iron Nail", 28: "A Little Water", 29: "Amethyst", 30: "Maple",
    31: "Colorful Feather", 32: "Gold Powder", 33: "Mercury", 34: "Sapphire", 35: "Ear of Wheat", 36: "Olive",
    37: "Buckler", 38: "Holy Grail", 39: "Brown Mirror", 40: "Spindle", 41: "Net", 42: "Iron Chain",
    43: "Cocoon", 44: "Stone Ring", 45: "Gold Compass", 46: "Gold Horseshoe", 47: "Gold Saddle",
    48: "Gold Lance", 49: "Gold Emblem", 50: "Dragon Blood", 51: "Dragon Bone", 52: "Dragon Scale",
    53: "Dragon Soul", 54: "Dragon Breath",
}
# de, es, fr, jp, in the group order of MATERIAL_GROUPS.
_OTHER_NAMES = (
    ("Leinen", "Lino", "Lin", "亜麻布"),
    ("Leinengarn", "Hilo de lino", "Fil de lin", "亜麻糸"),
    ("Seide", "Seda", "Soie", "絹"),
    ("Faden", "Filamento", "Filament", "細糸"),
    ("Tierhaut", "Piel", "Peau", "獣皮"),
    ("Bestienschädel", "Cráneo de bestia", "Crâne de bête", "獣の頭骨"),
    ("Lammfell", "Piel de cordero", "Peau d'agneau", "羊皮"),
    ("Ochsenhorn", "Cuerno de buey", "Corne de bœuf", "牛の角"),
    ("Rubin", "Rubí", "Rubis", "ルビー"),
    ("Feineisen", "Hierro refinado", "Fer raffiné", "精錬鉄"),
    ("Meteorit", "Meteorito", "Météorite", "隕石"),
    ("Ton", "Arcilla", "Argile", "粘土"),
    ("Eisen", "Hierro", "Fer", "鉄"),
    ("Holzkohle", "Carbón vegetal", "Charbon de bois", "木炭"),
    ("Obsidian", "Obsidiana", "Obsidienne", "黒曜石"),
    ("Schildpatt", "Caparazón de tortuga", "Carapace de tortue", "亀の甲羅"),
    ("Schuppe", "Escama", "Écaille", "鱗"),
    ("Muschel", "Concha", "Coquillage", "貝殻"),
    ("Trank", "Poción", "Potion", "霊薬"),
    ("Smaragd", "Esmeralda", "Émeraude", "エメラルド"),
    ("Weiße Feder", "Pluma blanca", "Plume blanche", "白い羽根"),
    ("Flamme", "Llama", "Flamme", "炎"),
    ("Eisennagel", "Clavo de hierro", "Clou de fer", "鉄釘"),
    ("Ein wenig Wasser", "Un poco de agua", "Un peu d'eau", "少量の水"),
    ("Amethyst", "Amatista", "Améthyste", "アメジスト"),
    ("Ahorn", "Arce", "Érable", "楓"),
    ("Bunte Feder", "Pluma colorida", "Plume colorée", "色鮮やかな羽根"),
    ("Goldstaub", "Polvo de oro", "Poudre d'or", "金粉"),
    ("Quecksilber", "Mercurio", "Mercure", "水銀"),
    ("Saphir", "Zafiro", "Saphir", "サファイア"),
    ("Weizenähre", "Espiga de trigo", "Épi de blé", "麦の穂"),
    ("Olive", "Aceituna", "Olive", "オリーブ"),
    ("Faustschild", "Broquel", "Bouclier rond", "小盾"),
    ("Heiliger Gral", "Santo Grial", "Saint Graal", "聖杯"),
    ("Brauner Spiegel", "Espejo marrón", "Miroir brun", "茶色の鏡"),
    ("Spindel", "Huso", "Fuseau", "紡錘"),
    ("Netz", "Red", "Filet", "網"),
    ("Eisenkette", "Cadena de hierro", "Chaîne de fer", "鉄の鎖"),
    ("Kokon", "Capullo", "Cocon", "繭"),
    ("Steinring", "Anillo de piedra", "Anneau de pierre", "石の指輪"),
    ("Goldkompass", "Brújula de oro", "Boussole d'or", "黄金の羅針盤"),
    ("Goldenes Hufeisen", "Herradura de oro", "Fer à cheval en or", "黄金の蹄鉄"),
    ("Goldsattel", "Silla de oro", "Selle en or", "黄金の鞍"),
    ("Goldlanze", "Lanza de oro", "Lance en or", "黄金の槍"),
    ("Goldemblem", "Emblema de oro", "Emblème en or", "黄金の紋章"),
    ("Drachenblut", "Sangre de dragón", "Sang de dragon", "竜の血"),
    ("Drachenknochen", "Hueso de dragón", "Os de dragon", "竜の骨"),
    ("Drachenschuppe", "Escama de dragón", "Écaille de dragon", "竜の鱗"),
    ("Drachenseele", "Alma de dragón", "Âme de dragon", "竜の魂"),
    ("Drachenatem", "Aliento de dragón", "Souffle de dragon", "竜の息吹"),
)
# The group's word, without the blank that the stored de and fr names end in.
GROUP_WORDS = {"en": EN_GROUP_NAMES} | {
    lang: {g: names[i] for g, names in zip(MATERIAL_GROUPS, _OTHER_NAMES)}
    for i, lang in enumerate(("de", "es", "fr", "jp"))
}


def group_name(group: int, lang: str) -> str:
    word = GROUP_WORDS[lang][group]
    return word + " " if lang in ("de", "fr") else word


# The stuff of the basic groups, as their descriptions name it.
BASIC_STUFF = {
    "en": ("Linen clothes", "Linen thread", "Silk", "Thin thread", "A bloody hide", "A beast's skull",
           "A soft lambskin", "A sturdy ox horn", "A glowing ruby", "A bar of refined iron"),
    "de": ("Leinenkleidung", "Leinengarn", "Seide", "Dünner Faden", "Eine blutige Tierhaut",
           "Der Schädel einer Bestie", "Ein weiches Lammfell", "Ein kräftiges Ochsenhorn", "Ein leuchtender Rubin",
           "Ein Barren Feineisen"),
    "es": ("Ropa de lino", "Hilo de lino", "Seda", "Hilo fino", "Una piel ensangrentada", "El cráneo de una bestia",
           "Una suave piel de cordero", "Un robusto cuerno de buey", "Un rubí resplandeciente",
           "Un lingote de hierro refinado"),
    "fr": ("Des vêtements de lin", "Du fil de lin", "De la soie", "Du fil fin", "Une peau ensanglantée",
           "Le crâne d'une bête", "Une douce peau d'agneau", "Une solide corne de bœuf", "Un rubis étincelant",
           "Un lingot de fer raffiné"),
    "jp": ("亜麻の衣", "亜麻の糸", "絹", "細い糸", "血のにじむ獣皮", "獣の頭骨", "柔らかな羊皮", "頑丈な牛の角",
           "輝くルビー", "精錬された鉄の延べ棒"),
}


def series_of_group(group: int) -> int | None:
    for series, groups in SERIES_GROUPS.items():
        if group in groups:
            return series
    return None


def material_name(group: int, quality: int, lang: str) -> str:
    word = GROUP_WORDS[lang][group]
    return {
        "en": f"{word} Lv.{quality}",
        "de": f"{word} Lv. {quality}",
        "es": f"{word} Nvl.{quality}",
        "fr": f"{word} Lv.{quality} ",
        "jp": f"{word}Lv.{quality}",
    }[lang]


def material_description(group: int, lang: str) -> str:
    word = GROUP_WORDS[lang][group]
    if group in BASIC_GROUPS:
        stuff = BASIC_STUFF[lang][group - 1]
        return {
            "en": f"{stuff}, a basic material.",
            "de": f"{stuff}, Material für das gewöhnliche Set.",
            "es": f"{stuff}, un material básico.",
            "fr": f"{stuff}, un matériau de base. ",
            "jp": f"{stuff}。基本素材。",
        }[lang]
    series = series_of_group(group)
    if series is not None:
        s = SET_NAMES[lang][series]
        return {
            "en": f"{word}, a material for the {s}.",
            "de": f"{word}, Material für das {s}.",
            "es": f"{word}, un material para el {s}.",
            "fr": f"{word}, un matériau pour l'{s}. ",
            "jp": f"{word}。{s}の素材。",
        }[lang]
    if group in CITY_GROUPS + GOLD_GROUPS:
        s = SET_NAMES[lang][11]
        return {
            "en": f"{word}, a material for the {s}, produced in held cities.",
            "de": f"{word}, Material für das {s}, hergestellt in gehaltenen Städten.",
            "es": f"{word}, un material para el {s} que se produce en las ciudades que controlas.",
            "fr": f"{word}, un matériau pour l'{s}, produit dans les villes que vous tenez. ",
            "jp": f"{word}。{s}の素材で、保有する都市で生産される。",
        }[lang]
    require(group in DRAGON_GROUPS, group)
    return {
        "en": f"{word}, a rare material steeped in the power of dragons.",
        "de": f"{word}, ein seltenes Material, erfüllt von der Macht der Drachen.",
        "es": f"{word}, un material raro impregnado del poder de los dragones.",
        "fr": f"{word}, un matériau rare imprégné de la puissance des dragons. ",
        "jp": f"{word}。竜の力が宿る希少な素材。",
    }[lang]


# City type names as the UI calls them.
CITY_TYPE_WORDS = {lang: {t: word(lang, f"city_type_{t}") for t in range(1, 5)} for lang in TRANSLATED_AND_JP}
DROP_NOTES = {
    "basic": {
        "en": "Dropped by monsters on the world map.",
        "de": "Wird von Monstern auf der Weltkarte fallen gelassen.",
        "es": "Se obtiene de los monstruos del mapa del mundo.",
        "fr": "Lâché par les monstres de la carte du monde. ",
        "jp": "ワールドマップのモンスターがドロップします。",
    },
    "set": {
        "en": "Dropped by monsters of level 10 and above.",
        "de": "Wird von Monstern ab Stufe 10 fallen gelassen.",
        "es": "Se obtiene de los monstruos de nivel 10 o superior.",
        "fr": "Lâché par les monstres de niveau 10 et plus. ",
        "jp": "レベル10以上のモンスターがドロップします。",
    },
    "pack": {
        "en": "Found in material packs.",
        "de": "Findet sich in Materialpaketen.",
        "es": "Se encuentra en paquetes de materiales.",
        "fr": "Se trouve dans les paquets de matériaux. ",
        "jp": "素材パックから入手できます。",
    },
    "dragon": {
        "en": "Found in Dragon Material Packs.",
        "de": "Findet sich in Drachen-Materialpaketen.",
        "es": "Se encuentra en paquetes de materiales de dragón.",
        "fr": "Se trouve dans les paquets de matériaux de dragon. ",
        "jp": "竜素材パックから入手できます。",
    },
}


def drop_note(mid: int, lang: str) -> str:
    group = material_group(mid)
    if group in BASIC_GROUPS:
        return DROP_NOTES["basic"][lang]
    if series_of_group(group) is not None:
        return DROP_NOTES["set"][lang]
    if group in DRAGON_GROUPS:
        return DROP_NOTES["dragon"][lang]
    if mid not in PRODUCTION:
        return DROP_NOTES["pack"][lang]
    city = CITY_TYPE_WORDS[lang][PRODUCTION[mid]]
    gender = term(lang, f"city_type_{PRODUCTION[mid]}").gender
    return {
        "en": f"Produced in a held {city}.",
        "de": f"Wird in {'einer' if gender == 'f' else 'einem'} gehaltenen {city} hergestellt.",
        "es": f"Se produce en {'una' if gender == 'f' else 'un'} {city} bajo tu control.",
        "fr": f"Produit dans les villes de type {city} que vous tenez. ",
        "jp": f"保有する{city}で生産できます。",
    }[lang]


def has_drop_note(mid: int) -> bool:
    return material_quality(mid) in DROP_QUALITIES


def stuff_table() -> ConfigTable:
    rows = []
    for mid in MATERIAL_IDS:
        group = material_group(mid)
        row = {
            "id": mid,
            "group": group,
            "quality": material_quality(mid),
            "type": material_type(group),
            "name": Key(f"cfg_armor_stuff_name_{mid}"),
            "description": Key(f"cfg_armor_stuff_description_{mid}"),
            "dropinfo": Key(f"cfg_armor_stuff_dropinfo_{mid}") if has_drop_note(mid) else "",
        }
        rows.append(row)
    return ConfigTable("cfg_armor_stuff", STUFF_COLUMNS, rows)


def group_table() -> ConfigTable:
    rows = [{"group": g, "name": Key(f"cfg_armor_stuff_group_name_{g}")} for g in MATERIAL_GROUPS]
    return ConfigTable("cfg_armor_stuff_group", GROUP_COLUMNS, rows)


# Row -> (id, group, quality, type, has a drop note)
GIVEN_STUFF_ROWS = {
    1: (100011, 1, 1, 0, True), 2: (100012, 1, 2, 0, True), 3: (100013, 1, 3, 0, False),
    4: (100014, 1, 4, 0, False), 5: (100015, 1, 5, 0, False), 6: (100021, 2, 1, 0, True),
    7: (100022, 2, 2, 0, True), 8: (100023, 2, 3, 0, False), 9: (100024, 2, 4, 0, False),
    10: (100025, 2, 5, 0, False), 11: (100031, 3, 1, 0, True), 12: (100032, 3, 2, 0, True),
    250: (200545, 54, 5, 1, False),
}


def check_tables(stuff: ConfigTable, groups: ConfigTable) -> None:
    rows = stuff.rows
    require(stuff.columns == STUFF_COLUMNS and len(rows) == 250)
    for number, (mid, group, quality, mtype, note) in GIVEN_STUFF_ROWS.items():
        r = rows[number - 1]
        require((r["id"], r["group"], r["quality"], r["type"]) == (mid, group, quality, mtype), number)
        require(isinstance(r["dropinfo"], Key) == note, number)
    ids = [r["id"] for r in rows]
    require(ids == sorted(ids) and len(set(ids)) == 250)
    for r in rows:
        mid = r["id"]
        require(mid == material_id(r["group"], r["quality"]) and r["type"] == material_type_of(mid), r)
        require(r["name"] == f"cfg_armor_stuff_name_{mid}" and isinstance(r["name"], Key))
        require(r["description"] == f"cfg_armor_stuff_description_{mid}" and isinstance(r["description"], Key))
        if isinstance(r["dropinfo"], Key):
            require(r["dropinfo"] == f"cfg_armor_stuff_dropinfo_{mid}")
        else:
            require(r["dropinfo"] == "")
    for group in MATERIAL_GROUPS:
        own = [r for r in rows if r["group"] == group]
        require([r["quality"] for r in own] == [1, 2, 3, 4, 5], group)
        require(len({r["type"] for r in own}) == 1, group)
    require({r["group"] for r in rows if r["type"] == 0} == set(BASIC_GROUPS))
    require(all(r["type"] == 1 for r in rows if 40 <= r["group"] <= 49 or r["group"] == 54))

    grows = groups.rows
    require(groups.columns == GROUP_COLUMNS and len(grows) == 50)
    require([r["group"] for r in grows] == list(MATERIAL_GROUPS))
    require(all(grows[n - 1]["group"] == n for n in range(1, 11)))
    require(grows[10]["group"] == 15 and grows[49]["group"] == 54)
    require(all(r["name"] == f"cfg_armor_stuff_group_name_{r['group']}" and isinstance(r["name"], Key) for r in grows))


def text_entries(stuff: ConfigTable) -> tuple[dict, dict]:
    stuff_texts, group_texts = {}, {}
    for lang in TRANSLATED_AND_JP:
        entries = []
        for r in stuff.rows:
            mid, group = r["id"], r["group"]
            entries.append((f"cfg_armor_stuff_name_{mid}", material_name(group, r["quality"], lang)))
            entries.append((f"cfg_armor_stuff_description_{mid}", material_description(group, lang)))
            if isinstance(r["dropinfo"], Key):
                entries.append((str(r["dropinfo"]), drop_note(mid, lang)))
        stuff_texts[lang] = sorted(entries)
        group_texts[lang] = sorted((f"cfg_armor_stuff_group_name_{g}", group_name(g, lang)) for g in MATERIAL_GROUPS)
    validate("cfg_armor_stuff_kv", check_texts, stuff, stuff_texts, group_texts)
    return every_folder(stuff_texts), every_folder(group_texts)


def check_texts(stuff: ConfigTable, stuff_texts: dict, group_texts: dict) -> None:
    keys = {str(r[c]) for r in stuff.rows for c in ("name", "description", "dropinfo") if isinstance(r[c], Key)}
    require(len(keys) == 600)
    for lang in TRANSLATED_AND_JP:
        for texts in (stuff_texts[lang], group_texts[lang]):
            k = [key for key, _ in texts]
            require(k == sorted(k) and len(set(k)) == len(k), lang)
            for _, text in texts:
                require(text.strip() and '"' not in text and "\\" not in text and "\n" not in text, (lang, text))
        require({key for key, _ in stuff_texts[lang]} == keys, lang)
        groups = dict(group_texts[lang])
        require(len(groups) == 50 and set(groups) == {f"cfg_armor_stuff_group_name_{g}" for g in MATERIAL_GROUPS})
        for text in groups.values():
            if lang in ("de", "fr"):
                require(text.endswith(" ") and not text.endswith("  ") and text[:-1] == text.strip(), (lang, text))
            else:
                require(text == text.strip(), (lang, text))
        by_key = dict(stuff_texts[lang])
        for _, text in stuff_texts[lang]:
            require(text.endswith(" ") == (lang == "fr"), (lang, text))
        # The five descriptions of a group say the same thing.
        for group in MATERIAL_GROUPS:
            descriptions = {by_key[f"cfg_armor_stuff_description_{material_id(group, q)}"] for q in range(1, 6)}
            require(len(descriptions) == 1, (lang, group))
    en_groups = dict(group_texts["en"])
    require([en_groups[f"cfg_armor_stuff_group_name_{g}"] for g in MATERIAL_GROUPS] == [
        EN_GROUP_NAMES[g] for g in MATERIAL_GROUPS
    ])
    require([k for k, _ in group_texts["en"]][:3] == [
        "cfg_armor_stuff_group_name_1", "cfg_armor_stuff_group_name_10", "cfg_armor_stuff_group_name_15"
    ])
    en, de = dict(stuff_texts["en"]), dict(stuff_texts["de"])
    for group, stuff_word in enumerate(("linen clothes", "linen thread", "silk", "thin thread", "a bloody hide",
                                        "a beast's skull"), start=1):
        text = en[f"cfg_armor_stuff_description_{material_id(group, 1)}"]
        require(text.lower().startswith(stuff_word) and "basic material" in text, group)
        require("Material für das gewöhnliche Set" in de[f"cfg_armor_stuff_description_{material_id(group, 1)}"])


def build(ds: DataSet) -> None:
    stuff = ds.add_table(stuff_table())
    groups = ds.add_table(group_table())
    validate("cfg_armor_stuff", check_tables, stuff, groups)
    stuff_texts, group_texts = text_entries(stuff)
    ds.add_texts("cfg_armor_stuff_kv", stuff_texts)
    ds.add_texts("cfg_armor_stuff_group_kv", group_texts)
    # Every material that another table of this family names exists.
    materials = {r["id"] for r in stuff.rows}
    material_groups = {r["group"] for r in groups.rows}
    require(set(PRODUCTION) <= materials)
    require({r["group"] for r in stuff.rows} == material_groups)
