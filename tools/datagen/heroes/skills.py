"""Hero skills: the skill list (`cfg_hero_skill_info`) and the effect of
every skill at each of its ten levels (`cfg_hero_skill`).

Skill sorts, the pools from which a hero's skills come (a reward hero names
its pool in `skillSort`):
  1  troop skills: attack, defence and life of the four soldier types, and
     the march speed of every troop (ids 10000-10012);
  2  war craft: wall defences, training, stratagems, scouting, marches and
     heroes (ids 10013-10038);
  3  city affairs: production, gathering, building, research and trade
     (ids 10039-10064);
  0  the special skill 11000, which no pool holds.

The effect code `type` is the sort followed by the kind of effect in two
digits ("101" attack, "102" defence, "103" life, "104" march speed, ...),
"0" on 11000. `soldiers` lists the soldier ids (cfg_soldier) that the effect
concerns, the two troop kinds of one soldier type or all nine, and "0" where
the effect concerns no troops. Effect values are percentages on the curve
1, 2, 3, 5, 7, 9, 12, 15, 18, 21 times the skill's scale; skill 11000 adds a
flat 830 per level."""

from __future__ import annotations

from dataclasses import dataclass

from checks import require, validate
from formats import ConfigTable, Key

from .hero_levels import SKILL_LEVELS

SOLDIER_IDS = (1, 2, 3, 4, 5, 6, 7, 8, 101)
INFANTRY, RANGED, CAVALRY, SIEGE = "1,2", "3,4", "5,6", "7,8"
ALL_TROOPS = ",".join(str(s) for s in SOLDIER_IDS)
NO_TROOPS = "0"

PERCENT_CURVE = (1, 2, 3, 5, 7, 9, 12, 15, 18, 21)
SPECIAL_SKILL = 11000
SPECIAL_STEP = 830
CARD_BASIC_EXP = 50  # the step of level 2 of the skill card curve


@dataclass(frozen=True)
class Skill:
    sort: int
    code: str  # the effect code, held as a string
    soldiers: str
    scale: float = 1.0
    not_gen: int = 0  # 1: taught by skill books only, never rolled for a hero

    def value(self, level: int) -> float:
        if self.code == "0":
            return float(SPECIAL_STEP * level)
        return PERCENT_CURVE[level - 1] * self.scale


def _troop_skills() -> list[Skill]:
    skills = [Skill(1, code, troops) for troops in (INFANTRY, RANGED, CAVALRY, SIEGE) for code in ("101", "102", "103")]
    return skills + [Skill(1, "104", ALL_TROOPS)]  # march speed


def _war_craft() -> list[Skill]:
    return [
        Skill(2, "201", NO_TROOPS),  # attack of the wall defences
        Skill(2, "202", NO_TROOPS),  # life of the wall defences
        Skill(2, "203", NO_TROOPS, 2.0),  # building speed of the wall defences
        Skill(2, "204", ALL_TROOPS),  # share of the wounded that recover
        *(Skill(2, "205", troops, 2.0) for troops in (INFANTRY, RANGED, CAVALRY, SIEGE)),  # training speed
        *(Skill(2, "206", troops) for troops in (INFANTRY, RANGED, CAVALRY, SIEGE)),  # training cost
        Skill(2, "207", NO_TROOPS),  # stratagem cost
        Skill(2, "208", NO_TROOPS),  # stratagem effect
        Skill(2, "209", "101", 2.0),  # scout march speed
        Skill(2, "210", NO_TROOPS),  # counter-scouting
        Skill(2, "211", NO_TROOPS, 0.5, not_gen=1),  # chance to capture an enemy hero
        Skill(2, "212", NO_TROOPS, 0.5, not_gen=1),  # chance to escape capture
        Skill(2, "213", ALL_TROOPS),  # load
        Skill(2, "214", NO_TROOPS),  # troops per march
        Skill(2, "215", ALL_TROOPS),  # plunder
        Skill(2, "216", ALL_TROOPS),  # attack against monsters
        Skill(2, "217", NO_TROOPS, 2.0),  # hero experience from battles
        Skill(2, "218", NO_TROOPS),  # loyalty loss to stratagems
        Skill(2, "219", NO_TROOPS),  # support rate loss to stratagems
        Skill(2, "220", NO_TROOPS),  # wall durability
    ]


def _city_affairs() -> list[Skill]:
    return [
        *(Skill(3, code, NO_TROOPS) for code in ("301", "302", "303", "304")),  # food, wood, stone, iron output
        *(Skill(3, code, NO_TROOPS, 2.0) for code in ("305", "306", "307", "308")),  # gathering speed of each
        Skill(3, "309", NO_TROOPS),  # building speed
        Skill(3, "310", NO_TROOPS),  # research speed
        Skill(3, "311", NO_TROOPS),  # building cost
        Skill(3, "312", NO_TROOPS),  # research cost
        Skill(3, "313", NO_TROOPS, 2.0),  # warehouse protection
        Skill(3, "314", NO_TROOPS),  # tax income
        Skill(3, "315", NO_TROOPS),  # population growth
        Skill(3, "316", NO_TROOPS, 0.5),  # support rate recovery
        Skill(3, "317", ALL_TROOPS, 0.5),  # food upkeep of the troops
        Skill(3, "318", NO_TROOPS),  # market tax
        Skill(3, "319", NO_TROOPS),  # material production of held cities
        Skill(3, "320", NO_TROOPS),  # forging speed
        Skill(3, "321", NO_TROOPS, 2.0),  # mount experience from feeding
        Skill(3, "322", NO_TROOPS),  # gem combining cost
        Skill(3, "323", NO_TROOPS),  # hero recruiting cost
        Skill(3, "324", NO_TROOPS, not_gen=1),  # time taken off by alliance help
        Skill(3, "325", NO_TROOPS),  # resource storage
        Skill(3, "326", NO_TROOPS, 2.0),  # transport speed
    ]


def skills() -> list[tuple[int, Skill]]:
    """(skill id, skill) in the row order of the skill list."""
    pooled = _troop_skills() + _war_craft() + _city_affairs()
    listed = [(10000 + n, s) for n, s in enumerate(pooled)]
    return listed + [(SPECIAL_SKILL, Skill(0, "0", NO_TROOPS))]


SKILLS = skills()
SKILL_IDS = tuple(sid for sid, _ in SKILLS)
SKILL_SORTS = tuple(sorted({s.sort for _, s in SKILLS}))

INFO_COLUMNS = ["skill_id", "sort", "name", "description", "card_basic_exp", "not_gen"]
SKILL_COLUMNS = ["id", "skill_id", "type", "soldiers", "level", "effect_value", "description"]


def info_table() -> ConfigTable:
    rows = [
        {
            "skill_id": sid,
            "sort": s.sort,
            "name": Key(f"cfg_hero_skill_info_name_{sid}"),
            "description": Key(f"cfg_hero_skill_info_description_{sid}"),
            "card_basic_exp": CARD_BASIC_EXP,
            "not_gen": s.not_gen,
        }
        for sid, s in SKILLS
    ]
    table = ConfigTable("cfg_hero_skill_info", list(INFO_COLUMNS), rows)
    validate("cfg_hero_skill_info", check_info, table)
    return table


def check_info(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 66)
    ids = [r["skill_id"] for r in rows]
    require(len(set(ids)) == 66)
    require(ids[:13] == list(range(10000, 10013)) and ids[65] == SPECIAL_SKILL)
    require(all(r["sort"] == 1 for r in rows[:13]) and rows[65]["sort"] == 0)
    require({r["sort"] for r in rows} == {0, 1, 2, 3})
    for r in rows:
        require(r["card_basic_exp"] == 50)
        require(r["not_gen"] in (0, 1))
        require(isinstance(r["name"], Key) and r["name"] == f"cfg_hero_skill_info_name_{r['skill_id']}")
        require(isinstance(r["description"], Key) and r["description"] == f"cfg_hero_skill_info_description_{r['skill_id']}")
    require(all(r["not_gen"] == 0 for r in rows[:13]) and rows[65]["not_gen"] == 0)


def skill_table() -> ConfigTable:
    rows = []
    for p, (sid, s) in enumerate(SKILLS, start=1):
        for level in SKILL_LEVELS:
            row_id = 10 * (p - 1) + level
            rows.append(
                {
                    "id": row_id,
                    "skill_id": sid,
                    "type": s.code,
                    "soldiers": s.soldiers,
                    "level": level,
                    "effect_value": float(s.value(level)),
                    "description": Key(f"cfg_hero_skill_description_{row_id}"),
                }
            )
    table = ConfigTable("cfg_hero_skill", list(SKILL_COLUMNS), rows)
    validate("cfg_hero_skill", check_skills, table)
    return table


# Rows 1 to 15 and 660 as they must stand: (skill_id, type, soldiers, level, effect_value).
GIVEN_SKILL_ROWS = {
    **{n: (10000, "101", "1,2", n, float(v)) for n, v in enumerate(PERCENT_CURVE, start=1)},
    **{10 + n: (10001, "102", "1,2", n, float(v)) for n, v in enumerate(PERCENT_CURVE[:5], start=1)},
    660: (11000, "0", "0", 10, 8300.0),
}


def check_skills(table: ConfigTable) -> None:
    rows = table.rows
    require(len(rows) == 660)
    for number, r in enumerate(rows, start=1):
        require(r["id"] == number)
        require(isinstance(r["effect_value"], float) and r["effect_value"] >= 0)
        require(isinstance(r["type"], str) and str(int(r["type"])) == r["type"])
        require(isinstance(r["description"], Key) and r["description"] == f"cfg_hero_skill_description_{number}")
        troops = [int(x) for x in r["soldiers"].split(",")]
        require(troops == [0] or (troops and all(t in SOLDIER_IDS for t in troops)), r)
    for number, given in GIVEN_SKILL_ROWS.items():
        r = rows[number - 1]
        require((r["skill_id"], r["type"], r["soldiers"], r["level"], r["effect_value"]) == given, number)
    # Skills in the order of the skill list, ten rising levels each; type and
    # soldiers belong to the skill.
    require([r["skill_id"] for r in rows] == [sid for sid in SKILL_IDS for _ in SKILL_LEVELS])
    require(len({(r["skill_id"], r["level"]) for r in rows}) == 660)
    for p, sid in enumerate(SKILL_IDS):
        own = rows[10 * p: 10 * p + 10]
        require([r["level"] for r in own] == list(SKILL_LEVELS))
        require(len({(r["type"], r["soldiers"]) for r in own}) == 1, sid)
        require(all(a["effect_value"] < b["effect_value"] for a, b in zip(own, own[1:])), sid)
    require([r["effect_value"] for r in rows[:10]][0] == 1.0 and rows[9]["effect_value"] == 21.0)
    # "0" is the none-form of both columns; only the special skill has type "0".
    require({r["skill_id"] for r in rows if r["type"] == "0"} == {SPECIAL_SKILL})
    require(all(r["soldiers"] == "0" for r in rows if r["skill_id"] == SPECIAL_SKILL))
