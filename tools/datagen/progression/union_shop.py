"""The alliance shop (`cfg_union_shop`) and its notes (`cfg_union_shop_kv`).

Thirty-eight goods are sold for alliance points. The eight items of group 1
come first and open through the occupation of the States in their
`unlock_cids`; the thirty of group 0 are always on sale. The rows carry no
text key: the note of an item is found under
`cfg_union_shop_description_<gid>`, which the text table holds for the eight
group-1 items only, all with the same text."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, every_folder
from foundation.goods import price_kind

HEAD = ["gid", "score", "group", "unlock_cids", "description"]
STATE_BOUND, ALWAYS = 1, 0
ALL_STATES = tuple(range(1, 10))
STATE_RUNS = ((1, 2, 3), (4, 5, 6), (7, 8, 9))

# Price of the first pack of each resource pack block 1 to 4; the packs at
# offsets 2, 3 and 4 of a block cost 1, 2 and 4 times as much.
RESOURCE_BLOCK_PRICE = (7500, 7500, 15000, 18750)
# Price of the building and training speed-ups by duration: 1 h, 5 h, 12 h,
# the goods at offsets 0, 2 and 3 of both families.
SPEED_UP_PRICE = ((0, 20250), (2, 66750), (3, 144750))
GEM_PACKS = (401300, 401301, 401302)
GEM_PACK_PRICE = 15000  # the first; each next one costs four times as much
MATERIAL_PACK_PRICE = 90000


def _items() -> list[tuple[int, int, int, tuple[int, ...]]]:
    """(gid, score, group, unlock states) in row order."""
    items = [
        (400706, MATERIAL_PACK_PRICE, STATE_BOUND, ALL_STATES),
        (400708, MATERIAL_PACK_PRICE, STATE_BOUND, ALL_STATES),
    ]
    items += [(gid, GEM_PACK_PRICE * 4**k, STATE_BOUND, ALL_STATES) for k, gid in enumerate(GEM_PACKS)]
    items += [(gid, MATERIAL_PACK_PRICE, STATE_BOUND, run) for gid, run in zip((400712, 400714, 400716), STATE_RUNS)]
    items += [
        (gid, score, ALWAYS, ())
        for gid, score in (
            (400160, 160000), (400700, 75000), (400704, 90000), (400600, 60000), (400153, 75000),
            (400155, 15000), (300010, 75000), (400081, 30000), (400070, 75000), (400071, 300000),
            (400140, 150000), (400156, 15000),
        )
    ]
    for family in (100020, 100120):
        items += [(family + offset, price, ALWAYS, ()) for offset, price in SPEED_UP_PRICE]
    for block, price in enumerate(RESOURCE_BLOCK_PRICE, start=1):
        first = 200060 + 20 * (block - 1)
        items += [(first + offset, price * factor, ALWAYS, ()) for offset, factor in ((2, 1), (3, 2), (4, 4))]
    return items


def shop_table() -> ConfigTable:
    rows = [
        {"gid": gid, "score": score, "group": group, "unlock_cids": ",".join(map(str, states)), "description": ""}
        for gid, score, group, states in _items()
    ]
    return ConfigTable("cfg_union_shop", HEAD, rows)


# The whole table as it must stand: (gid, score, group, unlock_cids).
GIVEN_ROWS = (
    (400706, 90000, 1, "1,2,3,4,5,6,7,8,9"), (400708, 90000, 1, "1,2,3,4,5,6,7,8,9"),
    (401300, 15000, 1, "1,2,3,4,5,6,7,8,9"), (401301, 60000, 1, "1,2,3,4,5,6,7,8,9"),
    (401302, 240000, 1, "1,2,3,4,5,6,7,8,9"), (400712, 90000, 1, "1,2,3"), (400714, 90000, 1, "4,5,6"),
    (400716, 90000, 1, "7,8,9"), (400160, 160000, 0, ""), (400700, 75000, 0, ""), (400704, 90000, 0, ""),
    (400600, 60000, 0, ""), (400153, 75000, 0, ""), (400155, 15000, 0, ""), (300010, 75000, 0, ""),
    (400081, 30000, 0, ""), (400070, 75000, 0, ""), (400071, 300000, 0, ""), (400140, 150000, 0, ""),
    (400156, 15000, 0, ""), (100020, 20250, 0, ""), (100022, 66750, 0, ""), (100023, 144750, 0, ""),
    (100120, 20250, 0, ""), (100122, 66750, 0, ""), (100123, 144750, 0, ""), (200062, 7500, 0, ""),
    (200063, 15000, 0, ""), (200064, 30000, 0, ""), (200082, 7500, 0, ""), (200083, 15000, 0, ""),
    (200084, 30000, 0, ""), (200102, 15000, 0, ""), (200103, 30000, 0, ""), (200104, 60000, 0, ""),
    (200122, 18750, 0, ""), (200123, 37500, 0, ""), (200124, 75000, 0, ""),
)


def check(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD)
    require(len(rows) == 38)
    require([(r["gid"], r["score"], r["group"], r["unlock_cids"]) for r in rows] == list(GIVEN_ROWS))
    gids = [r["gid"] for r in rows]
    require(len(set(gids)) == 38 and min(gids) == 100020 and max(gids) == 401302)
    require(all(7500 <= r["score"] <= 300000 for r in rows))
    groups = [r["group"] for r in rows]
    require(groups == [1] * 8 + [0] * 30, "group-1 rows come first")
    for r in rows:
        require(r["description"] == "" and type(r["description"]) is str, "the rows carry no text key")
        require((r["unlock_cids"] != "") == (r["group"] == 1))
    lists = {r["gid"]: [int(x) for x in r["unlock_cids"].split(",")] for r in rows if r["unlock_cids"]}
    require([lists[g] for g in (400712, 400714, 400716)] == [[1, 2, 3], [4, 5, 6], [7, 8, 9]])
    require(all(lists[g] == list(ALL_STATES) for g in (400706, 400708, *GEM_PACKS)))
    # The unlock lists name provinces of the world map.
    provinces = {r["province"] for r in ds.table("cfg_province").rows}
    require(all(set(v) <= provinces for v in lists.values()))
    score = dict(zip(gids, (r["score"] for r in rows)))
    # Of two goods of one kind the dearer costs more points.
    catalogue = {r["gid"]: r for r in ds.table("cfg_goods").rows}
    names = dict(ds.texts["cfg_goods_kv"]["en"])
    value = {gid: r["value"] for gid, r in catalogue.items()}
    kinds: dict[tuple, list[int]] = {}
    for gid in gids:
        kinds.setdefault(price_kind(catalogue[gid], names[f"cfg_goods_name_{gid}"]), []).append(gid)
    for members in kinds.values():
        for a in members:
            for b in members:
                if value[a] < value[b]:
                    require(score[a] < score[b], (a, b))
    for block in range(1, 5):
        first = 200060 + 20 * (block - 1)
        base = score[first + 2]
        require([score[first + k] for k in (2, 3, 4)] == [base, 2 * base, 4 * base])
    require([score[g] for g in GEM_PACKS] == [15000, 60000, 240000])
    for offset in (0, 2, 3):
        require(score[100020 + offset] == score[100120 + offset])
    goods = {r["gid"] for r in ds.table("cfg_goods").rows}
    require(set(gids) <= goods, sorted(set(gids) - goods))


# --- notes -----------------------------------------------------------------

# The items whose note the text table holds, in the order of its entries.
NOTED = (400712, 400714, 400716, 401300, 401301, 401302, 400706, 400708)
NOTE = {
    "en": "State Occupation is Available",
    "de": "Durch Besetzung eines Bundesstaates erhältlich ",
    "es": "Disponible al ocupar un Estado",
    "fr": "Disponible par l'occupation d'un État ",
}


def note_entries() -> dict[str, list[tuple[str, str]]]:
    own = {lang: [(f"cfg_union_shop_description_{gid}", NOTE[lang]) for gid in NOTED] for lang in TRANSLATED}
    return every_folder(own)


def check_notes(table: ConfigTable, per_language: dict[str, list[tuple[str, str]]]) -> None:
    group_1 = {r["gid"] for r in table.rows if r["group"] == STATE_BOUND}
    for lang, entries in per_language.items():
        require(len(entries) == 8)
        require({int(k.rsplit("_", 1)[1]) for k, _ in entries} == group_1, "notes exactly for the group-1 items")
        require(len({t for _, t in entries}) == 1, f"{lang}: the eight notes differ")
        text = entries[0][1]
        require(text.endswith(" ") == (lang in ("de", "fr")), (lang, text))
        if lang not in TRANSLATED:
            require(entries == per_language["en"])
    require(per_language["en"][0][1] == "State Occupation is Available")


def build(ds: DataSet) -> None:
    table = ds.add_table(shop_table())
    validate("cfg_union_shop", check, ds, table)
    notes = note_entries()
    validate("cfg_union_shop_kv", check_notes, table, notes)
    ds.add_texts("cfg_union_shop_kv", notes)
