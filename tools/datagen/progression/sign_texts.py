"""Titles and greetings of the special sign-in dates (`cfg_sign_special_reward_kv`).

Ids 1 to 8 are one list of holidays; ids 9 to 31 run through the calendar
year and take up several holidays of the first list again, some of them
written differently. Every English greeting is "Happy" followed by the
title. The English title of Father's Day holds a blank followed by a
no-break space, as the text has always stood.

The de, en, es and fr folders hold their own translations; jp, ko and tr
take the English entries. The entries stand id by id, the title before the
greeting."""

from __future__ import annotations

from checks import require
from formats import TRANSLATED, every_folder

NBSP = "\u00a0"
IDS = tuple(range(1, 32))
FIRST_LIST, YEAR_LIST = range(1, 9), range(9, 32)

# id: (en title, de title, de greeting, es title, es greeting, fr title, fr greeting)
HOLIDAYS = {
    1: ("New Year", "Neujahr", "Frohes neues Jahr!",
        "Año Nuevo", "¡Feliz Año Nuevo!", "Nouvel An", "Bonne année !"),
    2: ("Chinese New Year", "Chinesisches Neujahr", "Frohes chinesisches Neujahr!",
        "Año Nuevo chino", "¡Feliz Año Nuevo chino!", "Nouvel An chinois", "Bonne année chinoise !"),
    3: ("Valentine's Day", "Valentinstag", "Alles Liebe zum Valentinstag!",
        "San Valentín", "¡Feliz San Valentín!", "Saint-Valentin", "Joyeuse Saint-Valentin !"),
    4: ("Easter", "Ostern", "Frohe Ostern!",
        "Pascua", "¡Felices Pascuas!", "Pâques", "Joyeuses Pâques !"),
    5: ("Labor Day", "Tag der Arbeit", "Einen schönen Tag der Arbeit!",
        "Día del Trabajo", "¡Feliz Día del Trabajo!", "Fête du Travail", "Bonne fête du Travail !"),
    6: ("Halloween", "Halloween", "Fröhliches Halloween!",
        "Halloween", "¡Feliz Halloween!", "Halloween", "Joyeux Halloween !"),
    7: ("Thanksgiving Day", "Erntedankfest", "Ein frohes Erntedankfest!",
        "Día de Acción de Gracias", "¡Feliz Día de Acción de Gracias!", "Thanksgiving", "Joyeux Thanksgiving !"),
    8: ("Christmas", "Weihnachten", "Frohe Weihnachten!",
        "Navidad", "¡Feliz Navidad!", "Noël", "Joyeux Noël !"),
    9: ("New Year's Day", "Neujahrstag", "Ein gutes neues Jahr!",
        "Día de Año Nuevo", "¡Feliz Día de Año Nuevo!", "Jour de l'An", "Bonne et heureuse année !"),
    10: ("Epiphany", "Heilige Drei Könige", "Einen gesegneten Dreikönigstag!",
         "Día de Reyes", "¡Feliz Día de Reyes!", "Épiphanie", "Bonne Épiphanie !"),
    11: ("Spring Festival", "Frühlingsfest", "Ein fröhliches Frühlingsfest!",
         "Fiesta de la Primavera", "¡Feliz Fiesta de la Primavera!", "Fête du Printemps", "Bonne fête du Printemps !"),
    12: ("St. Valentine's Day", "Valentinstag", "Einen schönen Valentinstag!",
         "Día de San Valentín", "¡Feliz Día de San Valentín!", "Fête de la Saint-Valentin",
         "Bonne fête de la Saint-Valentin !"),
    13: ("Carnival", "Karneval", "Helau und Alaaf, fröhlichen Karneval!",
         "Carnaval", "¡Feliz Carnaval!", "Carnaval", "Joyeux carnaval !"),
    14: ("St. Patrick's Day", "St. Patrick's Day", "Einen fröhlichen St. Patrick's Day!",
         "Día de San Patricio", "¡Feliz Día de San Patricio!", "Saint-Patrick", "Joyeuse Saint-Patrick !"),
    15: ("April Fools' Day", "Erster April", "Viel Spaß am ersten April!",
         "Día de las Bromas", "¡Feliz Día de las Bromas!", "Poisson d'avril", "Joyeux poisson d'avril !"),
    16: ("Easter", "Ostern", "Fröhliche Ostern!",
         "Pascua", "¡Felices Pascuas de Resurrección!", "Pâques", "Joyeuses fêtes de Pâques !"),
    17: ("Earth Day", "Tag der Erde", "Einen schönen Tag der Erde!",
         "Día de la Tierra", "¡Feliz Día de la Tierra!", "Jour de la Terre", "Bon Jour de la Terre !"),
    18: ("Labour Day", "Tag der Arbeit", "Alles Gute zum Tag der Arbeit!",
         "Día del Trabajador", "¡Feliz Día del Trabajador!", "Fête des travailleurs", "Bonne fête des travailleurs !"),
    19: ("Mother's Day", "Muttertag", "Alles Gute zum Muttertag!",
         "Día de la Madre", "¡Feliz Día de la Madre!", "Fête des Mères", "Bonne fête des Mères !"),
    20: ("Children's Day", "Kindertag", "Alles Gute zum Kindertag!",
         "Día del Niño", "¡Feliz Día del Niño!", "Journée des enfants", "Bonne Journée des enfants !"),
    21: (f"Father's {NBSP}Day", "Vatertag", "Alles Gute zum Vatertag!",
         "Día del Padre", "¡Feliz Día del Padre!", "Fête des Pères", "Bonne fête des Pères !"),
    22: ("Midsummer", "Mittsommer", "Einen schönen Mittsommer!",
         "Noche de San Juan", "¡Feliz Noche de San Juan!", "Fête de la Saint-Jean", "Bonne Saint-Jean !"),
    23: ("Friendship Day", "Tag der Freundschaft", "Alles Gute zum Tag der Freundschaft!",
         "Día de la Amistad", "¡Feliz Día de la Amistad!", "Journée de l'amitié", "Bonne Journée de l'amitié !"),
    24: ("Mid-Autumn Festival", "Mondfest", "Ein frohes Mondfest!",
         "Festival de Medio Otoño", "¡Feliz Festival de Medio Otoño!", "Fête de la mi-automne",
         "Bonne fête de la mi-automne !"),
    25: ("Halloween", "Halloween", "Ein schaurig-schönes Halloween!",
         "Noche de Brujas", "¡Feliz Noche de Brujas!", "Halloween", "Bon Halloween !"),
    26: ("All Saints' Day", "Allerheiligen", "Ein besinnliches Allerheiligen!",
         "Día de Todos los Santos", "¡Feliz Día de Todos los Santos!", "Toussaint", "Bonne Toussaint !"),
    27: ("Thanksgiving", "Erntedank", "Ein gesegnetes Erntedankfest!",
         "Acción de Gracias", "¡Feliz Acción de Gracias!", "Action de grâce", "Joyeuse Action de grâce !"),
    28: ("St. Nicholas' Day", "Nikolaustag", "Einen schönen Nikolaustag!",
         "Día de San Nicolás", "¡Feliz Día de San Nicolás!", "Saint-Nicolas", "Bonne Saint-Nicolas !"),
    29: ("Christmas Eve", "Heiligabend", "Einen frohen Heiligabend!",
         "Nochebuena", "¡Feliz Nochebuena!", "Réveillon de Noël", "Joyeux réveillon de Noël !"),
    30: ("Christmas Day", "Erster Weihnachtstag", "Gesegnete Weihnachten!",
         "Día de Navidad", "¡Feliz Día de Navidad!", "Jour de Noël", "Joyeux jour de Noël !"),
    31: ("New Year's Eve", "Silvester", "Einen guten Rutsch ins neue Jahr!",
         "Nochevieja", "¡Feliz Nochevieja!", "Saint-Sylvestre", "Bon réveillon de la Saint-Sylvestre !"),
}

# The month in which each holiday of the year list falls.
MONTH = {9: 1, 10: 1, 11: 2, 12: 2, 13: 2, 14: 3, 15: 4, 16: 4, 17: 4, 18: 5, 19: 5, 20: 6, 21: 6,
         22: 6, 23: 7, 24: 9, 25: 10, 26: 11, 27: 11, 28: 12, 29: 12, 30: 12, 31: 12}
# Holidays of the first list that the year list takes up again.
TAKEN_UP = {1: 9, 2: 11, 3: 12, 4: 16, 5: 18, 6: 25, 7: 27, 8: 30}


def title(hid: int, lang: str) -> str:
    en, de, _, es, _, fr, _ = HOLIDAYS[hid]
    return {"en": en, "de": de, "es": es, "fr": fr}[lang]


def greeting(hid: int, lang: str) -> str:
    en, _, de, _, es, _, fr = HOLIDAYS[hid]
    return {"en": f"Happy {en}", "de": de, "es": es, "fr": fr}[lang]


def texts() -> dict[str, list[tuple[str, str]]]:
    out = {}
    for lang in TRANSLATED:
        entries = []
        for hid in IDS:
            entries.append((f"cfg_sign_special_reward_title_{hid}", title(hid, lang)))
            entries.append((f"cfg_sign_special_reward_description_{hid}", greeting(hid, lang)))
        out[lang] = entries
    return every_folder(out)


def check(entries: dict[str, list[tuple[str, str]]]) -> None:
    keys = [k for k, _ in entries["en"]]
    require(len(keys) == 62 and keys != sorted(keys))
    require(set(keys) == {f"cfg_sign_special_reward_{c}_{i}" for c in ("title", "description") for i in IDS})
    en = dict(entries["en"])
    for hid in IDS:
        require(en[f"cfg_sign_special_reward_description_{hid}"] == "Happy " + en[f"cfg_sign_special_reward_title_{hid}"])
    # the one title with a blank followed by a no-break space
    require([k for k, t in entries["en"] if NBSP in t] == [
        "cfg_sign_special_reward_title_21", "cfg_sign_special_reward_description_21"])
    require(" " + NBSP in en["cfg_sign_special_reward_title_21"])
    require(all(NBSP not in t for lang in ("de", "es", "fr") for _, t in entries[lang]))
    # the year list runs through the calendar and takes up the first list,
    # partly written the same way and partly not
    require(sorted(MONTH) == list(YEAR_LIST) and [MONTH[i] for i in YEAR_LIST] == sorted(MONTH.values()))
    require(set(TAKEN_UP) == set(FIRST_LIST) and set(TAKEN_UP.values()) <= set(YEAR_LIST))
    same = [a for a, b in TAKEN_UP.items() if title(a, "en") == title(b, "en")]
    require(0 < len(same) < len(TAKEN_UP))
    for lang in TRANSLATED:
        require(len(entries[lang]) == 62)
        for _, text in entries[lang]:
            require(text == text.strip() and "\n" not in text)
    for a, b in (("de", "en"), ("es", "en"), ("fr", "en"), ("de", "es"), ("de", "fr"), ("es", "fr")):
        differ = sum(x != y for (_, x), (_, y) in zip(entries[a], entries[b]))
        require(differ > 50, (a, b))
