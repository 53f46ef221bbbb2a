"""Mount fodder (`cfg_horse_stuff`, texts `cfg_horse_stuff_kv`), the mount
chains (`cfg_horse_upgrade`) and the mount factors by quality
(`cfg_horse_upgrade_addon`).

A fodder id is 300000 + kind·100 + quality; one item gives 10·3^(quality−1)
mount experience. A mount is the armor id of part 6 of a series and quality;
its chain runs through the five qualities of the series, and the experience
is one running total over the chain: the step out of quality q takes
1200·4^(q−1)."""

from __future__ import annotations

from checks import require, validate
from formats import TRANSLATED, ConfigTable, Key, every_folder

FODDER_KINDS = range(1, 6)
FODDER_QUALITIES = range(1, 6)


def fodder_id(kind: int, quality: int) -> int:
    return 300000 + kind * 100 + quality


def fodder_exp(quality: int) -> int:
    return 10 * 3 ** (quality - 1)


FODDER_IDS = tuple(fodder_id(k, q) for k in FODDER_KINDS for q in FODDER_QUALITIES)

# The series whose mounts form a chain, in row order.
MOUNT_SERIES = (1, 2, 3, 4, 5, 6, 10, 11, 12)
MOUNT_PART = 6
MOUNT_QUALITIES = range(1, 6)
STEP_COOLDOWN = 7200  # seconds
STABLE = 16  # building id
NEED_STABLE_LEVEL = 1
ADD_ON = 2.0


def mount_id(series: int, quality: int) -> int:
    return 100000 + series * 100 + quality * 10 + MOUNT_PART


def step_exp(quality: int) -> int:
    return 1200 * 4 ** (quality - 1)


def origin_exp(quality: int) -> int:
    return sum(step_exp(q) for q in range(1, quality))


MOUNT_IDS = tuple(mount_id(s, q) for s in MOUNT_SERIES for q in MOUNT_QUALITIES)

# --- fodder ---------------------------------------------------------------

KIND_NAMES = {
    "en": ("Bread", "Carrot", "Apple", "Spring Water", "Honey"),
    "de": ("Brot", "Karotte", "Apfel", "Quellwasser", "Honig"),
    "es": ("Pan", "Zanahoria", "Manzana", "Agua manantial", "Miel"),
    "fr": ("Pain", "Carotte", "Pomme", "Source", "Miel"),
}


def fodder_name(kind: int, quality: int, lang: str) -> str:
    word = KIND_NAMES[lang][kind - 1]
    if lang == "en":
        return f"{word} Lv.{quality}"
    if lang == "de":
        return f"{word} Lv. {quality}" + (" " if kind == 1 else "")
    if lang == "es":
        return f"{word} Nvl.{quality}"
    return f"{word} Lv.{quality} "


def fodder_description(exp: int, lang: str) -> str:
    return {
        "en": f"Gives the mount {exp} experience. Feed your mount as it needs to raise its quality.",
        "de": f"Gibt dem Reittier {exp} Erfahrung. Füttere dein Reittier nach Bedarf, um seine Qualität zu steigern. ",
        "es": f"Da {exp} de experiencia a la montura. Alimenta a tu montura según lo necesite para mejorar su calidad.",
        "fr": (
            f"Donne {exp} points d\u2019expérience à la monture. "
            "Nourrissez votre monture selon ses besoins pour améliorer sa qualité.   "
        ),
    }[lang]


STUFF_COLUMNS = ["sid", "name", "description", "exp", "quality", "type"]


def stuff_table() -> ConfigTable:
    rows = [
        {
            "sid": fodder_id(k, q),
            "name": Key(f"cfg_horse_stuff_name_{fodder_id(k, q)}"),
            "description": Key(f"cfg_horse_stuff_description_{fodder_id(k, q)}"),
            "exp": fodder_exp(q),
            "quality": q,
            "type": k,
        }
        for k in FODDER_KINDS
        for q in FODDER_QUALITIES
    ]
    table = ConfigTable("cfg_horse_stuff", list(STUFF_COLUMNS), rows)
    validate("cfg_horse_stuff", check_stuff, table)
    return table


def check_stuff(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 25)
    for number, r in enumerate(rows, start=1):
        require(number == (r["type"] - 1) * 5 + r["quality"])
        require(r["sid"] == 300000 + r["type"] * 100 + r["quality"])
        require(r["exp"] == 10 * 3 ** (r["quality"] - 1))
        require(isinstance(r["name"], Key) and r["name"] == f"cfg_horse_stuff_name_{r['sid']}")
        require(isinstance(r["description"], Key) and r["description"] == f"cfg_horse_stuff_description_{r['sid']}")
    require(len({(r["type"], r["quality"]) for r in rows}) == 25)
    require([r["exp"] for r in rows[:5]] == [10, 30, 90, 270, 810])
    require((rows[0]["sid"], rows[-1]["sid"]) == (300101, 300505))


def stuff_texts(table: ConfigTable) -> dict[str, list[tuple[str, str]]]:
    per_language = {}
    for lang in TRANSLATED:
        entries = []
        for r in table.rows:
            entries.append((f"cfg_horse_stuff_name_{r['sid']}", fodder_name(r["type"], r["quality"], lang)))
            entries.append((f"cfg_horse_stuff_description_{r['sid']}", fodder_description(r["exp"], lang)))
        per_language[lang] = entries
    validate("cfg_horse_stuff_kv", check_stuff_texts, table, per_language)
    return every_folder(per_language)


def check_stuff_texts(table: ConfigTable, per_language: dict[str, list[tuple[str, str]]]) -> None:
    en = dict(per_language["en"])
    de = dict(per_language["de"])
    fr = dict(per_language["fr"])
    require(en["cfg_horse_stuff_name_300101"] == "Bread Lv.1" and en["cfg_horse_stuff_name_300505"] == "Honey Lv.5")
    require(en["cfg_horse_stuff_name_300405"] == "Spring Water Lv.5")
    require(de["cfg_horse_stuff_name_300101"] == "Brot Lv. 1 " and de["cfg_horse_stuff_name_300201"] == "Karotte Lv. 1")
    require(fr["cfg_horse_stuff_name_300101"] == "Pain Lv.1 ")
    require(dict(per_language["es"])["cfg_horse_stuff_name_300402"] == "Agua manantial Nvl.2")
    trailing = {"en": 0, "de": 1, "es": 0, "fr": 3}
    for lang, entries in per_language.items():
        require(len(entries) == 50)
        texts = dict(entries)
        for r in table.rows:
            name = texts[f"cfg_horse_stuff_name_{r['sid']}"]
            require(name.rstrip(" ").endswith(str(r["quality"])), (lang, name))
            blanks = len(name) - len(name.rstrip(" "))
            require(blanks == (1 if lang == "fr" or (lang == "de" and r["type"] == 1) else 0), (lang, name))
            description = texts[f"cfg_horse_stuff_description_{r['sid']}"]
            require(f" {r['exp']} " in description, (lang, description))
            require(len(description) - len(description.rstrip(" ")) == trailing[lang], (lang, description))
        # One wording for all items, but for the experience.
        wordings = {texts[f"cfg_horse_stuff_description_{r['sid']}"].replace(f" {r['exp']} ", " # ") for r in table.rows}
        require(len(wordings) == 1, lang)


# --- mount chains -----------------------------------------------------------

UPGRADE_COLUMNS = ["from_aid", "to_aid", "need_exp", "cd_time", "need_stable_level", "origin_exp"]


def upgrade_table() -> ConfigTable:
    rows = []
    for s in MOUNT_SERIES:
        for q in MOUNT_QUALITIES:
            top = q == MOUNT_QUALITIES[-1]
            rows.append(
                {
                    "from_aid": mount_id(s, q),
                    "to_aid": 0 if top else mount_id(s, q + 1),
                    "need_exp": 0 if top else origin_exp(q) + step_exp(q),
                    "cd_time": 0 if top else STEP_COOLDOWN,
                    "need_stable_level": NEED_STABLE_LEVEL,
                    "origin_exp": origin_exp(q),
                }
            )
    table = ConfigTable("cfg_horse_upgrade", list(UPGRADE_COLUMNS), rows)
    validate("cfg_horse_upgrade", check_upgrade, table)
    return table


CHAIN_ROWS = (  # (to_aid - from_aid, origin_exp, need_exp, cd_time) by quality
    (10, 0, 1200, 7200),
    (10, 1200, 6000, 7200),
    (10, 6000, 25200, 7200),
    (10, 25200, 102000, 7200),
    (None, 102000, 0, 0),
)


def check_upgrade(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 45 == 9 * 5)
    by_from = {r["from_aid"]: r for r in rows}
    require(len(by_from) == 45)
    for number, r in enumerate(rows, start=1):
        k, q = divmod(number - 1, 5)
        series, quality = MOUNT_SERIES[k], q + 1
        aid = r["from_aid"]
        require(aid % 10 == 6 and (aid // 10) % 10 == quality and (aid - 100000) // 100 == series)
        require(number == k * 5 + quality)
        step, origin, need, cd = CHAIN_ROWS[q]
        require(r["to_aid"] == (0 if step is None else aid + step))
        require((r["origin_exp"], r["need_exp"], r["cd_time"], r["need_stable_level"]) == (origin, need, cd, 1))
        if quality == 1:
            require(r["origin_exp"] == 0)
        else:
            require(r["origin_exp"] == rows[number - 2]["need_exp"])
        if quality < 5:
            require(r["need_exp"] - r["origin_exp"] == 1200 * 4 ** (quality - 1))
            require(by_from[r["to_aid"]]["from_aid"] == r["to_aid"])
    targets = [r["to_aid"] for r in rows if r["to_aid"]]
    require(len(targets) == len(set(targets)) == 36)
    # The first mount of each chain is named by no row.
    require({r["from_aid"] for r in rows if r["origin_exp"] == 0} == set(by_from) - set(targets))
    firsts = [rows[5 * k]["from_aid"] for k in range(9)]
    lasts = [rows[5 * k + 4]["from_aid"] for k in range(9)]
    require(firsts == [100116, 100216, 100316, 100416, 100516, 100616, 101016, 101116, 101216])
    require(lasts == [100156, 100256, 100356, 100456, 100556, 100656, 101056, 101156, 101256])
    # Walking each chain from its first mount visits its five rows in order.
    for k, first in enumerate(firsts):
        walk, aid = [], first
        while aid:
            walk.append(aid)
            aid = by_from[aid]["to_aid"]
        require(walk == [rows[5 * k + q]["from_aid"] for q in range(5)])


def addon_table() -> ConfigTable:
    rows = [{"quality": q, "add_on": ADD_ON} for q in MOUNT_QUALITIES]
    table = ConfigTable("cfg_horse_upgrade_addon", ["quality", "add_on"], rows)
    require(len(rows) == 5)
    for number, r in enumerate(rows, start=1):
        require(r["quality"] == number and isinstance(r["add_on"], float) and r["add_on"] == 2.0)
    return table
