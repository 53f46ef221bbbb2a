"""Texts of the quests (`cfg_task_kv`) and of the quest groups
(`cfg_task_group_kv`) in de, en, es and fr; jp, ko and tr take the English
entries.

Every quest has a name (a short label), a to-do line (what to do) and a
summary (what is asked and why it is worth it). Building quests are composed
from the building's name, its plural, its grammatical gender and one line on
what the building brings; the other quests from one template per family."""

from __future__ import annotations

from formats import TRANSLATED
from checks import require
from foundation.goods import amount

ROMAN = ("", "I", "II", "III", "IV", "V")

# --- quest groups ------------------------------------------------------------

# The German and French names end in blanks, the English name of group 2 too.
GROUP_NAMES = {
    "en": ("Domestic Affairs", "Technology ", "Military Affairs", "Other"),
    "de": ("Inneres ", "Technologie  ", "Militär ", "Sonstiges "),
    "es": ("Asuntos internos", "Tecnología", "Asuntos militares", "Otros"),
    "fr": ("Affaires intérieures ", "Technologie  ", "Affaires militaires ", "Autres "),
}

# --- buildings ---------------------------------------------------------------

# bid: (singular, plural, gender) per language; the singulars are the names
# of the building text table without their trailing blank.
M, F, N = "m", "f", "n"
BUILDING_WORDS = {
    "en": {
        1: ("Farm", "Farms"), 2: ("Sawmill", "Sawmills"), 3: ("Quarry", "Quarries"), 4: ("Mine", "Mines"),
        5: ("Cottage", "Cottages"), 6: ("Headquarter", None), 7: ("Academy", None), 8: ("War Hall", None),
        9: ("Barracks", "Barracks"), 10: ("Tavern", None), 11: ("Villa", None), 12: ("Embassy", None),
        13: ("Market", None), 14: ("Blacksmith", None), 15: ("Workshop", None), 16: ("Stable", None),
        17: ("Warehouse", "Warehouses"), 18: ("Way Station", None), 19: ("Watchtower", None), 20: ("Wall", None),
    },
    "de": {
        1: ("Bauernhof", "Bauernhöfe", M), 2: ("Sägewerk", "Sägewerke", N), 3: ("Steinbruch", "Steinbrüche", M),
        4: ("Mine", "Minen", F), 5: ("Wohnhaus", "Wohnhäuser", N), 6: ("Hauptquartier", None, N),
        7: ("Akademie", None, F), 8: ("Kriegshalle", None, F), 9: ("Kaserne", "Kasernen", F),
        10: ("Taverne", None, F), 11: ("Villa", None, F), 12: ("Botschaft", None, F), 13: ("Markt", None, M),
        14: ("Schmiede", None, F), 15: ("Werkstatt", None, F), 16: ("Stall", None, M),
        17: ("Lagerhaus", "Lagerhäuser", N), 18: ("Poststation", None, F), 19: ("Wachturm", None, M),
        20: ("Mauer", None, F),
    },
    "es": {
        1: ("Granja", "Granjas", F), 2: ("Aserradero", "Aserraderos", M), 3: ("Cantera", "Canteras", F),
        4: ("Mina", "Minas", F), 5: ("Casa", "Casas", F), 6: ("Cuartel General", None, M),
        7: ("Academia", None, F), 8: ("Salón de Guerra", None, M), 9: ("Cuartel", "Cuarteles", M),
        10: ("Taberna", None, F), 11: ("Villa", None, F), 12: ("Embajada", None, F), 13: ("Mercado", None, M),
        14: ("Herrería", None, F), 15: ("Taller", None, M), 16: ("Establo", None, M),
        17: ("Almacén", "Almacenes", M), 18: ("Estación de Postas", None, F), 19: ("Atalaya", None, F),
        20: ("Muralla", None, F),
    },
    "fr": {
        1: ("Ferme", "Fermes", F), 2: ("Scierie", "Scieries", F), 3: ("Carrière", "Carrières", F),
        4: ("Mine", "Mines", F), 5: ("Maison", "Maisons", F), 6: ("Quartier Général", None, M),
        7: ("Académie", None, F), 8: ("Salle de Guerre", None, F), 9: ("Caserne", "Casernes", F),
        10: ("Taverne", None, F), 11: ("Villa", None, F), 12: ("Ambassade", None, F), 13: ("Marché", None, M),
        14: ("Forge", None, F), 15: ("Atelier", None, M), 16: ("Écurie", None, F),
        17: ("Entrepôt", "Entrepôts", M), 18: ("Relais", None, M), 19: ("Tour de Guet", None, F),
        20: ("Muraille", None, F),
    },
}

# What each building brings, one sentence per language.
BENEFIT = {
    1: ("Farms produce the food that feeds your people and your troops.",
        "Bauernhöfe erzeugen die Nahrung für dein Volk und deine Truppen.",
        "Las granjas producen la comida que alimenta a tu pueblo y a tus tropas.",
        "Les fermes produisent la nourriture de votre peuple et de vos troupes."),
    2: ("Sawmills produce the lumber that every building needs.",
        "Sägewerke liefern das Holz, das jedes Gebäude braucht.",
        "Los aserraderos producen la madera que necesita cada edificio.",
        "Les scieries produisent le bois dont chaque bâtiment a besoin."),
    3: ("Quarries produce stone for your buildings and ammunition for your catapults.",
        "Steinbrüche liefern Stein für deine Gebäude und Munition für deine Katapulte.",
        "Las canteras producen piedra para tus edificios y munición para tus catapultas.",
        "Les carrières produisent la pierre de vos bâtiments et les munitions de vos catapultes."),
    4: ("Mines produce the iron that arms your troops.",
        "Minen fördern das Eisen, mit dem deine Truppen bewaffnet werden.",
        "Las minas producen el hierro que arma a tus tropas.",
        "Les mines produisent le fer qui arme vos troupes."),
    5: ("More and higher Cottages raise the population limit of your city.",
        "Mehr und höhere Wohnhäuser erhöhen die Bevölkerungsgrenze deiner Stadt.",
        "Más casas y de mayor nivel elevan el límite de población de tu ciudad.",
        "Des maisons plus nombreuses et plus élevées augmentent la population maximale de votre ville."),
    6: ("A higher Headquarter adds building space outside the city and raises the silver storage.",
        "Ein höheres Hauptquartier schafft Bauplatz außerhalb der Stadt und erhöht den Silberspeicher.",
        "Un Cuartel General de mayor nivel añade espacio fuera de la ciudad y amplía el almacén de plata.",
        "Un Quartier Général plus élevé ajoute des emplacements hors de la ville et augmente la réserve d'argent."),
    7: ("The Academy researches the technologies that all your cities share.",
        "In der Akademie erforschst du die Technologien, die alle deine Städte teilen.",
        "En la Academia investigas las tecnologías que comparten todas tus ciudades.",
        "L'Académie recherche les technologies que partagent toutes vos villes."),
    8: ("A higher War Hall lets your city hold more Barracks.",
        "Eine höhere Kriegshalle erlaubt deiner Stadt mehr Kasernen.",
        "Un Salón de Guerra de mayor nivel permite a tu ciudad tener más cuarteles.",
        "Une Salle de Guerre plus élevée permet à votre ville d'avoir plus de casernes."),
    9: ("Higher Barracks unlock stronger troops and raise the troop limit.",
        "Höhere Kasernen schalten stärkere Truppen frei und erhöhen die Truppengrenze.",
        "Los cuarteles de mayor nivel desbloquean tropas más fuertes y elevan el límite de tropas.",
        "Des casernes plus élevées débloquent des troupes plus fortes et augmentent la limite de troupes."),
    10: ("A higher Tavern lets more heroes take the field.",
         "Eine höhere Taverne lässt mehr Helden ins Feld ziehen.",
         "Una Taberna de mayor nivel permite llevar más héroes al campo.",
         "Une Taverne plus élevée permet d'envoyer plus de héros sur le terrain."),
    11: ("A higher Villa raises the number of heroes you can keep.",
         "Eine höhere Villa erhöht die Zahl der Helden, die du halten kannst.",
         "Una Villa de mayor nivel aumenta el número de héroes que puedes tener.",
         "Une Villa plus élevée augmente le nombre de héros que vous pouvez garder."),
    12: ("A higher Embassy lets more allies garrison your city.",
         "Eine höhere Botschaft lässt mehr Verbündete in deiner Stadt stationieren.",
         "Una Embajada de mayor nivel admite más guarniciones aliadas en tu ciudad.",
         "Une Ambassade plus élevée accueille plus de garnisons alliées dans votre ville."),
    13: ("A higher Market opens more trade queues and raises the trade limit.",
         "Ein höherer Markt öffnet mehr Handelswarteschlangen und erhöht das Handelslimit.",
         "Un Mercado de mayor nivel abre más colas de comercio y eleva el límite de comercio.",
         "Un Marché plus élevé ouvre plus de files d'échange et augmente la limite d'échange."),
    14: ("The Blacksmith forges weapons and equipment for your heroes.",
         "Die Schmiede fertigt Waffen und Ausrüstung für deine Helden.",
         "La Herrería forja armas y equipo para tus héroes.",
         "La Forge fabrique armes et équipements pour vos héros."),
    15: ("The Workshop crafts gems and machines and is needed for siege troops and wall defenses.",
         "Die Werkstatt stellt Edelsteine und Maschinen her und wird für Belagerungstruppen und Verteidigungsanlagen gebraucht.",
         "El Taller fabrica gemas y máquinas y es necesario para las tropas de asedio y las defensas.",
         "L'Atelier fabrique gemmes et machines et sert aux troupes de siège et aux défenses."),
    16: ("The Stable is needed to train cavalry and raises your mounts.",
         "Der Stall wird für die Kavallerie gebraucht und zieht deine Reittiere auf.",
         "El Establo es necesario para entrenar caballería y cría tus monturas.",
         "L'Écurie sert à former la cavalerie et élève vos montures."),
    17: ("Warehouses protect your resources from plunder and raise the storage limit.",
         "Lagerhäuser schützen deine Ressourcen vor Plünderung und erhöhen die Lagergrenze.",
         "Los almacenes protegen tus recursos del saqueo y elevan el límite de almacenamiento.",
         "Les entrepôts protègent vos ressources du pillage et augmentent la capacité de stockage."),
    18: ("A higher Way Station speeds up your armies and your transports.",
         "Eine höhere Poststation beschleunigt deine Armeen und Transporte.",
         "Una Estación de Postas de mayor nivel acelera tus ejércitos y tus transportes.",
         "Un Relais plus élevé accélère vos armées et vos transports."),
    19: ("A higher Watchtower tells you more about incoming enemies.",
         "Ein höherer Wachturm verrät dir mehr über anrückende Feinde.",
         "Una Atalaya de mayor nivel te informa mejor de los enemigos que se acercan.",
         "Une Tour de Guet plus élevée vous en dit plus sur les ennemis en approche."),
    20: ("A higher Wall unlocks more defenses and strengthens your defenders.",
         "Eine höhere Mauer schaltet mehr Verteidigungsanlagen frei und stärkt deine Verteidiger.",
         "Una Muralla de mayor nivel desbloquea más defensas y refuerza a tus defensores.",
         "Une Muraille plus élevée débloque plus de défenses et renforce vos défenseurs."),
}
require(set(BENEFIT) == set(range(1, 21)))

_EN_AN = (7, 12)  # "an Academy", "an Embassy"


def _en(bid: int, level: int, n: int) -> tuple[str, str, str]:
    one, many = BUILDING_WORDS["en"][bid]
    article = "an" if bid in _EN_AN else "a"
    if n == 1:
        name = f"Lv.{level} {one}"
        if level == 1:
            todo, goal = f"Build {article} {one}.", f"Your city needs {article} {one}."
        elif many is None:
            todo, goal = f"Upgrade the {one} to Lv.{level}.", f"Your {one} must reach Lv.{level}."
        else:
            todo, goal = f"Upgrade {article} {one} to Lv.{level}.", f"One of your {many} must reach Lv.{level}."
    else:
        name = f"{n} Lv.{level} {many}"
        todo = f"Build {n} {many}." if level == 1 else f"Upgrade {n} {many} to Lv.{level}."
        goal = f"Your city needs {n} {many}." if level == 1 else f"{n} of your {many} must reach Lv.{level}."
    return name, todo, f"{goal} {BENEFIT[bid][0]}"


def _de(bid: int, level: int, n: int) -> tuple[str, str, str]:
    one, many, g = BUILDING_WORDS["de"][bid]
    ein = {M: "einen", F: "eine", N: "ein"}[g]  # accusative
    den = {M: "den", F: "die", N: "das"}[g]
    dein = {M: "Dein", F: "Deine", N: "Dein"}[g]
    einer = {M: "Einer", F: "Eine", N: "Eines"}[g]
    if n == 1:
        name = f"{one} Lv. {level}"
        if level == 1:
            todo, goal = f"Baue {ein} {one}.", f"Deine Stadt braucht {ein} {one}."
        elif many is None:
            todo, goal = f"Baue {den} {one} auf Stufe {level} aus.", f"{dein} {one} muss Stufe {level} erreichen."
        else:
            todo = f"Baue {ein} {one} auf Stufe {level} aus."
            goal = f"{einer} deiner {many} muss Stufe {level} erreichen."
    else:
        name = f"{n} {many} Lv. {level}"
        todo = f"Baue {n} {many}." if level == 1 else f"Baue {n} {many} auf Stufe {level} aus."
        goal = (f"Deine Stadt braucht {n} {many}." if level == 1
                else f"{n} deiner {many} müssen Stufe {level} erreichen.")
    return name, todo, f"{goal} {BENEFIT[bid][1]}"


def _es(bid: int, level: int, n: int) -> tuple[str, str, str]:
    one, many, g = BUILDING_WORDS["es"][bid]
    un = "un" if g == M else "una"
    el = "el" if g == M else "la"
    uno = "Uno" if g == M else "Una"
    if n == 1:
        name = f"{one} Nvl.{level}"
        if level == 1:
            todo, goal = f"Construye {un} {one}.", f"Tu ciudad necesita {un} {one}."
        elif many is None:
            todo, goal = f"Mejora {el} {one} al nivel {level}.", f"Tu {one} debe alcanzar el nivel {level}."
        else:
            todo = f"Mejora {un} {one} al nivel {level}."
            goal = f"{uno} de tus {many} debe alcanzar el nivel {level}."
    else:
        name = f"{n} {many} Nvl.{level}"
        todo = f"Construye {n} {many}." if level == 1 else f"Mejora {n} {many} al nivel {level}."
        goal = (f"Tu ciudad necesita {n} {many}." if level == 1
                else f"{n} de tus {many} deben alcanzar el nivel {level}.")
    return name, todo, f"{goal} {BENEFIT[bid][2]}"


def _fr(bid: int, level: int, n: int) -> tuple[str, str, str]:
    one, many, g = BUILDING_WORDS["fr"][bid]
    un = "un" if g == M else "une"
    if one[0] in "AEIOUÉ":
        le = "l'"
    else:
        le = "le " if g == M else "la "
    if n == 1:
        name = f"{one} Lv.{level}"
        if level == 1:
            todo, goal = f"Construisez {un} {one}.", f"Votre ville a besoin d'{un} {one}."
        elif many is None:
            todo = f"Améliorez {le}{one} au niveau {level}."
            goal = f"Votre {one} doit atteindre le niveau {level}."
        else:
            todo = f"Améliorez {un} {one} au niveau {level}."
            goal = f"{un.capitalize()} de vos {many} doit atteindre le niveau {level}."
    else:
        name = f"{n} {many} Lv.{level}"
        todo = f"Construisez {n} {many}." if level == 1 else f"Améliorez {n} {many} au niveau {level}."
        goal = (f"Votre ville a besoin de {n} {many}." if level == 1
                else f"{n} de vos {many} doivent atteindre le niveau {level}.")
    return name, todo, f"{goal} {BENEFIT[bid][3]}"


def building_quest(bid: int, level: int, n: int) -> dict[str, tuple[str, str, str]]:
    require(n == 1 or BUILDING_WORDS["en"][bid][1] is not None, (bid, n))
    return {"en": _en(bid, level, n), "de": _de(bid, level, n), "es": _es(bid, level, n), "fr": _fr(bid, level, n)}


# --- the other quests --------------------------------------------------------

RESOURCE = {  # resource code: words per language
    "en": {1: "food", 2: "lumber", 3: "stone", 4: "iron"},
    "de": {1: "Nahrungs", 2: "Holz", 3: "Stein", 4: "Eisen"},  # first part of a compound
    "es": {1: "comida", 2: "madera", 3: "piedra", 4: "hierro"},
    "fr": {1: "nourriture", 2: "bois", 3: "pierre", 4: "fer"},
}
PRODUCERS = {  # the buildings of each resource, in the plural
    "en": {1: "Farms", 2: "Sawmills", 3: "Quarries", 4: "Mines"},
    "de": {1: "Bauernhöfe", 2: "Sägewerke", 3: "Steinbrüche", 4: "Minen"},
    "es": {1: "granjas", 2: "aserraderos", 3: "canteras", 4: "minas"},
    "fr": {1: "fermes", 2: "scieries", 3: "carrières", 4: "mines"},
}


def _t(en, de, es, fr) -> dict[str, tuple[str, str, str]]:
    return {"en": en, "de": de, "es": es, "fr": fr}


def recruit_heroes(n: int):
    return _t(
        (f"Recruit {n} Heroes", f"Recruit {n} heroes in the Tavern.",
         "Heroes lead your armies and run your cities; the Villa decides how many you can keep."),
        (f"{n} Helden rekrutieren", f"Rekrutiere {n} Helden in der Taverne.",
         "Helden führen deine Armeen und verwalten deine Städte; die Villa bestimmt, wie viele du halten kannst."),
        (f"Reclutar {n} héroes", f"Recluta {n} héroes en la Taberna.",
         "Los héroes dirigen tus ejércitos y gobiernan tus ciudades; la Villa decide cuántos puedes tener."),
        (f"Recruter {n} héros", f"Recrutez {n} héros à la Taverne.",
         "Les héros mènent vos armées et gèrent vos villes ; la Villa fixe combien vous pouvez en garder."),
    )


def collect_taxes():
    return _t(
        ("Collect Taxes", "Collect the taxes of your city at the Headquarter.",
         "Taxes bring in silver; a higher tax rate brings more silver but lowers the support rate."),
        ("Steuern eintreiben", "Treibe im Hauptquartier die Steuern deiner Stadt ein.",
         "Steuern bringen Silber; ein höherer Steuersatz bringt mehr Silber, senkt aber die Zustimmung."),
        ("Recaudar impuestos", "Recauda los impuestos de tu ciudad en el Cuartel General.",
         "Los impuestos aportan plata; una tasa más alta da más plata pero reduce el apoyo."),
        ("Percevoir les impôts", "Percevez les impôts de votre ville au Quartier Général.",
         "Les impôts rapportent de l'argent ; un taux plus élevé en rapporte plus mais fait baisser le soutien."),
    )


def manage_cities():
    return _t(
        ("Manage Your Cities", "Open the City Manager and look over your cities.",
         "The City Manager shows the buildings, resources and troops of all your cities at a glance."),
        ("Städte verwalten", "Öffne die Stadtverwaltung und sieh dir deine Städte an.",
         "Die Stadtverwaltung zeigt Gebäude, Ressourcen und Truppen all deiner Städte auf einen Blick."),
        ("Gestionar tus ciudades", "Abre el Gestor de Ciudades y revisa tus ciudades.",
         "El Gestor de Ciudades muestra de un vistazo los edificios, recursos y tropas de todas tus ciudades."),
        ("Gérer vos villes", "Ouvrez le Gestionnaire de villes et passez vos villes en revue.",
         "Le Gestionnaire de villes montre d'un coup d'œil les bâtiments, ressources et troupes de toutes vos villes."),
    )


def hero_level(second: bool, level: int):
    """A hero (the first, or a second one) at a level; level 1 is a newly
    recruited hero."""
    if level == 1:
        if not second:
            return _t(
                ("First Hero", "Recruit your first hero in the Tavern.",
                 "A hero leads your armies into battle and grows stronger with every level."),
                ("Erster Held", "Rekrutiere deinen ersten Helden in der Taverne.",
                 "Ein Held führt deine Armeen in die Schlacht und wird mit jeder Stufe stärker."),
                ("Primer héroe", "Recluta tu primer héroe en la Taberna.",
                 "Un héroe lleva tus ejércitos a la batalla y se hace más fuerte con cada nivel."),
                ("Premier héros", "Recrutez votre premier héros à la Taverne.",
                 "Un héros mène vos armées au combat et devient plus fort à chaque niveau."),
            )
        return _t(
            ("Second Hero", "Recruit a second hero in the Tavern.", "Two heroes can lead two armies at once."),
            ("Zweiter Held", "Rekrutiere einen zweiten Helden in der Taverne.",
             "Zwei Helden können zwei Armeen zugleich führen."),
            ("Segundo héroe", "Recluta un segundo héroe en la Taberna.",
             "Dos héroes pueden dirigir dos ejércitos a la vez."),
            ("Deuxième héros", "Recrutez un deuxième héros à la Taverne.",
             "Deux héros peuvent mener deux armées à la fois."),
        )
    if not second:
        return _t(
            (f"Hero Lv.{level}", f"Raise a hero to Lv.{level}.",
             "Heroes gain experience in battle and from Hero EXP Books."),
            (f"Held Lv. {level}", f"Bringe einen Helden auf Stufe {level}.",
             "Helden sammeln Erfahrung in der Schlacht und aus Helden-EP-Büchern."),
            (f"Héroe Nvl.{level}", f"Sube un héroe al nivel {level}.",
             "Los héroes ganan experiencia en batalla y con los libros de EXP de héroe."),
            (f"Héros Lv.{level}", f"Faites monter un héros au niveau {level}.",
             "Les héros gagnent de l'expérience au combat et grâce aux livres d'EXP de héros."),
        )
    return _t(
        (f"Second Hero Lv.{level}", f"Raise a second hero to Lv.{level}.",
         "Several strong heroes let you fight on more fronts."),
        (f"Zweiter Held Lv. {level}", f"Bringe einen zweiten Helden auf Stufe {level}.",
         "Mehrere starke Helden erlauben dir, an mehr Fronten zu kämpfen."),
        (f"Segundo héroe Nvl.{level}", f"Sube un segundo héroe al nivel {level}.",
         "Varios héroes fuertes te permiten luchar en más frentes."),
        (f"Deuxième héros Lv.{level}", f"Faites monter un deuxième héros au niveau {level}.",
         "Plusieurs héros puissants vous permettent de combattre sur plus de fronts."),
    )


def learn_skill():
    return _t(
        ("Learn a Skill", "Teach one of your heroes a skill.",
         "Skills give heroes new strengths in battle and at home; skill books raise them further."),
        ("Fertigkeit erlernen", "Bringe einem deiner Helden eine Fertigkeit bei.",
         "Fertigkeiten verleihen Helden neue Stärken im Kampf und daheim; Fertigkeitsbücher verbessern sie weiter."),
        ("Aprender una habilidad", "Enseña una habilidad a uno de tus héroes.",
         "Las habilidades dan a los héroes nuevas fuerzas en batalla y en casa; los libros de habilidad las mejoran."),
        ("Apprendre une compétence", "Apprenez une compétence à l'un de vos héros.",
         "Les compétences donnent aux héros de nouveaux atouts au combat comme en ville ; "
         "les livres de compétence les améliorent."),
    )


def equip_hero():
    return _t(
        ("Equip a Hero", "Put a piece of equipment on one of your heroes.",
         "Equipment raises a hero's attributes; a full set of one series adds a set bonus."),
        ("Held ausrüsten", "Lege einem deiner Helden ein Ausrüstungsteil an.",
         "Ausrüstung erhöht die Attribute eines Helden; ein vollständiges Set bringt einen Setbonus."),
        ("Equipar un héroe", "Pon una pieza de equipo a uno de tus héroes.",
         "El equipo aumenta los atributos de un héroe; un conjunto completo añade una bonificación."),
        ("Équiper un héros", "Équipez l'un de vos héros d'une pièce d'équipement.",
         "L'équipement augmente les attributs d'un héros ; un ensemble complet ajoute un bonus."),
    )


def market(kind: int):
    """0 buy, 1 sell, 2 transport."""
    trade = ("The Market trades resources with other lords within its trade limit.",
             "Auf dem Markt handelst du im Rahmen des Handelslimits Ressourcen mit anderen Fürsten.",
             "El Mercado comercia recursos con otros señores dentro de su límite de comercio.",
             "Le Marché échange des ressources avec d'autres seigneurs dans la limite de ses échanges.")
    if kind == 0:
        return _t(("Buy Resources", "Buy resources in the Market.", trade[0]),
                  ("Ressourcen kaufen", "Kaufe Ressourcen auf dem Markt.", trade[1]),
                  ("Comprar recursos", "Compra recursos en el Mercado.", trade[2]),
                  ("Acheter des ressources", "Achetez des ressources au Marché.", trade[3]))
    if kind == 1:
        return _t(("Sell Resources", "Sell resources in the Market.", trade[0]),
                  ("Ressourcen verkaufen", "Verkaufe Ressourcen auf dem Markt.", trade[1]),
                  ("Vender recursos", "Vende recursos en el Mercado.", trade[2]),
                  ("Vendre des ressources", "Vendez des ressources au Marché.", trade[3]))
    return _t(
        ("Transport Resources", "Send resources to an ally from the Market.",
         "Transports let you support your allies with the resources they lack."),
        ("Ressourcen transportieren", "Schicke einem Verbündeten Ressourcen vom Markt aus.",
         "Mit Transporten unterstützt du deine Verbündeten mit den Ressourcen, die ihnen fehlen."),
        ("Transportar recursos", "Envía recursos a un aliado desde el Mercado.",
         "Los transportes te permiten ayudar a tus aliados con los recursos que les faltan."),
        ("Transporter des ressources", "Envoyez des ressources à un allié depuis le Marché.",
         "Les transports vous permettent d'aider vos alliés avec les ressources qui leur manquent."),
    )


def first_research():
    return _t(
        ("First Research", "Research any technology to Lv.1 in the Academy.",
         "Technologies raise production, troops and defenses in all your cities."),
        ("Erste Forschung", "Erforsche in der Akademie eine Technologie auf Stufe 1.",
         "Technologien verbessern Produktion, Truppen und Verteidigung in all deinen Städten."),
        ("Primera investigación", "Investiga cualquier tecnología hasta el nivel 1 en la Academia.",
         "Las tecnologías mejoran la producción, las tropas y las defensas de todas tus ciudades."),
        ("Première recherche", "Recherchez une technologie jusqu'au niveau 1 à l'Académie.",
         "Les technologies améliorent la production, les troupes et les défenses de toutes vos villes."),
    )


def join_alliance():
    return _t(
        ("Join an Alliance", "Join an alliance or found one of your own.",
         "Allies help with your buildings, share technologies and stand with you in war."),
        ("Einer Allianz beitreten", "Tritt einer Allianz bei oder gründe deine eigene.",
         "Verbündete helfen bei deinen Gebäuden, teilen Technologien und stehen dir im Krieg bei."),
        ("Unirse a una alianza", "Únete a una alianza o funda la tuya.",
         "Los aliados ayudan con tus edificios, comparten tecnologías y luchan a tu lado."),
        ("Rejoindre une alliance", "Rejoignez une alliance ou fondez la vôtre.",
         "Vos alliés aident à construire, partagent leurs technologies et se battent à vos côtés."),
    )


def kill_monsters(n: int):
    return _t(
        (f"Kill {n} Monsters", f"Kill {n} monsters in the wildland.",
         "Monsters guard rich loot; the stronger the monster, the better the drop."),
        (f"{n} Monster besiegen", f"Besiege {n} Monster in der Wildnis.",
         "Monster bewachen reiche Beute; je stärker das Monster, desto besser die Beute."),
        (f"Derrotar {n} monstruos", f"Derrota {n} monstruos en las tierras salvajes.",
         "Los monstruos guardan un rico botín; cuanto más fuerte el monstruo, mejor el botín."),
        (f"Vaincre {n} monstres", f"Vainquez {n} monstres dans les terres sauvages.",
         "Les monstres gardent un riche butin ; plus le monstre est fort, meilleur est le butin."),
    )


def gather_resources():
    return _t(
        ("Gather Resources", "Send an army to gather resources in the wildland.",
         "Lakes, forests, hills and iron mines in the wildland yield resources to the army that camps there."),
        ("Ressourcen sammeln", "Schicke eine Armee zum Ressourcensammeln in die Wildnis.",
         "Seen, Wälder, Hügel und Eisenminen der Wildnis liefern der Armee Ressourcen, die dort lagert."),
        ("Recolectar recursos", "Envía un ejército a recolectar recursos en las tierras salvajes.",
         "Lagos, bosques, colinas y minas de hierro de las tierras salvajes dan recursos al ejército que acampa en ellos."),
        ("Récolter des ressources", "Envoyez une armée récolter des ressources dans les terres sauvages.",
         "Lacs, forêts, collines et mines de fer des terres sauvages fournissent des ressources à l'armée qui s'y installe."),
    )


def occupy_wildland(level: int):
    return _t(
        (f"Occupy Lv.{level} Wildland", f"Occupy a wildland tile of Lv.{level}.",
         "Occupied wildland adds to your production as long as your troops hold it."),
        (f"Wildnis Lv. {level} besetzen", f"Besetze ein Wildnisfeld der Stufe {level}.",
         "Besetzte Wildnis steigert deine Produktion, solange deine Truppen sie halten."),
        (f"Ocupar tierra salvaje Nvl.{level}", f"Ocupa una casilla de tierra salvaje de nivel {level}.",
         "La tierra salvaje ocupada aumenta tu producción mientras tus tropas la mantengan."),
        (f"Occuper une terre sauvage Lv.{level}", f"Occupez une case de terre sauvage de niveau {level}.",
         "Une terre sauvage occupée augmente votre production tant que vos troupes la tiennent."),
    )


def rename_city():
    return _t(
        ("Rename Your City", "Give your city a name of your own with a rename card.",
         "A well-known city name makes your realm easy to find for allies and rivals alike."),
        ("Stadt umbenennen", "Gib deiner Stadt mit einer Umbenennungskarte einen eigenen Namen.",
         "Ein bekannter Stadtname macht dein Reich für Verbündete und Rivalen leicht auffindbar."),
        ("Renombrar tu ciudad", "Da a tu ciudad un nombre propio con una tarjeta de cambio de nombre.",
         "Un nombre conocido hace que aliados y rivales encuentren fácilmente tu reino."),
        ("Renommer votre ville", "Donnez un nom à votre ville grâce à une carte de changement de nom.",
         "Un nom connu permet à vos alliés comme à vos rivaux de trouver facilement votre royaume."),
    )


def train_troops(n: int):
    return _t(
        ("Train Troops", f"Train {n} soldiers in the Barracks.",
         "Every army needs soldiers; higher Barracks train stronger kinds of troops."),
        ("Truppen ausbilden", f"Bilde {n} Soldaten in der Kaserne aus.",
         "Jede Armee braucht Soldaten; höhere Kasernen bilden stärkere Truppen aus."),
        ("Entrenar tropas", f"Entrena {n} soldados en el Cuartel.",
         "Todo ejército necesita soldados; los cuarteles de mayor nivel entrenan tropas más fuertes."),
        ("Former des troupes", f"Formez {n} soldats à la Caserne.",
         "Toute armée a besoin de soldats ; des casernes plus élevées forment des troupes plus fortes."),
    )


def scout_city():
    return _t(
        ("Scout a City", "Send a scout to another lord's city.",
         "A scouting report shows the troops and defenses of a city; a higher Watchtower warns you of enemy scouts."),
        ("Stadt auskundschaften", "Schicke einen Späher zur Stadt eines anderen Fürsten.",
         "Ein Spähbericht zeigt die Truppen und Verteidigung einer Stadt; "
         "ein höherer Wachturm warnt dich vor feindlichen Spähern."),
        ("Explorar una ciudad", "Envía un explorador a la ciudad de otro señor.",
         "Un informe de exploración muestra las tropas y defensas de una ciudad; "
         "una Atalaya más alta te avisa de los exploradores enemigos."),
        ("Espionner une ville", "Envoyez un éclaireur vers la ville d'un autre seigneur.",
         "Un rapport d'espionnage montre les troupes et les défenses d'une ville ; "
         "une Tour de Guet plus élevée vous avertit des éclaireurs ennemis."),
    )


def gem_synthesize(stage: int, gem_level: int):
    r = ROMAN[stage]
    return _t(
        (f"Gem Synthesize {r}", f"Synthesize a Lv.{gem_level} gem in the Workshop.",
         "Lower gems combine into higher ones, which add more to a hero's attributes."),
        (f"Edelsteinsynthese {r}", f"Stelle in der Werkstatt einen Edelstein der Stufe {gem_level} her.",
         "Niedrige Edelsteine verschmelzen zu höheren, die die Attribute eines Helden stärker erhöhen."),
        (f"Síntesis de gemas {r}", f"Sintetiza una gema de nivel {gem_level} en el Taller.",
         "Las gemas inferiores se combinan en otras superiores, que suben más los atributos de un héroe."),
        (f"Synthèse de gemmes {r}", f"Synthétisez une gemme de niveau {gem_level} à l'Atelier.",
         "Les gemmes inférieures se combinent en gemmes supérieures, qui augmentent davantage les attributs d'un héros."),
    )


def gem_inlay(stage: int, n: int):
    r = ROMAN[stage]
    one = n == 1
    return _t(
        (f"Gem Inlay {r}",
         "Inlay a gem into a hero's equipment." if one else f"Inlay {n} gems into your heroes' equipment.",
         "Gems set into equipment add their attributes to the hero who wears it."),
        (f"Edelsteine einsetzen {r}",
         "Setze einen Edelstein in die Ausrüstung eines Helden ein." if one
         else f"Setze {n} Edelsteine in die Ausrüstung deiner Helden ein.",
         "In Ausrüstung eingesetzte Edelsteine geben ihre Attribute an den Helden weiter, der sie trägt."),
        (f"Engaste de gemas {r}",
         "Engasta una gema en el equipo de un héroe." if one else f"Engasta {n} gemas en el equipo de tus héroes.",
         "Las gemas engastadas en el equipo suman sus atributos al héroe que lo lleva."),
        (f"Sertissage de gemmes {r}",
         "Sertissez une gemme dans l'équipement d'un héros." if one
         else f"Sertissez {n} gemmes dans l'équipement de vos héros.",
         "Les gemmes serties dans un équipement ajoutent leurs attributs au héros qui le porte."),
    )


def mount_cultivation(stage: int, n: int):
    r = ROMAN[stage]
    one = n == 1
    return _t(
        (f"Mount Cultivation {r}", "Feed your mount in the Stable." if one else f"Feed your mount {n} times in the Stable.",
         "Fodder gives a mount experience until it rises to the next quality."),
        (f"Reittierzucht {r}", "Füttere dein Reittier im Stall." if one else f"Füttere dein Reittier {n}-mal im Stall.",
         "Futter gibt einem Reittier Erfahrung, bis es die nächste Qualität erreicht."),
        (f"Cría de monturas {r}",
         "Alimenta a tu montura en el Establo." if one else f"Alimenta a tu montura {n} veces en el Establo.",
         "El forraje da experiencia a una montura hasta que sube a la siguiente calidad."),
        (f"Élevage de monture {r}",
         "Nourrissez votre monture à l'Écurie." if one else f"Nourrissez votre monture {n} fois à l'Écurie.",
         "Le fourrage donne de l'expérience à une monture jusqu'à ce qu'elle passe à la qualité suivante."),
    )


def start_wish(alliance: bool):
    if not alliance:
        return _t(
            ("Start Wish", "Start a wish in the Wishing Pool.",
             "A wish runs for a while and pays its rewards when it is done."),
            ("Wunsch starten", "Starte einen Wunsch im Wunschbrunnen.",
             "Ein Wunsch läuft eine Weile und zahlt nach Ablauf seine Belohnungen aus."),
            ("Iniciar deseo", "Inicia un deseo en el Pozo de los Deseos.",
             "Un deseo dura un tiempo y entrega sus recompensas al terminar."),
            ("Lancer un vœu", "Lancez un vœu au Puits aux vœux.",
             "Un vœu dure un certain temps et verse ses récompenses une fois terminé."),
        )
    return _t(
        ("Start Alliance Wish", "Start an alliance wish in the Wishing Pool.",
         "Alliance wishes pay rewards to you and to your allies."),
        ("Allianzwunsch starten", "Starte einen Allianzwunsch im Wunschbrunnen.",
         "Allianzwünsche belohnen dich und deine Verbündeten."),
        ("Iniciar deseo de alianza", "Inicia un deseo de alianza en el Pozo de los Deseos.",
         "Los deseos de alianza te recompensan a ti y a tus aliados."),
        ("Lancer un vœu d'alliance", "Lancez un vœu d'alliance au Puits aux vœux.",
         "Les vœux d'alliance vous récompensent, vous et vos alliés."),
    )


def population(stage: int, n: int):
    r = ROMAN[stage]
    a = {lang: amount(lang, n) for lang in TRANSLATED}
    return _t(
        (f"Increase population {r}", f"Raise the population of your city to {a['en']}.",
         "People pay taxes, work in your buildings and join your troops; Cottages raise the population limit."),
        (f"Bevölkerung steigern {r}", f"Steigere die Bevölkerung deiner Stadt auf {a['de']}.",
         "Einwohner zahlen Steuern, arbeiten in deinen Gebäuden und dienen in deinen Truppen; "
         "Wohnhäuser erhöhen die Bevölkerungsgrenze."),
        (f"Aumentar población {r}", f"Eleva la población de tu ciudad a {a['es']}.",
         "La gente paga impuestos, trabaja en tus edificios y se une a tus tropas; las casas elevan el límite de población."),
        (f"Augmenter la population {r}", f"Portez la population de votre ville à {a['fr']}.",
         "Les habitants paient l'impôt, travaillent dans vos bâtiments et rejoignent vos troupes ; "
         "les maisons augmentent la population maximale."),
    )


def own_cities(n: int):
    return _t(
        (f"Own {n} Cities", f"Own {n} cities at the same time.",
         "Every city you hold adds production and room for more troops."),
        (f"{n} Städte besitzen", f"Besitze {n} Städte gleichzeitig.",
         "Jede Stadt, die du hältst, bringt mehr Produktion und Platz für mehr Truppen."),
        (f"Poseer {n} ciudades", f"Posee {n} ciudades a la vez.",
         "Cada ciudad que controlas aporta producción y espacio para más tropas."),
        (f"Posséder {n} villes", f"Possédez {n} villes en même temps.",
         "Chaque ville que vous tenez apporte de la production et de la place pour plus de troupes."),
    )


def production(resource: int, stage: int, per_hour: int):
    r = ROMAN[stage]
    w = {lang: RESOURCE[lang][resource] for lang in TRANSLATED}
    p = {lang: PRODUCERS[lang][resource] for lang in TRANSLATED}
    a = {lang: amount(lang, per_hour) for lang in TRANSLATED}
    return _t(
        (f"Increase {w['en']} production {r}", f"Raise your {w['en']} production to {a['en']} per hour.",
         f"Higher {p['en']} and occupied wildland raise your {w['en']} production."),
        (f"{w['de']}produktion steigern {r}", f"Steigere deine {w['de']}produktion auf {a['de']} pro Stunde.",
         f"Höhere {p['de']} und besetzte Wildnis steigern deine {w['de']}produktion."),
        (f"Aumentar producción de {w['es']} {r}", f"Eleva tu producción de {w['es']} a {a['es']} por hora.",
         f"Mejorar tus {p['es']} y ocupar tierras salvajes eleva tu producción de {w['es']}."),
        (f"Augmenter la production de {w['fr']} {r}",
         f"Portez votre production de {w['fr']} à {a['fr']} par heure.",
         f"Améliorer vos {p['fr']} et occuper des terres sauvages augmente votre production de {w['fr']}."),
    )


def storage(resource: int, stage: int, limit: int):
    r = ROMAN[stage]
    w = {lang: RESOURCE[lang][resource] for lang in TRANSLATED}
    a = {lang: amount(lang, limit) for lang in TRANSLATED}
    return _t(
        (f"Increase {w['en']} storage {r}", f"Raise your {w['en']} storage limit to {a['en']}.",
         "Warehouses raise your storage limit and keep what they store safe from plunder."),
        (f"{w['de']}lager erweitern {r}", f"Erweitere dein {w['de']}lager auf {a['de']}.",
         "Lagerhäuser erhöhen deine Lagergrenze und schützen das Gelagerte vor Plünderung."),
        (f"Aumentar almacén de {w['es']} {r}", f"Eleva tu límite de almacenamiento de {w['es']} a {a['es']}.",
         "Los almacenes elevan tu límite de almacenamiento y protegen lo guardado del saqueo."),
        (f"Augmenter le stockage de {w['fr']} {r}", f"Portez votre capacité de stockage de {w['fr']} à {a['fr']}.",
         "Les entrepôts augmentent votre capacité de stockage et protègent vos réserves du pillage."),
    )


FORGE_QUALITY = {  # 1 common, 2 great, 3 rare
    "en": ("Common", "Great", "Rare"),
    "de": ("Gewöhnliche", "Großartige", "Seltene"),
    "de_piece": ("gewöhnliches", "großartiges", "seltenes"),
    "es": ("común", "excelente", "raro"),
    "fr": ("commun", "supérieur", "rare"),
    "fr_piece": ("commune", "supérieure", "rare"),
}


def forge(quality: int):
    q = {k: v[quality - 1] for k, v in FORGE_QUALITY.items()}
    return _t(
        (f"Forge {q['en']} Equipment", f"Forge a piece of {q['en'].lower()} equipment in the Blacksmith.",
         "Forged equipment raises your heroes' attributes; rarer pieces raise them more."),
        (f"{q['de']} Ausrüstung schmieden", f"Stelle in der Schmiede ein {q['de_piece']} Ausrüstungsteil her.",
         "Geschmiedete Ausrüstung erhöht die Attribute deiner Helden; seltenere Teile erhöhen sie stärker."),
        (f"Forjar equipo {q['es']}", f"Forja una pieza de equipo {q['es']} en la Herrería.",
         "El equipo forjado aumenta los atributos de tus héroes; las piezas más raras los aumentan más."),
        (f"Forger un équipement {q['fr']}", f"Forgez une pièce d'équipement {q['fr_piece']} à la Forge.",
         "L'équipement forgé augmente les attributs de vos héros ; les pièces plus rares les augmentent davantage."),
    )
