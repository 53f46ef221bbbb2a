"""Power values (`cfg_power_kv`): what reaching a level adds to a player's
power and what the thing gives at that level, under the power key
`<kind>_<id>_<level>`.

Rows, in this order:
- kind 1, building levels: every level of every building, by building id and
  rising level;
- kind 2, equipment set tiers: per set group (ascending), level 1 is the
  three-piece bonus and level 2 the five-piece bonus; a tier adds ten times
  the sum of the amounts it grants;
- kind 4, technology levels: every level of every technology, in the row
  order of the technology level table.
`value` is the running sum of `add_value` over the levels of one kind and id.
"""

from __future__ import annotations

import re
from fractions import Fraction
from math import floor

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

BUILDING, SET_TIER, TECHNOLOGY = 1, 2, 4

POWER_ROWS = 757

# Power added by the Farm's levels 1 to 15; its levels 13 to 15 add nothing.
FARM_ADD = (27, 50, 121, 232, 466, 773, 1299, 2220, 3834, 6689, 11756, 20802, 0, 0, 0)
# The Sawmill's levels 1 to 11; its level 12 follows the Farm's by the ratio
# of the two at level 11, and its levels 13 to 15 add nothing either.
SAWMILL_ADD = (33, 60, 137, 256, 500, 825, 1378, 2337, 4020, 6981, 12227)

# Every other building adds the Farm's power at the same level times its
# factor; like the Farm, the Quarry and the Mine gain nothing above level 12.
BUILDING_FACTOR = {
    3: Fraction(11, 10),  # Quarry
    4: Fraction(6, 5),  # Mine
    5: Fraction(1),  # Cottage
    6: Fraction(3),  # Headquarter
    7: Fraction(2),  # Academy
    8: Fraction(3, 2),  # War Hall
    9: Fraction(3, 2),  # Barracks
    10: Fraction(1),  # Tavern
    11: Fraction(1),  # Villa
    12: Fraction(1),  # Embassy
    13: Fraction(1),  # Market
    14: Fraction(6, 5),  # Blacksmith
    15: Fraction(6, 5),  # Workshop
    16: Fraction(6, 5),  # Stable
    17: Fraction(1),  # Warehouse
    18: Fraction(1),  # Way Station
    19: Fraction(1),  # Watchtower
    20: Fraction(2),  # Wall
}

# Amounts granted by each set group's three-piece and five-piece tier.
SET_TIER_AMOUNTS = {
    24: (24, 36),
    25: (40, 60),
    34: (24, 36),
    35: (40, 90),
    44: (30, 24),
    45: (50, 60),
    54: (27, 24),
    55: (45, 60),
    64: (36, 36),
    65: (60, 100),
    114: (36, 30),
    115: (60, 70),
}

# Power added by the levels 1 to 10 of Defensive Casualty Rate, the most
# expensive technology: about half as much again at every level.
TECH_ADD = (3327, 5163, 8020, 12458, 19352, 30062, 46698, 72541, 112685, 175045)
TECH_TOP_COST = 750000 * 4 + 7500000  # its level-10 cost, all five columns
COST_COLUMNS = ("upgrade_wood", "upgrade_rock", "upgrade_iron", "upgrade_food", "upgrade_gold")

KEY_FORM = re.compile(r"(0|[1-9][0-9]*)_(0|[1-9][0-9]*)_(0|[1-9][0-9]*)")


def round_half_up(value: Fraction) -> int:
    return floor(value + Fraction(1, 2))


def building_add(bid: int, level: int) -> int:
    if level > 12:
        return 0
    if bid == 1:
        return FARM_ADD[level - 1]
    if bid == 2:
        if level <= 11:
            return SAWMILL_ADD[level - 1]
        return round_half_up(Fraction(FARM_ADD[level - 1] * SAWMILL_ADD[10], FARM_ADD[10]))
    return round_half_up(FARM_ADD[level - 1] * BUILDING_FACTOR[bid])


def technology_adds(tech_rows: list[dict]) -> list[int]:
    """A technology adds the reference curve scaled by its top level's total
    cost against the reference technology's; its top level takes the
    curve's level 10."""
    top = tech_rows[-1]
    top_level = top["level"]
    scale = Fraction(sum(top[c] for c in COST_COLUMNS), TECH_TOP_COST)
    return [round_half_up(TECH_ADD[9 - top_level + r["level"]] * scale) for r in tech_rows]


def build(ds: DataSet, building_levels: set[tuple[int, int]]) -> None:
    entries: list[tuple[int, int, int, int]] = []  # kind, id, level, add
    for bid, level in sorted(building_levels):
        entries.append((BUILDING, bid, level, building_add(bid, level)))
    for group, amounts in sorted(SET_TIER_AMOUNTS.items()):
        for tier, amount in enumerate(amounts, start=1):
            entries.append((SET_TIER, group, tier, 10 * amount))
    levels = ds.table("cfg_technic_level").rows
    per_tech: dict[int, list[dict]] = {}
    for r in levels:
        per_tech.setdefault(r["tid"], []).append(r)
    adds = {tid: technology_adds(rows) for tid, rows in per_tech.items()}
    for r in levels:
        entries.append((TECHNOLOGY, r["tid"], r["level"], adds[r["tid"]][r["level"] - 1]))

    rows = []
    running: dict[tuple[int, int], int] = {}
    for kind, ident, level, add in entries:
        total = running.get((kind, ident), 0) + add
        running[(kind, ident)] = total
        rows.append(
            {
                "tid": kind,
                "bid": ident,
                "level": level,
                "key": f"{kind}_{ident}_{level}",
                "value": float(total),
                "add_value": float(add),
            }
        )
    table = ds.add_table(ConfigTable("cfg_power_kv", ["tid", "bid", "level", "key", "value", "add_value"], rows))
    validate("cfg_power_kv", check, table, building_levels, [(r["tid"], r["level"]) for r in levels])


GIVEN_ROWS = {
    **{level: (1, 1, level, sum(FARM_ADD[:level]), FARM_ADD[level - 1]) for level in range(1, 16)},
    **{15 + level: (1, 2, level, sum(SAWMILL_ADD[:level]), SAWMILL_ADD[level - 1]) for level in range(1, 12)},
    757: (4, 2047, 10, 485351, 175045),
}
GIVEN_VALUES = {  # value at the Farm's and Sawmill's levels, as they must read
    1: 27, 2: 77, 3: 198, 4: 430, 5: 896, 6: 1669, 7: 2968, 8: 5188, 9: 9022, 10: 15711,
    11: 27467, 12: 48269, 13: 48269, 14: 48269, 15: 48269,
    16: 33, 17: 93, 18: 230, 19: 486, 20: 986, 21: 1811, 22: 3189, 23: 5526, 24: 9546,
    25: 16527, 26: 28754,
}


def check(table: ConfigTable, building_levels: set[tuple[int, int]], tech_levels: list[tuple[int, int]]) -> None:
    rows = table.rows
    require(len(rows) == POWER_ROWS)
    for number, (kind, ident, level, value, add) in GIVEN_ROWS.items():
        r = rows[number - 1]
        require((r["tid"], r["bid"], r["level"], r["value"], r["add_value"]) == (kind, ident, level, value, add), number)
        require(r["key"] == f"{kind}_{ident}_{level}", number)
    for number, value in GIVEN_VALUES.items():
        require(rows[number - 1]["value"] == value, number)
    require(rows[-1]["key"] == "4_2047_10")

    keys = [r["key"] for r in rows]
    require(len(set(keys)) == len(keys), "repeated power key")
    running: dict[tuple[int, int], tuple[int, float]] = {}
    for r in rows:
        require(KEY_FORM.fullmatch(r["key"]) and r["key"] == f"{r['tid']}_{r['bid']}_{r['level']}", r)
        require(isinstance(r["value"], float) and isinstance(r["add_value"], float), r)
        require(r["value"].is_integer() and r["add_value"].is_integer() and r["add_value"] >= 0, r)
        # Levels of one kind and id rise from 1 without gaps; value runs the sum.
        last_level, last_value = running.get((r["tid"], r["bid"]), (0, 0.0))
        require(r["level"] == last_level + 1, r)
        require(r["value"] == last_value + r["add_value"], r)
        running[(r["tid"], r["bid"])] = (r["level"], r["value"])

    kinds = [r["tid"] for r in rows]
    require(kinds == sorted(kinds), "power kinds out of order")
    building = [(r["bid"], r["level"]) for r in rows if r["tid"] == BUILDING]
    require(building == sorted(building_levels) and len(building) == 252)
    require([(r["bid"], r["level"]) for r in rows if r["tid"] == TECHNOLOGY] == tech_levels)
    require(len(tech_levels) == 481)
    require(sum(1 for r in rows if r["tid"] == SET_TIER) == 24)
    require(set(kinds) == {BUILDING, SET_TIER, TECHNOLOGY})
