"""Typesetting rules of the written texts, one rule per language and mark.

French: a no-break space (U+00A0) before : ; ! ? and %, and the typographic
apostrophe (U+2019) throughout. German: a no-break space between a number
(or a placeholder) and %. Quotation marks are the language's own („…“ in
German, « … » in French, «…» in Spanish); straight quotes never stand as
quotation marks.

`typeset` brings every text of a covered language to these rules; `problems`
then checks them on everything written. Texts that equal the English one are
English and keep English typesetting. A text fixed word for word elsewhere
keeps its form: it is listed in FIXED and left as it stands; a table whose
spacing is fixed keeps its spaces (KEEP_SPACES)."""

from __future__ import annotations

import re

NBSP = "\u00a0"
APOSTROPHE = "\u2019"

_FR_MARK = re.compile(r"[ \u202f]([:;!?])")
_PERCENT = re.compile(r"(\d|\})[ \u202f]?%")
_QUOTED = re.compile(r"(?<!\w)'[^']*'(?!\w)")

# (language, table, key) of texts fixed word for word with another form.
FIXED: set[tuple[str, str, str]] = {
    # the French name of the set-material drop, with its straight apostrophe
    *(("fr", "cfg_monster_battle_drop_show_kv", f"cfg_monster_battle_drop_show_name_{n}") for n in range(39, 80, 4)),
}

# (language, table) whose texts keep their plain spaces before : ; ! ? and
# % (apostrophes and quotation marks are still set): of the French guide
# lines exactly one holds no-break spaces.
KEEP_SPACES: set[tuple[str, str]] = {("fr", "cfg_guide_kv")}

# The languages whose own texts these rules cover; Spanish only by its
# quotation marks.
LANGUAGES = ("de", "es", "fr")


def typeset(lang: str, text: str, spaces: bool = True) -> str:
    """The text set by the language's rules; with `spaces` false, only its
    apostrophes and quotation marks."""
    if lang == "fr":
        text = text.replace("'", APOSTROPHE)
    if not spaces:
        return text
    if lang == "fr":
        text = _FR_MARK.sub(lambda m: NBSP + m.group(1), text)
        # a mark after a no-break space stays; one straight after a word gets one
        text = re.sub(r"(?<=[^\s\u00a0:;!?])([:;!?])", NBSP + r"\1", text)
        text = re.sub(r"«[ \u202f]?", "«" + NBSP, re.sub(r"[ \u202f]?»", NBSP + "»", text))
    if lang in ("de", "fr"):
        text = _PERCENT.sub(lambda m: m.group(1) + NBSP + "%", text)
    return text


def text_problems(lang: str, text: str, spaces: bool = True) -> list[str]:
    out = []
    if _QUOTED.search(text):
        out.append("straight quotation marks")
    if lang in ("de", "fr") and spaces and _PERCENT.search(text):
        out.append("percent sign without a no-break space")
    if lang == "fr":
        if "'" in text:
            out.append("straight apostrophe")
        if spaces and re.search(r"(?<![\u00a0:;!?])[:;!?]", text):
            out.append("no no-break space before : ; ! ?")
        if re.search(r"«(?!\u00a0)|(?<!\u00a0)»", text):
            out.append("guillemets without no-break spaces inside")
        if re.search(r"(?<!\w)\u2019|\u2019(?!\w)", text):
            out.append("apostrophe used as a quotation mark")
    if lang == "de" and re.search(r"[«»]", text):
        out.append("French quotation marks")
    return out


def _own_texts(texts: dict[str, dict[str, list[tuple[str, str]]]]):
    for table, per_language in texts.items():
        english = dict(per_language["en"])
        for lang in LANGUAGES:
            for index, (key, text) in enumerate(per_language[lang]):
                if text != english[key]:
                    yield table, lang, index, key, text


def typeset_all(texts: dict[str, dict[str, list[tuple[str, str]]]],
                fixed: set[tuple[str, str, str]] = FIXED) -> None:
    for table, lang, index, key, text in list(_own_texts(texts)):
        if (lang, table, key) not in fixed:
            texts[table][lang][index] = (key, typeset(lang, text, (lang, table) not in KEEP_SPACES))


def problems(texts: dict[str, dict[str, list[tuple[str, str]]]],
             fixed: set[tuple[str, str, str]] = FIXED) -> list[str]:
    out = []
    seen = set()
    for table, lang, _, key, text in _own_texts(texts):
        if (lang, table, key) in fixed:
            seen.add((lang, table, key))
            continue
        spaces = (lang, table) not in KEEP_SPACES
        out += [f"{table}/{lang} {key}: {p}: {text!r}" for p in text_problems(lang, text, spaces)]
    out += [f"typesetting exemption {lang}/{table} {key} names no written text" for lang, table, key in sorted(fixed - seen)]
    return out
