"""The glossary and typesetting checks on small text tables.

    python3 -m unittest discover -s tools/datagen/tests
"""

from __future__ import annotations

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import glossary  # noqa: E402
import typography  # noqa: E402
from formats import LANGUAGES  # noqa: E402

NBSP, APOSTROPHE = "\u00a0", "\u2019"


def table(**by_lang: str) -> dict[str, list[tuple[str, str]]]:
    """One text under the key `k`; folders not given hold the English text."""
    return {lang: [("k", by_lang.get(lang, by_lang["en"]))] for lang in LANGUAGES}


class Glossary(unittest.TestCase):
    def test_replaced_words_fail_and_name_table_key_and_word(self):
        cases = [
            # (language, text, the replaced word reported or None)
            ("de", "Erhöht die Sammelgeschwindigkeit im Wildland.", "Wildland"),
            ("de", "Erhöht die Sammelgeschwindigkeit in der Wildnis.", None),
            ("de", "Benötigt Stall St. {1}", "St. "),
            ("de", "Schicke einem Verbündeten Rohstoffe.", "Rohstoff"),
            ("de", "Einen fröhlichen St. Patrick's Day!", None),  # a saint, not a level
            ("de", "Wird in einer gehaltenen Kreisstadt I hergestellt.", "Kreisstadt"),
            ("es", "Granja Nv.2", "Nv."),
            ("es", "Granja Nvl.2", None),
            ("fr", "Ferme Niv.2", "Niv."),
            ("jp", "銀（1,000）", "銀"),
            ("jp", "水銀Lv.1", None),  # mercury is no silver
            ("jp", "銀貨（1,000）", None),
            ("en", "Truce (8 hours)", "Truce"),
            ("en", "Attacking ends the truce.", "truce"),
        ]
        for lang, text, found in cases:
            with self.subTest(lang=lang, text=text):
                texts = {"cfg_x_kv": table(**{"en": "Peace Shield", lang: text})}
                out = glossary.problems(texts, fixed={})
                if found is None:
                    self.assertEqual(out, [])
                else:
                    self.assertEqual(len(out), 1, out)
                    self.assertIn(f"cfg_x_kv/{lang} k", out[0])
                    self.assertIn(f"'{found}'", out[0])

    def test_a_text_equal_to_the_english_one_is_checked_as_english(self):
        # "Wildland" is the English word; in the German folder it stands in an
        # English text, which the German terms do not judge.
        texts = {"cfg_x_kv": table(en="Wildland Collection")}
        self.assertEqual(glossary.problems(texts, fixed={}), [])
        texts = {"cfg_x_kv": table(en="The watch tower is busy")}
        self.assertEqual(len(glossary.problems(texts, fixed={})), 1)

    def test_an_exemption_covers_its_text_and_concept_only_and_must_be_used(self):
        texts = {"cfg_x_kv": table(en="The watch tower is busy and under a truce")}
        fixed = {("en", "cfg_x_kv", "k"): ("watchtower",)}
        out = glossary.problems(texts, fixed=fixed)
        self.assertEqual(len(out), 1)
        self.assertIn("'truce'", out[0])
        stale = {("en", "cfg_x_kv", "other"): ("watchtower",)}
        texts = {"cfg_x_kv": table(en="Watchtower")}
        self.assertEqual(glossary.problems(texts, fixed=stale),
                         ["exemption en/cfg_x_kv other exempts nothing"])

    def test_terms_shared_by_tables_come_from_one_place(self):
        self.assertEqual(glossary.word("de", "rank_9"), "Prinz")
        self.assertEqual(glossary.words("city_type_3"), ("State", "Bundesstaat", "Estado", "État", "州城"))


class Typography(unittest.TestCase):
    def test_typeset(self):
        cases = [
            # (language, as written, as typeset)
            ("fr", "Récompenses de l'événement : ", f"Récompenses de l{APOSTROPHE}événement{NBSP}: "),
            ("fr", "La population augmente de {1} !", f"La population augmente de {{1}}{NBSP}!"),
            ("fr", "Continuer?|nOui", f"Continuer{NBSP}?|nOui"),
            ("fr", f"Déjà{NBSP}!", f"Déjà{NBSP}!"),
            ("fr", "Vitesse +{1} %", f"Vitesse +{{1}}{NBSP}%"),
            ("fr", "Cliquez sur « Se reconnecter »  ", f"Cliquez sur «{NBSP}Se reconnecter{NBSP}»  "),
            ("fr", "Ligne 1\nLigne 2 ; fin", f"Ligne 1\nLigne 2{NBSP}; fin"),
            ("de", "Erhöht um 50%.", f"Erhöht um 50{NBSP}%."),
            ("de", "Bauzeit -{1} %", f"Bauzeit -{{1}}{NBSP}%"),
            ("de", "Achtung: Start!", "Achtung: Start!"),
        ]
        for lang, written, typeset in cases:
            with self.subTest(lang=lang, text=written):
                self.assertEqual(typography.typeset(lang, written), typeset)
                self.assertEqual(typography.text_problems(lang, typeset), [])

    def test_problems(self):
        cases = [
            ("fr", "L'équipement", "straight apostrophe"),
            ("fr", "Prêt ?", "no no-break space before : ; ! ?"),
            ("fr", f"Cliquez sur {APOSTROPHE}Se reconnecter{APOSTROPHE}", "apostrophe used as a quotation mark"),
            ("fr", "« Reconnecter »", "guillemets without no-break spaces inside"),
            ("de", "tippe auf 'Neu verbinden'", "straight quotation marks"),
            ("es", "pulsa 'Reconectar'", "straight quotation marks"),
            ("de", "Erhöht um 50 %.", "percent sign without a no-break space"),
        ]
        for lang, text, problem in cases:
            with self.subTest(lang=lang, text=text):
                self.assertIn(problem, typography.text_problems(lang, text))

    def test_english_and_fixed_texts_keep_their_form(self):
        texts = {"cfg_x_kv": table(en="Don't stop: go!", fr="Matériel d'Ensemble  ")}
        fixed = {("fr", "cfg_x_kv", "k")}
        typography.typeset_all(texts, fixed=fixed)
        self.assertEqual(dict(texts["cfg_x_kv"]["de"])["k"], "Don't stop: go!")
        self.assertEqual(dict(texts["cfg_x_kv"]["fr"])["k"], "Matériel d'Ensemble  ")
        self.assertEqual(typography.problems(texts, fixed=fixed), [])
        self.assertEqual(typography.problems(texts, fixed=set())[0].split(":")[0], "cfg_x_kv/fr k")


if __name__ == "__main__":
    unittest.main()
