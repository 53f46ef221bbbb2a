"""Id rules of the equipment family: armor ids, set groups, material ids and
the fodder ids that the combining table names.

    armor id     100000 + series*100 + quality*10 + part
                 (part 1 helm, 2 cuirass, 3 boots, 4 necklace, 5 weapon, 6 mount)
    set group    series*10 + quality on the worn parts 1 to 5;
                 a mount's suit_group is series*1000 + quality and names no set
    material id  (type + 1)*100000 + group*10 + quality
    fodder id    300000 + kind*100 + quality

Only the standard library and the tool's own modules are imported, so any
other module may import these names."""

from __future__ import annotations

from checks import require

QUALITIES = (1, 2, 3, 4, 5)
HELM, CUIRASS, BOOTS, NECKLACE, WEAPON, MOUNT = 1, 2, 3, 4, 5, 6
PARTS = (HELM, CUIRASS, BOOTS, NECKLACE, WEAPON, MOUNT)
WORN_PARTS = (HELM, CUIRASS, BOOTS, NECKLACE, WEAPON)

# Series that the equipment table holds, in row order, and the series whose
# mounts form a chain; 10 and 12 have mounts and set texts but no pieces.
ARMOR_SERIES = (1, 2, 3, 4, 5, 6, 11)
MOUNT_SERIES = (1, 2, 3, 4, 5, 6, 10, 11, 12)
TEXT_ONLY_SERIES = (10, 12)
BASIC_SERIES = 1

# Sets: the worn pieces of one series at quality 4 or 5.
SET_SERIES = (2, 3, 4, 5, 6, 11)
SET_QUALITIES = (4, 5)

# Soldier ids (sid) and the attribute ids that equipment raises.
SOLDIER_IDS = (1, 2, 3, 4, 5, 6, 7, 8, 101)
ALL_SOLDIERS = ",".join(str(s) for s in SOLDIER_IDS)
LEADERSHIP, AFFAIRS, STRENGTH, TACTICS, LIFE, ATTACK, DEFENSE = 1, 2, 3, 4, 5, 6, 7
MOUNT_ATTRIBUTES = (9, 10)  # on mounts only; no text names them
ATTRIBUTE_IDS = (1, 2, 3, 4, 5, 6, 7, 9, 10)


def parse_pairs(text: str) -> list[tuple[int, int]]:
    """An attribute list as its (attribute id, amount) pairs, in the order written."""
    numbers = [int(x) for x in text.split(",")]
    require(len(numbers) % 2 == 0, text)
    return list(zip(numbers[0::2], numbers[1::2]))


def armor_id(series: int, quality: int, part: int) -> int:
    require(quality in QUALITIES and part in PARTS, (series, quality, part))
    return 100000 + series * 100 + quality * 10 + part


def armor_part(aid: int) -> int:
    return aid % 10


def armor_quality(aid: int) -> int:
    return (aid // 10) % 10


def armor_series(aid: int) -> int:
    return (aid - 100000) // 100


def set_group(series: int, quality: int) -> int:
    return series * 10 + quality


def mount_suit_group(series: int, quality: int) -> int:
    return series * 1000 + quality


# Every piece of the equipment table, in row order (series, quality, part).
ARMOR_IDS = tuple(armor_id(s, q, p) for s in ARMOR_SERIES for q in QUALITIES for p in PARTS)
ARMOR_ID_SET = frozenset(ARMOR_IDS)
# Every mount of the nine chains, in chain order.
MOUNT_IDS = tuple(armor_id(s, q, MOUNT) for s in MOUNT_SERIES for q in QUALITIES)
# The pieces that forging recipes make: the quality-1 worn pieces.
FORGED_IDS = tuple(armor_id(s, 1, p) for s in ARMOR_SERIES for p in WORN_PARTS)

SET_GROUPS = tuple(sorted(set_group(s, q) for s in SET_SERIES for q in SET_QUALITIES))
TEXT_ONLY_SET_GROUPS = tuple(set_group(s, q) for s in TEXT_ONLY_SERIES for q in SET_QUALITIES)

# Goods offered for quick purchase beside every worn piece: two material
# packs and two forging speed-ups.
QUICK_BUY = (400700, 400701, 400800, 400801)

# --- materials ---------------------------------------------------------------

BASIC_GROUPS = tuple(range(1, 11))
# Five groups per set series, from Meteorite (15) to Brown Mirror (39).
SERIES_GROUPS = {s: tuple(range(15 + 5 * i, 20 + 5 * i)) for i, s in enumerate((2, 3, 4, 5, 6))}
CITY_GROUPS = tuple(range(40, 45))  # produced in held cities: Spindle to Stone Ring
GOLD_GROUPS = tuple(range(45, 50))  # produced in held cities: the golden stuff
DRAGON_GROUPS = tuple(range(50, 55))
MATERIAL_GROUPS = BASIC_GROUPS + tuple(range(15, 55))


def material_type(group: int) -> int:
    """0 for the basic materials, 1 for every other group."""
    return 0 if group in BASIC_GROUPS else 1


def material_id(group: int, quality: int) -> int:
    require(group in MATERIAL_GROUPS and quality in QUALITIES, (group, quality))
    return (material_type(group) + 1) * 100000 + group * 10 + quality


def material_group(mid: int) -> int:
    return (mid % 100000) // 10


def material_quality(mid: int) -> int:
    return mid % 10


def material_type_of(mid: int) -> int:
    return mid // 100000 - 1


# In the material table's row order: type, then group, then quality.
MATERIAL_IDS = tuple(sorted(material_id(g, q) for g in MATERIAL_GROUPS for q in QUALITIES))
MATERIAL_ID_SET = frozenset(MATERIAL_IDS)

# --- fodder ------------------------------------------------------------------

FODDER_KINDS = (1, 2, 3, 4, 5)


def fodder_id(kind: int, quality: int) -> int:
    return 300000 + kind * 100 + quality


FODDER_IDS = tuple(fodder_id(k, q) for k in FODDER_KINDS for q in QUALITIES)


def _check() -> None:
    require(len(ARMOR_IDS) == 210 and len(ARMOR_ID_SET) == 210)
    for aid in ARMOR_IDS:
        s, q, p = armor_series(aid), armor_quality(aid), armor_part(aid)
        require(armor_id(s, q, p) == aid and s in ARMOR_SERIES)
    require((ARMOR_IDS[0], ARMOR_IDS[-1]) == (100111, 101156))
    require(len(MOUNT_IDS) == 45 and (MOUNT_IDS[0], MOUNT_IDS[-1]) == (100116, 101256))
    require(set(ARMOR_SERIES) | set(TEXT_ONLY_SERIES) == set(MOUNT_SERIES))
    require(SET_GROUPS == (24, 25, 34, 35, 44, 45, 54, 55, 64, 65, 114, 115))
    require(TEXT_ONLY_SET_GROUPS == (104, 105, 124, 125))
    # A mount's suit_group names no set.
    require(not {mount_suit_group(s, q) for s in MOUNT_SERIES for q in QUALITIES} & set(SET_GROUPS))
    require(len(MATERIAL_GROUPS) == 50 and not set(range(11, 15)) & set(MATERIAL_GROUPS))
    require(sorted(g for gs in SERIES_GROUPS.values() for g in gs) == list(range(15, 40)))
    require(len(MATERIAL_IDS) == 250 and (MATERIAL_IDS[0], MATERIAL_IDS[-1]) == (100011, 200545))
    for mid in MATERIAL_IDS:
        g, q, t = material_group(mid), material_quality(mid), material_type_of(mid)
        require(material_id(g, q) == mid and material_type(g) == t)
    require({material_type(g) for g in BASIC_GROUPS} == {0})
    require({material_type(g) for g in CITY_GROUPS + GOLD_GROUPS + (54,)} == {1})
    require((FODDER_IDS[0], FODDER_IDS[-1]) == (300101, 300505))
    # Pieces that other tables name: the sign-in calendar's equipment and
    # every piece a monster wears (parts 1 to 6 of one series and quality).
    require({100441, 100443, 100452} <= ARMOR_ID_SET)
    worn_by_monsters = [(1, 1), (1, 2), (2, 2), (3, 3), (4, 3), (5, 3), (3, 4), (4, 4), (5, 4), (6, 5), (11, 5)]
    require({armor_id(s, q, p) for s, q in worn_by_monsters for p in PARTS} <= ARMOR_ID_SET)


_check()
