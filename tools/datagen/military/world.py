"""The world map: its tile types (`cfg_world`), the terrains of the wildland
(`cfg_world_resource`) with their names, and, through the modules it calls,
the wildland treasures, the provinces and the monsters.

Tables: cfg_world, cfg_world_resource; texts cfg_world_resource_kv. The
modules treasure, province, monster and monster_drops add cfg_world_treasure_info,
cfg_province, cfg_monster, cfg_monster_attr and cfg_monster_battle_drop_show
with their texts.

For other modules:
  TILE_TYPES      world tile types 1 to 13: terrains 1 to 7, mines 8 to 13
  TERRAIN_TYPES   terrain types 1 to 8 of the wildland
  TREASURE_TERRAINS, PROVINCES, MONSTER_LEVELS  (re-exported)

The two tables number the same seven terrains 1 to 7 but disagree on the
resources of 2, 4 and 5, and on number 8 (a food mine as a tile, an iron mine
as a terrain). Both are written as they stand; neither is derived from the
other.
"""

from __future__ import annotations

import unicodedata

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

from . import monster, monster_drops, province, treasure
from .monster import MONSTER_LEVELS  # noqa: F401  (re-exported)
from .province import PROVINCES  # noqa: F401  (re-exported)
from .treasure import TREASURE_TERRAINS

# Resource codes.
NONE, FOOD, WOOD, STONE, IRON = range(5)

TILE_TYPES = tuple(range(1, 14))
TERRAIN_TILES = tuple(range(1, 8))
MINE_TILES = tuple(range(8, 14))
TERRAIN_TYPES = tuple(range(1, 9))


# Tile type -> (resource, rate, label); mines yield no resource of their own
# here, their cells stay absent.
TILES = {
    1: (NONE, 0.0, "平原"),
    2: (STONE, 0.045, "沙漠"),
    3: (WOOD, 0.09, "森林"),
    4: (FOOD, 0.07, "草原"),
    5: (IRON, 0.035, "丘陵"),
    6: (FOOD, 0.09, "湖泊"),
    7: (FOOD, 0.08, "沼泽"),
    8: (None, None, "农田"),
    9: (None, None, "伐木场"),
    10: (None, None, "采石场"),
    11: (None, None, "铁矿"),
    12: (None, None, "金矿"),
    13: (None, None, "铸币材料矿"),
}

# The numbers that the terrain tiles 2 to 7 list in `goods` and `goods_rate`.
TILE_GOODS = tuple(range(30, 40))

# Terrain type -> (resource, rate).
TERRAINS = {
    1: (NONE, 0.0),
    2: (NONE, 0.0),
    3: (WOOD, 1.0),
    4: (NONE, 1.0),
    5: (STONE, 1.0),
    6: (FOOD, 1.0),
    7: (FOOD, 1.0),
    8: (IRON, 1.0),
}

# Terrain names; the German and French ones end in a blank, the German plain
# in two.
TERRAIN_NAMES = {
    "en": ("Plain", "Desert", "Forest", "Grassland", "Hill", "Lake", "Swamp", "IronMine"),
    "de": ("Ebene  ", "Wüste ", "Wald ", "Grasland ", "Hügel ", "See ", "Sumpf ", "Eisenmine "),
    "es": ("Llanura", "Desierto", "Bosque", "Pradera", "Colina", "Lago", "Pantano", "Mina de hierro"),
    "fr": ("Plaine ", "Désert ", "Forêt ", "Prairie ", "Colline ", "Lac ", "Marais ", "Mine de fer "),
}


# --- cfg_world ---------------------------------------------------------------


def world_table() -> ConfigTable:
    rows = []
    for tile in TILE_TYPES:
        resource, rate, label = TILES[tile]
        if tile == 1:
            goods = "0"
        elif tile in TERRAIN_TILES:
            goods = ",".join(str(n) for n in TILE_GOODS)
        else:
            goods = ""
        row = {"type": tile}
        if resource is not None:
            row["resource"] = resource
            row["resource_rate"] = rate
        row.update({"goods": goods, "goods_rate": goods, "name": label})
        rows.append(row)
    return ConfigTable("cfg_world", ["type", "resource", "resource_rate", "goods", "goods_rate", "name"], rows)


def _is_ideograph(ch: str) -> bool:
    return unicodedata.name(ch, "").startswith("CJK UNIFIED IDEOGRAPH")


def check_world(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == ["type", "resource", "resource_rate", "goods", "goods_rate", "name"])
    require(len(rows) == 13)
    require([r["type"] for r in rows] == list(range(1, 14)), "type equals the row number")
    given = {1: (0, 0.0), 2: (3, 0.045), 3: (2, 0.09), 4: (1, 0.07), 5: (4, 0.035), 6: (1, 0.09), 7: (1, 0.08)}
    for r in rows:
        tile = r["type"]
        require(r["goods"] == r["goods_rate"], tile)
        label = r["name"]
        require(label and all(_is_ideograph(ch) for ch in label), (tile, label))
        if tile in TERRAIN_TILES:
            require((r["resource"], r["resource_rate"]) == given[tile], tile)
            require(isinstance(r["resource"], int) and isinstance(r["resource_rate"], float), tile)
            require(len(label) == 2, (tile, label))
        else:
            require("resource" not in r and "resource_rate" not in r, f"mine tile {tile} holds a resource cell")
            require(r["goods"] == "", tile)
            require(2 <= len(label) <= 5, (tile, label))
        if tile == 1:
            require(r["goods"] == "0")
        elif tile in TERRAIN_TILES:
            require(r["goods"] == "30,31,32,33,34,35,36,37,38,39")
    rates = [r["resource_rate"] for r in rows if 2 <= r["type"] <= 7]
    require((min(rates), max(rates)) == (0.035, 0.09))
    labels = [r["name"] for r in rows]
    require(len(set(labels)) == len(labels), "two tile types share a label")


# --- cfg_world_resource --------------------------------------------------------


def resource_table() -> ConfigTable:
    rows = [
        {"type": t, "resource": TERRAINS[t][0], "resource_rate": TERRAINS[t][1], "name": Key(f"cfg_world_resource_name_{t}")}
        for t in TERRAIN_TYPES
    ]
    return ConfigTable("cfg_world_resource", ["type", "resource", "resource_rate", "name"], rows)


def check_resource(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == ["type", "resource", "resource_rate", "name"])
    require(len(rows) == 8)
    require([r["type"] for r in rows] == list(range(1, 9)), "type equals the row number")
    given = [(0, 0.0), (0, 0.0), (2, 1.0), (0, 1.0), (3, 1.0), (1, 1.0), (1, 1.0), (4, 1.0)]
    require([(r["resource"], r["resource_rate"]) for r in rows] == given)
    require(all(isinstance(r["resource_rate"], float) for r in rows))
    for r in rows:
        require(isinstance(r["name"], Key) and r["name"] == f"cfg_world_resource_name_{r['type']}")
    # The terrains with a resource are the ones that yield jewels.
    require(tuple(r["type"] for r in rows if r["resource"] != NONE) == TREASURE_TERRAINS)


def check_tables_side_by_side(world: ConfigTable, terrains: ConfigTable) -> None:
    """Where the tables agree and where they do not, as they must stand."""
    tile = {r["type"]: r for r in world.rows}
    terrain = {r["type"]: r for r in terrains.rows}
    for n in (1, 3, 6, 7):
        require(tile[n]["resource"] == terrain[n]["resource"], n)
    for n in (2, 4, 5):
        require(tile[n]["resource"] != terrain[n]["resource"], n)
    require("resource" not in tile[8] and terrain[8]["resource"] == IRON)
    require(tile[11]["name"] == "铁矿")


def resource_texts() -> dict[str, list[tuple[str, str]]]:
    own = {}
    for lang in TRANSLATED:
        names = TERRAIN_NAMES[lang]
        require(len(names) == 8, lang)
        own[lang] = [(f"cfg_world_resource_name_{t}", names[t - 1]) for t in TERRAIN_TYPES]
    require([t for _, t in own["en"]] == ["Plain", "Desert", "Forest", "Grassland", "Hill", "Lake", "Swamp", "IronMine"])
    for lang, entries in own.items():
        for key, text in entries:
            stripped = text.rstrip(" ")
            require(stripped and stripped == stripped.strip(), (lang, key))
            trailing = len(text) - len(stripped)
            if lang == "de":
                require(trailing == (2 if key.endswith("_1") else 1), (lang, key, text))
            elif lang == "fr":
                require(trailing == 1, (lang, key, text))
            else:
                require(trailing == 0, (lang, key, text))
    return every_folder(own)


def build(ds: DataSet) -> None:
    world = ds.add_table(world_table())
    terrains = ds.add_table(resource_table())
    validate("cfg_world", check_world, world)
    validate("cfg_world_resource", check_resource, terrains)
    validate("cfg_world", check_tables_side_by_side, world, terrains)
    ds.add_texts("cfg_world_resource_kv", resource_texts())

    treasure.build(ds, TERRAIN_TYPES)
    province.build(ds)
    monster.build(ds)
    monster_drops.build(ds)
    validate("cfg_world", check_plain_strings, ds)


MY_TABLES = (
    "cfg_world", "cfg_world_resource", "cfg_world_treasure_info", "cfg_province",
    "cfg_monster", "cfg_monster_attr", "cfg_monster_battle_drop_show",
)


def check_plain_strings(ds: DataSet) -> None:
    """The tile labels are the only strings outside printable ASCII."""
    for name in MY_TABLES:
        for number, row in enumerate(ds.table(name).rows, start=1):
            for column, value in row.items():
                if isinstance(value, str) and not (name == "cfg_world" and column == "name"):
                    require(all(" " <= ch <= "~" for ch in value), (name, number, column))
