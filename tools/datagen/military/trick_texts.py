"""Names and descriptions of the stratagems (`cfg_trick_kv`), ids 1 to 12.
Id 6, Morale Down, has texts but no stratagem row. German, English, Spanish
and French hold their own; the Japanese, Korean and Turkish folders hold the
English entries.

A description is a list of paragraphs joined by a line feed; only
Helplessness has two, its lock standing on a line of its own. French puts a
no-break space before a colon and a percent sign."""

from __future__ import annotations

NB = "\u00a0"

# id -> language -> (name, paragraphs of the description)
TEXTS: dict[int, dict[str, tuple[str, list[str]]]] = {
    1: {
        "en": ("Support Rate Down", [
            "Lowers the Support Rate of the target city at once, by 1 point per 10 Intelligence. "
            "The city is then locked against this stratagem for 24 hours."]),
        "de": ("Zustimmung senken", [
            "Senkt sofort die Zustimmung der Zielstadt, um 1 Punkt je 10 Intelligenz. "
            "Danach ist die Stadt 24 Stunden lang gegen diese List gesperrt."]),
        "es": ("Bajar apoyo", [
            "Reduce al instante el índice de apoyo de la ciudad objetivo en 1 punto por cada 10 de Inteligencia. "
            "Después, la ciudad queda bloqueada contra esta estratagema durante 24 horas."]),
        "fr": ("Baisse du soutien", [
            "Baisse aussitôt le taux de soutien de la ville ciblée de 1 point par tranche de 10 d'Intelligence. "
            "La ville est ensuite protégée contre ce stratagème pendant 24 heures."]),
    },
    2: {
        "en": ("Loyalty Down", [
            "Lowers the loyalty of a random hero in the enemy city by 1 point per 10 Intelligence, but not below 0. "
            "That hero is then locked for 24 hours, and the stratagem may be used on the same city again."]),
        "de": ("Loyalität senken", [
            "Senkt die Loyalität eines zufälligen Helden in der feindlichen Stadt um 1 Punkt je 10 Intelligenz, "
            "jedoch nicht unter 0. Dieser Held ist danach 24 Stunden lang gesperrt, gegen dieselbe Stadt kann "
            "die List aber erneut eingesetzt werden."]),
        "es": ("Bajar lealtad", [
            "Reduce la lealtad de un héroe al azar de la ciudad enemiga en 1 punto por cada 10 de Inteligencia, "
            "sin bajar de 0. Ese héroe queda bloqueado durante 24 horas, y la estratagema puede volver a usarse "
            "contra la misma ciudad."]),
        "fr": ("Baisse de loyauté", [
            "Baisse la loyauté d'un héros pris au hasard dans la ville ennemie de 1 point par tranche de 10 "
            "d'Intelligence, sans descendre sous 0. Ce héros est ensuite protégé pendant 24 heures, mais le "
            "stratagème peut de nouveau viser la même ville."]),
    },
    3: {
        "en": ("Helplessness", [
            "The allies of the target city cannot enter it, for 1 minute per 10 Intelligence. "
            "Allies already inside the city or on the march are not affected.",
            "The city is then locked for 24 hours."]),
        "de": ("Hilflosigkeit", [
            "Die Verbündeten der Zielstadt können sie nicht betreten, 1 Minute je 10 Intelligenz. "
            "Verbündete, die schon in der Stadt oder auf dem Marsch sind, sind nicht betroffen.",
            "Danach ist die Stadt 24 Stunden lang gesperrt."]),
        "es": ("Indefensión", [
            "Los aliados de la ciudad objetivo no pueden entrar en ella durante 1 minuto por cada 10 de "
            "Inteligencia. Los aliados que ya están dentro o en marcha no se ven afectados.",
            "Después, la ciudad queda bloqueada durante 24 horas."]),
        "fr": ("Impuissance", [
            "Les alliés de la ville ciblée ne peuvent plus y entrer, 1 minute par tranche de 10 d'Intelligence. "
            "Les alliés déjà dans la ville ou en marche ne sont pas concernés.",
            "La ville est ensuite protégée pendant 24 heures."]),
    },
    4: {
        "en": ("City Location", [
            "On success, you receive a report of the positions of all the enemy's cities. "
            "The target is then locked for 24 hours."]),
        "de": ("Stadtortung", [
            "Bei Erfolg erhältst du einen Bericht über die Positionen aller Städte des Gegners. "
            "Danach ist das Ziel 24 Stunden lang gesperrt."]),
        "es": ("Localizar ciudades", [
            "Si tiene éxito, recibes un informe con la posición de todas las ciudades del enemigo. "
            "Después, el objetivo queda bloqueado durante 24 horas."]),
        "fr": ("Localisation", [
            "En cas de succès, vous recevez un rapport sur la position de toutes les villes de l'ennemi. "
            "La cible est ensuite protégée pendant 24 heures."]),
    },
    5: {
        "en": ("Army Motive", [
            "On success, you receive a report of the army movements of the target city. "
            "It may be used again at once."]),
        "de": ("Truppenbewegung", [
            "Bei Erfolg erhältst du einen Bericht über die Truppenbewegungen der Zielstadt. "
            "Die List kann sofort erneut eingesetzt werden."]),
        "es": ("Movimiento de tropas", [
            "Si tiene éxito, recibes un informe de los movimientos de tropas de la ciudad objetivo. "
            "Puede volver a usarse de inmediato."]),
        "fr": ("Mouvements d'armée", [
            "En cas de succès, vous recevez un rapport sur les mouvements d'armée de la ville ciblée. "
            "Le stratagème peut être réutilisé aussitôt."]),
    },
    6: {
        "en": ("Morale Down", [
            "Lowers the morale of the target city by 1 point per 10 Intelligence, but not below 50."]),
        "de": ("Moral senken", [
            "Senkt die Moral der Zielstadt um 1 Punkt je 10 Intelligenz, jedoch nicht unter 50."]),
        "es": ("Bajar moral", [
            "Reduce la moral de la ciudad objetivo en 1 punto por cada 10 de Inteligencia, sin bajar de 50."]),
        "fr": ("Baisse de moral", [
            "Baisse le moral de la ville ciblée de 1 point par tranche de 10 d'Intelligence, sans descendre sous 50."]),
    },
    7: {
        "en": ("Unstable Mind", [
            "Each victorious occupation of the target city lowers its Support Rate by 5 more, "
            "for 1 minute per 10 Intelligence. The city is then locked for 24 hours."]),
        "de": ("Unruhe", [
            "Jede siegreiche Besetzung der Zielstadt senkt ihre Zustimmung um weitere 5, "
            "1 Minute je 10 Intelligenz. Danach ist die Stadt 24 Stunden lang gesperrt."]),
        "es": ("Mente inestable", [
            "Cada ocupación victoriosa de la ciudad objetivo reduce su índice de apoyo en 5 puntos más, "
            "durante 1 minuto por cada 10 de Inteligencia. Después, la ciudad queda bloqueada durante 24 horas."]),
        "fr": ("Esprit instable", [
            "Chaque occupation victorieuse de la ville ciblée baisse son taux de soutien de 5 points de plus, "
            "1 minute par tranche de 10 d'Intelligence. La ville est ensuite protégée pendant 24 heures."]),
    },
    8: {
        "en": ("Assault", [
            "Puts you at war with the enemy lord at once, without a declaration of war, "
            "for 1 minute per 1 Intelligence and at most 8 hours. The target is then locked for 8 hours."]),
        "de": ("Überfall", [
            "Versetzt dich sofort und ohne Kriegserklärung in den Kriegszustand mit dem feindlichen Fürsten, "
            "1 Minute je 1 Intelligenz und höchstens 8 Stunden. Danach ist das Ziel 8 Stunden lang gesperrt."]),
        "es": ("Asalto", [
            "Te pone de inmediato en guerra con el señor enemigo, sin declaración de guerra, durante 1 minuto "
            "por cada punto de Inteligencia y como máximo 8 horas. Después, el objetivo queda bloqueado "
            "durante 8 horas."]),
        "fr": ("Assaut", [
            "Vous met aussitôt en guerre contre le seigneur ennemi, sans déclaration de guerre, 1 minute par "
            "point d'Intelligence et 8 heures au plus. La cible est ensuite protégée pendant 8 heures."]),
    },
}

# The four counter-scouting stratagems share one wording: what a scouting
# report of the city shows, for 1 minute per 1 Intelligence, extended by
# every further use.
_COUNTER_SCOUTING = {
    # id: names (en, de, es, fr), and what the report shows (en, de, es, fr)
    9: (("Deterrence", "Abschreckung", "Disuasión", "Dissuasion"),
        ("your army at 5 to 10 times its real number",
         "deine Armee 5- bis 10-mal so stark wie in Wahrheit",
         "tu ejército entre 5 y 10 veces mayor de lo que es",
         "votre armée 5 à 10 fois plus nombreuse qu'en réalité")),
    10: (("Show Weakness", "Schwäche zeigen", "Mostrar debilidad", "Faiblesse feinte"),
         ("your army at 10% to 20% of its real number",
          "deine Armee mit nur 10 % bis 20 % ihrer wahren Stärke",
          "solo entre el 10 % y el 20 % de tu ejército real",
          f"seulement 10{NB}% à 20{NB}% de votre armée réelle")),
    11: (("Honey Fruit", "Honigfrucht", "Fruta de miel", "Fruit de miel"),
         ("your resources at 5 to 10 times their real amount",
          "deine Ressourcen 5- bis 10-mal so groß wie in Wahrheit",
          "tus recursos entre 5 y 10 veces mayores de lo que son",
          "vos ressources 5 à 10 fois plus abondantes qu'en réalité")),
    12: (("Empty Warehouse", "Leeres Lager", "Almacén vacío", "Entrepôt vide"),
         ("your resources at 10% to 20% of their real amount",
          "deine Ressourcen mit nur 10 % bis 20 % ihrer wahren Menge",
          "solo entre el 10 % y el 20 % de tus recursos reales",
          f"seulement 10{NB}% à 20{NB}% de vos ressources réelles")),
}
_COUNTER_SCOUTING_FORM = {
    "en": "Counter-scouting: a scouting report of your city shows {}, for 1 minute per 1 Intelligence. "
          "Using it again extends the time.",
    "de": "Späherabwehr: Ein Spähbericht über deine Stadt zeigt {}, 1 Minute je 1 Intelligenz. "
          "Ein erneuter Einsatz verlängert die Dauer.",
    "es": "Antiexploración: un informe de exploración de tu ciudad muestra {}, durante 1 minuto por cada "
          "punto de Inteligencia. Usarla de nuevo prolonga la duración.",
    "fr": f"Anti-éclaireurs{NB}: un rapport d'espionnage de votre ville montre {{}}, 1 minute par point "
          "d'Intelligence. Une nouvelle utilisation prolonge la durée.",
}
for _tid, (_names, _shows) in _COUNTER_SCOUTING.items():
    TEXTS[_tid] = {
        lang: (_names[i], [_COUNTER_SCOUTING_FORM[lang].format(_shows[i])])
        for i, lang in enumerate(("en", "de", "es", "fr"))
    }

TEXT_IDS = tuple(range(1, 13))


def name(trick: int, lang: str) -> str:
    return TEXTS[trick][lang][0]


def description(trick: int, lang: str) -> str:
    return "\n".join(TEXTS[trick][lang][1])
