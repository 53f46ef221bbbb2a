"""The goods catalogue `cfg_goods` and its text table `cfg_goods_kv`.

Every item a player can hold in the bag is one row, keyed by its six-digit
goods id. Ranges of the id form goods families (speed-ups, resources, jewelry,
packs, ...), and the catalogue's row order is the bag's display order:
`position` falls by one per row, from 9999 down.

Codes used by this catalogue:

  group           0 other, 1 speed-ups, 2 resources, 3 city and battle items,
                  4 hero goods, 5 jewelry and jewelry boxes, 6 packs and chests
  function_type   0 none (the contents are the server's), 1 adds resources,
                  2 opens a pack, 3 starts a buff, 4 acts on a hero,
                  5 acts on the city or the lord, 6 building speed-up,
                  7 training speed-up, 8 research speed-up, 9 forging speed-up,
                  10 spent on peerage promotions, 11 spent where it is needed
  effect_type     0 none, 1 a fixed amount, 2 seconds taken off,
                  3 a fraction of the remaining time (effect_value is its
                  denominator: 3 for a third, 10 for a tenth),
                  4 an effect lasting effect_value seconds,
                  5 a percentage, 6 effect_value seconds of the city's production
  need_log        1 on every goods of value 80 or more

The texts are composed per family from one template per language; `ko` and
`tr` take the English entries."""

from __future__ import annotations

import re
from dataclasses import dataclass, field

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED_AND_JP, ConfigTable, Key, every_folder


COLUMNS = [
    "gid", "value", "name", "description", "use_government_level", "direct_use",
    "incorrect_use_msg", "group", "sub_group", "sub_type_des", "position",
    "function_type", "effect_type", "effect_value", "need_log", "delay_time",
    "user_buffer_type", "city_buffer_type", "batch_use", "use_succ_tip",
]
TEXT_COLUMNS = ("name", "description", "incorrect_use_msg", "use_succ_tip")
ROW_COUNT = 271

THIRD, TENTH = "third", "tenth"
ROMAN = ("", "I", "II", "III", "IV", "V", "VI", "VII")


# --------------------------------------------------------------------------
# Words and numbers per language

def amount(lang: str, n: int) -> str:
    text = f"{n:,}"
    if lang in ("de", "es"):
        return text.replace(",", ".")
    if lang == "fr":
        return text.replace(",", " ")
    return text


_UNITS = {
    "en": {"m": ("minute", "minutes"), "h": ("hour", "hours"), "d": ("day", "days")},
    "de": {"m": ("Minute", "Minuten"), "h": ("Stunde", "Stunden"), "d": ("Tag", "Tage")},
    "es": {"m": ("minuto", "minutos"), "h": ("hora", "horas"), "d": ("día", "días")},
    "fr": {"m": ("minute", "minutes"), "h": ("heure", "heures"), "d": ("jour", "jours")},
    "jp": {"m": ("分", "分"), "h": ("時間", "時間"), "d": ("日", "日")},
}


def duration(lang: str, seconds: int) -> str:
    """5 minutes, 2 hours, 3 days: the largest unit that divides the time."""
    for unit, size in (("d", 86400), ("h", 3600), ("m", 60)):
        if seconds % size == 0:
            n = seconds // size
            break
    else:
        raise AssertionError(f"{seconds} s is no whole number of minutes")
    one, many = _UNITS[lang][unit]
    if lang == "jp":
        return f"{n}{one}"
    return f"{n} {one if n == 1 else many}"


def fr_de(phrase: str) -> str:
    return ("d'" if phrase[0].lower() in "aeéèiouh" else "de ") + phrase


# Resource codes 1 food, 2 wood, 3 stone, 4 iron, and 5 silver for the fifth
# block of resource packs. Per language: name, the word inside a sentence,
# the partitive (es, fr) and the German compound stem.
RESOURCES = {
    "en": {1: ("Food", "food"), 2: ("Lumber", "lumber"), 3: ("Stone", "stone"), 4: ("Iron", "iron"), 5: ("Silver", "silver")},
    "de": {1: ("Nahrung", "Nahrungs"), 2: ("Holz", "Holz"), 3: ("Stein", "Stein"), 4: ("Eisen", "Eisen"), 5: ("Silber", "Silber")},
    "es": {1: ("Comida", "de comida"), 2: ("Madera", "de madera"), 3: ("Piedra", "de piedra"), 4: ("Hierro", "de hierro"), 5: ("Plata", "de plata")},
    "fr": {1: ("Nourriture", "de nourriture"), 2: ("Bois", "de bois"), 3: ("Pierre", "de pierre"), 4: ("Fer", "de fer"), 5: ("Argent", "d'argent")},
    "jp": {1: ("食料", "食料"), 2: ("木材", "木材"), 3: ("石材", "石材"), 4: ("鉄", "鉄"), 5: ("銀貨", "銀貨")},
}

# --------------------------------------------------------------------------
# The two texts every goods of one category shares: the message for a use
# that is not allowed, and the tip after a successful use.

CATEGORY_TEXTS = {
    "build": {
        "en": ("No building is under construction.", "Construction sped up!"),
        "de": ("Es wird gerade kein Gebäude gebaut.", "Bau beschleunigt!"),
        "es": ("No hay ningún edificio en construcción.", "¡Construcción acelerada!"),
        "fr": ("Aucun bâtiment n'est en construction.", "Construction accélérée !"),
        "jp": ("建設中の建物がありません。", "建設を加速しました！"),
    },
    "train": {
        "en": ("No troops are in training.", "Training sped up!"),
        "de": ("Es werden gerade keine Truppen ausgebildet.", "Ausbildung beschleunigt!"),
        "es": ("No hay tropas en entrenamiento.", "¡Entrenamiento acelerado!"),
        "fr": ("Aucune troupe n'est en entraînement.", "Entraînement accéléré !"),
        "jp": ("訓練中の部隊がありません。", "訓練を加速しました！"),
    },
    "research": {
        "en": ("No technology is being researched.", "Research sped up!"),
        "de": ("Es wird gerade keine Technologie erforscht.", "Forschung beschleunigt!"),
        "es": ("No se está investigando ninguna tecnología.", "¡Investigación acelerada!"),
        "fr": ("Aucune technologie n'est en cours de recherche.", "Recherche accélérée !"),
        "jp": ("研究中の技術がありません。", "研究を加速しました！"),
    },
    "forge": {
        "en": ("No equipment is being forged.", "Forging sped up!"),
        "de": ("Es wird gerade keine Ausrüstung geschmiedet.", "Schmieden beschleunigt!"),
        "es": ("No se está forjando ningún equipo.", "¡Forja acelerada!"),
        "fr": ("Aucun équipement n'est en cours de forge.", "Forge accélérée !"),
        "jp": ("鍛造中の装備がありません。", "鍛造を加速しました！"),
    },
    "resource": {
        "en": ("Your warehouse cannot hold any more of this.", "Resources received!"),
        "de": ("Dein Lager kann davon nichts mehr aufnehmen.", "Ressourcen erhalten!"),
        "es": ("Tu almacén no puede guardar más de esto.", "¡Recursos recibidos!"),
        "fr": ("Votre entrepôt ne peut plus en contenir davantage.", "Ressources reçues !"),
        "jp": ("倉庫にこれ以上保管できません。", "資源を獲得しました！"),
    },
    "pack": {
        "en": ("Your bag is full. Make room before opening it.", "Opened successfully!"),
        "de": ("Dein Inventar ist voll. Schaffe Platz, bevor du es öffnest.", "Erfolgreich geöffnet!"),
        "es": ("Tu inventario está lleno. Haz espacio antes de abrirlo.", "¡Abierto con éxito!"),
        "fr": ("Votre sac est plein. Faites de la place avant de l'ouvrir.", "Ouvert avec succès !"),
        "jp": ("バッグがいっぱいです。空きを作ってから開封してください。", "開封しました！"),
    },
    "buff": {
        "en": ("A stronger effect of the same kind is already active.", "The effect is now active!"),
        "de": ("Ein stärkerer Effekt derselben Art ist bereits aktiv.", "Der Effekt ist jetzt aktiv!"),
        "es": ("Ya hay activo un efecto más fuerte del mismo tipo.", "¡El efecto ya está activo!"),
        "fr": ("Un effet plus puissant du même type est déjà actif.", "L'effet est maintenant actif !"),
        "jp": ("同じ種類のより強い効果がすでに発動しています。", "効果が発動しました！"),
    },
    "hero": {
        "en": ("Select a hero in the city first.", "Used on the hero successfully!"),
        "de": ("Wähle zuerst einen Helden in der Stadt aus.", "Erfolgreich beim Helden verwendet!"),
        "es": ("Primero selecciona un héroe que esté en la ciudad.", "¡Usado con éxito en el héroe!"),
        "fr": ("Sélectionnez d'abord un héros présent dans la ville.", "Utilisé avec succès sur le héros !"),
        "jp": ("まず都市にいる英雄を選択してください。", "英雄に使用しました！"),
    },
    "general": {
        "en": ("This item cannot be used right now.", "Used successfully!"),
        "de": ("Dieser Gegenstand kann gerade nicht verwendet werden.", "Erfolgreich verwendet!"),
        "es": ("Este artículo no se puede usar ahora.", "¡Usado con éxito!"),
        "fr": ("Cet objet ne peut pas être utilisé pour le moment.", "Utilisé avec succès !"),
        "jp": ("このアイテムは現在使用できません。", "使用しました！"),
    },
    "jewelry": {
        "en": ("Jewelry is spent on peerage promotions and cannot be used directly.", "Jewelry spent on the promotion."),
        "de": ("Schmuck wird für Beförderungen im Adelsrang ausgegeben und kann nicht direkt verwendet werden.", "Schmuck für die Beförderung ausgegeben."),
        "es": ("Las joyas se gastan en los ascensos de nobleza y no se pueden usar directamente.", "Joyas gastadas en el ascenso."),
        "fr": ("Les bijoux servent aux promotions de noblesse et ne peuvent pas être utilisés directement.", "Bijoux utilisés pour la promotion."),
        "jp": ("宝飾品は爵位の昇格に使用され、直接使用することはできません。", "宝飾品を昇格に使用しました。"),
    },
    "material": {
        "en": ("This item is spent where it is needed and cannot be used directly.", "Item spent."),
        "de": ("Dieser Gegenstand wird dort verbraucht, wo er benötigt wird, und kann nicht direkt verwendet werden.", "Gegenstand verbraucht."),
        "es": ("Este artículo se consume allí donde se necesita y no se puede usar directamente.", "Artículo consumido."),
        "fr": ("Cet objet est consommé là où il est nécessaire et ne peut pas être utilisé directement.", "Objet consommé."),
        "jp": ("このアイテムは必要な場面で消費され、直接使用することはできません。", "アイテムを消費しました。"),
    },
}


@dataclass
class Goods:
    gid: int
    value: int
    group: int
    function_type: int
    effect_type: int
    effect_value: int
    direct_use: int
    batch_use: int
    category: str
    texts: dict[str, tuple[str, str]]  # language -> (name, description)
    user_buffer_type: int = 0
    city_buffer_type: int = 0
    extra: dict = field(default_factory=dict)  # facts the checks read back


def texts_of(per_lang: dict[str, tuple[str, str]]) -> dict[str, tuple[str, str]]:
    require(set(per_lang) == set(TRANSLATED_AND_JP), sorted(per_lang))
    return per_lang


# --------------------------------------------------------------------------
# Speed-ups: building, training, research and forging

SPEED_KINDS = {
    # kind: (function_type, category, per-language (name, what is shortened))
    "build": (6, "build", {
        "en": ("Building Speed-up", "construction time of a building"),
        "de": ("Bau-Beschleunigung", "Bauzeit eines Gebäudes"),
        "es": ("Aceleración de construcción", "construcción de un edificio"),
        "fr": ("Accélération de construction", "de construction d'un bâtiment"),
        "jp": ("建設加速", "建設中の建物"),
    }),
    "train": (7, "train", {
        "en": ("Training Speed-up", "training time of troops"),
        "de": ("Ausbildungs-Beschleunigung", "Ausbildungszeit von Truppen"),
        "es": ("Aceleración de entrenamiento", "entrenamiento de las tropas"),
        "fr": ("Accélération d'entraînement", "d'entraînement des troupes"),
        "jp": ("訓練加速", "訓練中の部隊"),
    }),
    "research": (8, "research", {
        "en": ("Research Speed-up", "research time of a technology"),
        "de": ("Forschungs-Beschleunigung", "Forschungszeit einer Technologie"),
        "es": ("Aceleración de investigación", "investigación de una tecnología"),
        "fr": ("Accélération de recherche", "de recherche d'une technologie"),
        "jp": ("研究加速", "研究中の技術"),
    }),
    "forge": (9, "forge", {
        "en": ("Forging Speed-up", "forging time of a piece of equipment"),
        "de": ("Schmiede-Beschleunigung", "Schmiedezeit einer Ausrüstung"),
        "es": ("Aceleración de forja", "forja de un equipo"),
        "fr": ("Accélération de forge", "de forge d'un équipement"),
        "jp": ("鍛造加速", "鍛造中の装備"),
    }),
}

# How each language says that the goods can be used repeatedly.
REPEATEDLY = {
    "en": "Can be used repeatedly.",
    "de": "Kann mehrfach verwendet werden.",
    "es": "Se puede usar varias veces.",
    "fr": "Peut être utilisé plusieurs fois.",
    "jp": "繰り返し使用できます。",
}

# A third and a tenth: English and French cut the time by the fraction,
# German, Spanish and Japanese cut it to the fraction.
FRACTIONS = {
    THIRD: {"en": "by a third", "de": "auf ein Drittel", "es": "a un tercio", "fr": "d'un tiers", "jp": "3分の1に"},
    TENTH: {"en": "by a tenth", "de": "auf ein Zehntel", "es": "a una décima parte", "fr": "d'un dixième", "jp": "10分の1に"},
}
FRACTION_LABEL = {THIRD: "1/3", TENTH: "1/10"}
FRACTION_DENOMINATOR = {THIRD: 3, TENTH: 10}

SPEED_VALUE = {
    60: 10, 180: 15, 300: 20, 900: 50, 1800: 80, 3600: 120, 7200: 160, 18000: 350,
    28800: 480, 43200: 720, 86400: 1200, 259200: 3000, THIRD: 2000, TENTH: 600,
}


def speed_texts(kind: str, size) -> dict[str, tuple[str, str]]:
    words = SPEED_KINDS[kind][2]
    out = {}
    for lang in TRANSLATED_AND_JP:
        base, what = words[lang]
        if size in FRACTIONS:
            label, cut = FRACTION_LABEL[size], FRACTIONS[size][lang]
        else:
            label = duration(lang, size)
            cut = {
                "en": f"by {label}", "de": f"um {label}", "es": f"en {label}",
                "fr": fr_de(label), "jp": label,
            }[lang]
        if lang == "en":
            text = (f"{base} ({label})", f"Reduces the remaining {what} {cut}. {REPEATEDLY[lang]}")
        elif lang == "de":
            text = (f"{base} ({label})", f"Verkürzt die verbleibende {what} {cut}. {REPEATEDLY[lang]}")
        elif lang == "es":
            text = (f"{base} ({label})", f"Reduce {cut} el tiempo restante de {what}. {REPEATEDLY[lang]}")
        elif lang == "fr":
            text = (f"{base} ({label})", f"Réduit {cut} le temps restant {what}. {REPEATEDLY[lang]}")
        else:
            text = (f"{base}（{label}）", f"{what}の残り時間を{cut}短縮します。{REPEATEDLY[lang]}")
        out[lang] = text
    return out


def speed_up(gid: int, kind: str, size) -> Goods:
    function_type, category, _ = SPEED_KINDS[kind]
    if size in FRACTIONS:
        effect_type, effect_value = 3, FRACTION_DENOMINATOR[size]
    else:
        effect_type, effect_value = 2, size
    return Goods(
        gid, SPEED_VALUE[size], 1, function_type, effect_type, effect_value, 0, 0, category,
        speed_texts(kind, size), extra={"speed": (kind, size)},
    )


TRAINING_SPEED_UPS = [
    (100110, 300), (100111, 900), (100112, 1800), (100120, 3600), (100121, 7200),
    (100122, 18000), (100123, 43200), (100130, 86400), (100131, 259200),
    (100140, THIRD), (100141, TENTH),
]
BUILDING_SPEED_UPS = [
    (100010, 60), (100011, 180), (100012, 300), (100013, 900), (100014, 1800),
    (100020, 3600), (100021, 7200), (100022, 18000), (100023, 43200),
    (100030, 86400), (100031, 259200), (100040, THIRD), (100041, TENTH),
]
# Numbered like the building speed-ups, with 2 as the fourth digit.
RESEARCH_SPEED_UPS = [(100210, 60), (100211, 180), (100222, 18000), (100231, 259200)]
FORGING_SPEED_UPS = [(400800, 3600), (400801, 28800), (400809, 86400)]


# --------------------------------------------------------------------------
# Resources

def resource_item(resource: int) -> Goods:
    """One hour of the city's production of one resource."""
    out = {}
    for lang in TRANSLATED_AND_JP:
        name, word = RESOURCES[lang][resource]
        out[lang] = {
            "en": (f"{name} Shipment", f"Grants as much {word} as your city produces in one hour."),
            "de": (f"{word}lieferung", f"Liefert so viel {name}, wie deine Stadt in einer Stunde produziert."),
            "es": (f"Cargamento {word}", f"Otorga la producción {word} de tu ciudad durante una hora."),
            "fr": (f"Cargaison {word}", f"Fournit la production {word} de votre ville pendant une heure."),
            "jp": (f"{name}の補給", f"都市の{name}生産量1時間分を獲得します。"),
        }[lang]
    return Goods(200000 + 10 * resource, 40, 2, 1, 6, 3600, 1, 1, "resource", texts_of(out),
                 extra={"resource": resource})


# The worth of a resource pack by its offset within a block: offsets 0 to 14
# rise, offsets 15 to 19 are the small packs handed out as early rewards.
PACK_AMOUNTS = [
    1000, 2500, 5000, 10000, 20000, 50000, 100000, 150000, 200000, 300000,
    500000, 750000, 1000000, 2000000, 5000000, 100, 200, 300, 500, 800,
]
PACK_VALUES = [20, 30, 45, 60, 90, 140, 200, 250, 280, 350, 450, 550, 650, 900, 1400, 5, 8, 10, 15, 18]
PACK_FIRST, PACK_BLOCKS, PACK_BLOCK_SIZE = 200060, 5, 20


def resource_pack(block: int, offset: int) -> Goods:
    """Block 1 to 4 holds the resource of that code, block 5 silver."""
    n = PACK_AMOUNTS[offset]
    out = {}
    for lang in TRANSLATED_AND_JP:
        name, word = RESOURCES[lang][block]
        a = amount(lang, n)
        out[lang] = {
            "en": (f"{a} {name}", f"Open to receive {a} {word}."),
            "de": (f"{a} {name}", f"Öffnen, um {a} {name} zu erhalten."),
            "es": (f"{name} ({a})", f"Ábrelo para recibir {a} unidades {word}."),
            "fr": (f"{name} ({a})", f"Ouvrez-le pour recevoir {a} unités {word}."),
            "jp": (f"{name}（{a}）", f"開封すると{name}を{a}獲得できます。"),
        }[lang]
    gid = PACK_FIRST + PACK_BLOCK_SIZE * (block - 1) + offset
    return Goods(gid, PACK_VALUES[offset], 2, 1, 1, n, 1, 1, "resource", texts_of(out))


# Further goods of the 2001xx range: supply crates holding all four resources.
SUPPLY_CRATES = [(200162, 10000, 100), (200165, 20000, 200), (200166, 50000, 400),
                 (200170, 100000, 700), (200172, 200000, 1000), (200174, 500000, 2000)]


def supply_crate(tier: int, gid: int, n: int, value: int) -> Goods:
    r = ROMAN[tier]
    out = {}
    for lang in TRANSLATED_AND_JP:
        a = amount(lang, n)
        out[lang] = {
            "en": (f"Supply Crate {r}", f"Open to receive {a} each of food, lumber, stone and iron."),
            "de": (f"Vorratskiste {r}", f"Öffnen, um je {a} Nahrung, Holz, Stein und Eisen zu erhalten."),
            "es": (f"Caja de suministros {r}", f"Ábrela para recibir {a} unidades de cada recurso: comida, madera, piedra y hierro."),
            "fr": (f"Caisse de ravitaillement {r}", f"Ouvrez-la pour recevoir {a} unités de chaque ressource : nourriture, bois, pierre et fer."),
            "jp": (f"補給箱{r}", f"開封すると食料・木材・石材・鉄をそれぞれ{a}獲得できます。"),
        }[lang]
    return Goods(gid, value, 2, 1, 1, n, 1, 1, "resource", texts_of(out))


# --------------------------------------------------------------------------
# City, battle and hero goods of the 4000xx range

def _t(en, de, es, fr, jp) -> dict[str, tuple[str, str]]:
    return {"en": en, "de": de, "es": es, "fr": fr, "jp": jp}


def city_goods() -> list[Goods]:
    goods: list[Goods] = []

    def add(gid, value, group, function_type, effect_type, effect_value, direct, batch, category, texts, ub=0, cb=0):
        goods.append(Goods(gid, value, group, function_type, effect_type, effect_value, direct, batch,
                           category, texts_of(texts), ub, cb))

    # Moving and renaming.
    add(400010, 100, 3, 5, 0, 0, 0, 0, "general", _t(
        ("Random Teleport", "Moves your city to a random free tile of the world map."),
        ("Zufallsteleport", "Versetzt deine Stadt auf ein zufälliges freies Feld der Weltkarte."),
        ("Teletransporte aleatorio", "Traslada tu ciudad a una casilla libre al azar del mapa del mundo."),
        ("Téléportation aléatoire", "Déplace votre ville sur une case libre aléatoire de la carte du monde."),
        ("ランダム移転", "都市をワールドマップ上のランダムな空き地に移転します。")))
    add(400011, 500, 3, 5, 0, 0, 0, 0, "general", _t(
        ("Advanced Teleport", "Moves your city to a free tile of your choice on the world map."),
        ("Gezielter Teleport", "Versetzt deine Stadt auf ein freies Feld deiner Wahl auf der Weltkarte."),
        ("Teletransporte avanzado", "Traslada tu ciudad a la casilla libre del mapa del mundo que elijas."),
        ("Téléportation avancée", "Déplace votre ville sur la case libre de votre choix de la carte du monde."),
        ("指定移転", "都市をワールドマップ上の好きな空き地に移転します。")))
    add(400012, 300, 3, 5, 0, 0, 0, 0, "general", _t(
        ("Alliance Teleport", "Moves your city to a free tile near the city of your alliance leader."),
        ("Allianzteleport", "Versetzt deine Stadt auf ein freies Feld nahe der Stadt deines Allianzanführers."),
        ("Teletransporte de alianza", "Traslada tu ciudad a una casilla libre cerca de la ciudad del líder de tu alianza."),
        ("Téléportation d'alliance", "Déplace votre ville sur une case libre près de la ville du chef de votre alliance."),
        ("同盟移転", "都市を盟主の都市の近くの空き地に移転します。")))
    add(400013, 200, 3, 5, 0, 0, 1, 0, "general", _t(
        ("Lord Rename Card", "Changes the name of your lord once."),
        ("Namenskarte für Fürsten", "Ändert einmal den Namen deines Fürsten."),
        ("Tarjeta de cambio de nombre de señor", "Cambia una vez el nombre de tu señor."),
        ("Carte de renommage de seigneur", "Change une fois le nom de votre seigneur."),
        ("君主名変更カード", "君主の名前を1回変更できます。")))
    add(400014, 200, 3, 5, 0, 0, 1, 0, "general", _t(
        ("City Rename Card", "Changes the name of one of your cities once."),
        ("Namenskarte für Städte", "Ändert einmal den Namen einer deiner Städte."),
        ("Tarjeta de cambio de nombre de ciudad", "Cambia una vez el nombre de una de tus ciudades."),
        ("Carte de renommage de ville", "Change une fois le nom de l'une de vos villes."),
        ("都市名変更カード", "都市の名前を1回変更できます。")))

    # The blueprint that upgrades of the resource buildings ask for, and builders.
    add(400020, 150, 3, 11, 0, 0, 0, 0, "material", _t(
        ("Building Blueprint", "Needed to upgrade the Farm and the Sawmill from level 11 on and the Quarry to levels 11 to 13; each upgrade uses one."),
        ("Bauplan", "Wird für den Ausbau von Bauernhof und Sägewerk ab Stufe 11 und des Steinbruchs auf die Stufen 11 bis 13 benötigt; jeder Ausbau verbraucht einen."),
        ("Plano de construcción", "Necesario para mejorar la Granja y el Aserradero a partir del nivel 11 y la Cantera a los niveles 11 a 13; cada mejora consume uno."),
        ("Plan de construction", "Nécessaire pour améliorer la Ferme et la Scierie à partir du niveau 11 et la Carrière aux niveaux 11 à 13 ; chaque amélioration en consomme un."),
        ("建築設計図", "農場と製材所をレベル11以上に、採石場をレベル11～13にアップグレードするのに必要です。アップグレードごとに1枚消費します。")))
    for gid, seconds, value in ((400021, 86400, 200), (400022, 604800, 800), (400023, 2592000, 2500)):
        d = {lang: duration(lang, seconds) for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 5, 4, seconds, 1, 0, "general", _t(
            (f"Builder's Contract ({d['en']})", f"Hires an extra builder for {d['en']}, which opens a second construction queue."),
            (f"Baumeistervertrag ({d['de']})", f"Stellt {d['de']} lang einen zusätzlichen Baumeister ein und öffnet so eine zweite Bauwarteschlange."),
            (f"Contrato de constructor ({d['es']})", f"Contrata a un constructor más durante {d['es']} y abre así una segunda cola de construcción."),
            (f"Contrat d'ouvrier ({d['fr']})", f"Engage un ouvrier supplémentaire pendant {d['fr']} et ouvre ainsi une deuxième file de construction."),
            (f"建築士契約（{d['jp']}）", f"{d['jp']}の間、建築士を1人追加で雇い、2つ目の建設キューを開放します。")))

    # Hero experience.
    for gid, n, value in ((400030, 500, 20), (400031, 2000, 50), (400032, 5000, 100),
                          (400033, 20000, 300), (400034, 50000, 600), (400035, 100000, 1000)):
        a = {lang: amount(lang, n) for lang in TRANSLATED_AND_JP}
        add(gid, value, 4, 4, 1, n, 0, 1, "hero", _t(
            (f"Hero EXP Book ({a['en']})", f"Gives a hero {a['en']} experience."),
            (f"Helden-EP-Buch ({a['de']})", f"Gibt einem Helden {a['de']} Erfahrungspunkte."),
            (f"Libro de experiencia ({a['es']})", f"Otorga {a['es']} puntos de experiencia a un héroe."),
            (f"Livre d'expérience ({a['fr']})", f"Donne {a['fr']} points d'expérience à un héros."),
            (f"英雄経験書（{a['jp']}）", f"英雄に経験値を{a['jp']}与えます。")))

    # VIP points.
    for gid, n, value in ((400040, 10, 20), (400041, 50, 80), (400042, 100, 150),
                          (400043, 500, 600), (400044, 1000, 1000), (400045, 5000, 4000)):
        a = {lang: amount(lang, n) for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 5, 1, n, 1, 1, "general", _t(
            (f"VIP Points ({a['en']})", f"Adds {a['en']} VIP points."),
            (f"VIP-Punkte ({a['de']})", f"Fügt {a['de']} VIP-Punkte hinzu."),
            (f"Puntos VIP ({a['es']})", f"Añade {a['es']} puntos VIP."),
            (f"Points VIP ({a['fr']})", f"Ajoute {a['fr']} points VIP."),
            (f"VIPポイント（{a['jp']}）", f"VIPポイントを{a['jp']}獲得します。")))

    # Support rate, population and morale of a city.
    for gid, n, value in ((400050, 5, 50), (400051, 10, 100), (400052, 20, 180)):
        add(gid, value, 3, 5, 1, n, 1, 1, "general", _t(
            (f"Support Rate +{n}", f"Raises the Support Rate of the city by {n}."),
            (f"Zustimmung +{n}", f"Erhöht die Zustimmung in der Stadt um {n}."),
            (f"Apoyo +{n}", f"Aumenta en {n} el índice de apoyo de la ciudad."),
            (f"Soutien +{n}", f"Augmente de {n} le taux de soutien de la ville."),
            (f"支持率+{n}", f"都市の支持率を{n}上げます。")))
    for gid, n, value in ((400053, 500, 30), (400054, 2000, 100), (400055, 5000, 220)):
        a = {lang: amount(lang, n) for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 5, 1, n, 1, 1, "general", _t(
            (f"Population +{a['en']}", f"Adds {a['en']} idle population to the city."),
            (f"Bevölkerung +{a['de']}", f"Fügt der Stadt {a['de']} freie Bevölkerung hinzu."),
            (f"Población +{a['es']}", f"Añade {a['es']} habitantes desocupados a la ciudad."),
            (f"Population +{a['fr']}", f"Ajoute {a['fr']} habitants inactifs à la ville."),
            (f"人口+{a['jp']}", f"都市の空き人口を{a['jp']}増やします。")))
    for gid, n, value in ((400056, 5, 50), (400057, 10, 100)):
        add(gid, value, 3, 5, 1, n, 1, 1, "general", _t(
            (f"Morale +{n}", f"Raises the morale of the city's troops by {n}."),
            (f"Moral +{n}", f"Erhöht die Moral der Truppen der Stadt um {n}."),
            (f"Moral +{n}", f"Aumenta en {n} la moral de las tropas de la ciudad."),
            (f"Moral +{n}", f"Augmente de {n} le moral des troupes de la ville."),
            (f"士気+{n}", f"都市の部隊の士気を{n}上げます。")))

    # Peace shield and protection from scouts (city buffs 10 and 11).
    for gid, seconds, value in ((400060, 28800, 100), (400061, 86400, 250), (400062, 259200, 600)):
        d = {lang: duration(lang, seconds) for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 3, 4, seconds, 1, 0, "buff", _t(
            (f"Peace Shield ({d['en']})", f"Protects your city from attacks and scouts for {d['en']}. Attacking or scouting lifts the Peace Shield."),
            (f"Friedensschild ({d['de']})", f"Schützt deine Stadt {d['de']} lang vor Angriffen und Spähern. Ein eigener Angriff oder Spähtrupp beendet ihn."),
            (f"Escudo de paz ({d['es']})", f"Protege tu ciudad de ataques y exploradores durante {d['es']}. Atacar o explorar retira el escudo de paz."),
            (f"Bouclier de paix ({d['fr']})", f"Protège votre ville des attaques et des éclaireurs pendant {d['fr']}. Attaquer ou envoyer des éclaireurs lève le bouclier de paix."),
            (f"平和シールド（{d['jp']}）", f"{d['jp']}の間、都市を攻撃と偵察から守ります。攻撃や偵察を行うと平和シールドは解除されます。")), cb=10)
    for gid, seconds, value in ((400063, 28800, 60), (400064, 86400, 150), (400065, 259200, 400)):
        d = {lang: duration(lang, seconds) for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 3, 4, seconds, 1, 0, "buff", _t(
            (f"Anti-Scout ({d['en']})", f"Hides the troops and resources of your city from enemy scouts for {d['en']}."),
            (f"Spähschutz ({d['de']})", f"Verbirgt die Truppen und Ressourcen deiner Stadt {d['de']} lang vor feindlichen Spähern."),
            (f"Antiexploración ({d['es']})", f"Oculta las tropas y los recursos de tu ciudad a los exploradores enemigos durante {d['es']}."),
            (f"Anti-éclaireur ({d['fr']})", f"Cache les troupes et les ressources de votre ville aux éclaireurs ennemis pendant {d['fr']}."),
            (f"偵察妨害（{d['jp']}）", f"{d['jp']}の間、都市の部隊と資源を敵の偵察から隠します。")), cb=11)

    # Marches.
    for gid, p, value in ((400070, 25, 40), (400071, 50, 80)):
        add(gid, value, 3, 3, 5, p, 0, 0, "general", _t(
            (f"March Speed-up +{p}%", f"Raises the speed of one marching troop by {p}% until it arrives."),
            (f"Marschbeschleunigung +{p} %", f"Erhöht die Geschwindigkeit einer marschierenden Truppe um {p} %, bis sie ankommt."),
            (f"Aceleración de marcha +{p}%", f"Aumenta un {p}% la velocidad de una tropa en marcha hasta que llegue."),
            (f"Accélération de marche +{p} %", f"Augmente de {p} % la vitesse d'une troupe en marche jusqu'à son arrivée."),
            (f"行軍加速+{p}%", f"行軍中の部隊1つの速度を到着まで{p}%上げます。")), ub=5)
    add(400072, 60, 3, 5, 0, 0, 0, 0, "general", _t(
        ("Recall", "Calls a marching troop back to its city at once."),
        ("Rückruf", "Ruft eine marschierende Truppe sofort in ihre Stadt zurück."),
        ("Retirada", "Hace volver al instante a su ciudad a una tropa en marcha."),
        ("Rappel", "Rappelle immédiatement une troupe en marche dans sa ville."),
        ("帰還令", "行軍中の部隊を即座に都市へ帰還させます。")))
    add(400073, 150, 3, 5, 0, 0, 0, 0, "general", _t(
        ("Advanced Recall", "Calls a troop back to its city at once, even while it gathers or fights."),
        ("Erweiterter Rückruf", "Ruft eine Truppe sofort in ihre Stadt zurück, auch während sie sammelt oder kämpft."),
        ("Retirada avanzada", "Hace volver al instante a su ciudad a una tropa, incluso mientras recolecta o combate."),
        ("Rappel avancé", "Rappelle immédiatement une troupe dans sa ville, même pendant une récolte ou un combat."),
        ("上級帰還令", "採集中や戦闘中でも部隊を即座に都市へ帰還させます。")))

    # Battle buffs (player buffs 1 attack, 2 defense, 3 force capacity).
    stats = {
        1: _t(("Attack", "the attack of all your troops"), ("Angriff", "den Angriff all deiner Truppen"),
              ("Ataque", "el ataque de todas tus tropas"), ("Attaque", "l'attaque de toutes vos troupes"),
              ("攻撃力", "全部隊の攻撃力")),
        2: _t(("Defense", "the defense of all your troops"), ("Verteidigung", "die Verteidigung all deiner Truppen"),
              ("Defensa", "la defensa de todas tus tropas"), ("Défense", "la défense de toutes vos troupes"),
              ("防御力", "全部隊の防御力")),
        3: _t(("Force Capacity", "the force capacity of your city"), ("Truppenkapazität", "die Truppenkapazität deiner Stadt"),
              ("Capacidad de tropas", "la capacidad de tropas de tu ciudad"), ("Capacité de troupes", "la capacité de troupes de votre ville"),
              ("兵力上限", "都市の兵力上限")),
    }
    for gid, stat, p, seconds, value in ((400080, 1, 10, 43200, 100), (400081, 2, 10, 43200, 100),
                                         (400082, 1, 20, 86400, 250), (400083, 2, 20, 86400, 250),
                                         (400084, 3, 10, 43200, 120), (400085, 3, 20, 86400, 300)):
        d = {lang: duration(lang, seconds) for lang in TRANSLATED_AND_JP}
        s = stats[stat]
        add(gid, value, 3, 3, 4, seconds, 1, 0, "buff", _t(
            (f"{s['en'][0]} +{p}% ({d['en']})", f"Raises {s['en'][1]} by {p}% for {d['en']}."),
            (f"{s['de'][0]} +{p} % ({d['de']})", f"Erhöht {s['de'][1]} {d['de']} lang um {p} %."),
            (f"{s['es'][0]} +{p}% ({d['es']})", f"Aumenta un {p}% {s['es'][1]} durante {d['es']}."),
            (f"{s['fr'][0]} +{p} % ({d['fr']})", f"Augmente de {p} % {s['fr'][1]} pendant {d['fr']}."),
            (f"{s['jp'][0]}+{p}%（{d['jp']}）", f"{d['jp']}の間、{s['jp'][1]}を{p}%上げます。")), ub=stat)

    # Gathering in the wildland (player buff 4).
    for gid, p, seconds, value in ((400090, 25, 28800, 60), (400091, 50, 28800, 120),
                                   (400092, 25, 86400, 150), (400093, 50, 86400, 300)):
        d = {lang: duration(lang, seconds) for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 3, 4, seconds, 1, 0, "buff", _t(
            (f"Gathering +{p}% ({d['en']})", f"Raises the gathering speed of your troops in the wildland by {p}% for {d['en']}."),
            (f"Sammeln +{p} % ({d['de']})", f"Erhöht die Sammelgeschwindigkeit deiner Truppen in der Wildnis {d['de']} lang um {p} %."),
            (f"Recolección +{p}% ({d['es']})", f"Aumenta un {p}% la velocidad de recolección de tus tropas en las tierras salvajes durante {d['es']}."),
            (f"Récolte +{p} % ({d['fr']})", f"Augmente de {p} % la vitesse de récolte de vos troupes dans les terres sauvages pendant {d['fr']}."),
            (f"採集+{p}%（{d['jp']}）", f"{d['jp']}の間、荒野での部隊の採集速度を{p}%上げます。")), ub=4)

    # Production of the city (city buffs 5 to 9: food, wood, stone, iron, silver).
    production = [(400100, 1, 25, 100), (400101, 2, 25, 100), (400102, 3, 25, 100), (400103, 4, 25, 100),
                  (400104, 5, 25, 120), (400105, 1, 50, 200), (400106, 2, 50, 200), (400107, 3, 50, 200),
                  (400108, 4, 50, 200)]
    for gid, resource, p, value in production:
        d = {lang: duration(lang, 86400) for lang in TRANSLATED_AND_JP}
        r = {lang: RESOURCES[lang][resource] for lang in TRANSLATED_AND_JP}
        add(gid, value, 3, 3, 4, 86400, 1, 0, "buff", _t(
            (f"{r['en'][0]} Production +{p}%", f"Raises the {r['en'][1]} production of your city by {p}% for {d['en']}."),
            (f"{r['de'][1]}produktion +{p} %", f"Erhöht die {r['de'][1]}produktion deiner Stadt {d['de']} lang um {p} %."),
            (f"Producción {r['es'][1]} +{p}%", f"Aumenta un {p}% la producción {r['es'][1]} de tu ciudad durante {d['es']}."),
            (f"Production {r['fr'][1]} +{p} %", f"Augmente de {p} % la production {r['fr'][1]} de votre ville pendant {d['fr']}."),
            (f"{r['jp'][0]}生産+{p}%", f"{d['jp']}の間、都市の{r['jp'][0]}生産量を{p}%上げます。")), cb=4 + resource)

    # Gold.
    for gid, n in ((400110, 10), (400111, 50), (400112, 100), (400113, 500), (400114, 1000)):
        a = {lang: amount(lang, n) for lang in TRANSLATED_AND_JP}
        add(gid, n, 2, 1, 1, n, 1, 1, "general", _t(
            (f"Gold Pouch ({a['en']})", f"Open to receive {a['en']} gold."),
            (f"Goldbeutel ({a['de']})", f"Öffnen, um {a['de']} Gold zu erhalten."),
            (f"Bolsa de oro ({a['es']})", f"Ábrela para recibir {a['es']} monedas de oro."),
            (f"Bourse d'or ({a['fr']})", f"Ouvrez-la pour recevoir {a['fr']} pièces d'or."),
            (f"金貨袋（{a['jp']}）", f"開封すると金貨を{a['jp']}枚獲得できます。")))

    # Recruiting heroes and resetting them.
    for gid, stars, value, en, de, es, fr, jp in (
        (400120, 0, 100, "Recruitment Token", "Anwerbungsmarke", "Ficha de reclutamiento", "Jeton de recrutement", "募集令"),
        (400121, 3, 400, "Advanced Recruitment Token", "Erweiterte Anwerbungsmarke", "Ficha de reclutamiento avanzada", "Jeton de recrutement avancé", "上級募集令"),
        (400122, 4, 1000, "Legendary Recruitment Token", "Legendäre Anwerbungsmarke", "Ficha de reclutamiento legendaria", "Jeton de recrutement légendaire", "伝説募集令"),
    ):
        word = {3: ("three", "drei", "tres", "trois"), 4: ("four", "vier", "cuatro", "quatre")}.get(stars)
        if word is None:
            texts = _t((en, "Recruits a random hero in the Tavern."),
                       (de, "Wirbt in der Taverne einen zufälligen Helden an."),
                       (es, "Recluta a un héroe al azar en la Taberna."),
                       (fr, "Recrute un héros aléatoire à la Taverne."),
                       (jp, "酒場で英雄をランダムに1人募集します。"))
        else:
            texts = _t((en, f"Recruits a random hero of at least {word[0]} stars in the Tavern."),
                       (de, f"Wirbt in der Taverne einen zufälligen Helden mit mindestens {word[1]} Sternen an."),
                       (es, f"Recluta en la Taberna a un héroe al azar de {word[2]} estrellas como mínimo."),
                       (fr, f"Recrute à la Taverne un héros aléatoire d'au moins {word[3]} étoiles."),
                       (jp, f"酒場で星{stars}以上の英雄をランダムに1人募集します。"))
        add(gid, value, 4, 4, 0, 0, 0, 0, "general", texts)
    add(400130, 300, 4, 4, 0, 0, 0, 0, "hero", _t(
        ("Skill Reset Scroll", "Resets the skills of a hero and returns the points spent on them."),
        ("Schriftrolle des Vergessens", "Setzt die Fertigkeiten eines Helden zurück und erstattet die dafür ausgegebenen Punkte."),
        ("Pergamino de reinicio de habilidades", "Reinicia las habilidades de un héroe y devuelve los puntos gastados en ellas."),
        ("Parchemin de réinitialisation des compétences", "Réinitialise les compétences d'un héros et rend les points dépensés."),
        ("スキルリセットの書", "英雄のスキルをリセットし、消費したポイントを返還します。")))
    add(400131, 300, 4, 4, 0, 0, 0, 0, "hero", _t(
        ("Attribute Reset Scroll", "Resets the added attribute points of a hero so that they can be spent again."),
        ("Schriftrolle der Neuordnung", "Setzt die verteilten Attributpunkte eines Helden zurück, damit sie neu verteilt werden können."),
        ("Pergamino de reinicio de atributos", "Reinicia los puntos de atributo añadidos de un héroe para poder repartirlos de nuevo."),
        ("Parchemin de réinitialisation des attributs", "Réinitialise les points d'attribut ajoutés d'un héros pour pouvoir les répartir à nouveau."),
        ("能力リセットの書", "英雄に振り分けた能力ポイントをリセットし、再び振り分けられるようにします。")))

    # Chests.
    for tier, (gid, value) in enumerate(((400140, 100), (400141, 200), (400142, 400), (400143, 700), (400144, 1000)), start=1):
        r = ROMAN[tier]
        add(gid, value, 6, 2, 0, 0, 1, 1, "pack", _t(
            (f"Lord's Chest {r}", "Open to receive speed-ups, resources and materials; the higher the tier, the richer the contents."),
            (f"Fürstentruhe {r}", "Öffnen, um Beschleunigungen, Ressourcen und Materialien zu erhalten; je höher die Stufe, desto reicher der Inhalt."),
            (f"Cofre del señor {r}", "Ábrelo para recibir aceleraciones, recursos y materiales; cuanto mayor es el nivel, más rico es el contenido."),
            (f"Coffre du seigneur {r}", "Ouvrez-le pour recevoir des accélérations, des ressources et des matériaux ; plus le rang est élevé, plus le contenu est riche."),
            (f"君主の宝箱{r}", "開封すると加速アイテム、資源、素材を獲得できます。ランクが高いほど中身が豊富になります。")))
    chests = [
        (400150, 150, _t(
            ("Speed-up Chest", "Open to receive a random building or training speed-up."),
            ("Beschleunigungstruhe", "Öffnen, um eine zufällige Bau- oder Ausbildungs-Beschleunigung zu erhalten."),
            ("Cofre de aceleraciones", "Ábrelo para recibir una aceleración de construcción o de entrenamiento al azar."),
            ("Coffre d'accélérations", "Ouvrez-le pour recevoir une accélération de construction ou d'entraînement aléatoire."),
            ("加速宝箱", "開封すると建設加速または訓練加速をランダムに1つ獲得できます。"))),
        (400151, 150, _t(
            ("Resource Chest", "Open to receive a random resource pack."),
            ("Ressourcentruhe", "Öffnen, um ein zufälliges Ressourcenpaket zu erhalten."),
            ("Cofre de recursos", "Ábrelo para recibir un paquete de recursos al azar."),
            ("Coffre de ressources", "Ouvrez-le pour recevoir un paquet de ressources aléatoire."),
            ("資源宝箱", "開封すると資源パックをランダムに1つ獲得できます。"))),
        (400152, 200, _t(
            ("Mystery Chest", "Open to receive a random item. Anything can be inside."),
            ("Geheimnisvolle Truhe", "Öffnen, um einen zufälligen Gegenstand zu erhalten. Alles kann darin sein."),
            ("Cofre misterioso", "Ábrelo para recibir un artículo al azar. Puede contener cualquier cosa."),
            ("Coffre mystère", "Ouvrez-le pour recevoir un objet aléatoire. Tout peut s'y trouver."),
            ("神秘の宝箱", "開封するとランダムなアイテムを1つ獲得できます。何が出るかはお楽しみです。"))),
        (400153, 300, _t(
            ("Hero's Chest", "Open to receive hero experience books or skill books."),
            ("Heldentruhe", "Öffnen, um Helden-EP-Bücher oder Fertigkeitsbücher zu erhalten."),
            ("Cofre del héroe", "Ábrelo para recibir libros de experiencia o libros de habilidad."),
            ("Coffre du héros", "Ouvrez-le pour recevoir des livres d'expérience ou des livres de compétence."),
            ("英雄の宝箱", "開封すると英雄経験書またはスキル書を獲得できます。"))),
        (400154, 200, _t(
            ("Warrior's Chest", "Open to receive a random battle buff."),
            ("Kriegertruhe", "Öffnen, um einen zufälligen Kampfbonus zu erhalten."),
            ("Cofre del guerrero", "Ábrelo para recibir una mejora de combate al azar."),
            ("Coffre du guerrier", "Ouvrez-le pour recevoir un bonus de combat aléatoire."),
            ("戦士の宝箱", "開封すると戦闘強化アイテムをランダムに1つ獲得できます。"))),
        (400155, 80, _t(
            ("Supply Box", "Open to receive a small amount of every resource."),
            ("Nachschubkiste", "Öffnen, um eine kleine Menge jeder Ressource zu erhalten."),
            ("Caja de provisiones", "Ábrela para recibir una pequeña cantidad de cada recurso."),
            ("Boîte de provisions", "Ouvrez-la pour recevoir une petite quantité de chaque ressource."),
            ("物資箱", "開封するとすべての資源を少しずつ獲得できます。"))),
        (400156, 120, _t(
            ("Lucky Box", "Open to try your luck: it holds gold, gems or speed-ups."),
            ("Glückskiste", "Öffnen und das Glück versuchen: Sie enthält Gold, Edelsteine oder Beschleunigungen."),
            ("Caja de la suerte", "Ábrela y prueba suerte: contiene oro, gemas o aceleraciones."),
            ("Boîte chanceuse", "Ouvrez-la et tentez votre chance : elle contient de l'or, des gemmes ou des accélérations."),
            ("幸運の箱", "開封して運試し：金貨、宝石、加速アイテムのいずれかが入っています。"))),
    ]
    for gid, value, texts in chests:
        add(gid, value, 6, 2, 0, 0, 1, 1, "pack", texts)
    return goods


# --------------------------------------------------------------------------
# Jewelry, packs and gems

def jewelry_boxes() -> list[Goods]:
    boxes = [
        (400160, 300, _t(
            ("Alliance Jewelry Box", "Open to receive a random piece of jewelry at once. Exchanged in the alliance shop."),
            ("Allianz-Schmuckkästchen", "Öffnen, um sofort ein zufälliges Schmuckstück zu erhalten. Im Allianzladen erhältlich."),
            ("Joyero de alianza", "Ábrelo para recibir al instante una joya al azar. Se canjea en la tienda de la alianza."),
            ("Coffret à bijoux d'alliance", "Ouvrez-le pour recevoir immédiatement un bijou aléatoire. S'échange dans la boutique d'alliance."),
            ("同盟の宝石箱", "開封するとすぐに宝飾品をランダムに1つ獲得できます。同盟ショップで交換できます。"))),
        (400161, 800, _t(
            ("Noble Jewelry Box", "Open to receive three random pieces of jewelry at once."),
            ("Edles Schmuckkästchen", "Öffnen, um sofort drei zufällige Schmuckstücke zu erhalten."),
            ("Joyero noble", "Ábrelo para recibir al instante tres joyas al azar."),
            ("Coffret à bijoux noble", "Ouvrez-le pour recevoir immédiatement trois bijoux aléatoires."),
            ("高貴な宝石箱", "開封するとすぐに宝飾品をランダムに3つ獲得できます。"))),
        (400162, 300, _t(
            ("Jewelry Box", "Open to receive a random piece of jewelry at once. Sold in the shop."),
            ("Schmuckkästchen", "Öffnen, um sofort ein zufälliges Schmuckstück zu erhalten. Im Laden erhältlich."),
            ("Joyero", "Ábrelo para recibir al instante una joya al azar. Se vende en la tienda."),
            ("Coffret à bijoux", "Ouvrez-le pour recevoir immédiatement un bijou aléatoire. Vendu dans la boutique."),
            ("宝石箱", "開封するとすぐに宝飾品をランダムに1つ獲得できます。ショップで販売されています。"))),
    ]
    return [Goods(gid, value, 5, 2, 0, 0, 1, 1, "pack", texts_of(t)) for gid, value, t in boxes]


# The nine jewels that gathering in the wildland yields, rising in worth.
JEWELS = [
    (400170, 30, ("Amber", "Bernstein", "Ámbar", "Ambre", "琥珀")),
    (400171, 40, ("Crystal", "Kristall", "Cristal", "Cristal", "水晶")),
    (400172, 50, ("Jade", "Jade", "Jade", "Jade", "翡翠")),
    (400173, 60, ("Colored Glaze", "Lapislazuli", "Lapislázuli", "Lapis-lazuli", "瑠璃")),
    (400174, 70, ("Bowlder", "Onyx", "Ónice", "Onyx", "玉石")),
    (400175, 80, ("Agate", "Achat", "Ágata", "Agate", "瑪瑙")),
    (400176, 90, ("Coral", "Koralle", "Coral", "Corail", "珊瑚")),
    (400177, 100, ("Pearl", "Perle", "Perla", "Perle", "真珠")),
    (400178, 150, ("Diamond", "Diamant", "Diamante", "Diamant", "ダイヤモンド")),
]
JEWEL_DESCRIPTION = {
    "en": "A precious jewel, spent on promotions in the peerage. Gathering in the wildland can yield it.",
    "de": "Ein kostbares Juwel für Beförderungen im Adelsrang. Beim Sammeln in der Wildnis kann man es finden.",
    "es": "Una joya preciosa que se gasta en los ascensos de nobleza. Se puede obtener recolectando en las tierras salvajes.",
    "fr": "Un joyau précieux, dépensé lors des promotions de noblesse. La récolte dans les terres sauvages peut en rapporter.",
    "jp": "爵位の昇格に使用する貴重な宝飾品。荒野での採集で手に入ることがあります。",
}


def jewelry() -> list[Goods]:
    return [
        Goods(gid, value, 5, 10, 0, 0, 0, 0, "jewelry",
              texts_of({lang: (names[i], JEWEL_DESCRIPTION[lang]) for i, lang in enumerate(("en", "de", "es", "fr", "jp"))}))
        for gid, value, names in JEWELS
    ]


def fodder_packs() -> list[Goods]:
    packs = [
        (400600, 100, _t(
            ("Small Fodder Pack", "Open to receive random mount fodder of low quality."),
            ("Kleines Futterpaket", "Öffnen, um zufälliges Reittierfutter niedriger Qualität zu erhalten."),
            ("Paquete de forraje pequeño", "Ábrelo para recibir forraje para monturas de baja calidad al azar."),
            ("Petit paquet de fourrage", "Ouvrez-le pour recevoir du fourrage pour montures de faible qualité."),
            ("小さな飼料パック", "開封すると低品質の騎乗飼料をランダムに獲得できます。"))),
        (400601, 200, _t(
            ("Fodder Pack", "Open to receive random mount fodder."),
            ("Futterpaket", "Öffnen, um zufälliges Reittierfutter zu erhalten."),
            ("Paquete de forraje", "Ábrelo para recibir forraje para monturas al azar."),
            ("Paquet de fourrage", "Ouvrez-le pour recevoir du fourrage pour montures aléatoire."),
            ("飼料パック", "開封すると騎乗飼料をランダムに獲得できます。"))),
        (400606, 500, _t(
            ("Premium Fodder Pack", "Open to receive random mount fodder, with a chance of quality-5 Honey."),
            ("Edles Futterpaket", "Öffnen, um zufälliges Reittierfutter zu erhalten, mit der Chance auf Honig der Qualität 5."),
            ("Paquete de forraje superior", "Ábrelo para recibir forraje para monturas al azar, con la posibilidad de obtener miel de calidad 5."),
            ("Paquet de fourrage supérieur", "Ouvrez-le pour recevoir du fourrage pour montures aléatoire, avec une chance d'obtenir du miel de qualité 5."),
            ("高級飼料パック", "開封すると騎乗飼料をランダムに獲得できます。品質5の蜂蜜が出ることもあります。"))),
    ]
    return [Goods(gid, value, 6, 2, 0, 0, 1, 1, "pack", texts_of(t)) for gid, value, t in packs]


def material_packs() -> list[Goods]:
    goods = []
    # By quality: (gid, value, lowest quality, highest quality, names en de es fr jp)
    tiers = [
        (400700, 50, 1, 2, ("Basic Material Pack", "Einfaches Materialpaket", "Paquete de materiales básico", "Paquet de matériaux basique", "基本素材パック")),
        (400701, 100, 2, 3, ("Fine Material Pack", "Feines Materialpaket", "Paquete de materiales fino", "Paquet de matériaux raffiné", "上質素材パック")),
        (400702, 250, 3, 4, ("Rare Material Pack", "Seltenes Materialpaket", "Paquete de materiales raro", "Paquet de matériaux rare", "希少素材パック")),
        (400703, 500, 4, 4, ("Epic Material Pack", "Episches Materialpaket", "Paquete de materiales épico", "Paquet de matériaux épique", "極上素材パック")),
        (400704, 1000, 5, 5, ("Legendary Material Pack", "Legendäres Materialpaket", "Paquete de materiales legendario", "Paquet de matériaux légendaire", "伝説素材パック")),
    ]
    for gid, value, low, high, names in tiers:
        if low == high:
            q = {"en": f"{low}", "de": f"{low}", "es": f"{low}", "fr": f"{low}", "jp": f"{low}"}
        else:
            q = {"en": f"{low} to {high}", "de": f"{low} bis {high}", "es": f"{low} a {high}", "fr": f"{low} à {high}", "jp": f"{low}～{high}"}
        goods.append(Goods(gid, value, 6, 2, 0, 0, 1, 1, "pack", _t(
            (names[0], f"Open to receive random equipment materials of quality {q['en']}."),
            (names[1], f"Öffnen, um zufällige Ausrüstungsmaterialien der Qualität {q['de']} zu erhalten."),
            (names[2], f"Ábrelo para recibir materiales de equipo al azar de calidad {q['es']}."),
            (names[3], f"Ouvrez-le pour recevoir des matériaux d'équipement aléatoires de qualité {q['fr']}."),
            (names[4], f"開封すると品質{q['jp']}の装備素材をランダムに獲得できます。")),
            extra={"material_qualities": (low, high)}))
    # One pack per equipment series, for the materials of its sets.
    for tier, (gid, series) in enumerate(((400705, 1), (400706, 2), (400707, 3), (400708, 4),
                                          (400709, 5), (400710, 6), (400711, 11)), start=1):
        r = ROMAN[tier]
        goods.append(Goods(gid, 300, 6, 2, 0, 0, 1, 1, "pack", _t(
            (f"Set Material Pack {r}", f"Open to receive random materials for the equipment of set series {series}."),
            (f"Set-Materialpaket {r}", f"Öffnen, um zufällige Materialien für die Ausrüstung der Set-Serie {series} zu erhalten."),
            (f"Paquete de materiales de conjunto {r}", f"Ábrelo para recibir materiales al azar para el equipo de la serie de conjunto {series}."),
            (f"Paquet de matériaux d'ensemble {r}", f"Ouvrez-le pour recevoir des matériaux aléatoires pour l'équipement de la série d'ensemble {series}."),
            (f"セット素材パック{r}", f"開封するとセットシリーズ{series}の装備用素材をランダムに獲得できます。"))))
    # Three packs bound to the States an alliance occupies, and two of rare stuff.
    state_packs = {400712: (1, 1, 3), 400714: (2, 4, 6), 400716: (3, 7, 9)}
    for gid in range(400712, 400717):
        if gid in state_packs:
            tier, first, last = state_packs[gid]
            r = ROMAN[tier]
            t = _t(
                (f"State Material Pack {r}", f"Open to receive random high-quality materials. Offered while your alliance occupies one of the States {first} to {last}."),
                (f"Staats-Materialpaket {r}", f"Öffnen, um zufällige hochwertige Materialien zu erhalten. Erhältlich, solange deine Allianz einen der Staaten {first} bis {last} besetzt."),
                (f"Paquete de materiales de estado {r}", f"Ábrelo para recibir materiales de alta calidad al azar. Disponible mientras tu alianza ocupe uno de los estados {first} a {last}."),
                (f"Paquet de matériaux d'État {r}", f"Ouvrez-le pour recevoir des matériaux de haute qualité aléatoires. Disponible tant que votre alliance occupe l'un des États {first} à {last}."),
                (f"州の素材パック{r}", f"開封すると高品質の素材をランダムに獲得できます。同盟が州{first}～{last}のいずれかを占領している間に入手できます。"))
            value = 400
        elif gid == 400713:
            t = _t(
                ("Dragon Material Pack", "Open to receive a random dragon material: dragon blood, bone, scale, soul or breath."),
                ("Drachen-Materialpaket", "Öffnen, um ein zufälliges Drachenmaterial zu erhalten: Drachenblut, -knochen, -schuppe, -seele oder -atem."),
                ("Paquete de materiales de dragón", "Ábrelo para recibir un material de dragón al azar: sangre, hueso, escama, alma o aliento de dragón."),
                ("Paquet de matériaux de dragon", "Ouvrez-le pour recevoir un matériau de dragon aléatoire : sang, os, écaille, âme ou souffle de dragon."),
                ("竜素材パック", "開封すると竜の血・骨・鱗・魂・息吹のいずれかをランダムに獲得できます。"))
            value = 800
        else:
            t = _t(
                ("Gold Material Pack", "Open to receive a random golden material: compass, horseshoe, saddle, lance or emblem."),
                ("Gold-Materialpaket", "Öffnen, um ein zufälliges goldenes Material zu erhalten: Kompass, Hufeisen, Sattel, Lanze oder Emblem."),
                ("Paquete de materiales dorados", "Ábrelo para recibir un material dorado al azar: brújula, herradura, silla, lanza o emblema."),
                ("Paquet de matériaux dorés", "Ouvrez-le pour recevoir un matériau doré aléatoire : boussole, fer à cheval, selle, lance ou emblème."),
                ("黄金素材パック", "開封すると黄金の羅針盤・蹄鉄・鞍・槍・紋章のいずれかをランダムに獲得できます。"))
            value = 600
        goods.append(Goods(gid, value, 6, 2, 0, 0, 1, 1, "pack", texts_of(t)))
    return goods


# A gem pack gives one gem of its level; a gem chest one of two neighbouring
# levels, so it is worth more than the pack of the lower level and less than
# the pack of the higher one.
GEM_PACK_VALUE = {level: 20 * 4 ** (level - 1) for level in range(1, 6)}
GEM_CHESTS = ((500030, 50), (500031, 200), (500032, 800))


def gem_packs() -> list[Goods]:
    goods = []
    for level in range(1, 6):
        goods.append(Goods(401299 + level, GEM_PACK_VALUE[level], 6, 2, 0, 0, 1, 1, "pack", _t(
            (f"Gem Pack (Level {level})", f"Open to receive a random gem of level {level}."),
            (f"Edelsteinpaket (Stufe {level})", f"Öffnen, um einen zufälligen Edelstein der Stufe {level} zu erhalten."),
            (f"Paquete de gemas (nivel {level})", f"Ábrelo para recibir una gema al azar de nivel {level}."),
            (f"Paquet de gemmes (niveau {level})", f"Ouvrez-le pour recevoir une gemme aléatoire de niveau {level}."),
            (f"宝石パック（レベル{level}）", f"開封するとレベル{level}の宝石をランダムに1つ獲得できます。")),
            extra={"gem_levels": (level, level)}))
    return goods


def gem_goods() -> list[Goods]:
    goods = [Goods(500004, 10, 6, 11, 0, 0, 0, 0, "material", _t(
        ("Gem Chips", "Fragments of gems, used when combining gems. Strong monsters drop them."),
        ("Edelsteinsplitter", "Bruchstücke von Edelsteinen, die beim Kombinieren von Edelsteinen verwendet werden. Starke Monster lassen sie fallen."),
        ("Fragmentos de gema", "Fragmentos de gemas que se usan al combinar gemas. Los monstruos fuertes los sueltan."),
        ("Éclats de gemme", "Fragments de gemmes utilisés pour combiner des gemmes. Les monstres puissants en laissent tomber."),
        ("宝石のかけら", "宝石の合成に使うかけら。強力なモンスターが落とします。")))]
    for gid, n, value in ((500010, 10, 100), (500020, 50, 450)):
        goods.append(Goods(gid, value, 6, 2, 1, n, 1, 1, "pack", _t(
            (f"Gem Chip Pouch ({n})", f"Open to receive {n} gem chips."),
            (f"Edelsteinsplitter-Beutel ({n})", f"Öffnen, um {n} Edelsteinsplitter zu erhalten."),
            (f"Bolsa de fragmentos de gema ({n})", f"Ábrela para recibir {n} fragmentos de gema."),
            (f"Bourse d'éclats de gemme ({n})", f"Ouvrez-la pour recevoir {n} éclats de gemme."),
            (f"宝石のかけら袋（{n}）", f"開封すると宝石のかけらを{n}個獲得できます。"))))
    for tier, (gid, value) in enumerate(GEM_CHESTS, start=1):
        r, a, b = ROMAN[tier], tier, tier + 1
        goods.append(Goods(gid, value, 6, 2, 0, 0, 1, 1, "pack", _t(
            (f"Gem Chest {r}", f"Open to receive a random gem of level {a} or {b}."),
            (f"Edelsteintruhe {r}", f"Öffnen, um einen zufälligen Edelstein der Stufe {a} oder {b} zu erhalten."),
            (f"Cofre de gemas {r}", f"Ábrelo para recibir una gema al azar de nivel {a} o {b}."),
            (f"Coffre de gemmes {r}", f"Ouvrez-le pour recevoir une gemme aléatoire de niveau {a} ou {b}."),
            (f"宝石の宝箱{r}", f"開封するとレベル{a}または{b}の宝石をランダムに1つ獲得できます。")),
            extra={"gem_levels": (a, b)}))
    return goods


def skill_goods() -> list[Goods]:
    """The 3000xx goods: points for the skill books and skill cards of heroes."""
    goods = []
    for gid, kind, tier, n, value in ((300010, "book", 1, 100, 100), (300020, "book", 2, 500, 400),
                                      (300030, "book", 3, 2000, 1200), (300040, "card", 1, 10, 80),
                                      (300042, "card", 3, 200, 800)):
        r = ROMAN[tier]
        a = {lang: amount(lang, n) for lang in TRANSLATED_AND_JP}
        if kind == "book":
            t = _t((f"Skill Book {r}", f"Adds {a['en']} points to the skill book of a hero."),
                   (f"Fertigkeitsbuch {r}", f"Fügt dem Fertigkeitsbuch eines Helden {a['de']} Punkte hinzu."),
                   (f"Libro de habilidad {r}", f"Añade {a['es']} puntos al libro de habilidad de un héroe."),
                   (f"Livre de compétence {r}", f"Ajoute {a['fr']} points au livre de compétence d'un héros."),
                   (f"スキル書{r}", f"英雄のスキル書に{a['jp']}ポイントを加えます。"))
        else:
            t = _t((f"Skill Card {r}", f"Adds {a['en']} points to the skill card of a hero."),
                   (f"Fertigkeitskarte {r}", f"Fügt der Fertigkeitskarte eines Helden {a['de']} Punkte hinzu."),
                   (f"Carta de habilidad {r}", f"Añade {a['es']} puntos a la carta de habilidad de un héroe."),
                   (f"Carte de compétence {r}", f"Ajoute {a['fr']} points à la carte de compétence d'un héros."),
                   (f"スキルカード{r}", f"英雄のスキルカードに{a['jp']}ポイントを加えます。"))
        goods.append(Goods(gid, value, 4, 4, 1, n, 0, 1, "hero", texts_of(t)))
    goods.append(Goods(300050, 300, 4, 2, 0, 0, 1, 1, "pack", _t(
        ("Skill Card Chest", "Open to receive a random skill card."),
        ("Fertigkeitskarten-Truhe", "Öffnen, um eine zufällige Fertigkeitskarte zu erhalten."),
        ("Cofre de cartas de habilidad", "Ábrelo para recibir una carta de habilidad al azar."),
        ("Coffre de cartes de compétence", "Ouvrez-le pour recevoir une carte de compétence aléatoire."),
        ("スキルカード宝箱", "開封するとスキルカードをランダムに1枚獲得できます。"))))
    return goods


def royal_treasure() -> Goods:
    return Goods(301002, 1000, 0, 0, 0, 0, 1, 1, "general", _t(
        ("Royal Treasure", "A treasure from the royal vaults. Use it to receive its contents at once; several can be used together."),
        ("Königlicher Schatz", "Ein Schatz aus den königlichen Gewölben. Benutze ihn, um seinen Inhalt sofort zu erhalten; mehrere können zugleich benutzt werden."),
        ("Tesoro real", "Un tesoro de las cámaras reales. Úsalo para recibir su contenido al instante; se pueden usar varios a la vez."),
        ("Trésor royal", "Un trésor des caves royales. Utilisez-le pour recevoir son contenu immédiatement ; plusieurs peuvent être utilisés à la fois."),
        ("王家の財宝", "王家の宝物庫から出た財宝。使用するとすぐに中身を獲得できます。まとめて使用することもできます。")))


# --------------------------------------------------------------------------
# The catalogue in bag order

def catalogue() -> list[Goods]:
    rows: list[Goods] = []
    rows += [speed_up(gid, "train", size) for gid, size in TRAINING_SPEED_UPS]
    rows += [speed_up(gid, "build", size) for gid, size in BUILDING_SPEED_UPS]
    rows += [speed_up(gid, "research", size) for gid, size in RESEARCH_SPEED_UPS]
    rows += [speed_up(gid, "forge", size) for gid, size in FORGING_SPEED_UPS]
    rows += [resource_item(code) for code in (1, 2, 3, 4)]
    rows += [resource_pack(block, offset) for block in range(1, PACK_BLOCKS + 1) for offset in range(PACK_BLOCK_SIZE)]
    rows += [supply_crate(tier, gid, n, value) for tier, (gid, n, value) in enumerate(SUPPLY_CRATES, start=1)]
    rows += city_goods()
    rows += jewelry_boxes()
    rows += jewelry()
    rows += fodder_packs()
    rows += material_packs()
    rows += gem_packs()
    rows += gem_goods()
    rows += skill_goods()
    rows.append(royal_treasure())
    return rows


# --------------------------------------------------------------------------
# Goods families by id, and the goods that other tables name

def _ids(*parts) -> list[int]:
    out = []
    for part in parts:
        out += list(range(part[0], part[1] + 1)) if isinstance(part, tuple) else [part]
    return out


# family -> (ids, complete): a complete family holds every id listed; the
# open range 400010 to 400156 holds goods of various kinds at some of its ids.
FAMILIES = {
    "building_speed_up": (_ids((100010, 100014), (100020, 100023), 100030, 100031, 100040, 100041), True),
    "training_speed_up": (_ids((100110, 100112), (100120, 100123), 100130, 100131, 100140, 100141), True),
    "speed_up_numbered": (_ids(100210, 100211, 100222, 100231), True),
    "resource_item": (_ids(200010, 200020, 200030, 200040), True),
    "resource_pack": (_ids((200060, 200159)), True),
    "resource_2001xx": (_ids(200162, 200165, 200166, 200170, 200172, 200174), True),
    "goods_3000xx": (_ids(300010, 300020, 300030, 300040, 300042, 300050, 301002), True),
    "goods_4000xx": (_ids((400010, 400156)), False),
    "jewelry_box": (_ids((400160, 400162)), True),
    "jewelry": (_ids((400170, 400178)), True),
    "goods_4006xx": (_ids(400600, 400601, 400606), True),
    "material_pack": (_ids((400700, 400716)), True),
    "goods_4008xx": (_ids(400800, 400801, 400809), True),
    "gem_pack": (_ids((401300, 401304)), True),
    "goods_5000xx": (_ids(500004, 500010, 500020, (500030, 500032)), True),
}

# Goods that rewards, shops, packs, prerequisites, promotion costs and icons
# of the other tables name.
NAMED_GOODS = _ids(
    (100010, 100014), (100020, 100023), 100030, 100031, 100040, 100041,
    (100110, 100112), (100120, 100123), 100130, 100131, 100140, 100141,
    100210, 100211, 100222, 100231, 200010, 200020, 200030, 200040, (200060, 200159),
    200162, 200165, 200166, 200170, 200172, 200174,
    300010, 300020, 300030, 300040, 300042, 300050, 301002,
    400010, 400020, 400031, 400050, 400051, 400060, 400070, 400071, 400080, 400081,
    400101, 400111, 400112, (400140, 400142), (400150, 400156), (400160, 400162), (400170, 400178),
    400600, 400601, 400606, (400700, 400716), 400800, 400801, 400809, (401300, 401304),
    500004, 500010, 500020, (500030, 500032),
)

# Rows whose every value is fixed; the columns not given are 0 or empty.
GIVEN_ROWS = {
    # row: (gid, value, group, position, function_type, effect_type, effect_value, direct_use, batch_use, need_log)
    1: (100110, 20, 1, 9999, 7, 2, 300, 0, 0, 0),
    2: (100111, 50, 1, 9998, 7, 2, 900, 0, 0, 0),
    3: (100112, 80, 1, 9997, 7, 2, 1800, 0, 0, 1),
    4: (100120, 120, 1, 9996, 7, 2, 3600, 0, 0, 1),
    5: (100121, 160, 1, 9995, 7, 2, 7200, 0, 0, 1),
    271: (301002, 1000, 0, 9729, 0, 0, 0, 1, 1, 1),
}
GIVEN_COLUMNS = ("gid", "value", "group", "position", "function_type", "effect_type", "effect_value",
                   "direct_use", "batch_use", "need_log")
ZERO_COLUMNS = ("use_government_level", "sub_group", "delay_time", "user_buffer_type", "city_buffer_type")


def family_of(gid: int) -> str:
    found = [name for name, (ids, _) in FAMILIES.items() if gid in ids]
    require(len(found) == 1, (gid, found))
    return found[0]


def key(column: str, gid: int) -> Key:
    return Key(f"cfg_goods_{column}_{gid}")


def to_row(number: int, goods: Goods) -> dict:
    return {
        "gid": goods.gid,
        "value": goods.value,
        "name": key("name", goods.gid),
        "description": key("description", goods.gid),
        "use_government_level": 0,
        "direct_use": goods.direct_use,
        "incorrect_use_msg": key("incorrect_use_msg", goods.gid),
        "group": goods.group,
        "sub_group": 0,
        "sub_type_des": "",
        "position": 10000 - number,
        "function_type": goods.function_type,
        "effect_type": goods.effect_type,
        "effect_value": goods.effect_value,
        "need_log": 1 if goods.value >= 80 else 0,
        "delay_time": 0,
        "user_buffer_type": goods.user_buffer_type,
        "city_buffer_type": goods.city_buffer_type,
        "batch_use": goods.batch_use,
        "use_succ_tip": key("use_succ_tip", goods.gid),
    }


def _check_table(table: ConfigTable, goods: list[Goods]) -> None:
    rows = table.rows
    require(table.columns == COLUMNS and len(COLUMNS) == 20)
    require(len(rows) == ROW_COUNT, len(rows))
    gids = [row["gid"] for row in rows]
    require(len(set(gids)) == len(gids), "repeated gid")
    require(all(100000 <= gid <= 999999 for gid in gids))
    require(gids != sorted(gids), "the catalogue is in bag order, not in gid order")
    for number, row in enumerate(rows, start=1):
        require(row["position"] == 10000 - number)
        for column in TEXT_COLUMNS:
            require(row[column] == f"cfg_goods_{column}_{row['gid']}" and isinstance(row[column], Key))
        require(row["sub_type_des"] == "")
    for number, expected in GIVEN_ROWS.items():
        row = rows[number - 1]
        require(tuple(row[c] for c in GIVEN_COLUMNS) == expected, (number, row))
        require(all(row[c] == 0 for c in ZERO_COLUMNS), number)
    # Training speed-ups lead; the building speed-ups stand further down.
    by_gid = {gid: number for number, gid in enumerate(gids, start=1)}
    building = [by_gid[gid] for gid in FAMILIES["building_speed_up"][0]]
    require(min(building) > max(by_gid[gid] for gid in gids[:5]))
    # Families: every goods lies in exactly one; the listed families are complete.
    present = set(gids)
    for gid in gids:
        family_of(gid)
    for name, (ids, complete) in FAMILIES.items():
        if complete:
            require(set(ids) <= present, (name, sorted(set(ids) - present)))
    missing = sorted(set(NAMED_GOODS) - present)
    require(not missing, f"named goods missing from the catalogue: {missing}")
    # Speed-ups: the effect is what the description names.
    for g in goods:
        if "speed" not in g.extra:
            continue
        kind, size = g.extra["speed"]
        row = rows[by_gid[g.gid] - 1]
        require(row["group"] == 1 and row["direct_use"] == 0 and row["batch_use"] == 0)
        for lang in TRANSLATED_AND_JP:
            description = g.texts[lang][1]
            require(description.endswith(REPEATEDLY[lang]), (g.gid, lang))
            if size in FRACTIONS:
                require(FRACTIONS[size][lang] in description, (g.gid, lang))
            else:
                require(duration(lang, size) in description, (g.gid, lang))
        if size in FRACTIONS:
            require((row["effect_type"], row["effect_value"]) == (3, FRACTION_DENOMINATOR[size]))
        else:
            require((row["effect_type"], row["effect_value"]) == (2, size))
    for gid, size in BUILDING_SPEED_UPS + TRAINING_SPEED_UPS:
        require(family_of(gid) in ("building_speed_up", "training_speed_up"))
    fraction_goods = [gid for gid, size in BUILDING_SPEED_UPS + TRAINING_SPEED_UPS if size in FRACTIONS]
    require(fraction_goods == [100040, 100041, 100140, 100141])
    for gid in fraction_goods:
        g = goods[by_gid[gid] - 1]
        require(" by a " in g.texts["en"][1] and " d'un " in g.texts["fr"][1])
        require(" auf ein " in g.texts["de"][1] and " a un" in g.texts["es"][1] and "分の1に" in g.texts["jp"][1])
    # Resource items follow the resource code: 200000 + 10 * code.
    for g in goods:
        if "resource" in g.extra:
            require(g.gid == 200000 + 10 * g.extra["resource"])


# Effect types whose effect_value is the size of what the goods give: an
# amount, seconds taken off, a percentage. For amounts and seconds a larger
# goods is never dearer per unit.
SIZED_EFFECTS = (1, 2, 5)
PER_UNIT_EFFECTS = (1, 2)


def price_kind(row: dict, en_name: str) -> tuple:
    """The kind of goods whose prices are compared: its group, what using it
    does, and the English name without its numbers, tier numeral and
    parenthesised size, so that "Building Speed-up (5 min)" and "Building
    Speed-up (1 h)", "1,000 Food" and "5,000,000 Food", "Supply Crate I" and
    "Supply Crate VI" are one kind each."""
    name = re.sub(r"\([^)]*\)", "", en_name)
    name = re.sub(r"[\d,.]+", "", name)
    name = re.sub(r"\b[IVX]+$", "", name.strip())
    return row["group"], row["function_type"], row["effect_type"], " ".join(name.split())


def _check_prices(table: ConfigTable, goods: list[Goods]) -> None:
    """Prices rise with what the goods give."""
    value = {row["gid"]: row["value"] for row in table.rows}
    effect = {row["gid"]: (row["function_type"], row["effect_type"], row["effect_value"]) for row in table.rows}
    row_of = {row["gid"]: row for row in table.rows}
    families: dict[tuple, list[Goods]] = {}
    for g in goods:
        families.setdefault(price_kind(row_of[g.gid], g.texts["en"][0]), []).append(g)
    for (_, _, effect_type, name), members in families.items():
        # A larger goods of one kind costs more, and for amounts and seconds
        # no more per unit.
        if effect_type in SIZED_EFFECTS:
            by_size = sorted(members, key=lambda g: effect[g.gid][2])
            for small, large in zip(by_size, by_size[1:]):
                a, b = effect[small.gid][2], effect[large.gid][2]
                require(a < b and value[small.gid] < value[large.gid], (name, small.gid, large.gid))
                if effect_type in PER_UNIT_EFFECTS:
                    require(value[large.gid] * a <= value[small.gid] * b, (name, small.gid, large.gid))
        # Tiers I, II, ... of one kind cost no less as the tier rises.
        tiers = [g for g in members if re.search(r" [IVX]+$", g.texts["en"][0])]
        tiers.sort(key=lambda g: ROMAN.index(g.texts["en"][0].rsplit(" ", 1)[1]))
        for lower, higher in zip(tiers, tiers[1:]):
            require(value[lower.gid] <= value[higher.gid], (name, lower.gid, higher.gid))
    # Goods that give a gem (or a material) of a range of levels (qualities):
    # one whose range is no lower at either end costs no less.
    for fact in ("gem_levels", "material_qualities"):
        ranged = [g for g in goods if fact in g.extra]
        require(len(ranged) >= 5, fact)
        for a in ranged:
            for b in ranged:
                (a_low, a_high), (b_low, b_high) = a.extra[fact], b.extra[fact]
                if (a_low, a_high) != (b_low, b_high) and a_low <= b_low and a_high <= b_high:
                    require(value[a.gid] < value[b.gid], (fact, a.gid, b.gid))
    # The jewels rise in worth with their id.
    jewels = [value[gid] for gid, _, _ in JEWELS]
    require(all(a < b for a, b in zip(jewels, jewels[1:])), jewels)


def _texts(goods: list[Goods]) -> dict[str, list[tuple[str, str]]]:
    own = {}
    for lang in TRANSLATED_AND_JP:
        entries = []
        for g in goods:
            name, description = g.texts[lang]
            incorrect, success = CATEGORY_TEXTS[g.category][lang]
            for column, text in zip(TEXT_COLUMNS, (name, description, incorrect, success)):
                require(text.strip() and text == text.strip(), (g.gid, lang, column, text))
                entries.append((str(key(column, g.gid)), text))
        own[lang] = entries
    per_language = every_folder(own)
    for lang in ("ko", "tr"):
        require(per_language[lang] == per_language["en"])
    for lang in TRANSLATED_AND_JP:
        require(len(per_language[lang]) == 4 * ROW_COUNT)
    names = {lang: [t for k, t in own[lang] if k.startswith("cfg_goods_name_")] for lang in TRANSLATED_AND_JP}
    for lang in TRANSLATED_AND_JP:
        require(len(set(names[lang])) == ROW_COUNT, f"{lang}: two goods share a name")
    return per_language


def build(ds: DataSet) -> None:
    goods = catalogue()
    table = ConfigTable("cfg_goods", COLUMNS, [to_row(n, g) for n, g in enumerate(goods, start=1)])
    validate("cfg_goods", _check_table, table, goods)
    validate("cfg_goods", _check_prices, table, goods)
    ds.add_table(table)
    ds.add_texts("cfg_goods_kv", _texts(goods))
