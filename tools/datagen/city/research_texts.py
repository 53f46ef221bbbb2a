"""Texts of the technologies (`cfg_technic_kv`): a name and a one-line
description per technology. German, English, Spanish and French hold their
own; the Japanese, Korean and Turkish folders hold the English entries. The
two casualty-rate technologies keep their English names in every language.
"""

from __future__ import annotations

from checks import require
from formats import TRANSLATED, every_folder

ENGLISH_EVERYWHERE = (2043, 2047)

# tid -> language -> (name, description)
TEXTS: dict[int, dict[str, tuple[str, str]]] = {
    1001: {
        "en": ("Planting", "Increases food production."),
        "de": ("Ackerbau", "Erhöht die Nahrungsproduktion."),
        "es": ("Cultivo", "Aumenta la producción de comida."),
        "fr": ("Agriculture", "Augmente la production de nourriture."),
    },
    1002: {
        "en": ("Logging", "Increases lumber production."),
        "de": ("Holzfällerei", "Erhöht die Holzproduktion."),
        "es": ("Tala", "Aumenta la producción de madera."),
        "fr": ("Bûcheronnage", "Augmente la production de bois."),
    },
    1003: {
        "en": ("Mining", "Increases stone production."),
        "de": ("Steinabbau", "Erhöht die Steinproduktion."),
        "es": ("Cantería", "Aumenta la producción de piedra."),
        "fr": ("Extraction", "Augmente la production de pierre."),
    },
    1004: {
        "en": ("Smelting", "Increases iron production."),
        "de": ("Verhüttung", "Erhöht die Eisenproduktion."),
        "es": ("Fundición", "Aumenta la producción de hierro."),
        "fr": ("Fonte", "Augmente la production de fer."),
    },
    1011: {
        "en": ("Architecture", "Increases construction speed."),
        "de": ("Architektur", "Erhöht die Baugeschwindigkeit."),
        "es": ("Arquitectura", "Aumenta la velocidad de construcción."),
        "fr": ("Architecture", "Augmente la vitesse de construction."),
    },
    1012: {
        "en": ("Research", "Increases research speed."),
        "de": ("Forschung", "Erhöht die Forschungsgeschwindigkeit."),
        "es": ("Investigación", "Aumenta la velocidad de investigación."),
        "fr": ("Recherche", "Augmente la vitesse de recherche."),
    },
    1013: {
        "en": ("Storage", "Increases the storage limit."),
        "de": ("Lagerung", "Erhöht die Lagergrenze."),
        "es": ("Almacenamiento", "Aumenta el límite de almacenamiento."),
        "fr": ("Stockage", "Augmente la limite de stockage."),
    },
    1014: {
        "en": ("Housing ", "Increases the capacity of cottages."),
        "de": ("Wohnungsbau", "Erhöht die Kapazität der Wohnhäuser."),
        "es": ("Vivienda", "Aumenta la capacidad de las casas."),
        "fr": ("Logement", "Augmente la capacité des maisons."),
    },
    1021: {
        "en": ("Pacifying", "Increases the recovery speed of the wounded."),
        "de": ("Befriedung", "Erhöht die Genesungsgeschwindigkeit der Verwundeten."),
        "es": ("Pacificación", "Aumenta la velocidad de recuperación de los heridos."),
        "fr": ("Pacification", "Augmente la vitesse de guérison des blessés."),
    },
    1031: {
        "en": ("Station", "Increases the capacity of the Barracks."),
        "de": ("Stationierung", "Erhöht die Kapazität der Kaserne."),
        "es": ("Acuartelamiento", "Aumenta la capacidad del cuartel."),
        "fr": ("Cantonnement", "Augmente la capacité de la caserne."),
    },
    1041: {
        "en": ("Def Space", "Increases the defense space."),
        "de": ("Verteidigungsraum", "Erhöht den Verteidigungsraum."),
        "es": ("Espacio de defensa", "Aumenta el espacio de defensa."),
        "fr": ("Espace de défense", "Augmente l'espace de défense."),
    },
    1042: {
        "en": ("Def Durability", "Increases the durability of the wall and the defenses."),
        "de": ("Verteidigungshaltbarkeit", "Erhöht die Haltbarkeit der Mauer und der Verteidigungsanlagen."),
        "es": ("Durabilidad defensiva", "Aumenta la durabilidad de la muralla y de las defensas."),
        "fr": ("Durabilité défensive", "Augmente la durabilité du rempart et des défenses."),
    },
    1043: {
        "en": ("Def Attack", "Increases the attack of the defenses."),
        "de": ("Verteidigungsangriff", "Erhöht den Angriff der Verteidigungsanlagen."),
        "es": ("Ataque defensivo", "Aumenta el ataque de las defensas."),
        "fr": ("Attaque défensive", "Augmente l'attaque des défenses."),
    },
    1044: {
        "en": ("Def Repair", "Increases the repair speed of the defenses."),
        "de": ("Verteidigungsreparatur", "Erhöht die Reparaturgeschwindigkeit der Verteidigungsanlagen."),
        "es": ("Reparación defensiva", "Aumenta la velocidad de reparación de las defensas."),
        "fr": ("Réparation défensive", "Augmente la vitesse de réparation des défenses."),
    },
    1054: {
        "en": ("Archi-Master", "Adds one more building team."),
        "de": ("Baumeister", "Fügt einen weiteren Bautrupp hinzu."),
        "es": ("Maestro constructor", "Añade un equipo de construcción más."),
        "fr": ("Maître bâtisseur", "Ajoute une équipe de construction supplémentaire."),
    },
    2001: {
        "en": ("Outbreak", "Increases infantry attack."),
        "de": ("Ausbruch", "Erhöht den Angriff der Infanterie."),
        "es": ("Arremetida", "Aumenta el ataque de la infantería."),
        "fr": ("Percée", "Augmente l'attaque de l'infanterie."),
    },
    2002: {
        "en": ("Melee Training", "Increases infantry training speed."),
        "de": ("Nahkampftraining", "Erhöht die Ausbildungsgeschwindigkeit der Infanterie."),
        "es": ("Entrenamiento cuerpo a cuerpo", "Aumenta la velocidad de entrenamiento de la infantería."),
        "fr": ("Entraînement au corps à corps", "Augmente la vitesse d'entraînement de l'infanterie."),
    },
    2003: {
        "en": ("Defend Skill", "Increases infantry defense."),
        "de": ("Verteidigungskunst", "Erhöht die Verteidigung der Infanterie."),
        "es": ("Técnica defensiva", "Aumenta la defensa de la infantería."),
        "fr": ("Art de la défense", "Augmente la défense de l'infanterie."),
    },
    2004: {
        "en": ("Strength", "Increases infantry HP."),
        "de": ("Stärke", "Erhöht die LP der Infanterie."),
        "es": ("Fuerza", "Aumenta los PV de la infantería."),
        "fr": ("Force", "Augmente les PV de l'infanterie."),
    },
    2005: {
        "en": ("Raid Skill", "Increases infantry speed."),
        "de": ("Überfallkunst", "Erhöht die Geschwindigkeit der Infanterie."),
        "es": ("Técnica de incursión", "Aumenta la velocidad de la infantería."),
        "fr": ("Art du raid", "Augmente la vitesse de l'infanterie."),
    },
    2006: {
        "en": ("Shield Skill", "Increases Swordsman defense against ranged units."),
        "de": ("Schildkunst", "Erhöht die Verteidigung der Schwertkämpfer gegen Fernkämpfer."),
        "es": ("Técnica de escudo", "Aumenta la defensa de los espadachines contra unidades a distancia."),
        "fr": ("Maîtrise du bouclier", "Augmente la défense des épéistes contre les unités à distance."),
    },
    2007: {
        "en": ("Sunder Armor", "Increases Halberdier attack against cavalry."),
        "de": ("Rüstungsbrecher", "Erhöht den Angriff der Hellebardiere gegen Kavallerie."),
        "es": ("Rompearmaduras", "Aumenta el ataque de los alabarderos contra la caballería."),
        "fr": ("Brise-armure", "Augmente l'attaque des hallebardiers contre la cavalerie."),
    },
    2008: {
        "en": ("Dismantlement", "Increases infantry attack against armed soldiers."),
        "de": ("Demontage", "Erhöht den Angriff der Infanterie gegen Belagerungswaffen."),
        "es": ("Desmantelamiento", "Aumenta el ataque de la infantería contra las máquinas de asedio."),
        "fr": ("Démantèlement", "Augmente l'attaque de l'infanterie contre les engins de siège."),
    },
    2011: {
        "en": ("Impact Skill", "Increases cavalry attack."),
        "de": ("Sturmangriff", "Erhöht den Angriff der Kavallerie."),
        "es": ("Técnica de embestida", "Aumenta el ataque de la caballería."),
        "fr": ("Art de la charge", "Augmente l'attaque de la cavalerie."),
    },
    2012: {
        "en": ("Horsemanship", "Increases cavalry training speed."),
        "de": ("Reitkunst", "Erhöht die Ausbildungsgeschwindigkeit der Kavallerie."),
        "es": ("Equitación", "Aumenta la velocidad de entrenamiento de la caballería."),
        "fr": ("Équitation", "Augmente la vitesse d'entraînement de la cavalerie."),
    },
    2013: {
        "en": ("Guard Skill", "Increases cavalry defense."),
        "de": ("Schutzkunst", "Erhöht die Verteidigung der Kavallerie."),
        "es": ("Técnica de guardia", "Aumenta la defensa de la caballería."),
        "fr": ("Art de la garde", "Augmente la défense de la cavalerie."),
    },
    2014: {
        "en": ("Stamina Skill", "Increases cavalry HP."),
        "de": ("Ausdauer", "Erhöht die LP der Kavallerie."),
        "es": ("Resistencia", "Aumenta los PV de la caballería."),
        "fr": ("Endurance", "Augmente les PV de la cavalerie."),
    },
    2015: {
        "en": ("Riding Skill", "Increases cavalry speed."),
        "de": ("Reiten", "Erhöht die Geschwindigkeit der Kavallerie."),
        "es": ("Monta", "Aumenta la velocidad de la caballería."),
        "fr": ("Chevauchée", "Augmente la vitesse de la cavalerie."),
    },
    2016: {
        "en": ("Armor Skill", "Increases cavalry defense against Halberdiers."),
        "de": ("Panzerkunst", "Erhöht die Verteidigung der Kavallerie gegen Hellebardiere."),
        "es": ("Técnica de armadura", "Aumenta la defensa de la caballería contra los alabarderos."),
        "fr": ("Maîtrise de l'armure", "Augmente la défense de la cavalerie contre les hallebardiers."),
    },
    2021: {
        "en": ("Running Shot", "Increases ranged attack."),
        "de": ("Laufschuss", "Erhöht den Angriff der Fernkämpfer."),
        "es": ("Disparo en carrera", "Aumenta el ataque de las unidades a distancia."),
        "fr": ("Tir en course", "Augmente l'attaque des unités à distance."),
    },
    2022: {
        "en": ("Shoot Training", "Increases ranged training speed."),
        "de": ("Schießtraining", "Erhöht die Ausbildungsgeschwindigkeit der Fernkämpfer."),
        "es": ("Entrenamiento de tiro", "Aumenta la velocidad de entrenamiento de las unidades a distancia."),
        "fr": ("Entraînement au tir", "Augmente la vitesse d'entraînement des unités à distance."),
    },
    2023: {
        "en": ("Parry Skill", "Increases ranged defense."),
        "de": ("Parierkunst", "Erhöht die Verteidigung der Fernkämpfer."),
        "es": ("Técnica de parada", "Aumenta la defensa de las unidades a distancia."),
        "fr": ("Art de la parade", "Augmente la défense des unités à distance."),
    },
    2024: {
        "en": ("Body Enhancement ", "Increases ranged HP."),
        "de": ("Körperstärkung", "Erhöht die LP der Fernkämpfer."),
        "es": ("Fortalecimiento físico", "Aumenta los PV de las unidades a distancia."),
        "fr": ("Renforcement physique", "Augmente les PV des unités à distance."),
    },
    2025: {
        "en": ("Pursuit Skill", "Increases ranged speed."),
        "de": ("Verfolgung", "Erhöht die Geschwindigkeit der Fernkämpfer."),
        "es": ("Técnica de persecución", "Aumenta la velocidad de las unidades a distancia."),
        "fr": ("Art de la poursuite", "Augmente la vitesse des unités à distance."),
    },
    2026: {
        "en": ("Ballistics", "Increases the range of ranged units."),
        "de": ("Ballistik", "Erhöht die Reichweite der Fernkämpfer."),
        "es": ("Balística", "Aumenta el alcance de las unidades a distancia."),
        "fr": ("Balistique", "Augmente la portée des unités à distance."),
    },
    2037: {
        "en": ("Penetration", "Increases Rifleman attack on the back rows."),
        "de": ("Durchschlag", "Erhöht den Angriff der Schützen auf die hinteren Reihen."),
        "es": ("Penetración", "Aumenta el ataque de los fusileros contra las filas traseras."),
        "fr": ("Pénétration", "Augmente l'attaque des fusiliers sur les rangs arrière."),
    },
    2031: {
        "en": ("Craftmanship", "Increases the training speed of armed soldiers."),
        "de": ("Handwerkskunst", "Erhöht die Baugeschwindigkeit der Belagerungswaffen."),
        "es": ("Artesanía", "Aumenta la velocidad de fabricación de las máquinas de asedio."),
        "fr": ("Artisanat", "Augmente la vitesse de fabrication des engins de siège."),
    },
    2032: {
        "en": ("Catapult Skill", "Increases the attack of armed soldiers."),
        "de": ("Katapultkunst", "Erhöht den Angriff der Belagerungswaffen."),
        "es": ("Técnica de catapulta", "Aumenta el ataque de las máquinas de asedio."),
        "fr": ("Maîtrise de la catapulte", "Augmente l'attaque des engins de siège."),
    },
    2033: {
        "en": ("Heavy Armor", "Increases the defense of armed soldiers."),
        "de": ("Schwere Panzerung", "Erhöht die Verteidigung der Belagerungswaffen."),
        "es": ("Armadura pesada", "Aumenta la defensa de las máquinas de asedio."),
        "fr": ("Armure lourde", "Augmente la défense des engins de siège."),
    },
    2034: {
        "en": ("Reinforcement", "Increases the HP of armed soldiers."),
        "de": ("Verstärkung", "Erhöht die LP der Belagerungswaffen."),
        "es": ("Refuerzo", "Aumenta los PV de las máquinas de asedio."),
        "fr": ("Renforcement", "Augmente les PV des engins de siège."),
    },
    2035: {
        "en": ("Wheel Skill", "Increases the speed of armed soldiers."),
        "de": ("Radkunst", "Erhöht die Geschwindigkeit der Belagerungswaffen."),
        "es": ("Técnica de ruedas", "Aumenta la velocidad de las máquinas de asedio."),
        "fr": ("Art des roues", "Augmente la vitesse des engins de siège."),
    },
    2036: {
        "en": ("Destruction", "Increases Catapult attack against walls and defenses."),
        "de": ("Zerstörung", "Erhöht den Angriff der Katapulte gegen Mauern und Verteidigungsanlagen."),
        "es": ("Destrucción", "Aumenta el ataque de las catapultas contra murallas y defensas."),
        "fr": ("Destruction", "Augmente l'attaque des catapultes contre les remparts et les défenses."),
    },
    2041: {
        "en": ("Siege", "Increases the attack of all soldiers against walls and defenses."),
        "de": ("Belagerung", "Erhöht den Angriff aller Truppen gegen Mauern und Verteidigungsanlagen."),
        "es": ("Asedio", "Aumenta el ataque de todas las tropas contra murallas y defensas."),
        "fr": ("Siège", "Augmente l'attaque de toutes les troupes contre les remparts et les défenses."),
    },
    2043: {
        "en": ("Offensive Casualty Rate", "Increases the share of the wounded in an attacking army."),
        "de": ("Offensive Casualty Rate", "Erhöht den Anteil der Verwundeten in einer angreifenden Armee."),
        "es": ("Offensive Casualty Rate", "Aumenta la proporción de heridos en un ejército atacante."),
        "fr": ("Offensive Casualty Rate", "Augmente la part des blessés dans une armée qui attaque."),
    },
    2044: {
        "en": ("Load Skill", "Increases army load."),
        "de": ("Tragkraft", "Erhöht die Traglast der Armee."),
        "es": ("Capacidad de carga", "Aumenta la carga del ejército."),
        "fr": ("Capacité de charge", "Augmente la charge de l'armée."),
    },
    2045: {
        "en": ("Plunder Skill", "Lowers the enemy's resource protection."),
        "de": ("Plünderkunst", "Verringert den Ressourcenschutz des Feindes."),
        "es": ("Técnica de saqueo", "Reduce la protección de recursos del enemigo."),
        "fr": ("Art du pillage", "Réduit la protection des ressources de l'ennemi."),
    },
    2046: {
        "en": ("Scout Skill", "Scouting yields more information."),
        "de": ("Spähkunst", "Erkundungen liefern mehr Informationen."),
        "es": ("Técnica de exploración", "El reconocimiento proporciona más información."),
        "fr": ("Art de l'éclaireur", "Les reconnaissances fournissent plus d'informations."),
    },
    2051: {
        "en": ("Hunting Agility", "Increases hunting and marching speed."),
        "de": ("Jagdgewandtheit", "Erhöht die Jagd- und Marschgeschwindigkeit."),
        "es": ("Agilidad de caza", "Aumenta la velocidad de caza y de marcha."),
        "fr": ("Agilité de chasse", "Augmente la vitesse de chasse et de marche."),
    },
    2047: {
        "en": ("Defensive Casualty Rate", "Increases the share of the wounded in a defending army."),
        "de": ("Defensive Casualty Rate", "Erhöht den Anteil der Verwundeten in einer verteidigenden Armee."),
        "es": ("Defensive Casualty Rate", "Aumenta la proporción de heridos en un ejército defensor."),
        "fr": ("Defensive Casualty Rate", "Augmente la part des blessés dans une armée qui défend."),
    },
}

# English names as the English folder must hold them, in display order.
ENGLISH_NAMES = {
    1001: "Planting", 1002: "Logging", 1003: "Mining", 1004: "Smelting", 1011: "Architecture",
    1012: "Research", 1013: "Storage", 1014: "Housing ", 1021: "Pacifying", 1031: "Station",
    1041: "Def Space", 1042: "Def Durability", 1043: "Def Attack", 1044: "Def Repair",
    1054: "Archi-Master", 2001: "Outbreak", 2002: "Melee Training", 2003: "Defend Skill",
    2004: "Strength", 2005: "Raid Skill", 2006: "Shield Skill", 2007: "Sunder Armor",
    2008: "Dismantlement", 2011: "Impact Skill", 2012: "Horsemanship", 2013: "Guard Skill",
    2014: "Stamina Skill", 2015: "Riding Skill", 2016: "Armor Skill", 2021: "Running Shot",
    2022: "Shoot Training", 2023: "Parry Skill", 2024: "Body Enhancement ", 2025: "Pursuit Skill",
    2026: "Ballistics", 2037: "Penetration", 2031: "Craftmanship", 2032: "Catapult Skill",
    2033: "Heavy Armor", 2034: "Reinforcement", 2035: "Wheel Skill", 2036: "Destruction",
    2041: "Siege", 2043: "Offensive Casualty Rate", 2044: "Load Skill", 2045: "Plunder Skill",
    2046: "Scout Skill", 2051: "Hunting Agility", 2047: "Defensive Casualty Rate",
}


def texts(tids: list[int]) -> dict[str, list[tuple[str, str]]]:
    """The entries of every folder: per technology in display order, its
    name and then its description."""
    require(set(TEXTS) == set(tids) == set(ENGLISH_NAMES))
    own: dict[str, list[tuple[str, str]]] = {lang: [] for lang in TRANSLATED}
    for tid in tids:
        per_language = TEXTS[tid]
        require(set(per_language) == set(TRANSLATED), tid)
        require(per_language["en"][0] == ENGLISH_NAMES[tid], tid)
        for lang in TRANSLATED:
            name, description = per_language[lang]
            require(name.strip() and description and "\n" not in name + description, (tid, lang))
            require("|n" not in description and description.count(".") <= 1, (tid, lang))
            if tid in ENGLISH_EVERYWHERE:
                require(name == ENGLISH_NAMES[tid], (tid, lang))
            elif lang != "en":
                require(name != ENGLISH_NAMES[tid] or name in ("Architecture", "Destruction"), (tid, lang))
            own[lang].append((f"cfg_technic_name_{tid}", name))
            own[lang].append((f"cfg_technic_description_{tid}", description))
    for lang in TRANSLATED:
        require(len(own[lang]) == 98, lang)
    return every_folder(own)
