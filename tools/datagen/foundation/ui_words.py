"""UI texts composed from per-language word lists: one entry per thing of a
kind (building, resource, troop, ...) and per phrase template.

Each builder returns a list of (id, {lang: text}) over the five languages
with a translation of their own (de, en, es, fr, jp). The grammar that a
template needs (German articles, Spanish and French articles and gender,
French elision, plural forms) is carried by the word records, so that every
composed text reads as written by hand."""

from __future__ import annotations

from dataclasses import dataclass

from checks import require
from glossary import CITY_TYPE_CONCEPTS, RANK_CONCEPTS, words


Entry = tuple[str, dict[str, str]]


def entry(key: str, en: str, de: str, es: str, fr: str, jp: str) -> Entry:
    return key, {"en": en, "de": de, "es": es, "fr": fr, "jp": jp}


def label(key: str, en: str, de: str, es: str, fr: str, jp: str) -> Entry:
    """A caption: English, German and Spanish end in a colon, French puts a
    blank before the colon and keeps one after it, Japanese takes the
    full-width colon."""
    return entry(key, f"{en}:", f"{de}:", f"{es}:", f"{fr} : ", f"{jp}：")


def cap(text: str) -> str:
    return text[:1].upper() + text[1:]


# --- articles ---------------------------------------------------------------


def de_nom(gender: str) -> str:
    return {"m": "der", "f": "die", "n": "das"}[gender]


def de_zu(gender: str) -> str:
    return {"m": "zum", "f": "zur", "n": "zum"}[gender]


def es_def(gender: str, noun: str) -> str:
    return ("el " if gender == "m" else "la ") + noun


def es_of(gender: str, noun: str) -> str:
    return ("del " if gender == "m" else "de la ") + noun


def fr_def(gender: str, noun: str) -> str:
    if noun[:1].lower() in "aeéèêiîoôuh":
        return "l'" + noun
    return ("le " if gender == "m" else "la ") + noun


def fr_of(gender: str, noun: str) -> str:
    if noun[:1].lower() in "aeéèêiîoôuh":
        return "de l'" + noun
    return ("du " if gender == "m" else "de la ") + noun


def fr_agree(gender: str, participle: str) -> str:
    return participle + ("e" if gender == "f" else "")


def es_agree(gender: str, participle: str) -> str:
    """construido -> construida for a feminine noun."""
    return participle[:-1] + ("a" if gender == "f" else "o")


# --- buildings --------------------------------------------------------------


@dataclass(frozen=True)
class Building:
    key: str
    en: str
    de: str
    de_g: str
    es: str
    es_g: str
    fr: str
    fr_g: str
    jp: str


BUILDINGS = (
    Building("farm", "Farm", "Bauernhof", "m", "Granja", "f", "Ferme", "f", "農場"),
    Building("sawmill", "Sawmill", "Sägewerk", "n", "Aserradero", "m", "Scierie", "f", "製材所"),
    Building("quarry", "Quarry", "Steinbruch", "m", "Cantera", "f", "Carrière", "f", "採石場"),
    Building("mine", "Mine", "Mine", "f", "Mina", "f", "Mine", "f", "鉱山"),
    Building("cottage", "Cottage", "Wohnhaus", "n", "Casa", "f", "Maison", "f", "民家"),
    Building("headquarter", "Headquarter", "Hauptquartier", "n", "Cuartel General", "m",
             "Quartier Général", "m", "本部"),
    Building("academy", "Academy", "Akademie", "f", "Academia", "f", "Académie", "f", "学院"),
    Building("war_hall", "War Hall", "Kriegshalle", "f", "Salón de Guerra", "m",
             "Salle de Guerre", "f", "軍議所"),
    Building("barracks", "Barracks", "Kaserne", "f", "Cuartel", "m", "Caserne", "f", "兵舎"),
    Building("tavern", "Tavern", "Taverne", "f", "Taberna", "f", "Taverne", "f", "酒場"),
    Building("villa", "Villa", "Villa", "f", "Villa", "f", "Villa", "f", "邸宅"),
    Building("embassy", "Embassy", "Botschaft", "f", "Embajada", "f", "Ambassade", "f", "大使館"),
    Building("market", "Market", "Markt", "m", "Mercado", "m", "Marché", "m", "市場"),
    Building("blacksmith", "Blacksmith", "Schmiede", "f", "Herrería", "f", "Forge", "f", "鍛冶屋"),
    Building("workshop", "Workshop", "Werkstatt", "f", "Taller", "m", "Atelier", "m", "工房"),
    Building("stable", "Stable", "Stall", "m", "Establo", "m", "Écurie", "f", "厩舎"),
    Building("warehouse", "Warehouse", "Lagerhaus", "n", "Almacén", "m", "Entrepôt", "m", "倉庫"),
    Building("way_station", "Way Station", "Poststation", "f", "Estación de Postas", "f",
             "Relais", "m", "駅站"),
    Building("watchtower", "Watchtower", "Wachturm", "m", "Atalaya", "f", "Tour de Guet", "f",
             "見張り台"),
    Building("wall", "Wall", "Mauer", "f", "Muralla", "f", "Muraille", "f", "城壁"),
)
require(len(BUILDINGS) == 20)


def building_entries() -> list[Entry]:
    out = []
    for b in BUILDINGS:
        es_the, fr_the = es_def(b.es_g, b.es), fr_def(b.fr_g, b.fr)
        de_the = f"{cap(de_nom(b.de_g))} {b.de}"
        out += [
            entry(f"building_{b.key}", b.en, b.de, b.es, b.fr, b.jp),
            entry(f"build_{b.key}", f"Build {b.en}", f"{b.de} bauen", f"Construir {es_the}",
                  f"Construire {fr_the}", f"{b.jp}を建設"),
            entry(f"upgrade_{b.key}", f"Upgrade {b.en}", f"{b.de} ausbauen", f"Mejorar {es_the}",
                  f"Améliorer {fr_the}", f"{b.jp}をアップグレード"),
            entry(f"demolish_{b.key}", f"Demolish {b.en}", f"{b.de} abreißen", f"Demoler {es_the}",
                  f"Démolir {fr_the}", f"{b.jp}を取り壊す"),
            entry(f"build_{b.key}_succ", f"{b.en} built!", f"{de_the} wurde gebaut!",
                  f"¡Se ha construido {es_the}!",
                  f"{cap(fr_the)} a été {fr_agree(b.fr_g, 'construit')} !", f"{b.jp}を建設しました！"),
            entry(f"upgrade_{b.key}_succ", f"{b.en} upgraded!", f"{de_the} wurde ausgebaut!",
                  f"¡Se ha mejorado {es_the}!",
                  f"{cap(fr_the)} a été {fr_agree(b.fr_g, 'amélioré')} !",
                  f"{b.jp}のアップグレードが完了しました！"),
            entry(f"building_{b.key}_max_tip", f"{b.en} has reached the maximum level.",
                  f"{de_the} hat die Höchststufe erreicht.",
                  f"{cap(es_the)} ha alcanzado el nivel máximo.",
                  f"{cap(fr_the)} a atteint le niveau maximum.", f"{b.jp}は最大レベルに達しました。"),
            entry(f"building_{b.key}_detail", f"{b.en} Details", f"Details {de_zu(b.de_g)} {b.de}",
                  f"Detalles {es_of(b.es_g, b.es)}", f"Détails {fr_of(b.fr_g, b.fr)}",
                  f"{b.jp}の詳細"),
        ]
    return out


# --- resources --------------------------------------------------------------


@dataclass(frozen=True)
class Resource:
    key: str
    en: str
    de: str
    de_stem: str  # first part of a German compound: Nahrungs-, Holz-
    es: str  # lower case, as inside a phrase
    fr: str  # lower case
    fr_some: str  # partitive: de la nourriture, du bois
    jp: str


RESOURCES = (
    Resource("food", "Food", "Nahrung", "Nahrungs", "comida", "nourriture", "de la nourriture", "食料"),
    Resource("wood", "Lumber", "Holz", "Holz", "madera", "bois", "du bois", "木材"),
    Resource("stone", "Stone", "Stein", "Stein", "piedra", "pierre", "de la pierre", "石材"),
    Resource("iron", "Iron", "Eisen", "Eisen", "hierro", "fer", "du fer", "鉄"),
)


def resource_entries() -> list[Entry]:
    out = []
    for r in RESOURCES:
        out += [
            entry(r.key, r.en, r.de, cap(r.es), cap(r.fr), r.jp),
            label(f"{r.key}_label", r.en, r.de, cap(r.es), cap(r.fr), r.jp),
            entry(f"{r.key}_output", f"{r.en} Output", f"{r.de_stem}produktion",
                  f"Producción de {r.es}", f"Production de {r.fr}", f"{r.jp}生産量"),
            entry(f"{r.key}_storage", f"{r.en} Storage", f"{r.de_stem}lager",
                  f"Almacenamiento de {r.es}", f"Stockage de {r.fr}", f"{r.jp}保管量"),
            entry(f"{r.key}_not_enough", f"Not enough {r.en}!", f"Nicht genug {r.de}!",
                  f"¡No tienes suficiente {r.es}!", f"Pas assez de {r.fr} !", f"{r.jp}が足りません！"),
            entry(f"buy_{r.key}", f"Buy {r.en}", f"{r.de} kaufen", f"Comprar {r.es}",
                  f"Acheter {r.fr_some}", f"{r.jp}を購入"),
            entry(f"buff_{r.key}_output", f"{r.en} Output +{{1}}%", f"{r.de_stem}produktion +{{1}}%",
                  f"Producción de {r.es} +{{1}}%", f"Production de {r.fr} +{{1}} %",
                  f"{r.jp}生産量+{{1}}%"),
            entry(f"gather_{r.key}", f"Gather {r.en}", f"{r.de} sammeln", f"Recolectar {r.es}",
                  f"Récolter {r.fr_some}", f"{r.jp}を採集"),
            entry(f"{r.key}_per_hour", f"{r.en}/Hour", f"{r.de}/Std.", f"{cap(r.es)}/hora",
                  f"{cap(r.fr)}/heure", f"{r.jp}/時間"),
            entry(f"{r.key}_storage_full_tip", f"{r.en} storage is full.",
                  f"Das {r.de_stem}lager ist voll.", f"El almacenamiento de {r.es} está lleno.",
                  f"Le stockage de {r.fr} est plein.", f"{r.jp}の保管量が上限に達しました。"),
            entry(f"trade_{r.key}", f"Trade {r.en}", f"{r.de} handeln", f"Comerciar con {r.es}",
                  f"Échanger {r.fr_some}", f"{r.jp}を取引"),
            entry(f"transport_{r.key}", f"Transport {r.en}", f"{r.de} transportieren",
                  f"Transportar {r.es}", f"Transporter {r.fr_some}", f"{r.jp}を輸送"),
        ]
    return out


# --- troops -----------------------------------------------------------------


@dataclass(frozen=True)
class Troop:
    key: str
    en: str
    en_pl: str
    de: str
    de_pl: str
    es: str
    es_pl: str
    fr: str
    fr_pl: str
    fr_some: str
    jp: str


TROOPS = (
    Troop("halberdier", "Halberdier", "Halberdiers", "Hellebardier", "Hellebardiere",
          "Alabardero", "Alabarderos", "Hallebardier", "Hallebardiers", "des Hallebardiers", "斧槍兵"),
    Troop("swordsman", "Swordsman", "Swordsmen", "Schwertkämpfer", "Schwertkämpfer",
          "Espadachín", "Espadachines", "Épéiste", "Épéistes", "des Épéistes", "剣士"),
    Troop("archer", "Archer", "Archers", "Bogenschütze", "Bogenschützen",
          "Arquero", "Arqueros", "Archer", "Archers", "des Archers", "弓兵"),
    Troop("rifleman", "Rifleman", "Riflemen", "Gewehrschütze", "Gewehrschützen",
          "Fusilero", "Fusileros", "Fusilier", "Fusiliers", "des Fusiliers", "銃兵"),
    Troop("cavalry", "Cavalry", "Cavalry", "Kavallerie", "Kavallerie",
          "Caballería", "Caballería", "Cavalerie", "Cavalerie", "de la Cavalerie", "騎兵"),
    Troop("heavy_cavalry", "Heavy Cavalry", "Heavy Cavalry", "Schwere Kavallerie", "Schwere Kavallerie",
          "Caballería Pesada", "Caballería Pesada", "Cavalerie Lourde", "Cavalerie Lourde",
          "de la Cavalerie Lourde", "重騎兵"),
    Troop("ballista", "Ballista", "Ballistae", "Balliste", "Ballisten",
          "Balista", "Balistas", "Baliste", "Balistes", "des Balistes", "バリスタ"),
    Troop("catapult", "Catapult", "Catapults", "Katapult", "Katapulte",
          "Catapulta", "Catapultas", "Catapulte", "Catapultes", "des Catapultes", "投石機"),
    Troop("scout", "Scout", "Scouts", "Späher", "Späher",
          "Explorador", "Exploradores", "Éclaireur", "Éclaireurs", "des Éclaireurs", "斥候"),
)
require(len(TROOPS) == 9)


def troop_entries() -> list[Entry]:
    out = []
    for t in TROOPS:
        out += [
            entry(f"soldier_{t.key}", t.en, t.de, t.es, t.fr, t.jp),
            entry(f"train_{t.key}", f"Train {t.en_pl}", f"{t.de_pl} ausbilden", f"Entrenar {t.es_pl}",
                  f"Entraîner {t.fr_some}", f"{t.jp}を訓練"),
            entry(f"dismiss_{t.key}", f"Dismiss {t.en_pl}", f"{t.de_pl} entlassen",
                  f"Licenciar {t.es_pl}", f"Renvoyer {t.fr_some}", f"{t.jp}を解雇"),
            entry(f"soldier_{t.key}_count", f"{t.en_pl}: {{1}}", f"{t.de_pl}: {{1}}",
                  f"{t.es_pl}: {{1}}", f"{t.fr_pl} : {{1}}", f"{t.jp}：{{1}}"),
            entry(f"train_{t.key}_succ", f"{t.en} training complete!",
                  f"Ausbildung abgeschlossen: {t.de_pl}!", f"¡Entrenamiento completado: {t.es_pl}!",
                  f"Entraînement terminé : {t.fr_pl} !", f"{t.jp}の訓練が完了しました！"),
        ]
    return out


# Soldier types 1 to 4, with the words of the technology texts.
SOLDIER_TYPES = (
    ("infantry", "Infantry", "Infanterie", "Infantería", "Infanterie", "歩兵"),
    ("cavalry", "Cavalry", "Kavallerie", "Caballería", "Cavalerie", "騎兵"),
    ("ranged", "Ranged Units", "Fernkämpfer", "Unidades a distancia", "Unités à distance", "遠距離部隊"),
    ("siege", "Armed Soldier", "Belagerungswaffen", "Armas de asedio", "Engins de siège", "攻城兵器"),
)

# stat: en, de, es, fr, jp
STATS = (
    ("attack", "ATK", "Angriff", "ataque", "attaque", "攻撃力"),
    ("defense", "DEF", "Verteidigung", "defensa", "défense", "防御力"),
    ("hp", "HP", "LP", "PV", "PV", "HP"),
    ("speed", "SPD", "Tempo", "velocidad", "vitesse", "速度"),
)


def soldier_type_entries() -> list[Entry]:
    out = []
    for key, en, de, es, fr, jp in SOLDIER_TYPES:
        out.append(entry(f"soldier_type_{key}", en, de, es, fr, jp))
        for stat, s_en, s_de, s_es, s_fr, s_jp in STATS:
            out.append(entry(f"buff_{key}_{stat}", f"{en} {s_en} +{{1}}%", f"{de}: {s_de} +{{1}}%",
                             f"{es}: {s_es} +{{1}}%", f"{fr} : {s_fr} +{{1}} %",
                             f"{jp}{s_jp}+{{1}}%"))
    return out


# --- wall defences ----------------------------------------------------------

DEFENCES = (
    # key, en, en plural, de, de plural, es, es plural, fr, fr plural, jp
    ("spike", "Spike", "Spikes", "Stachelfalle", "Stachelfallen", "Estaca", "Estacas",
     "Pieu", "Pieux", "逆茂木"),
    ("barricade", "Barricade", "Barricades", "Barrikade", "Barrikaden", "Barricada", "Barricadas",
     "Barricade", "Barricades", "バリケード"),
    ("archer_tower", "Archer Tower", "Archer Towers", "Bogenturm", "Bogentürme",
     "Torre de Arqueros", "Torres de Arqueros", "Tour d'Archers", "Tours d'Archers", "弓櫓"),
    ("rolling_log", "Rolling Log", "Rolling Logs", "Rollstamm", "Rollstämme",
     "Tronco Rodante", "Troncos Rodantes", "Rondin Roulant", "Rondins Roulants", "丸太落とし"),
    ("boulder", "Boulder", "Boulders", "Felsbrocken", "Felsbrocken", "Roca", "Rocas",
     "Rocher", "Rochers", "落石"),
)


def defence_entries() -> list[Entry]:
    out = []
    for key, en, en_pl, de, de_pl, es, es_pl, fr, fr_pl, jp in DEFENCES:
        out += [
            entry(f"defence_{key}", en, de, es, fr, jp),
            entry(f"build_defence_{key}", f"Build {en_pl}", f"{de_pl} bauen", f"Construir {es_pl}",
                  f"Construire des {fr_pl}", f"{jp}を建造"),
            entry(f"defence_{key}_count", f"{en_pl}: {{1}}", f"{de_pl}: {{1}}", f"{es_pl}: {{1}}",
                  f"{fr_pl} : {{1}}", f"{jp}：{{1}}"),
        ]
    return out


# --- attributes, equipment parts, qualities ---------------------------------

ATTRIBUTES = (
    ("leadership", "Leadership", "Führung", "Liderazgo", "Commandement", "統率"),
    ("domestic_affairs", "Domestic Affairs", "Innenpolitik", "Asuntos Internos",
     "Affaires Intérieures", "内政"),
    ("strength", "Strength", "Stärke", "Fuerza", "Force", "武力"),
    ("tactics", "Tactics", "Taktik", "Táctica", "Tactique", "知略"),
    ("life", "Life", "Leben", "Vida", "Vie", "生命"),
    ("attack", "Attack", "Angriff", "Ataque", "Attaque", "攻撃"),
    ("defense", "Defense", "Verteidigung", "Defensa", "Défense", "防御"),
)

PARTS = (
    ("helm", "Helm", "Helm", "Casco", "Casque", "兜"),
    ("cuirass", "Cuirass", "Harnisch", "Coraza", "Cuirasse", "鎧"),
    ("boots", "Boots", "Stiefel", "Botas", "Bottes", "靴"),
    ("necklace", "Necklace", "Halskette", "Collar", "Collier", "首飾り"),
    ("weapon", "Weapon", "Waffe", "Arma", "Arme", "武器"),
    ("mount", "Mount", "Reittier", "Montura", "Monture", "騎馬"),
)

QUALITIES = (
    # name, then the colour that the client shows it in
    (("Common", "Gewöhnlich", "Común", "Commun", "コモン"), ("White", "Weiß", "Blanco", "Blanc", "白")),
    (("Uncommon", "Ungewöhnlich", "Poco común", "Peu commun", "アンコモン"),
     ("Green", "Grün", "Verde", "Vert", "緑")),
    (("Rare", "Selten", "Raro", "Rare", "レア"), ("Blue", "Blau", "Azul", "Bleu", "青")),
    (("Epic", "Episch", "Épico", "Épique", "エピック"), ("Purple", "Lila", "Morado", "Violet", "紫")),
    (("Legendary", "Legendär", "Legendario", "Légendaire", "レジェンド"),
     ("Orange", "Orange", "Naranja", "Orange", "橙")),
)


def equipment_word_entries() -> list[Entry]:
    out = []
    for key, en, de, es, fr, jp in ATTRIBUTES:
        out += [
            entry(f"attr_{key}", en, de, es, fr, jp),
            entry(f"attr_{key}_up", f"{en} +{{1}}", f"{de} +{{1}}", f"{es} +{{1}}", f"{fr} +{{1}}",
                  f"{jp}+{{1}}"),
        ]
    for key, en, de, es, fr, jp in PARTS:
        out += [
            entry(f"equip_part_{key}", en, de, es, fr, jp),
            entry(f"equip_slot_{key}_empty", f"{en}: Empty", f"{de}: leer", f"{es}: sin equipar",
                  f"{fr} : emplacement libre", f"{jp}：空き"),
        ]
    for number, (name, colour) in enumerate(QUALITIES, start=1):
        out += [
            entry(f"quality_{number}", name[0], *name[1:]),
            entry(f"quality_{number}_color", colour[0], *colour[1:]),
        ]
    return out


# --- world map, monsters, ranks ---------------------------------------------

TERRAINS = (
    ("terrain_plain", "Plain", "Ebene", "Llanura", "Plaine", "平原"),
    ("terrain_desert", "Desert", "Wüste", "Desierto", "Désert", "砂漠"),
    ("terrain_forest", "Forest", "Wald", "Bosque", "Forêt", "森林"),
    ("terrain_grassland", "Grassland", "Grasland", "Pradera", "Prairie", "草原"),
    ("terrain_hill", "Hill", "Hügel", "Colina", "Colline", "丘陵"),
    ("terrain_lake", "Lake", "See", "Lago", "Lac", "湖"),
    ("terrain_swamp", "Swamp", "Sumpf", "Pantano", "Marais", "沼地"),
    ("terrain_iron_mine", "Iron Mine", "Eisenmine", "Mina de hierro", "Mine de fer", "鉄鉱山"),
    ("mine_food", "Farmland", "Ackerland", "Tierras de cultivo", "Terres agricoles", "農地"),
    ("mine_lumber", "Lumber Yard", "Holzfällerlager", "Campamento maderero", "Camp de bûcherons",
     "伐採場"),
    ("mine_stone", "Stone Mine", "Steinmine", "Mina de piedra", "Mine de pierre", "石切り場"),
    ("mine_iron", "Iron Mine", "Eisenmine", "Mina de hierro", "Mine de fer", "鉄鉱山"),
    ("mine_gold", "Gold Mine", "Goldmine", "Mina de oro", "Mine d'or", "金鉱山"),
    ("mine_coin", "Coin Mine", "Münzmine", "Mina de monedas", "Mine de pièces", "貨幣鉱山"),
    *((city_type, *words(city_type)) for city_type in CITY_TYPE_CONCEPTS),
)

MONSTERS = (
    ("big_bear", "Big Bear", "Großer Bär", "Gran Oso", "Grand Ours", "大熊"),
    ("werewolf", "Werewolf", "Werwolf", "Hombre Lobo", "Loup-garou", "人狼"),
    ("gorgon", "Gorgon", "Gorgone", "Gorgona", "Gorgone", "ゴルゴン"),
    ("cyclops", "Cyclops", "Zyklop", "Cíclope", "Cyclope", "サイクロプス"),
    ("weak_dragon", "Weak Dragon", "Schwacher Drache", "Dragón Débil", "Dragon Affaibli", "弱竜"),
)

NOBILITY = tuple(words(rank) for rank in RANK_CONCEPTS)
require(len(NOBILITY) == 12)

# VIP privilege types, with the value placed where each language puts it.
VIP_PRIVILEGES = (
    (1, "Construction Speed +{1}%", "Baugeschwindigkeit +{1}%", "Velocidad de construcción +{1}%",
     "Vitesse de construction +{1} %", "建設速度+{1}%"),
    (2, "Research Speed +{1}%", "Forschungsgeschwindigkeit +{1}%", "Velocidad de investigación +{1}%",
     "Vitesse de recherche +{1} %", "研究速度+{1}%"),
    (3, "Free Speed-up: {1} min", "Gratis-Beschleunigung: {1} Min.", "Aceleración gratis: {1} min",
     "Accélération gratuite : {1} min", "無料短縮：{1}分"),
    (4, "Resource Output +{1}%", "Ressourcenproduktion +{1}%", "Producción de recursos +{1}%",
     "Production de ressources +{1} %", "資源生産量+{1}%"),
    (7, "Daily VIP Points +{1}", "Tägliche VIP-Punkte +{1}", "Puntos VIP diarios +{1}",
     "Points VIP quotidiens +{1}", "毎日のVIPポイント+{1}"),
    (9, "March Speed +{1}%", "Marschgeschwindigkeit +{1}%", "Velocidad de marcha +{1}%",
     "Vitesse de marche +{1} %", "行軍速度+{1}%"),
    (10, "Training Speed +{1}%", "Ausbildungsgeschwindigkeit +{1}%", "Velocidad de entrenamiento +{1}%",
     "Vitesse d'entraînement +{1} %", "訓練速度+{1}%"),
    (15, "Extra Build Queues: {1}", "Zusätzliche Bauaufträge: {1}", "Colas de construcción extra: {1}",
     "Files de construction supplémentaires : {1}", "追加建設枠：{1}"),
    (17, "Troop Capacity +{1}", "Truppenkapazität +{1}", "Capacidad de tropas +{1}",
     "Capacité de troupes +{1}", "兵力上限+{1}"),
    (22, "Healing Speed +{1}%", "Heilungsgeschwindigkeit +{1}%", "Velocidad de curación +{1}%",
     "Vitesse de soin +{1} %", "治療速度+{1}%"),
    (23, "Hero EXP +{1}%", "Helden-EP +{1}%", "EXP de héroe +{1}%", "EXP des héros +{1} %",
     "英雄経験値+{1}%"),
)


def world_word_entries() -> list[Entry]:
    out = [entry(*row) for row in TERRAINS]
    for key, en, de, es, fr, jp in MONSTERS:
        out += [
            entry(f"monster_{key}", en, de, es, fr, jp),
            entry(f"monster_{key}_lv", f"{en} Lv.{{1}}", f"{de} Lv. {{1}}", f"{es} Nvl.{{1}}",
                  f"{fr} Lv.{{1}}", f"{jp} Lv.{{1}}"),
        ]
    for rank, names in enumerate(NOBILITY):
        out.append(entry(f"nobility_{rank}", *names))
    for kind, *texts in VIP_PRIVILEGES:
        out.append(entry(f"vip_privilege_{kind}", *texts))
    return out


# --- captions ---------------------------------------------------------------

# camelCase stem of a `<stem>Label` caption, and its noun in each language.
CAPTIONS = (
    ("level", "Level", "Stufe", "Nivel", "Niveau", "レベル"),
    ("power", "Power", "Macht", "Poder", "Puissance", "戦力"),
    ("time", "Time", "Zeit", "Tiempo", "Temps", "時間"),
    ("cost", "Cost", "Kosten", "Coste", "Coût", "コスト"),
    ("reward", "Reward", "Belohnung", "Recompensa", "Récompense", "報酬"),
    ("owner", "Owner", "Besitzer", "Propietario", "Propriétaire", "所有者"),
    ("leader", "Leader", "Anführer", "Líder", "Chef", "盟主"),
    ("member", "Members", "Mitglieder", "Miembros", "Membres", "メンバー"),
    ("name", "Name", "Name", "Nombre", "Nom", "名前"),
    ("status", "Status", "Status", "Estado", "Statut", "状態"),
    ("position", "Position", "Position", "Posición", "Position", "位置"),
    ("coord", "Coordinates", "Koordinaten", "Coordenadas", "Coordonnées", "座標"),
    ("duration", "Duration", "Dauer", "Duración", "Durée", "持続時間"),
    ("capacity", "Capacity", "Kapazität", "Capacidad", "Capacité", "容量"),
    ("speed", "Speed", "Tempo", "Velocidad", "Vitesse", "速度"),
    ("load", "Load", "Traglast", "Carga", "Charge", "積載量"),
    ("attack", "Attack", "Angriff", "Ataque", "Attaque", "攻撃力"),
    ("defense", "Defense", "Verteidigung", "Defensa", "Défense", "防御力"),
    ("life", "Life", "Leben", "Vida", "Vie", "生命力"),
    ("range", "Range", "Reichweite", "Alcance", "Portée", "射程"),
    ("upkeep", "Upkeep", "Unterhalt", "Mantenimiento", "Entretien", "維持費"),
    ("population", "Population", "Bevölkerung", "Población", "Population", "人口"),
    ("idlePeople", "Idle Population", "Freie Bevölkerung", "Población libre", "Population inactive",
     "空き人口"),
    ("supportRate", "Support Rate", "Zustimmung", "Índice de apoyo", "Taux de soutien", "支持率"),
    ("taxRate", "Tax Rate", "Steuersatz", "Tasa de impuestos", "Taux d'imposition", "税率"),
    ("morale", "Morale", "Moral", "Moral", "Moral", "士気"),
    ("silver", "Silver", "Silber", "Plata", "Argent", "銀貨"),
    ("gold", "Gold", "Gold", "Oro", "Or", "金貨"),
    ("exp", "EXP", "EP", "EXP", "EXP", "経験値"),
    ("vip", "VIP", "VIP", "VIP", "VIP", "VIP"),
    ("vipPoints", "VIP Points", "VIP-Punkte", "Puntos VIP", "Points VIP", "VIPポイント"),
    ("nobility", "Peerage", "Adelsrang", "Nobleza", "Noblesse", "爵位"),
    ("rank", "Rank", "Rang", "Rango", "Rang", "順位"),
    ("kills", "Kills", "Besiegte Feinde", "Bajas enemigas", "Ennemis tués", "撃破数"),
    ("losses", "Losses", "Verluste", "Pérdidas", "Pertes", "損失"),
    ("wounded", "Wounded", "Verwundete", "Heridos", "Blessés", "負傷兵"),
    ("survivors", "Survivors", "Überlebende", "Supervivientes", "Survivants", "生存者"),
    ("troops", "Troops", "Truppen", "Tropas", "Troupes", "兵力"),
    ("hero", "Hero", "Held", "Héroe", "Héros", "英雄"),
    ("skill", "Skill", "Fertigkeit", "Habilidad", "Compétence", "スキル"),
    ("quality", "Quality", "Qualität", "Calidad", "Qualité", "品質"),
    ("attribute", "Attributes", "Attribute", "Atributos", "Attributs", "属性"),
    ("effect", "Effect", "Wirkung", "Efecto", "Effet", "効果"),
    ("price", "Price", "Preis", "Precio", "Prix", "価格"),
    ("quantity", "Quantity", "Menge", "Cantidad", "Quantité", "数量"),
    ("total", "Total", "Gesamt", "Total", "Total", "合計"),
    ("remaining", "Remaining", "Verbleibend", "Restante", "Restant", "残り"),
    ("cooldown", "Cooldown", "Abklingzeit", "Tiempo de espera", "Temps de recharge", "クールダウン"),
    ("server", "Server", "Server", "Servidor", "Serveur", "サーバー"),
    ("language", "Language", "Sprache", "Idioma", "Langue", "言語"),
    ("version", "Version", "Version", "Versión", "Version", "バージョン"),
    ("union", "Alliance", "Allianz", "Alianza", "Alliance", "同盟"),
    ("unionLevel", "Alliance Level", "Allianzstufe", "Nivel de alianza", "Niveau d'alliance", "同盟レベル"),
    ("unionPower", "Alliance Power", "Allianzmacht", "Poder de la alianza", "Puissance de l'alliance",
     "同盟戦力"),
    ("notice", "Announcement", "Ankündigung", "Anuncio", "Annonce", "お知らせ"),
    ("description", "Description", "Beschreibung", "Descripción", "Description", "説明"),
    ("requirement", "Requirements", "Voraussetzungen", "Requisitos", "Conditions requises", "必要条件"),
    ("target", "Target", "Ziel", "Objetivo", "Cible", "目標"),
    ("sender", "From", "Von", "De", "De", "差出人"),
    ("receiver", "To", "An", "Para", "À", "宛先"),
    ("subject", "Subject", "Betreff", "Asunto", "Objet", "件名"),
    ("date", "Date", "Datum", "Fecha", "Date", "日付"),
    ("content", "Content", "Inhalt", "Contenido", "Contenu", "内容"),
    ("attacker", "Attacker", "Angreifer", "Atacante", "Attaquant", "攻撃側"),
    ("defender", "Defender", "Verteidiger", "Defensor", "Défenseur", "防御側"),
    ("result", "Result", "Ergebnis", "Resultado", "Résultat", "結果"),
    ("plunder", "Plunder", "Beute", "Botín", "Butin", "略奪品"),
    ("march", "March Time", "Marschzeit", "Tiempo de marcha", "Temps de marche", "行軍時間"),
    ("arrive", "Arrival", "Ankunft", "Llegada", "Arrivée", "到着"),
    ("distance", "Distance", "Entfernung", "Distancia", "Distance", "距離"),
    ("terrain", "Terrain", "Gelände", "Terreno", "Terrain", "地形"),
    ("province", "Province", "Provinz", "Provincia", "Province", "州"),
    ("cityType", "City Type", "Stadttyp", "Tipo de ciudad", "Type de ville", "都市タイプ"),
    ("cityLevel", "City Level", "Stadtstufe", "Nivel de ciudad", "Niveau de ville", "都市レベル"),
    ("durability", "Durability", "Haltbarkeit", "Durabilidad", "Durabilité", "耐久度"),
    ("defenceSpace", "Defense Space", "Verteidigungsraum", "Espacio de defensa", "Espace de défense",
     "防御スペース"),
    ("output", "Output", "Produktion", "Producción", "Production", "生産量"),
    ("storage", "Storage", "Lager", "Almacenamiento", "Stockage", "保管量"),
    ("protected", "Protected", "Geschützt", "Protegido", "Protégé", "保護量"),
    ("buildTime", "Build Time", "Bauzeit", "Tiempo de construcción", "Durée de construction", "建設時間"),
    ("researchTime", "Research Time", "Forschungszeit", "Tiempo de investigación", "Durée de recherche",
     "研究時間"),
    ("trainTime", "Training Time", "Ausbildungszeit", "Tiempo de entrenamiento",
     "Durée d'entraînement", "訓練時間"),
    ("healTime", "Healing Time", "Heilzeit", "Tiempo de curación", "Durée de soin", "治療時間"),
    ("queue", "Queue", "Warteschlange", "Cola", "File d'attente", "キュー"),
    ("loyalty", "Loyalty", "Loyalität", "Lealtad", "Loyauté", "忠誠度"),
    ("salary", "Salary", "Sold", "Salario", "Solde", "俸給"),
    ("heroLevel", "Hero Level", "Heldenstufe", "Nivel de héroe", "Niveau du héros", "英雄レベル"),
    ("heroExp", "Hero EXP", "Helden-EP", "EXP de héroe", "EXP du héros", "英雄経験値"),
    ("skillPoint", "Skill Points", "Fertigkeitspunkte", "Puntos de habilidad", "Points de compétence",
     "スキルポイント"),
    ("baseCommand", "Base Leadership", "Grundführung", "Liderazgo base", "Commandement de base",
     "基礎統率"),
    ("baseAffairs", "Base Affairs", "Grundinnenpolitik", "Asuntos base", "Affaires de base", "基礎内政"),
    ("baseBravery", "Base Strength", "Grundstärke", "Fuerza base", "Force de base", "基礎武力"),
    ("baseWisdom", "Base Tactics", "Grundtaktik", "Táctica base", "Tactique de base", "基礎知略"),
    ("equip", "Equipment", "Ausrüstung", "Equipo", "Équipement", "装備"),
    ("suit", "Set Bonus", "Setbonus", "Bonificación de conjunto", "Bonus d'ensemble", "セット効果"),
    ("material", "Materials", "Materialien", "Materiales", "Matériaux", "素材"),
    ("gem", "Gems", "Edelsteine", "Gemas", "Gemmes", "宝石"),
    ("gemLevel", "Gem Level", "Edelsteinstufe", "Nivel de gema", "Niveau de gemme", "宝石レベル"),
    ("mountExp", "Mount EXP", "Reittier-EP", "EXP de montura", "EXP de monture", "騎馬経験値"),
    ("fodder", "Fodder", "Futter", "Forraje", "Fourrage", "飼料"),
    ("progress", "Progress", "Fortschritt", "Progreso", "Progression", "進捗"),
    ("goal", "Goal", "Vorgabe", "Meta", "Objectif", "達成条件"),
    ("dailyActivity", "Activity", "Aktivität", "Actividad", "Activité", "活躍度"),
    ("score", "Score", "Punktzahl", "Puntuación", "Score", "スコア"),
    ("points", "Points", "Punkte", "Puntos", "Points", "ポイント"),
    ("unionPoints", "Alliance Points", "Allianzpunkte", "Puntos de alianza", "Points d'alliance",
     "同盟ポイント"),
    ("contribution", "Contribution", "Beitrag", "Contribución", "Contribution", "貢献度"),
    ("prosperity", "Prosperity", "Wohlstand", "Prosperidad", "Prospérité", "繁栄度"),
    ("donation", "Donations", "Spenden", "Donaciones", "Dons", "寄付"),
    ("stage", "Stage", "Stufe", "Etapa", "Étape", "段階"),
    ("day", "Day", "Tag", "Día", "Jour", "日"),
    ("startTime", "Start Time", "Beginn", "Inicio", "Début", "開始時間"),
    ("endTime", "End Time", "Ende", "Fin", "Fin", "終了時間"),
    ("onlineTime", "Online Time", "Online-Zeit", "Tiempo en línea", "Temps en ligne", "オンライン時間"),
    ("stock", "Stock", "Vorrat", "Existencias", "Stock", "在庫"),
    ("tradeTax", "Trade Tax", "Handelssteuer", "Impuesto comercial", "Taxe commerciale", "取引税"),
    ("unitPrice", "Unit Price", "Stückpreis", "Precio unitario", "Prix unitaire", "単価"),
    ("seller", "Seller", "Verkäufer", "Vendedor", "Vendeur", "売り手"),
    ("buyer", "Buyer", "Käufer", "Comprador", "Acheteur", "買い手"),
    ("discount", "Discount", "Rabatt", "Descuento", "Réduction", "割引"),
    ("limit", "Limit", "Limit", "Límite", "Limite", "上限"),
    ("channel", "Channel", "Kanal", "Canal", "Canal", "チャンネル"),
    ("playerId", "Player ID", "Spieler-ID", "ID de jugador", "ID du joueur", "プレイヤーID"),
    ("lord", "Lord", "Fürst", "Señor", "Seigneur", "君主"),
    ("castellan", "Castellan", "Kastellan", "Castellano", "Châtelain", "城主"),
    ("general", "General", "General", "General", "Général", "将軍"),
)


def caption_entries() -> list[Entry]:
    return [label(f"{stem}Label", en, de, es, fr, jp) for stem, en, de, es, fr, jp in CAPTIONS]


# --- success and failure notices --------------------------------------------

# id stem, en noun, de noun, es noun (lower case) and gender, fr noun and gender, jp
NOTICES = (
    ("purchase", "Purchase", "Kauf", "compra", "f", "achat", "m", "購入"),
    ("upgrade", "Upgrade", "Ausbau", "mejora", "f", "amélioration", "f", "アップグレード"),
    ("construct", "Construction", "Bau", "construcción", "f", "construction", "f", "建設"),
    ("demolish", "Demolition", "Abriss", "demolición", "f", "démolition", "f", "取り壊し"),
    ("research", "Research", "Forschung", "investigación", "f", "recherche", "f", "研究"),
    ("train", "Training", "Ausbildung", "entrenamiento", "m", "entraînement", "m", "訓練"),
    ("heal", "Healing", "Heilung", "curación", "f", "soin", "m", "治療"),
    ("dismiss", "Dismissal", "Entlassung", "licenciamiento", "m", "renvoi", "m", "解雇"),
    ("recruit_hero", "Recruitment", "Rekrutierung", "reclutamiento", "m", "recrutement", "m", "登用"),
    ("equip", "Equip", "Ausrüsten", "equipamiento", "m", "équipement", "m", "装備"),
    ("forge", "Forging", "Schmieden", "forja", "f", "forge", "f", "鍛造"),
    ("combine", "Combining", "Kombinieren", "combinación", "f", "combinaison", "f", "合成"),
    ("inlay", "Inlay", "Einsetzen", "engaste", "m", "sertissage", "m", "嵌め込み"),
    ("gem_remove", "Gem removal", "Entfernen", "extracción", "f", "retrait", "m", "取り外し"),
    ("feed", "Feeding", "Füttern", "alimentación", "f", "nourrissage", "m", "餌やり"),
    ("disassemble", "Disassembly", "Zerlegen", "desmontaje", "m", "démontage", "m", "分解"),
    ("sell", "Sale", "Verkauf", "venta", "f", "vente", "f", "売却"),
    ("item_use", "Item use", "Verwendung", "uso", "m", "utilisation", "f", "使用"),
    ("exchange", "Exchange", "Tausch", "intercambio", "m", "échange", "m", "交換"),
    ("donate", "Donation", "Spende", "donación", "f", "don", "m", "寄付"),
    ("union_create", "Alliance creation", "Allianzgründung", "creación de la alianza", "f",
     "création de l'alliance", "f", "同盟作成"),
    ("union_join", "Joining", "Beitritt", "adhesión", "f", "adhésion", "f", "加入"),
    ("invite", "Invitation", "Einladung", "invitación", "f", "invitation", "f", "招待"),
    ("transfer", "Transfer", "Übertragung", "transferencia", "f", "transfert", "m", "譲渡"),
    ("kick", "Removal", "Ausschluss", "expulsión", "f", "exclusion", "f", "除名"),
    ("promote", "Promotion", "Beförderung", "ascenso", "m", "promotion", "f", "昇格"),
    ("demote", "Demotion", "Degradierung", "degradación", "f", "rétrogradation", "f", "降格"),
    ("rename", "Rename", "Umbenennung", "cambio de nombre", "m", "renommage", "m", "名前変更"),
    ("relocate", "Relocation", "Umsiedlung", "traslado", "m", "déménagement", "m", "移転"),
    ("scout", "Scouting", "Spähen", "exploración", "f", "reconnaissance", "f", "偵察"),
    ("attack", "Attack", "Angriff", "ataque", "m", "attaque", "f", "攻撃"),
    ("occupy", "Occupation", "Besetzung", "ocupación", "f", "occupation", "f", "占領"),
    ("plunder", "Plunder", "Plünderung", "saqueo", "m", "pillage", "m", "略奪"),
    ("reinforce", "Reinforcement", "Verstärkung", "refuerzo", "m", "renfort", "m", "援軍派遣"),
    ("transport", "Transport", "Transport", "transporte", "m", "transport", "m", "輸送"),
    ("gather", "Gathering", "Sammeln", "recolección", "f", "récolte", "f", "採集"),
    ("recall", "Recall", "Rückruf", "retirada", "f", "rappel", "m", "帰還"),
    ("speedup", "Speed-up", "Beschleunigung", "aceleración", "f", "accélération", "f", "加速"),
    ("sign_in", "Check-in", "Tägliche Anmeldung", "registro diario", "m", "enregistrement quotidien",
     "m", "サインイン"),
    ("claim", "Claim", "Abholung", "recogida", "f", "récupération", "f", "受け取り"),
    ("save", "Save", "Speichern", "guardado", "m", "sauvegarde", "f", "保存"),
    ("bind", "Account binding", "Kontoverknüpfung", "vinculación de cuenta", "f",
     "liaison du compte", "f", "アカウント連携"),
    ("login", "Login", "Einloggen", "inicio de sesión", "m", "connexion", "f", "ログイン"),
    ("share", "Sharing", "Teilen", "publicación", "f", "partage", "m", "シェア"),
    ("wish", "Wish", "Wunsch", "deseo", "m", "vœu", "m", "祈願"),
    ("refresh", "Refresh", "Aktualisierung", "actualización", "f", "actualisation", "f", "更新"),
    ("block", "Blocking", "Blockieren", "bloqueo", "m", "blocage", "m", "ブロック"),
    ("union_apply", "Application", "Bewerbung", "solicitud", "f", "candidature", "f", "申請"),
    ("setting", "Setting", "Einstellung", "configuración", "f", "paramétrage", "m", "設定"),
    ("peerage_promote", "Peerage promotion", "Adelsaufstieg", "ascenso nobiliario", "m",
     "promotion nobiliaire", "f", "爵位昇進"),
    ("hero_level_up", "Level up", "Stufenaufstieg", "subida de nivel", "f", "montée de niveau", "f",
     "レベルアップ"),
    ("skill_upgrade", "Skill upgrade", "Fertigkeitsverbesserung", "mejora de habilidad", "f",
     "amélioration de compétence", "f", "スキル強化"),
    ("hero_appoint", "Appointment", "Ernennung", "nombramiento", "m", "nomination", "f", "任命"),
    ("cancel", "Cancellation", "Abbruch", "cancelación", "f", "annulation", "f", "キャンセル"),
    ("repair", "Repair", "Reparatur", "reparación", "f", "réparation", "f", "修理"),
    ("mount_upgrade", "Mount upgrade", "Reittieraufwertung", "mejora de montura", "f",
     "amélioration de monture", "f", "騎馬強化"),
    ("material_make", "Material production", "Materialherstellung", "producción de materiales", "f",
     "production de matériaux", "f", "素材生産"),
    ("tax_collect", "Tax collection", "Steuererhebung", "recaudación", "f", "collecte des impôts", "f",
     "徴税"),
    ("trick_use", "Stratagem", "List", "estratagema", "f", "stratagème", "m", "計略"),
)


def notice_entries() -> list[Entry]:
    out = []
    for stem, en, de, es, es_g, fr, fr_g, jp in NOTICES:
        out += [
            entry(f"{stem}_succ", f"{en} successful!", f"{de} erfolgreich!",
                  f"¡{cap(es)} {es_agree(es_g, 'realizado')} con éxito!",
                  f"{cap(fr)} {fr_agree(fr_g, 'réussi')} !", f"{jp}に成功しました！"),
            entry(f"{stem}_fail", f"{en} failed!", f"{de} fehlgeschlagen!",
                  f"¡{cap(es)} {es_agree(es_g, 'fallido')}!", f"Échec {fr_of(fr_g, fr)} !",
                  f"{jp}に失敗しました！"),
        ]
    return out


def composed_entries() -> list[Entry]:
    return (
        building_entries()
        + resource_entries()
        + troop_entries()
        + soldier_type_entries()
        + defence_entries()
        + equipment_word_entries()
        + world_word_entries()
        + caption_entries()
        + notice_entries()
    )
