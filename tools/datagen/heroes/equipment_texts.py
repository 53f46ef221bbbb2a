"""Names and descriptions of the equipment pieces (`cfg_armor_kv`) and the
set words they share with the set texts.

A piece is named after its series and part; the five qualities of one piece
share name and description (the client shows quality by colour). The basic
series 1 is named after its stuff: cowhide, wolf teeth, a plain war hammer and
a plainly geared horse. A worn piece of another series names its set and
adds the series' line; a mount says for whose riders it was bred.

The `de`, `en`, `es`, `fr` and `jp` folders hold their own entries; `ko` and
`tr` hold the English ones. Every French description ends in a blank."""

from __future__ import annotations

from formats import TRANSLATED_AND_JP, every_folder
from checks import require, validate
from .armor_ids import ARMOR_IDS, ARMOR_SERIES, MOUNT, armor_part, armor_series


# Set names, per language and series (also those of series 10 and 12, which
# stand only in the set texts).
SET_NAMES = {
    "en": {2: "Black Iron Set", 3: "Viking Set", 4: "Paladin Set", 5: "Grand Lord Set",
           6: "God of Destiny Set", 10: "God of Wisdom Set", 11: "Warlord Set", 12: "Flaming Dragon Set"},
    "de": {2: "Schwarzeisen-Set", 3: "Wikinger-Set", 4: "Paladin-Set", 5: "Großfürsten-Set",
           6: "Schicksalsgott-Set", 10: "Weisheitsgott-Set", 11: "Kriegsherren-Set", 12: "Flammendrachen-Set"},
    "es": {2: "Conjunto de Hierro Negro", 3: "Conjunto Vikingo", 4: "Conjunto de Paladín",
           5: "Conjunto de Gran Señor", 6: "Conjunto del Dios del Destino",
           10: "Conjunto del Dios de la Sabiduría", 11: "Conjunto del Señor de la Guerra",
           12: "Conjunto del Dragón Llameante"},
    "fr": {2: "Ensemble de Fer noir", 3: "Ensemble Viking", 4: "Ensemble du Paladin",
           5: "Ensemble du Grand Seigneur", 6: "Ensemble du Dieu du Destin",
           10: "Ensemble du Dieu de la Sagesse", 11: "Ensemble du Seigneur de guerre",
           12: "Ensemble du Dragon flamboyant"},
    "jp": {2: "黒鉄セット", 3: "ヴァイキングセット", 4: "聖騎士セット", 5: "大君主セット",
           6: "運命神セット", 10: "智慧神セット", 11: "覇王セット", 12: "炎竜セット"},
}


def of_set(lang: str, series: int) -> str:
    """'of the <set>' as it stands after a noun."""
    name = SET_NAMES[lang][series]
    return {
        "en": f"of the {name}",
        "de": f"des {name}s",
        "es": f"del {name}",
        "fr": f"de l'{name}",
        "jp": f"{name}の",
    }[lang]


# Names of the worn parts 1 to 4 in compound names, and the form that joins a
# series' word to them; weapons and mounts have their own names per series.
PART_NOUNS = {
    "en": ("Helm", "Cuirass", "Boots", "Necklace"),
    "de": ("Helm", "Kürass", "Stiefel", "Halskette"),
    "es": ("Casco", "Coraza", "Botas", "Collar"),
    "fr": ("Casque", "Cuirasse", "Bottes", "Collier"),
    "jp": ("兜", "鎧", "靴", "首飾り"),
}
NAME_FORMS = {
    "en": {2: "Black Iron {}", 3: "Viking {}", 4: "Paladin {}", 5: "Grand Lord {}", 6: "{} of Destiny", 11: "Warlord {}"},
    "de": {2: "Schwarzeisen-{}", 3: "Wikinger-{}", 4: "Paladin-{}", 5: "Großfürsten-{}", 6: "{} des Schicksals",
           11: "Kriegsherren-{}"},
    "es": {2: "{} de Hierro Negro", 3: "{} de Vikingo", 4: "{} de Paladín", 5: "{} de Gran Señor", 6: "{} del Destino",
           11: "{} del Señor de la Guerra"},
    "fr": {2: "{} de fer noir", 3: "{} de Viking", 4: "{} de Paladin", 5: "{} de Grand Seigneur", 6: "{} du Destin",
           11: "{} de Seigneur de guerre"},
    "jp": {2: "黒鉄の{}", 3: "ヴァイキングの{}", 4: "聖騎士の{}", 5: "大君主の{}", 6: "運命の{}", 11: "覇王の{}"},
}
BASIC_NAMES = {
    "en": ("Cowhide Helm", "Cowhide Cuirass", "Cowhide Boots", "Wolf Tooth Necklace", "War Hammer", "Riding Horse"),
    "de": ("Rindslederhelm", "Rindslederkürass", "Rindslederstiefel", "Wolfszahnkette", "Kriegshammer", "Reitpferd"),
    "es": ("Casco de cuero de vaca", "Coraza de cuero de vaca", "Botas de cuero de vaca", "Collar de dientes de lobo",
           "Martillo de guerra", "Caballo de montar"),
    "fr": ("Casque en cuir de vache", "Cuirasse en cuir de vache", "Bottes en cuir de vache",
           "Collier en dents de loup", "Marteau de guerre", "Cheval de selle"),
    "jp": ("牛革の兜", "牛革の鎧", "牛革の靴", "狼牙の首飾り", "戦槌", "乗用馬"),
}
# Per series: (weapon name, weapon with article), (mount name, mount with article).
WEAPONS = {
    "en": {2: ("Black Iron Sword", "A sword"), 3: ("Viking Axe", "An axe"), 4: ("Paladin Lance", "A lance"),
           5: ("Grand Lord Sabre", "A sabre"), 6: ("Blade of Destiny", "A blade"), 11: ("Warlord Halberd", "A halberd")},
    "de": {2: ("Schwarzeisen-Schwert", "Ein Schwert"), 3: ("Wikinger-Axt", "Eine Axt"),
           4: ("Paladin-Lanze", "Eine Lanze"), 5: ("Großfürsten-Säbel", "Ein Säbel"),
           6: ("Klinge des Schicksals", "Eine Klinge"), 11: ("Kriegsherren-Hellebarde", "Eine Hellebarde")},
    "es": {2: ("Espada de Hierro Negro", "Una espada"), 3: ("Hacha de Vikingo", "Un hacha"),
           4: ("Lanza de Paladín", "Una lanza"), 5: ("Sable de Gran Señor", "Un sable"),
           6: ("Hoja del Destino", "Una hoja"), 11: ("Alabarda del Señor de la Guerra", "Una alabarda")},
    "fr": {2: ("Épée de fer noir", "Une épée"), 3: ("Hache de Viking", "Une hache"),
           4: ("Lance de Paladin", "Une lance"), 5: ("Sabre de Grand Seigneur", "Un sabre"),
           6: ("Lame du Destin", "Une lame"), 11: ("Hallebarde de Seigneur de guerre", "Une hallebarde")},
    "jp": {2: ("黒鉄の剣", "剣"), 3: ("ヴァイキングの斧", "斧"), 4: ("聖騎士の槍", "槍"),
           5: ("大君主のサーベル", "サーベル"), 6: ("運命の刃", "刃"), 11: ("覇王の戟", "戟")},
}
MOUNTS = {
    "en": {2: ("Black Iron Charger", "A charger"), 3: ("Viking Stallion", "A stallion"),
           4: ("Paladin Destrier", "A destrier"), 5: ("Grand Lord Steed", "A steed"),
           6: ("Steed of Destiny", "A winged steed"), 11: ("Warlord Warhorse", "A warhorse")},
    "de": {2: ("Schwarzeisen-Schlachtross", "Ein Schlachtross"), 3: ("Wikinger-Hengst", "Ein Hengst"),
           4: ("Paladin-Streitross", "Ein Streitross"), 5: ("Großfürsten-Ross", "Ein edles Ross"),
           6: ("Ross des Schicksals", "Ein geflügeltes Ross"), 11: ("Kriegsherren-Kampfross", "Ein Kampfross")},
    "es": {2: ("Corcel de Hierro Negro", "Un corcel"), 3: ("Semental de Vikingo", "Un semental"),
           4: ("Destrero de Paladín", "Un destrero"), 5: ("Corcel de Gran Señor", "Un noble corcel"),
           6: ("Corcel del Destino", "Un corcel alado"), 11: ("Caballo de batalla del Señor de la Guerra", "Un caballo de batalla")},
    "fr": {2: ("Coursier de fer noir", "Un coursier"), 3: ("Étalon de Viking", "Un étalon"),
           4: ("Destrier de Paladin", "Un destrier"), 5: ("Destrier de Grand Seigneur", "Un noble destrier"),
           6: ("Coursier du Destin", "Un coursier ailé"), 11: ("Destrier de Seigneur de guerre", "Un destrier de combat")},
    "jp": {2: ("黒鉄の軍馬", "軍馬"), 3: ("ヴァイキングの軍馬", "軍馬"), 4: ("聖騎士の騎馬", "騎馬"),
           5: ("大君主の駿馬", "駿馬"), 6: ("運命の天馬", "天馬"), 11: ("覇王の戦馬", "戦馬")},
}
# Worn parts 1 to 4 with their article, as a description begins.
PART_PHRASES = {
    "en": ("A helm", "A cuirass", "A pair of boots", "A necklace"),
    "de": ("Ein Helm", "Ein Kürass", "Ein Paar Stiefel", "Eine Halskette"),
    "es": ("Un casco", "Una coraza", "Un par de botas", "Un collar"),
    "fr": ("Un casque", "Une cuirasse", "Une paire de bottes", "Un collier"),
    "jp": ("兜", "鎧", "靴", "首飾り"),
}

BASIC_DESCRIPTIONS = {
    "en": (
        "A helm of cowhide that protects the head from light blows.",
        "A cuirass of cowhide that protects the body from light blows.",
        "Boots of cowhide, sturdy enough for long marches.",
        "A necklace of wolf teeth, worn by hunters as a charm.",
        "A plain war hammer, heavy and simple to wield.",
        "A horse with simple protective gear.",
    ),
    "de": (
        "Ein Helm aus Rindsleder, der den Kopf vor leichten Schlägen schützt.",
        "Ein Kürass aus Rindsleder, der den Körper vor leichten Schlägen schützt.",
        "Stiefel aus Rindsleder, robust genug für lange Märsche.",
        "Eine Halskette aus Wolfszähnen, die Jäger als Glücksbringer tragen.",
        "Ein schlichter Kriegshammer, schwer und einfach zu führen.",
        "Ein Pferd mit einfacher Schutzausrüstung.",
    ),
    "es": (
        "Un casco de cuero de vaca que protege la cabeza de los golpes leves.",
        "Una coraza de cuero de vaca que protege el cuerpo de los golpes leves.",
        "Botas de cuero de vaca, lo bastante resistentes para largas marchas.",
        "Un collar de dientes de lobo que los cazadores llevan como amuleto.",
        "Un sencillo martillo de guerra, pesado y fácil de manejar.",
        "Un caballo con una sencilla protección.",
    ),
    "fr": (
        "Un casque en cuir de vache qui protège la tête des coups légers.",
        "Une cuirasse en cuir de vache qui protège le corps des coups légers.",
        "Des bottes en cuir de vache, assez robustes pour les longues marches.",
        "Un collier de dents de loup que les chasseurs portent comme porte-bonheur.",
        "Un simple marteau de guerre, lourd et facile à manier.",
        "Un cheval doté d'un équipement de protection simple.",
    ),
    "jp": (
        "牛革で作られた兜。軽い打撃から頭を守る。",
        "牛革で作られた鎧。軽い打撃から体を守る。",
        "牛革で作られた靴。長い行軍にも耐える丈夫さ。",
        "狼の牙で作られた首飾り。狩人がお守りとして身に着ける。",
        "素朴な戦槌。重いが扱いやすい。",
        "簡素な防具を着けた馬。",
    ),
}

# One line per set series, added to the description of each worn piece.
SERIES_LINES = {
    "en": {
        2: "Its dark iron was tempered in the forges of the north.",
        3: "The gear of the raiders who sail the cold seas.",
        4: "The gear of holy knights sworn to guard the weak.",
        5: "Made for the greatest lords of the realm.",
        6: "Blessed by the god who weaves the fate of all men.",
        11: "Forged for the warlords who conquered a hundred cities.",
    },
    "de": {
        2: "Das dunkle Eisen wurde in den Schmieden des Nordens gehärtet.",
        3: "Die Ausrüstung der Plünderer, die die kalten Meere befahren.",
        4: "Die Ausrüstung heiliger Ritter, die geschworen haben, die Schwachen zu schützen.",
        5: "Gefertigt für die größten Fürsten des Reiches.",
        6: "Gesegnet vom Gott, der das Schicksal aller Menschen webt.",
        11: "Geschmiedet für die Kriegsherren, die hundert Städte eroberten.",
    },
    "es": {
        2: "El hierro oscuro se templó en las forjas del norte.",
        3: "Es el equipo de los saqueadores que surcan los mares fríos.",
        4: "Es el equipo de los caballeros sagrados que juraron proteger a los débiles.",
        5: "Se forjó para los más grandes señores del reino.",
        6: "Lleva la bendición del dios que teje el destino de los hombres.",
        11: "Se forjó para los señores de la guerra que conquistaron cien ciudades.",
    },
    "fr": {
        2: "Le fer sombre a été trempé dans les forges du Nord.",
        3: "C'est l'équipement des pillards qui sillonnent les mers froides.",
        4: "C'est l'équipement des chevaliers saints qui ont juré de protéger les faibles.",
        5: "Une œuvre destinée aux plus grands seigneurs du royaume.",
        6: "La bénédiction du dieu qui tisse le destin des hommes repose sur cette pièce.",
        11: "Une pièce forgée pour les seigneurs de guerre qui ont conquis cent villes.",
    },
    "jp": {
        2: "その黒い鉄は北方の鍛冶場で鍛えられた。",
        3: "冷たい海を渡る略奪者たちの装備。",
        4: "弱き者を守ると誓った聖なる騎士たちの装備。",
        5: "王国で最も偉大な君主のために作られた。",
        6: "万人の運命を紡ぐ神の祝福を受けている。",
        11: "百の都市を征服した覇王たちのために鍛えられた。",
    },
}


def piece_name(series: int, part: int, lang: str) -> str:
    if series == 1:
        return BASIC_NAMES[lang][part - 1]
    if part == MOUNT:
        return MOUNTS[lang][series][0]
    if part == 5:
        return WEAPONS[lang][series][0]
    return NAME_FORMS[lang][series].format(PART_NOUNS[lang][part - 1])


def piece_description(series: int, part: int, lang: str) -> str:
    if series == 1:
        text = BASIC_DESCRIPTIONS[lang][part - 1]
    elif part == MOUNT:
        steed = MOUNTS[lang][series][1]
        text = {
            "en": f"{steed} bred for the riders {of_set('en', series)}.",
            "de": f"{steed}, gezüchtet für die Träger {of_set('de', series)}.",
            "es": f"{steed} criado para los portadores {of_set('es', series)}.",
            "fr": f"{steed} élevé pour les porteurs {of_set('fr', series)}.",
            "jp": f"{of_set('jp', series)}使い手のために育てられた{steed}。",
        }[lang]
    else:
        thing = WEAPONS[lang][series][1] if part == 5 else PART_PHRASES[lang][part - 1]
        line = SERIES_LINES[lang][series]
        text = f"{of_set(lang, series)}{thing}。{line}" if lang == "jp" else f"{thing} {of_set(lang, series)}. {line}"
    return text + " " if lang == "fr" else text


def armor_text_entries() -> dict[str, list[tuple[str, str]]]:
    """The entries of every folder, sorted by key: all descriptions, then all names."""
    out = {}
    for lang in TRANSLATED_AND_JP:
        entries = []
        for aid in ARMOR_IDS:
            series, part = armor_series(aid), armor_part(aid)
            entries.append((f"cfg_armor_name_{aid}", piece_name(series, part, lang)))
            entries.append((f"cfg_armor_description_{aid}", piece_description(series, part, lang)))
        out[lang] = sorted(entries)
    validate("cfg_armor_kv", _check, out)
    return every_folder(out)


def _check(own: dict[str, list[tuple[str, str]]]) -> None:
    for lang, entries in own.items():
        keys = [k for k, _ in entries]
        require(len(keys) == 420 and keys == sorted(keys), lang)
        require(all(k.startswith("cfg_armor_description_") for k in keys[:210]), lang)
        by_key = dict(entries)
        for aid in ARMOR_IDS:
            series, part = armor_series(aid), armor_part(aid)
            name, description = by_key[f"cfg_armor_name_{aid}"], by_key[f"cfg_armor_description_{aid}"]
            require(name and name == name.strip(), (lang, aid))
            if lang == "fr":
                require(description.endswith(". ") and not description.endswith("  "), aid)
            else:
                require(description == description.strip(), (lang, aid))
            # All qualities of one piece share its texts.
            first = aid - 10 * ((aid // 10) % 10 - 1)
            require(name == by_key[f"cfg_armor_name_{first}"], (lang, aid))
            require(description == by_key[f"cfg_armor_description_{first}"], (lang, aid))
            for text in (name, description):
                require('"' not in text and "\\" not in text and "\n" not in text)
        # Pieces of different series or parts have different names.
        names = {by_key[f"cfg_armor_name_{100000 + s * 100 + 10 + p}"] for s in ARMOR_SERIES for p in range(1, 7)}
        require(len(names) == 42, lang)
    en = dict(own["en"])
    for part, stuff in ((1, "cowhide"), (2, "cowhide"), (3, "cowhide"), (4, "wolf teeth"), (5, "plain war hammer"),
                        (6, "simple protective gear")):
        require(stuff in en[f"cfg_armor_description_{100110 + part}"], part)
    require("Black Iron Set" in en["cfg_armor_description_100211"])
