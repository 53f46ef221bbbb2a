"""The drop preview of every monster level (`cfg_monster_battle_drop_show`):
four entries per level, each a goods icon with a caption
(`cfg_monster_battle_drop_show_kv`).

Slot by slot, levels 1 to 20 show resources (icon 1), a material pack that
grows finer with the level, items (icon 2) up to level 9 and from level 10
the set material pack of the series the level wears, and a chest: the
Mystery Chest up to level 9, then the Lord's Chest of the quality worn.
The dragons show a dragon skull, map chips, medal chips and gem chips."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

from .monster import MONSTER_LEVELS

ICON_PREFIX = "MainUI/Bag/goods_ui/goodicon/good_icon_"
ICON_SUFFIX = ".jpg"
# Icon numbers that are no goods: the resource and the item icon.
RESOURCE_ICON, ITEM_ICON = 1, 2

MYSTERY_CHEST = 400152
LORDS_CHEST = {2: 400141, 3: 400142, 4: 400143, 5: 400144}  # by quality worn
SET_MATERIAL_PACK = {1: 400705, 2: 400706, 3: 400707, 4: 400708, 5: 400709, 6: 400710, 11: 400711}
DRAGON_ICONS = (400713, 400011, 300042, 500004)  # skull, map chips, medal chips, gem chips


def material_pack(level: int) -> int:
    """Fine, rare or epic material pack as the levels rise."""
    return 400701 if level <= 9 else 400702 if level <= 15 else 400703


CAPTIONS = {
    "resource": {"en": "resource", "de": "Ressource", "es": "recurso", "fr": "Ressources "},
    "basic": {"en": "basic material", "de": "Basis-Material", "es": "Material básico", "fr": "Matériel basique "},
    "item": {"en": "item", "de": "Gegenstand", "es": "artículo", "fr": "Entité "},
    "suit": {"en": "suit material", "de": "Set-Materialien", "es": "Material de Conjunto", "fr": "Matériel d'Ensemble  "},
    "more": {"en": "more", "de": "Mehr", "es": "más", "fr": "Plus "},
}
DRAGON_CAPTIONS = ("Dragon Skull", "Map Chips", "Medal Chips", "Gem Chips")


def level_of(drop_id: int) -> int:
    return (drop_id - 1) // 4 + 1 if drop_id <= 80 else (drop_id - 81) // 4 + 51


def slot_of(drop_id: int) -> int:
    return (drop_id - 1) % 4 + 1


def caption(level: int, slot: int, lang: str) -> str:
    if level > 20:
        return DRAGON_CAPTIONS[slot - 1]
    third = "item" if level <= 9 else "suit"
    return CAPTIONS[("resource", "basic", third, "more")[slot - 1]][lang]


def icon_number(level: int, slot: int, worn: dict[int, tuple[int, int] | None]) -> int:
    if level > 20:
        return DRAGON_ICONS[slot - 1]
    if slot == 1:
        return RESOURCE_ICON
    if slot == 2:
        return material_pack(level)
    series, quality = worn[level] if level >= 10 else (None, None)
    if slot == 3:
        return ITEM_ICON if level <= 9 else SET_MATERIAL_PACK[series]
    return MYSTERY_CHEST if level <= 9 else LORDS_CHEST[quality]


def worn_by_level(attrs: ConfigTable) -> dict[int, tuple[int, int] | None]:
    """Series and quality each level wears, read from cfg_monster_attr."""
    out = {}
    for r in attrs.rows:
        if r["equipment"]:
            first = int(r["equipment"].split(",")[0])
            out[r["level"]] = ((first - 100000) // 100, first // 10 % 10)
        else:
            out[r["level"]] = None
    return out


def drop_table(ds: DataSet) -> ConfigTable:
    levels = [r["level"] for r in ds.table("cfg_monster").rows]
    require(tuple(levels) == MONSTER_LEVELS)
    worn = worn_by_level(ds.table("cfg_monster_attr"))
    rows = []
    for k, level in enumerate(levels, start=1):
        for slot in range(1, 5):
            drop_id = 4 * (k - 1) + slot
            rows.append({
                "id": drop_id,
                "level": level,
                "image": f"{ICON_PREFIX}{icon_number(level, slot, worn)}{ICON_SUFFIX}",
                "name": Key(f"cfg_monster_battle_drop_show_name_{drop_id}"),
            })
    return ConfigTable("cfg_monster_battle_drop_show", ["id", "level", "image", "name"], rows)


def check_table(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == ["id", "level", "image", "name"])
    require(len(rows) == 120)
    goods = {r["gid"] for r in ds.table("cfg_goods").rows}
    monster_levels = [r["level"] for r in ds.table("cfg_monster").rows]
    for number, r in enumerate(rows, start=1):
        require(r["id"] == number)
        require(r["level"] == level_of(number) == monster_levels[(number - 1) // 4], number)
        require(r["name"] == f"cfg_monster_battle_drop_show_name_{number}" and isinstance(r["name"], Key))
        image = r["image"]
        require(image.startswith(ICON_PREFIX) and image.endswith(ICON_SUFFIX), number)
        n = image[len(ICON_PREFIX):-len(ICON_SUFFIX)]
        require(n.isdigit() and not n.startswith("0"), number)
        require(int(n) in (RESOURCE_ICON, ITEM_ICON) or int(n) in goods, f"drop {number}: icon {n} names no goods")
    image = {r["id"]: r["image"] for r in rows}
    given = {1: 1, 2: 400701, 3: 2, 4: 400152, 120: 500004}
    for drop_id, n in given.items():
        require(image[drop_id] == f"{ICON_PREFIX}{n}{ICON_SUFFIX}", drop_id)
    for drop_id in range(5, 15):
        require(image[drop_id] == image[slot_of(drop_id)], drop_id)
    require([r["id"] for r in rows if r["level"] == 60] == [117, 118, 119, 120])
    require([r["id"] for r in rows if r["level"] == 51] == [81, 82, 83, 84])
    # The set material packs shown are the packs of the series the level wears.
    kv = dict(ds.texts["cfg_goods_kv"]["en"])
    for series, gid in SET_MATERIAL_PACK.items():
        require(kv[f"cfg_goods_description_{gid}"].endswith(f"set series {series}."), gid)
    require(kv["cfg_goods_name_500004"] == "Gem Chips")


def drop_texts(table: ConfigTable) -> dict[str, list[tuple[str, str]]]:
    own = {
        lang: [(f"cfg_monster_battle_drop_show_name_{r['id']}", caption(r["level"], slot_of(r["id"]), lang)) for r in table.rows]
        for lang in TRANSLATED
    }
    validate("cfg_monster_battle_drop_show_kv", check_texts, own)
    return every_folder(own)


def check_texts(own: dict[str, list[tuple[str, str]]]) -> None:
    en = [t for _, t in own["en"]]
    require(en[:4] == ["resource", "basic material", "item", "more"])
    require(en[4:14] == (en[:4] * 3)[:10])
    require(en[32:36] == ["resource", "basic material", "item", "more"])  # level 9
    require(en[36:40] == ["resource", "basic material", "suit material", "more"])  # level 10
    require(en[119] == "Gem Chips")
    require(all(t == t.lower() for t in en[:80]))
    for lang, entries in own.items():
        require(len(entries) == 120, lang)
        texts = [t for _, t in entries]
        require(all(texts[i:i + 4] == list(DRAGON_CAPTIONS) for i in range(80, 120, 4)), lang)
        for i, text in enumerate(texts[:80], start=1):
            trailing = len(text) - len(text.rstrip(" "))
            expected = (2 if text.startswith("Matériel d'Ensemble") else 1) if lang == "fr" else 0
            require(trailing == expected, (lang, i, text))
        # The caption depends on the slot and the run of levels only.
        by_run: dict[tuple[int, bool], set[str]] = {}
        for i, text in enumerate(texts[:80], start=1):
            by_run.setdefault((slot_of(i), level_of(i) >= 10), set()).add(text)
        require(len(by_run) == 8 and all(len(v) == 1 for v in by_run.values()), lang)
    require(dict(own["fr"])["cfg_monster_battle_drop_show_name_39"] == "Matériel d'Ensemble  ")


def build(ds: DataSet) -> None:
    table = ds.add_table(drop_table(ds))
    validate("cfg_monster_battle_drop_show", check_table, ds, table)
    ds.add_texts("cfg_monster_battle_drop_show_kv", drop_texts(table))
