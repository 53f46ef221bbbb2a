"""The alliance's prosperity targets: four stages, one per city type 1 to 4
(`cfg_union_target`, `cfg_union_target_stage`), the daily prosperity a held
city of each type yields (`cfg_union_target_add_point`), and the stage
descriptions (`cfg_union_target_kv`).

Stage s asks for 500 * 2^(s-1) points and keeps their running total; a held
city of type t yields 250 * 2^(t-1) points a day, so each stage takes two
days' yield of one city of its own type. The descriptions name the city
types; their English words are the names of city types 1 to 4."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import LANGUAGES, ConfigTable, Key, every_folder
from military.force_warnings import CITY_TYPE_NAMES

from . import rewards
from .rewards import goods

STAGES = (1, 2, 3, 4)
# The first column is declared with a trailing blank in both stage tables.
TARGET_HEAD = ["stage ", "upgrade_point", "total_point", "rewards", "description"]
ADD_POINT_HEAD = ["city_type", "point"]
STAGE_HEAD = ["stage ", "city_type"]

FIRST_TARGET = 500
FIRST_POINT = 250

# Material packs: 400701 comes with one further pack, the same count of each.
BASE_MATERIAL_PACK = 400701
STAGE_MATERIAL_PACK = {1: 400705, 2: 400707, 3: 400709, 4: 400711}
MATERIAL_PACK_COUNT = {1: 5, 2: 10, 3: 20, 4: 50}


def upgrade_point(stage: int) -> int:
    return FIRST_TARGET * 2 ** (stage - 1)


def city_point(city_type: int) -> int:
    return FIRST_POINT * 2 ** (city_type - 1)


def stage_rewards(stage: int) -> list[rewards.Entry]:
    """Supply crate, speed-up, resource pack 200142 + stage, then (from stage
    2) a gem pack and (from stage 3) packs 400601, then the material packs."""
    crate = {1: 200166, 2: 200170, 3: 200172, 4: 200174}[stage]
    speed_up = {1: 100130, 2: 100231, 3: 100040, 4: 100140}[stage]
    entries = [goods(crate), goods(speed_up), goods(200142 + stage, 2 if stage == 2 else 1)]
    if stage >= 2:
        entries.append(goods(401300 + stage, {2: 2, 3: 5, 4: 10}[stage]))
    if stage >= 3:
        entries.append(goods(400601, {3: 20, 4: 50}[stage]))
    n = MATERIAL_PACK_COUNT[stage]
    entries += [goods(BASE_MATERIAL_PACK, n), goods(STAGE_MATERIAL_PACK[stage], n)]
    return entries


def target_table() -> ConfigTable:
    rows = []
    total = 0
    for s in STAGES:
        total += upgrade_point(s)
        rows.append({
            "stage": s,
            "upgrade_point": upgrade_point(s),
            "total_point": total,
            "rewards": rewards.reward_list(stage_rewards(s)),
            "description": Key(f"cfg_union_target_description_{s}"),
        })
    return ConfigTable("cfg_union_target", TARGET_HEAD, rows)


def add_point_table() -> ConfigTable:
    return ConfigTable("cfg_union_target_add_point", ADD_POINT_HEAD,
                       [{"city_type": t, "point": city_point(t)} for t in STAGES])


def stage_table() -> ConfigTable:
    return ConfigTable("cfg_union_target_stage", STAGE_HEAD, [{"stage": s, "city_type": s} for s in STAGES])


GIVEN_REWARDS = {
    1: [(200166, 1), (100130, 1), (200143, 1), (400701, 5), (400705, 5)],
    2: [(200170, 1), (100231, 1), (200144, 2), (401302, 2), (400701, 10), (400707, 10)],
    3: [(200172, 1), (100040, 1), (200145, 1), (401303, 5), (400601, 20), (400701, 20), (400709, 20)],
    4: [(200174, 1), (100140, 1), (200146, 1), (401304, 10), (400601, 50), (400701, 50), (400711, 50)],
}


def check(ds: DataSet, target: ConfigTable, add_point: ConfigTable, stage: ConfigTable) -> None:
    require(target.columns == TARGET_HEAD and stage.columns == STAGE_HEAD)
    require(add_point.columns == ADD_POINT_HEAD)
    rows = target.rows
    require(len(rows) == 4 and [r["stage"] for r in rows] == list(STAGES))
    require([r["upgrade_point"] for r in rows] == [500, 1000, 2000, 4000])
    require([r["total_point"] for r in rows] == [500, 1500, 3500, 7500])
    running = 0
    for r in rows:
        running += r["upgrade_point"]
        require(r["total_point"] == running)
        require(r["description"] == f"cfg_union_target_description_{r['stage']}" and isinstance(r["description"], Key))
        entries = rewards.parse_reward_list(r["rewards"])
        rewards.check_entries(ds, entries, (rewards.GOODS,), f"cfg_union_target stage {r['stage']}")
        require([(e.id, e.count) for e in entries] == GIVEN_REWARDS[r["stage"]], r["stage"])
        s = r["stage"]
        require(entries[2].id == 200142 + s)
        if s >= 2:
            require(entries[3].id == 401300 + s)
        require([(e.id, e.count) for e in entries[-2:]] == [
            (BASE_MATERIAL_PACK, MATERIAL_PACK_COUNT[s]), (STAGE_MATERIAL_PACK[s], MATERIAL_PACK_COUNT[s])])
    require([len(rewards.parse_reward_list(r["rewards"])) for r in rows] == [5, 6, 7, 7])

    arows = add_point.rows
    require([(r["city_type"], r["point"]) for r in arows] == [(1, 250), (2, 500), (3, 1000), (4, 2000)])
    srows = stage.rows
    require([(r["stage"], r["city_type"]) for r in srows] == [(s, s) for s in STAGES])
    point = {r["city_type"]: r["point"] for r in arows}
    for r, s in zip(rows, srows):
        require(r["upgrade_point"] == 2 * point[s["city_type"]])
    # The four named city types; type 5 yields no prosperity.
    require(set(point) == set(CITY_TYPE_NAMES))
    require(5 in {r["city_type"] for r in ds.table("cfg_city_force_warn").rows})


# --- descriptions ----------------------------------------------------------

DESCRIPTION_LANGUAGES = ("de", "en", "es", "fr", "ko", "tr")

# How each language names city types 1 to 4 inside the descriptions.
CITY_WORDS = {
    "en": CITY_TYPE_NAMES,
    "de": {1: "Schlösser", 2: "Festungen", 3: "Bundesstaaten", 4: "Hauptstädte"},
    "es": {1: "County Town I", 2: "County Town II", 3: "Estados", 4: "capital"},
    "fr": {1: "Château I", 2: "Château II", 3: "État", 4: "capitale"},
    "ko": {1: "하급 현성(County Town I)", 2: "상급 현성(County Town II)", 3: "주성", 4: "수도"},
    "tr": {1: "Küçük Kasaba (County Town I)", 2: "Büyük Kasaba (County Town II)", 3: "Eyalet", 4: "Başkent"},
}

DESCRIPTIONS = {
    "en": (
        "Hold more County Town I cities to gain more prosperity a day.",
        "Hold more County Town II  cities to gain more prosperity a day.",
        "Hold more State  cities to gain more prosperity a day.",
        "Hold the Capital longer to gain more prosperity.",
    ),
    "de": (
        "Besetzt mehr Schlösser, um schneller Wohlstand zu sammeln. ",
        "Besetzt mehr Festungen, um schneller Wohlstand zu sammeln. ",
        "Besetzt mehr Bundesstaaten, um schneller Wohlstand zu sammeln. ",
        "Je länger ihr Hauptstädte haltet, desto mehr Wohlstand sammelt ihr. ",
    ),
    "es": (
        "Ocupa más County Town I para obtener más prosperidad al día.",
        "Ocupa más County Town II para obtener más prosperidad al día.",
        "Ocupa más Estados para obtener más prosperidad al día.",
        "Mantén la capital durante más tiempo para obtener más prosperidad.",
    ),
    "fr": (
        "Occupez davantage de villes de type Château I pour gagner plus de prospérité. ",
        "Occupez davantage de villes de type Château II pour gagner plus de prospérité. ",
        "Occupez davantage de villes de type État pour gagner plus de prospérité. ",
        "Gardez la capitale plus longtemps pour gagner plus de prospérité. ",
    ),
    "ko": (
        "하급 현성(County Town I)을 더 많이 점령할수록 번영도가 더 빠르게 오릅니다. ",
        "상급 현성(County Town II)을 더 많이 점령할수록 번영도가 더 빠르게 오릅니다. ",
        "주성을 더 많이 점령할수록 번영도가 더 빠르게 오릅니다. ",
        "수도를 더 오래 점령할수록 번영도를 더 많이 얻습니다. ",
    ),
    "tr": (
        "Daha fazla Küçük Kasaba (County Town I) ele geçirerek refahı daha hızlı artırın.",
        "Daha fazla Büyük Kasaba (County Town II) ele geçirerek refahı daha hızlı artırın.",
        "Daha fazla Eyalet ele geçirerek refahı daha hızlı artırın.",
        "Başkenti daha uzun süre elinde tutarak daha fazla refah kazanın.",
    ),
}

# Words for "a day" and "faster" in the languages whose texts use them.
PER_DAY = {"en": "a day", "es": "al día"}
FASTER = {"de": "schneller", "ko": "빠르게", "tr": "hızlı"}


def description_entries() -> dict[str, list[tuple[str, str]]]:
    own = {
        lang: [(f"cfg_union_target_description_{s}", DESCRIPTIONS[lang][s - 1]) for s in STAGES]
        for lang in DESCRIPTION_LANGUAGES
    }
    return every_folder(own)


def check_descriptions(per_language: dict[str, list[tuple[str, str]]]) -> None:
    require(set(LANGUAGES) - set(DESCRIPTION_LANGUAGES) == {"jp"})
    require(per_language["jp"] == per_language["en"])
    for lang in DESCRIPTION_LANGUAGES:
        texts = [t for _, t in per_language[lang]]
        require(len(texts) == 4)
        for s, text in enumerate(texts, start=1):
            require(CITY_WORDS[lang][s] in text, (lang, s))
            require(sum(text.count(c) for c in ".!?") == 1 and text.rstrip()[-1] == ".", (lang, s))
            if s < 4:
                require(lang not in PER_DAY or PER_DAY[lang] in text, (lang, s))
                require(lang not in FASTER or FASTER[lang] in text, (lang, s))
    for lang in ("ko", "tr"):
        for s in (1, 2):
            require(CITY_WORDS[lang][s].endswith(f"({CITY_TYPE_NAMES[s]})"))
        for s in (3, 4):
            require(CITY_TYPE_NAMES[s] not in CITY_WORDS[lang][s])
    en = [t for _, t in per_language["en"]]
    require("County Town II  " in en[1] and "State  " in en[2], "double blank after the city type")
    require(all("  " not in t for t in (en[0], en[3])))
    # Several texts of the other languages end in a blank; English and Spanish none.
    require(all(t.endswith(" ") for lang in ("de", "fr", "ko") for _, t in per_language[lang]))
    require(not any(t.endswith(" ") for lang in ("en", "es", "tr") for _, t in per_language[lang]))


def build(ds: DataSet) -> None:
    target = ds.add_table(target_table())
    add_point = ds.add_table(add_point_table())
    stage = ds.add_table(stage_table())
    validate("cfg_union_target", check, ds, target, add_point, stage)
    texts = description_entries()
    validate("cfg_union_target_kv", check_descriptions, texts)
    ds.add_texts("cfg_union_target_kv", texts)
