"""Alliance technologies: the 24 technologies in display order, tier by tier
(`cfg_union_technic`), the level curve of each in technology points with its
effect values (`cfg_union_technic_level`), the three tiers
(`cfg_union_technic_stage`) and their texts.

Every technology takes the same point curve: 3000 points to level 1, then
1000 * L^3 to rise to level L. Most technologies have ten levels; Alliance
wish (4) has six, the two shop discounts (12, 13) eight each. The effect of
level L is 5 * L, except on the six technologies against NPC county towns
(19 to 24), whose effect runs from 5 at level 1 to 20 at level 10 as
5 + floor(5 * (L - 1) / 3)."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable, Key
from military.force_warnings import COUNTY_TOWN_I, COUNTY_TOWN_II, CITY_TYPE_NAMES

from . import union_technic_texts as texts

TECHNIC_HEAD = [
    "tid", "name", "description", "donation_silver", "donation_gold",
    "add_point", "add_score", "tech_type", "unlock_levels",
]
LEVEL_HEAD = ["tid", "level", "upgrade_point", "total_point", "effect_value"]
STAGE_HEAD = ["stage", "name", "unlock_levels"]

DONATION_SILVER, DONATION_GOLD = 2000, 40
ADD_POINT, ADD_SCORE = 200, 200

# Tier: (unlock threshold, technologies in display order).
TIERS = {
    1: (0, (1, 2, 3, 5, 6, 12, 13, 11)),
    2: (30, (14, 15, 16, 17, 18, 4, 7)),
    3: (50, (8, 9, 10, 19, 20, 21, 22, 23, 24)),
}
TIDS = tuple(range(1, 25))
DISPLAY_ORDER = tuple(t for _, tids in TIERS.values() for t in tids)

MAX_LEVEL = 10
FEWER_LEVELS = {4: 6, 12: 8, 13: 8}
COUNTY_TOWN_TECHS = {COUNTY_TOWN_I: (19, 20, 21), COUNTY_TOWN_II: (22, 23, 24)}
FIRST_STEP = 3000


def levels_of(tid: int) -> int:
    return FEWER_LEVELS.get(tid, MAX_LEVEL)


def step_points(level: int) -> int:
    return FIRST_STEP if level == 1 else 1000 * level**3


def effect(tid: int, level: int) -> int:
    if any(tid in techs for techs in COUNTY_TOWN_TECHS.values()):
        return 5 + 5 * (level - 1) // 3
    return 5 * level


def tier_of(tid: int) -> int:
    (tier,) = [t for t, (_, tids) in TIERS.items() if tid in tids]
    return tier


def technic_table() -> ConfigTable:
    rows = []
    for tid in DISPLAY_ORDER:
        tier = tier_of(tid)
        rows.append({
            "tid": tid,
            "name": Key(f"cfg_union_technic_name_{tid}"),
            "description": Key(f"cfg_union_technic_description_{tid}"),
            "donation_silver": DONATION_SILVER,
            "donation_gold": DONATION_GOLD,
            "add_point": ADD_POINT,
            "add_score": ADD_SCORE,
            "tech_type": tier,
            "unlock_levels": TIERS[tier][0],
        })
    return ConfigTable("cfg_union_technic", TECHNIC_HEAD, rows)


def level_table() -> ConfigTable:
    """Grouped by technology in id order, levels ascending."""
    rows = []
    for tid in TIDS:
        total = 0
        for level in range(1, levels_of(tid) + 1):
            total += step_points(level)
            rows.append({"tid": tid, "level": level, "upgrade_point": step_points(level),
                         "total_point": total, "effect_value": effect(tid, level)})
    return ConfigTable("cfg_union_technic_level", LEVEL_HEAD, rows)


def stage_table() -> ConfigTable:
    rows = [{"stage": s, "name": Key(f"cfg_union_technic_stage_name_{s}"), "unlock_levels": threshold}
            for s, (threshold, _) in TIERS.items()]
    return ConfigTable("cfg_union_technic_stage", STAGE_HEAD, rows)


# Rows 1 to 10 (and 11 to 20): level, upgrade_point, total_point, effect_value.
GIVEN_CURVE = (
    (1, 3000, 3000, 5), (2, 8000, 11000, 10), (3, 27000, 38000, 15), (4, 64000, 102000, 20),
    (5, 125000, 227000, 25), (6, 216000, 443000, 30), (7, 343000, 786000, 35),
    (8, 512000, 1298000, 40), (9, 729000, 2027000, 45), (10, 1000000, 3027000, 50),
)


def check(technic: ConfigTable, levels: ConfigTable, stage: ConfigTable) -> None:
    require(technic.columns == TECHNIC_HEAD and levels.columns == LEVEL_HEAD and stage.columns == STAGE_HEAD)
    rows = technic.rows
    require(len(rows) == 24)
    tids = [r["tid"] for r in rows]
    require(sorted(tids) == list(TIDS))
    require(tids == [1, 2, 3, 5, 6, 12, 13, 11, 14, 15, 16, 17, 18, 4, 7, 8, 9, 10, 19, 20, 21, 22, 23, 24])
    require([r["tech_type"] for r in rows] == [1] * 8 + [2] * 7 + [3] * 9)
    threshold = {r["stage"]: r["unlock_levels"] for r in stage.rows}
    require([(r["stage"], r["unlock_levels"]) for r in stage.rows] == [(1, 0), (2, 30), (3, 50)])
    for r in rows:
        require(r["unlock_levels"] == threshold[r["tech_type"]])
        require((r["donation_silver"], r["donation_gold"], r["add_point"], r["add_score"]) == (2000, 40, 200, 200))
        for column in ("name", "description"):
            require(r[column] == f"cfg_union_technic_{column}_{r['tid']}" and isinstance(r[column], Key))
    for r in stage.rows:
        require(r["name"] == f"cfg_union_technic_stage_name_{r['stage']}" and isinstance(r["name"], Key))

    lrows = levels.rows
    require(len(lrows) == 232 and len(lrows) == 24 * MAX_LEVEL - 8)
    pairs = [(r["tid"], r["level"]) for r in lrows]
    require(len(set(pairs)) == len(pairs))
    require([tuple(r[c] for c in LEVEL_HEAD[1:]) for r in lrows[0:10]] == list(GIVEN_CURVE))
    require([tuple(r[c] for c in LEVEL_HEAD[1:]) for r in lrows[10:20]] == list(GIVEN_CURVE))
    require(all(r["tid"] == 1 for r in lrows[0:10]) and all(r["tid"] == 2 for r in lrows[10:20]))
    require(tuple(lrows[20][c] for c in LEVEL_HEAD) == (3, 1, 3000, 3000, 5))
    require(tuple(lrows[231][c] for c in LEVEL_HEAD) == (24, 10, 1000000, 3027000, 20))
    # Grouped by technology, levels rising by one from 1, points by the curve.
    seen: list[int] = []
    previous = None
    for r in lrows:
        if not seen or seen[-1] != r["tid"]:
            require(r["tid"] not in seen, f"levels of technology {r['tid']} do not stand together")
            seen.append(r["tid"])
            require(r["level"] == 1)
            previous = None
        else:
            require(r["level"] == previous["level"] + 1)
        L = r["level"]
        require(r["upgrade_point"] == (3000 if L == 1 else 1000 * L**3))
        require(r["total_point"] == r["upgrade_point"] + (previous["total_point"] if previous else 0))
        require(5 <= r["effect_value"] <= 50)
        if previous:
            require(r["effect_value"] > previous["effect_value"])
        previous = r
    require(sorted(seen) == list(TIDS))
    require(all(3000 <= r["upgrade_point"] <= 1000000 and 3000 <= r["total_point"] <= 3027000 for r in lrows))
    for r in lrows:
        if r["tid"] in (1, 2):
            require(r["effect_value"] == 5 * r["level"])


def build(ds: DataSet) -> None:
    technic = ds.add_table(technic_table())
    levels = ds.add_table(level_table())
    stage = ds.add_table(stage_table())
    validate("cfg_union_technic", check, technic, levels, stage)
    require(CITY_TYPE_NAMES[COUNTY_TOWN_I] == "County Town I" and CITY_TYPE_NAMES[COUNTY_TOWN_II] == "County Town II")
    ds.add_texts("cfg_union_technic_kv", texts.technic_entries(COUNTY_TOWN_TECHS))
    ds.add_texts("cfg_union_technic_stage_kv", texts.stage_entries())
