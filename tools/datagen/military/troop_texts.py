"""Names and descriptions of the troop kinds (`cfg_soldier_kv`). German,
English, Spanish and French hold their own; the Japanese, Korean and Turkish
folders hold the English entries. German and French names end in one blank,
which the table builder appends."""

from __future__ import annotations

NAME_WITH_BLANK = ("de", "fr")

# sid -> language -> (name, description)
TEXTS: dict[int, dict[str, tuple[str, str]]] = {
    1: {
        "en": ("Halberdier", "Infantry armed with long halberds. It strikes hard and counters cavalry."),
        "de": ("Hellebardier", "Infanterie mit langen Hellebarden. Sie schlägt hart zu und kontert Kavallerie."),
        "es": ("Alabardero", "Infantería armada con largas alabardas. Golpea con fuerza y contrarresta a la caballería."),
        "fr": ("Hallebardier", "Infanterie armée de longues hallebardes. Elle frappe fort et contre la cavalerie."),
    },
    2: {
        "en": ("Swordsman", "Infantry with sword and shield. It withstands ranged attacks well."),
        "de": ("Schwertkämpfer", "Infanterie mit Schwert und Schild. Sie hält Fernangriffen gut stand."),
        "es": ("Espadachín", "Infantería con espada y escudo. Resiste bien los ataques a distancia."),
        "fr": ("Épéiste", "Infanterie armée de l'épée et du bouclier. Elle résiste bien aux attaques à distance."),
    },
    3: {
        "en": ("Archer", "A ranged unit that attacks from afar, but defends poorly."),
        "de": ("Bogenschütze", "Ein Fernkämpfer, der aus der Distanz angreift, sich aber schlecht verteidigt."),
        "es": ("Arquero", "Una unidad a distancia que ataca desde lejos, pero se defiende mal."),
        "fr": ("Archer", "Une unité à distance qui attaque de loin, mais se défend mal."),
    },
    4: {
        "en": ("Rifleman", "A ranged unit whose shot reaches the back row. It neither strikes back nor is struck back."),
        "de": ("Gewehrschütze", "Ein Fernkämpfer, dessen Schuss bis in die hintere Reihe reicht. Er schlägt nicht zurück, und gegen ihn wird nicht zurückgeschlagen."),
        "es": ("Fusilero", "Una unidad a distancia cuyo disparo alcanza la última fila. No contraataca ni recibe contraataques."),
        "fr": ("Fusilier", "Une unité à distance dont le tir atteint la dernière rangée. Elle ne riposte pas et ne subit aucune riposte."),
    },
    5: {
        "en": ("Cavalry", "Fast mounted troops. The farther they have moved, the more impact damage they deal."),
        "de": ("Kavallerie", "Schnelle berittene Truppen. Je weiter sie sich bewegt haben, desto mehr Aufprallschaden richten sie an."),
        "es": ("Caballería", "Tropas a caballo rápidas. Cuanto más lejos se han movido, más daño de impacto causan."),
        "fr": ("Cavalerie", "Des troupes montées rapides. Plus elles se sont déplacées, plus leurs dégâts de charge sont élevés."),
    },
    6: {
        "en": ("Heavy Cavalry", "Armored mounted troops. The farther they have moved, the more impact damage they deal."),
        "de": ("Schwere Kavallerie", "Gepanzerte berittene Truppen. Je weiter sie sich bewegt haben, desto mehr Aufprallschaden richten sie an."),
        "es": ("Caballería Pesada", "Tropas a caballo acorazadas. Cuanto más lejos se han movido, más daño de impacto causan."),
        "fr": ("Cavalerie Lourde", "Des troupes montées cuirassées. Plus elles se sont déplacées, plus leurs dégâts de charge sont élevés."),
    },
    7: {
        "en": ("Ballista", "An armed soldier that shoots heavy bolts over a great distance. It moves very slowly and cannot pass the front rows."),
        "de": ("Balliste", "Eine Belagerungswaffe, die schwere Bolzen über große Entfernung verschießt. Sie bewegt sich sehr langsam und kann die vorderen Reihen nicht passieren."),
        "es": ("Balista", "Un arma de asedio que dispara pesados virotes a gran distancia. Se mueve muy despacio y no puede pasar de las primeras filas."),
        "fr": ("Baliste", "Un engin de siège qui tire de lourds carreaux à grande distance. Il se déplace très lentement et ne peut pas dépasser les premières rangées."),
    },
    8: {
        "en": ("Catapult", "An armed soldier that hurls stones at walls and troops over a great distance. It moves very slowly and cannot pass the front rows."),
        "de": ("Katapult", "Eine Belagerungswaffe, die Steine über große Entfernung auf Mauern und Truppen schleudert. Sie bewegt sich sehr langsam und kann die vorderen Reihen nicht passieren."),
        "es": ("Catapulta", "Un arma de asedio que lanza piedras contra murallas y tropas a gran distancia. Se mueve muy despacio y no puede pasar de las primeras filas."),
        "fr": ("Catapulte", "Un engin de siège qui lance des pierres sur les murailles et les troupes à grande distance. Il se déplace très lentement et ne peut pas dépasser les premières rangées."),
    },
    101: {
        "en": ("Scout", "Marches fast and sneaks into enemy cities to gather intelligence."),
        "de": ("Späher", "Marschiert schnell und schleicht sich in feindliche Städte, um Informationen zu sammeln."),
        "es": ("Explorador", "Marcha rápido y se infiltra en las ciudades enemigas para reunir información."),
        "fr": ("Éclaireur", "Il marche vite et s'infiltre dans les villes ennemies pour recueillir des renseignements."),
    },
}


def name(sid: int, lang: str) -> str:
    text = TEXTS[sid][lang][0]
    return text + " " if lang in NAME_WITH_BLANK else text


def description(sid: int, lang: str) -> str:
    return TEXTS[sid][lang][1]
