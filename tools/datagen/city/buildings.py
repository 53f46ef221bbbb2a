"""Buildings: kinds, levels, prerequisites, level parameters and Market
limits, with their texts.

Tables: cfg_building, cfg_building_level, cfg_building_condition,
cfg_building_level_function, cfg_market_limit; texts cfg_building_kv and
cfg_building_level_kv.

For the other city modules (technologies, power values) this module offers:
  LEVELS                     {bid: range of levels}: the Farm, Sawmill,
                             Quarry and Mine 1 to 15, every other kind 1 to 12
  TOP_LEVEL                  {bid: last level}
  building_levels()          every (bid, level) in the level table's row order
  has_level(bid, level)      whether the level table holds that level
  EXTRA_PREREQUISITE_LEVELS  levels above a kind's last that carry
                             prerequisite rows (Farm and Sawmill 16 to 20)
  FARM ... WALL              the building ids by name
The level table is added before those modules run, so they may also read
ds.table("cfg_building_level")."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import LANGUAGES, TRANSLATED_AND_JP, ConfigTable, Key, every_folder

from . import building_texts as texts
from .building_conditions import condition_table
from .building_functions import level_function_table, market_limit_table
from .building_kinds import (  # noqa: F401  (re-exported)
    ACADEMY, BARRACKS, BLACKSMITH, BUILDING_IDS, COTTAGE, EMBASSY, EN_NAMES,
    EXTRA_PREREQUISITE_LEVELS, FARM, HEADQUARTER, LEVELS, MARKET, MINE, MULTIPLE, POSITION,
    QUARRY, RESOURCE_BUILDINGS, SAWMILL, STABLE, TAVERN, TOP_LEVEL, VILLA, WALL, WAR_HALL,
    WAREHOUSE, WATCHTOWER, WAY_STATION, WORKSHOP, building_levels, has_level, plot_preferences,
)
from .building_levels import label_entries, level_table

# Building levels that quests, daily tasks, targets, troops and mounts name.
NAMED_ELSEWHERE = {
    BARRACKS: (1, 2, 3, 5, 6, 7, 9, 11),
    WATCHTOWER: (1,),
    STABLE: (1,),
    HEADQUARTER: (1, 2, 5, 6, 7, 10),
    FARM: tuple(range(1, 11)),
    SAWMILL: (4,),
    MINE: (4,),
    VILLA: (2,),
    COTTAGE: (1, 3, 4, 6),
    WAR_HALL: (1,),
    WALL: (1, 2, 3, 8, 10),
}


def building_table() -> ConfigTable:
    rows = [
        {
            "bid": bid,
            "name": Key(f"cfg_building_name_{bid}"),
            "description": Key(f"cfg_building_description_{bid}"),
            "summary": Key(f"cfg_building_summary_{bid}"),
            "unique": 0 if bid in MULTIPLE else 1,
            "position": POSITION[bid],
            "position_queue": ",".join(str(p) for p in plot_preferences(bid)),
        }
        for bid in BUILDING_IDS
    ]
    require([r["bid"] for r in rows] == list(range(1, 21)))
    require([r["bid"] for r in rows if r["unique"] == 0] == [1, 2, 3, 4, 5, 9, 17])
    require([r["bid"] for r in rows if r["position_queue"] == ""] == [1, 2, 3, 4, 6, 19, 20])
    require(all(len(r["position_queue"].split(",")) == 31 for r in rows if r["position_queue"]))
    return ConfigTable(
        "cfg_building",
        ["bid", "name", "description", "summary", "unique", "position", "position_queue"],
        rows,
    )


def building_text_entries() -> dict[str, list[tuple[str, str]]]:
    own = {}
    for lang in TRANSLATED_AND_JP:
        entries = []
        for bid in BUILDING_IDS:
            entries += [
                (f"cfg_building_name_{bid}", texts.name(bid, lang)),
                (f"cfg_building_summary_{bid}", texts.summary(bid, lang)),
                (f"cfg_building_description_{bid}", texts.description(bid, lang)),
            ]
        own[lang] = entries
    validate("cfg_building_kv", _check_texts, own)
    return every_folder(own)


def _check_texts(own: dict[str, list[tuple[str, str]]]) -> None:
    for lang, entries in own.items():
        require(len(entries) == 60, lang)
        by_key = dict(entries)
        for bid in BUILDING_IDS:
            name = by_key[f"cfg_building_name_{bid}"]
            summary = by_key[f"cfg_building_summary_{bid}"]
            description = by_key[f"cfg_building_description_{bid}"]
            if lang in texts.NAME_WITH_BLANK:
                require(name.endswith(" ") and not name.endswith("  ") and name.strip() == name[:-1])
            else:
                require(name == name.strip())
            if lang != "jp":
                require(1 <= len(name.split()) <= 3, name)
            require("\n" not in summary and "\n" not in name)
            paragraphs = len(texts.TEXTS[bid][lang][2])
            require(1 <= paragraphs <= 3)
            if lang in texts.PARAGRAPH_BY_LINE_FEED:
                require(description.count("\n") == paragraphs - 1)
            else:
                require("\n" not in description)
            for text in (name, summary, description):
                require('"' not in text and "\\" not in text and "|n" not in text)
    require([dict(own["en"])[f"cfg_building_name_{bid}"] for bid in BUILDING_IDS] == [
        EN_NAMES[bid] for bid in BUILDING_IDS
    ])
    require(dict(own["de"])["cfg_building_name_1"] == "Bauernhof ")
    # Some French texts, not all, hold no-break spaces.
    french = [t for _, t in own["fr"]]
    require(0 < sum("\u00a0" in t for t in french) < len(french))
    require(all("\u00a0" not in t for lang in ("de", "en", "es", "jp") for _, t in own[lang]))
    # The Quarry's text calls stone the catapults' ammunition.
    require("ammunition of the catapults" in dict(own["en"])["cfg_building_description_3"])
    # Wood is called lumber in English texts.
    require(all("wood" not in t.lower() for _, t in own["en"]))


def build(ds: DataSet) -> None:
    for bid, levels in NAMED_ELSEWHERE.items():
        require(all(has_level(bid, lv) for lv in levels), bid)

    ds.add_table(building_table())
    ds.add_table(level_table())

    goods = ds.tables.get("cfg_goods")
    goods_ids = {r["gid"] for r in goods.rows} if goods is not None and goods.rows else None
    ds.add_table(condition_table(goods_ids))
    ds.add_table(level_function_table())
    ds.add_table(market_limit_table())

    ds.add_texts("cfg_building_kv", building_text_entries())
    ds.add_texts("cfg_building_level_kv", label_entries())
    require(set(LANGUAGES) == set(TRANSLATED_AND_JP) | {"ko", "tr"})
