"""The game's terms: one word per concept and language, held once.

Text modules take their terms from here (`word`), and `problems` scans every
text that the tool writes: a text that uses a word which a term replaces
fails the run. A variant is a regular expression; a text of one language is
checked against that language's terms, and a text that equals the English one
(the tables that a folder takes over from English, the English talk lines)
against the English terms.

A few texts are fixed word for word elsewhere and keep a replaced word; each
is listed in FIXED with the variant it may keep, and nothing else is exempt."""

from __future__ import annotations

import re
from dataclasses import dataclass

from checks import require


@dataclass(frozen=True)
class Term:
    word: str
    replaces: tuple[str, ...] = ()  # regular expressions of the words this one replaces
    gender: str = ""  # "m", "f" or "n" where sentences built around the word need it


def _b(pattern: str) -> str:
    """A variant that stands as a word of its own, not inside a longer one."""
    return rf"(?<!\w)(?:{pattern})(?!\w)"


RANK_CONCEPTS = tuple(f"rank_{r}" for r in range(12))
CITY_TYPE_CONCEPTS = tuple(f"city_type_{t}" for t in range(1, 5))


def _ranks(names: tuple[str, ...], **replaced: tuple[str, ...]) -> dict[str, Term]:
    """The twelve nobility ranks, rank 0 first; `rank_3=("Freiherr",)` gives
    the variants of one rank."""
    require(len(names) == len(RANK_CONCEPTS), names)
    return {c: Term(w, replaced.get(c, ())) for c, w in zip(RANK_CONCEPTS, names)}

TERMS: dict[str, dict[str, Term]] = {
    "en": {
        **_ranks((
            "Civilian", "Knight", "Baronet", "Baron", "Viscount", "Earl", "Marquis", "Duke", "Grand Duke",
            "Prince", "Crown Prince", "King")),
        **{c: Term(w) for c, w in zip(CITY_TYPE_CONCEPTS, ("County Town I", "County Town II", "State", "Capital"))},
        "support_rate": Term("Support Rate", (r"[Aa]pproval [Rr]ate", r"[Pp]ublic [Ss]upport")),
        "wildland": Term("wildland", (_b(r"[Ww]ilds"), r"[Ww]ilderness", _b(r"[Ww]ild [Ll]ands?"))),
        "silver": Term("Silver"),
        "lumber": Term("Lumber", (_b(r"[Ww]ood"),)),
        "watchtower": Term("Watchtower", (r"[Ww]atch [Tt]ower",)),
        "defence_space": Term("Defense Space", (r"[Dd]efen[cs]e [Ss]lots?",)),
        "defence_spelling": Term("defense", (r"[Dd]efence",)),
        "centre_spelling": Term("center", (r"[Cc]entre",)),
        "farm": Term("Farm"),
        "cottage": Term("Cottage"),
        "level_short": Term("Lv.", (r"(?<!\w)Lvl\b",)),
        "peace_shield": Term("Peace Shield", (_b(r"[Tt]ruces?"),)),
        "hero_lodging": Term("Villa", (r"Tavern cannot hold",)),
        "warlord": Term("Warlord"),
        "jewel_glaze": Term("Colored Glaze"),
        "jewel_bowlder": Term("Bowlder"),
    },
    "de": {
        **_ranks((
            "Bürger", "Ritter", "Baronet", "Baron", "Vizegraf", "Graf", "Markgraf", "Herzog", "Großherzog",
            "Prinz", "Kronprinz", "König"),
            rank_0=(r"Bürgerliche",), rank_3=(r"Freiherr",), rank_4=(r"Vicomte",)),
        "city_type_1": Term("Schloss", (r"Kreisst[aä]dt",), gender="n"),
        "city_type_2": Term("Festung", gender="f"),
        "city_type_3": Term("Bundesstaat", (r"Provinzst[aä]dt",), gender="m"),
        "city_type_4": Term("Hauptstadt", gender="f"),
        "support_rate": Term("Zustimmung", (r"Unterstützungsrate",)),
        "wildland": Term("Wildnis", (r"Wildland",)),
        "silver": Term("Silber"),
        "lumber": Term("Holz"),
        "watchtower": Term("Wachturm", (r"Wachtturm", r"Aussichtsturm")),
        "resource": Term("Ressource", (r"Rohstoff",)),
        "defence_space": Term("Verteidigungsraum", (r"Verteidigungsplatz", r"Verteidigungsplätze")),
        "farm": Term("Bauernhof", (_b(r"Farm(en)?"),)),
        "cottage": Term("Wohnhaus", (r"Hütte",)),
        "level_short": Term("Lv.", (r"(?<!\w)St\. ?(?=\{|\d)",)),
        "peace_shield": Term("Friedensschild", (r"Waffenstillstand",)),
        "hero_lodging": Term("Villa", (r"Taverne kann keine weiteren Helden",)),
        "warlord": Term("Kriegsherr"),
        "kill_ranking": Term("Abschussrangliste", (r"Siegesrangliste",)),
        "jewel_glaze": Term("Lapislazuli", (r"Farbglasur",)),
        "jewel_bowlder": Term("Onyx", (r"Findling",)),
    },
    "es": {
        **_ranks((
            "Plebeyo", "Caballero", "Baronet", "Barón", "Vizconde", "Conde", "Marqués", "Duque", "Gran duque",
            "Príncipe", "Príncipe heredero", "Rey")),
        "city_type_1": Term("Villa Condal I", gender="f"),
        "city_type_2": Term("Villa Condal II", gender="f"),
        "city_type_3": Term("Estado", (r"Ciudad Estatal",), gender="m"),
        "city_type_4": Term("Capital", gender="f"),
        "support_rate": Term("índice de apoyo", (r"apoyo popular", r"tasa de apoyo")),
        "wildland": Term("tierras salvajes"),
        "silver": Term("plata"),
        "watchtower": Term("Atalaya", (r"[Tt]orre de vigilancia",)),
        "defence_space": Term("espacio de defensa", (r"[Ee]spacio defensivo",)),
        "farm": Term("Granja"),
        "cottage": Term("Casa"),
        "level_short": Term("Nvl.", (r"(?<!\w)Nv\.", r"(?<!\w)Niv\.")),
        "peace_shield": Term("Escudo de paz", (_b(r"[Tt]reguas?"),)),
        "hero_lodging": Term("Villa", (r"Taberna no puede alojar",)),
        "warlord": Term("Señor de la Guerra", (r"Caudillo",)),
        "several_at_once": Term("varios a la vez", (r"de varios en varios",)),
        "item": Term("artículo", (_b(r"[Oo]bjetos?"),)),
        "jewel_glaze": Term("Lapislázuli", (r"[Vv]idriado",)),
        "jewel_bowlder": Term("Ónice", (r"[Cc]anto rodado",)),
    },
    "fr": {
        **_ranks((
            "Roturier", "Chevalier", "Baronet", "Baron", "Vicomte", "Comte", "Marquis", "Duc", "Grand-duc",
            "Prince", "Prince héritier", "Roi")),
        "city_type_1": Term("Château I", (r"Chef-lieu",), gender="m"),
        "city_type_2": Term("Château II", gender="m"),
        "city_type_3": Term("État", (r"Ville d.État",), gender="m"),
        "city_type_4": Term("Capitale", gender="f"),
        "support_rate": Term("taux de soutien", (r"soutien populaire",)),
        "wildland": Term("terres sauvages"),
        "silver": Term("argent"),
        "watchtower": Term("Tour de Guet", (r"[Tt]our de guet",)),
        "defence_space": Term("espace de défense", (r"[Ee]space défensif",)),
        "farm": Term("Ferme"),
        "cottage": Term("Maison", (r"[Cc]haumière",)),
        "level_short": Term("Lv.", (r"(?<!\w)Niv\.",)),
        "peace_shield": Term("Bouclier de paix", (_b(r"[Tt]rêves?"),)),
        "hero_lodging": Term("Villa", (r"Taverne ne peut pas accueillir",)),
        "warlord": Term("Seigneur de guerre"),
        "kill_ranking": Term("Classement des éliminations", (r"Classement des victimes",)),
        "several_at_once": Term("plusieurs à la fois", (r"utilisé plusieurs à la fois",)),
        "war_horse": Term("Destrier", (r"Palefroi",)),
        "app_store": Term("boutique d’applications", (_b(r"Market"),)),
        "jewel_glaze": Term("Lapis-lazuli", (r"[Gg]laçure",)),
        "jewel_bowlder": Term("Onyx", (_b(r"[Gg]alets?"),)),
    },
    "jp": {
        **_ranks(("平民", "騎士", "準男爵", "男爵", "子爵", "伯爵", "侯爵", "公爵", "大公", "王子", "王太子", "国王")),
        **{c: Term(w) for c, w in zip(CITY_TYPE_CONCEPTS, ("県城I", "県城II", "州城", "王都"))},
        "support_rate": Term("支持率", (r"民心",)),
        "wildland": Term("荒野", (r"野地",)),
        "silver": Term("銀貨", (r"(?<!水)銀(?!貨)",)),
        "watchtower": Term("見張り台", (r"見張り塔",)),
        "defence_space": Term("防御スペース"),
        "farm": Term("農場"),
        "cottage": Term("民家"),
        "level_short": Term("Lv."),
        "peace_shield": Term("平和シールド", (r"休戦",)),
        "hero_lodging": Term("邸宅", (r"酒場にこれ以上英雄",)),
        "lord": Term("君主", (r"領主",)),
        "app_store": Term("ストア", (r"マーケット",)),
        "war_horse": Term("軍馬", (r"種馬",)),
        "jewel_glaze": Term("瑠璃"),
        "jewel_bowlder": Term("玉石"),
    },
}

# Texts fixed word for word, and the variant that each may keep:
# (language, table, key) -> concepts whose variants the text may hold.
FIXED: dict[tuple[str, str, str], tuple[str, ...]] = {
    # the English message of the scout-training refusal
    ("en", "SysErrCodeLocalizationConfig", "ARMY_ERROR10"): ("watchtower",),
}

# The languages whose own texts the glossary covers; the other folders hold
# English or a translation of their own that no term list covers.
COVERED = tuple(TERMS)


def word(lang: str, concept: str) -> str:
    return TERMS[lang][concept].word


def words(concept: str, languages=("en", "de", "es", "fr", "jp")) -> tuple[str, ...]:
    """The concept's word in each of the languages, in that order."""
    return tuple(word(lang, concept) for lang in languages)


def term(lang: str, concept: str) -> Term:
    return TERMS[lang][concept]


_COMPILED = {
    lang: [(concept, re.compile(v)) for concept, t in terms.items() for v in t.replaces]
    for lang, terms in TERMS.items()
}


def variants_in(lang: str, text: str) -> list[tuple[str, str]]:
    """(concept, the replaced word as it stands) for every variant in the text."""
    return [(concept, m.group(0)) for concept, rx in _COMPILED[lang] for m in rx.finditer(text)]


def problems(texts: dict[str, dict[str, list[tuple[str, str]]]],
             fixed: dict[tuple[str, str, str], tuple[str, ...]] = FIXED) -> list[str]:
    """Every written text that uses a replaced word, and every exemption that
    no longer exempts anything."""
    out = []
    used = set()
    for table, per_language in texts.items():
        english = dict(per_language["en"])
        for lang, entries in per_language.items():
            if lang not in COVERED:
                continue
            for key, text in entries:
                if lang != "en" and text == english[key]:
                    continue  # an English text, checked under "en"
                allowed = fixed.get((lang, table, key), ())
                for concept, found in variants_in(lang, text):
                    if concept in allowed:
                        used.add((lang, table, key))
                        continue
                    out.append(f"{table}/{lang} {key}: '{found}' where the term is "
                               f"'{TERMS[lang][concept].word}' ({concept})")
    out += [f"exemption {lang}/{table} {key} exempts nothing" for lang, table, key in sorted(set(fixed) - used)]
    return out
