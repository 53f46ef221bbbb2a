"""Quests: the quest table (`cfg_task`), one goal per quest (`cfg_task_goal`),
the quest rewards as reward rows (`cfg_task_reward`), the four quest groups
(`cfg_task_group`) and their texts (`cfg_task_kv`, `cfg_task_group_kv`).
The daily tasks and activity chests are written by `daily.build`.

Quest ids by form:
  1BBLLNN   building quest: NN buildings of kind BB at level LL
  10FFGGSS  feature quest: feature FF, sub-kind GG, stage or number SS
  1011QQ    forging quest: a piece of quality QQ (1 common, 2 great, 3 rare)
  30GGSS    goal-code quest: goal code 30GG (GG 09: 1008, GG 15: 2006)
  2000200, 2010020   plain ids

Goal codes:
  1001  buildings: target_id the building id, count the buildings, level their level
  1008  recruit heroes: count the heroes
  1009  synthesize a gem: level the gem level
  1010  inlay gems: count the gems
  1011  feed the mount: count the feedings
  1012  start a wish: target_id 0 a wish, 1 an alliance wish
  1013  population: count the population
  1016  own cities: count the cities
  1017  production of a resource: target_id the resource code, count per hour
  1018  storage of a resource: target_id the resource code, count the limit
  1019  forge equipment: target_id the quality
  2001  train troops: count the soldiers
  2003  scout a city
  2006  kill monsters: count the monsters
  3001 taxes, 3006 city manager, 3007 a hero (target_id 0 the first, 1 a
  second; level the hero level), 3010 learn a skill, 3011 equip a hero,
  3012 the Market (target_id 0 buy, 1 sell, 2 transport), 3013 research
  (level), 3014 join an alliance, 3016 gather, 3021 occupy wildland (count
  tiles, level their level), 3027 rename the city

Scores order the quests: the later quest of two always has the lower score
(pretid names the earlier one). Building quests score
199980 - 200 (level - 1) - 40 (buildings - 1) - 20 (position - 1), so
they stand by level, then by count, then in building order.

Rewards: the amount types 1 to 4 stand on every building quest, from a
profile per building kind (military 1000/10000/5000/3000, domestic
2000/5000/2000/3000) times 1 + (level - 1) // 3, capped at 10000; type 8 is
100 per level, one level more on the Headquarter and on quests of several
buildings, capped at 500; building quests of levels 1 and 2 pay five
one-minute building speed-ups, Headquarter quests from level 3 on five of a
larger speed-up."""

from __future__ import annotations

from dataclasses import dataclass, field

from checks import require, validate
from city.building_kinds import (
    ACADEMY, BARRACKS, BLACKSMITH, COTTAGE, EMBASSY, FARM, HEADQUARTER, LEVELS, MARKET, MINE, MULTIPLE,
    POSITION, QUARRY, SAWMILL, STABLE, VILLA, WALL, WAR_HALL, WAREHOUSE, WATCHTOWER, WAY_STATION, WORKSHOP,
)
from dataset import DataSet
from formats import TRANSLATED, ConfigTable, Key, every_folder

from . import daily, quest_texts as qt
from .rewards import (
    CITY_MANAGER, PRAY_DIALOG, UNION_DIALOG, BAG_DIALOG, Entry, amount, check_entries, check_jump, entries_of, goods,
    jump, reward_row_columns, reward_rows, view_jump,
)

TASK_ROWS = 377
REWARD_ROWS = 1763
TASK_COLUMNS = ["tid", "name", "group", "type", "pretid", "recommend_tid", "todo", "summary", "score", "jump_type"]
GOAL_COLUMNS = ["gid", "tid", "type", "target_id", "count", "level"]
GROUP_COLUMNS = ["id", "name"]
TEXT_COLUMNS = ("name", "todo", "summary")

DOMESTIC, TECHNOLOGY, MILITARY, OTHER = 1, 2, 3, 4

# Quests outside this table that pretid names.
EXTERNAL_PRETIDS = (500101, 4204601, 6500010, 7001001, 7113001)

SPEED_UP_1MIN = 100010


@dataclass
class Quest:
    tid: int
    group: int
    pretid: int
    score: int
    jump: str
    goal: tuple[int, int, int, int]  # goal code, target_id, count, level
    rewards: list[Entry]
    texts: dict[str, tuple[str, str, str]]  # language -> name, todo, summary
    form: str = ""
    extra: dict = field(default_factory=dict)


# --- building quests ---------------------------------------------------------

# bid -> {number of buildings: levels}
_FARM_LIKE = {1: range(2, 11), 3: (2,), 4: (3,), 5: (4,), 6: (5,), 8: (7,)}
_UNIQUE = {1: range(1, 13)}
BUILDING_QUESTS = {
    FARM: _FARM_LIKE, SAWMILL: _FARM_LIKE, QUARRY: _FARM_LIKE, MINE: _FARM_LIKE,
    COTTAGE: {1: range(1, 13), 3: range(1, 13), 5: range(1, 13), 8: range(6, 13)},
    HEADQUARTER: {1: range(2, 13)},
    BARRACKS: {1: range(1, 13), 2: range(1, 13), 4: range(1, 13)},
    WAREHOUSE: {1: range(1, 13), 2: range(1, 13)},
}
for _bid in range(1, 21):
    BUILDING_QUESTS.setdefault(_bid, _UNIQUE)
BUILDING_QUEST_COUNT = 314

# The Farm's quests, every one of them.
FARM_QUESTS = (1010201, 1010203, 1010301, 1010304, 1010401, 1010405, 1010501, 1010506, 1010601, 1010701,
               1010708, 1010801, 1010901, 1011001)

BUILDING_GROUP = {ACADEMY: TECHNOLOGY, BLACKSMITH: TECHNOLOGY, WORKSHOP: TECHNOLOGY,
                  WAR_HALL: MILITARY, BARRACKS: MILITARY, STABLE: MILITARY, WAY_STATION: MILITARY,
                  WATCHTOWER: MILITARY, WALL: MILITARY}
PROFILE = {MILITARY: (1000, 10000, 5000, 3000), DOMESTIC: (2000, 5000, 2000, 3000),
           TECHNOLOGY: (2000, 5000, 2000, 3000)}
HQ_SPEED_UPS = {3: 100011, 6: 100012, 9: 100013, 11: 100014}  # from this level on
EXTRA_AMOUNTS = {1090101: (amount(6, 100), amount(7, 50))}


def building_tid(bid: int, level: int, n: int) -> int:
    require(1 <= bid <= 20 and 1 <= level <= 99 and 1 <= n <= 99)
    return 1_000_000 + bid * 10_000 + level * 100 + n


def split_building_tid(tid: int) -> tuple[int, int, int]:
    require(1_000_000 <= tid <= 1_999_999)
    return (tid // 10_000) % 100, (tid // 100) % 100, tid % 100


def building_rewards(bid: int, level: int, n: int) -> list[Entry]:
    group = BUILDING_GROUP.get(bid, DOMESTIC)
    factor = 1 + (level - 1) // 3
    entries = [amount(t, min(10000, base * factor)) for t, base in zip((1, 2, 3, 4), PROFILE[group])]
    entries += EXTRA_AMOUNTS.get(building_tid(bid, level, n), ())
    entries.append(amount(8, min(500, 100 * (level + (n > 1) + (bid == HEADQUARTER)))))
    if level <= 2:
        entries.append(goods(SPEED_UP_1MIN, 5))
    elif bid == HEADQUARTER:
        gid = [g for start, g in sorted(HQ_SPEED_UPS.items()) if level >= start][-1]
        entries.append(goods(gid, 5))
    return entries


def building_quests() -> list[Quest]:
    quests = []
    for bid in range(1, 21):
        plan = BUILDING_QUESTS[bid]
        keys = sorted((level, n) for n, levels in plan.items() for level in levels)
        for level, n in keys:
            tid = building_tid(bid, level, n)
            lower = [lv for lv, m in keys if m == n and lv < level]
            if lower:
                pretid = building_tid(bid, max(lower), n)
            elif n > 1:
                pretid = building_tid(bid, level, 1)
            else:
                pretid = 0
            quests.append(Quest(
                tid=tid,
                group=BUILDING_GROUP.get(bid, DOMESTIC),
                pretid=pretid,
                score=199980 - 200 * (level - 1) - 40 * (n - 1) - 20 * (POSITION[bid] - 1),
                jump=jump(3, bid, 1, 1, 2),
                goal=(1001, bid, n, level),
                rewards=building_rewards(bid, level, n),
                texts=qt.building_quest(bid, level, n),
                form="building",
                extra={"bid": bid, "level": level, "n": n},
            ))
    return quests


# --- goal-code quests, feature, forging and plain-id quests ------------------

def _q(tid, group, pretid, score, jump_type, goal, rewards, texts, form) -> Quest:
    return Quest(tid, group, pretid, score, jump_type, goal, list(rewards), texts, form)


def goal_code_quests() -> list[Quest]:
    g8 = lambda n: amount(8, n)  # noqa: E731
    out = [
        _q(300100, DOMESTIC, 1060501, 195940, "3,6,1,1,2", (3001, 0, 0, 0), [g8(200), goods(200140, 2)],
           qt.collect_taxes(), "goal"),
        _q(300600, DOMESTIC, 500101, 190420, view_jump(CITY_MANAGER), (3006, 0, 0, 0),
           [g8(200), goods(SPEED_UP_1MIN, 5)], qt.manage_cities(), "goal"),
        _q(300701, MILITARY, 7113001, 188180, "2,2,2,1", (3007, 0, 0, 21), [g8(300), goods(400031, 2)],
           qt.hero_level(False, 21), "goal"),
        _q(300702, MILITARY, 300701, 188140, "2,2,2,1", (3007, 1, 0, 21), [g8(300), goods(400031, 2)],
           qt.hero_level(True, 21), "goal"),
        _q(300703, MILITARY, 7001001, 190300, "2,2,1,7", (3007, 0, 0, 1), [g8(200), goods(400030, 2)],
           qt.hero_level(False, 1), "goal"),
        _q(300704, MILITARY, 300703, 190260, "2,2,1,7", (3007, 1, 0, 1), [g8(200), goods(400030, 2)],
           qt.hero_level(True, 1), "goal"),
    ]
    for ss, (pretid, score) in enumerate(((1110201, 198740), (301100, 197660), (301000, 196620), (6500010, 194340))):
        out.append(_q(300900 + ss, MILITARY, pretid, score, "3,10,10,1,2", (1008, 0, ss + 2, 0),
                      [g8(200 + 100 * ss), goods(400120, 1)], qt.recruit_heroes(ss + 2), "goal"))
    out += [
        _q(301000, MILITARY, 300901, 197140, "3,11,1,1,2", (3010, 0, 0, 0), [g8(300), goods(300010, 1)],
           qt.learn_skill(), "goal"),
        _q(301100, MILITARY, 300900, 198200, "3,11,1,1,2", (3011, 0, 0, 0), [g8(300), goods(400800, 1)],
           qt.equip_hero(), "goal"),
    ]
    for ss in range(3):
        pretid = building_tid(MARKET, 1, 1) if ss == 0 else 301200 + ss - 1
        out.append(_q(301200 + ss, DOMESTIC, pretid, 193600 - 40 * ss, "3,13,1,1,2", (3012, ss, 0, 0),
                      [g8(200), goods(200141, 1)], qt.market(ss), "goal"))
    out += [
        _q(301300, TECHNOLOGY, building_tid(ACADEMY, 1, 1), 192800, "3,7,1,1,2", (3013, 0, 0, 1),
           [g8(300), goods(100210, 5)], qt.first_research(), "goal"),
        _q(301400, OTHER, building_tid(EMBASSY, 1, 1), 192400, view_jump(UNION_DIALOG), (3014, 0, 0, 0),
           [g8(300), goods(400160, 1)], qt.join_alliance(), "goal"),
    ]
    for ss, n in enumerate((5, 10, 20, 30, 40, 50)):
        pretid = building_tid(BARRACKS, 1, 1) if ss == 0 else 301500 + ss - 1
        out.append(_q(301500 + ss, MILITARY, pretid, 191800 - 40 * ss, "2,3,1,1", (2006, 0, n, 0),
                      [g8(min(500, 100 * (ss + 1))), goods(100110, ss + 1)], qt.kill_monsters(n), "goal"))
    out += [
        _q(301601, DOMESTIC, building_tid(WAR_HALL, 1, 1), 191200, "2,3,1,2", (3016, 0, 0, 0),
           [g8(200), goods(400090, 1)], qt.gather_resources(), "goal"),
        _q(302101, MILITARY, 301601, 190800, "2,3,1,3", (3021, 0, 1, 1),
           [amount(1, 2000), amount(3, 2000), amount(5, 2000), amount(6, 100), g8(500)],
           qt.occupy_wildland(1), "goal"),
        _q(302102, MILITARY, 302101, 190760, "2,3,1,3", (3021, 0, 1, 2),
           [amount(1, 3000), amount(3, 3000), g8(500)], qt.occupy_wildland(2), "goal"),
        _q(302700, OTHER, building_tid(HEADQUARTER, 2, 1), 189600, view_jump(BAG_DIALOG), (3027, 0, 0, 0),
           [amount(1, 2000), g8(500)], qt.rename_city(), "goal"),
    ]
    return out


def feature_tid(ff: int, gg: int, ss: int) -> int:
    return 10_000_000 + ff * 10_000 + gg * 100 + ss


PRODUCTION_PER_HOUR = (5000, 20000)  # stages I, II
STORAGE_LIMIT = (500000, 2000000)
POPULATION = (1000, 3000, 6000, 10000)
RESOURCE_ITEM = {k: 200000 + 10 * k for k in (1, 2, 3, 4)}
STORAGE_STAGES = {1: (3, 4), 2: (3,)}  # resource code -> SS (3 stage I, 4 stage II)


def feature_quests() -> list[Quest]:
    out = []
    g8 = lambda n: amount(8, n)  # noqa: E731

    def chain(ff, gg, stages, group, first_pretid, base, jump_type, make):
        for k, ss in enumerate(stages):
            tid = feature_tid(ff, gg, ss)
            goal, rewards, texts = make(k + 1, ss)
            out.append(_q(tid, group, first_pretid if k == 0 else feature_tid(ff, gg, stages[k - 1]),
                          base - 40 * k, jump_type, goal, rewards, texts, "feature"))

    workshop, stable = building_tid(WORKSHOP, 1, 1), building_tid(STABLE, 1, 1)
    chain(9, 1, (1, 2, 3), TECHNOLOGY, workshop, 189400, "3,15,1,1,2",
          lambda s, ss: ((1009, 0, 1, s + 1), [g8(100 + 100 * s), goods(500010, s)], qt.gem_synthesize(s, s + 1)))
    inlay = (1, 3, 6)
    chain(10, 1, (1, 2, 3), TECHNOLOGY, feature_tid(9, 1, 1), 189000, "3,15,1,1,2",
          lambda s, ss: ((1010, 0, inlay[s - 1], 0), [g8(100 + 100 * s), goods(401300, s)],
                         qt.gem_inlay(s, inlay[s - 1])))
    feeds = (1, 5, 10)
    chain(11, 1, (1, 2, 3), MILITARY, stable, 188600, "3,16,1,1,2",
          lambda s, ss: ((1011, 0, feeds[s - 1], 0), [g8(100 + 100 * s), goods(400600, 2 * s)],
                         qt.mount_cultivation(s, feeds[s - 1])))
    chain(12, 1, (1, 2), OTHER, 0, 188400, view_jump(PRAY_DIALOG),
          lambda s, ss: ((1012, ss - 1, 1, 0), [g8(100 + 100 * s), goods(400150 if ss == 1 else 400160, 1)],
                         qt.start_wish(ss == 2)))
    chain(13, 5, (1, 2, 3, 4), DOMESTIC, building_tid(COTTAGE, 1, 1), 187800, "3,5,1,1,2",
          lambda s, ss: ((1013, 0, POPULATION[s - 1], 0), [g8(100 * (s + 1)), goods(400053, 1)],
                         qt.population(s, POPULATION[s - 1])))
    chain(16, 1, (2, 3, 4, 5, 6), DOMESTIC, 0, 187400, view_jump(CITY_MANAGER),
          lambda s, ss: ((1016, 0, ss, 0), [g8(min(500, 100 * ss)), goods(400011, 1)], qt.own_cities(ss)))
    for k in (1, 2, 3, 4):
        chain(17, k, (1, 2), DOMESTIC, building_tid(k, 5, 1), 187000 - 200 * (k - 1), f"3,{k},1,1,2",
              lambda s, ss, k=k: ((1017, k, PRODUCTION_PER_HOUR[s - 1], 0),
                                  [g8(200 * s), goods(RESOURCE_ITEM[k], s)],
                                  qt.production(k, s, PRODUCTION_PER_HOUR[s - 1])))
    for k, stages in STORAGE_STAGES.items():
        chain(18, k, stages, DOMESTIC, building_tid(WAREHOUSE, 1, 1), 186000 - 200 * (k - 1), "3,17,1,1,2",
              lambda s, ss, k=k: ((1018, k, STORAGE_LIMIT[s - 1], 0), [g8(200 * s), goods(200162, s)],
                                  qt.storage(k, s, STORAGE_LIMIT[s - 1])))
    return out


def forging_quests() -> list[Quest]:
    return [
        _q(101100 + qq, TECHNOLOGY, building_tid(BLACKSMITH, 1, 1) if qq == 1 else 101100 + qq - 1,
           185600 - 40 * (qq - 1), "3,14,1,1,2", (1019, qq, 1, 0), [amount(8, 100 + 100 * qq), goods(400800, qq)],
           qt.forge(qq), "forging")
        for qq in (1, 2, 3)
    ]


def plain_id_quests() -> list[Quest]:
    return [
        _q(2010020, MILITARY, building_tid(BARRACKS, 1, 1), 185000, "2,2,2,1", (2001, 0, 20, 0),
           [amount(1, 5000), amount(2, 10000), amount(4, 5000), amount(8, 500)], qt.train_troops(20), "plain"),
        _q(2000200, MILITARY, 4204601, 194180, "3,19,10,1,2", (2003, 0, 1, 0),
           [amount(8, 500), goods(400063, 1)], qt.scout_city(), "plain"),
    ]


def all_quests() -> list[Quest]:
    """In the quest table's row order: the goal-code quests by id, the
    building quests by id, the feature and forging quests, then the two
    plain-id quests, 2000200 last."""
    quests = goal_code_quests() + building_quests() + feature_quests() + forging_quests() + plain_id_quests()
    require(quests[-1].tid == 2000200)
    return quests


# --- tables ------------------------------------------------------------------

def task_table(quests: list[Quest]) -> ConfigTable:
    rows = [
        {
            "tid": q.tid,
            "name": Key(f"cfg_task_name_{q.tid}"),
            "group": q.group,
            "type": 0,
            "pretid": q.pretid,
            "recommend_tid": 0,
            "todo": Key(f"cfg_task_todo_{q.tid}"),
            "summary": Key(f"cfg_task_summary_{q.tid}"),
            "score": q.score,
            "jump_type": q.jump,
        }
        for q in quests
    ]
    return ConfigTable("cfg_task", TASK_COLUMNS, rows)


def goal_table(quests: list[Quest]) -> ConfigTable:
    """The goal-code quests by id first, 302700 last; the others between them
    in the quest table's order."""
    goal_code = sorted((q for q in quests if q.form == "goal" and q.tid != 302700), key=lambda q: q.tid)
    rest = [q for q in quests if q.form != "goal"]
    last = [q for q in quests if q.tid == 302700]
    rows = []
    for q in goal_code + rest + last:
        code, target_id, count, level = q.goal
        rows.append({"gid": q.tid, "tid": q.tid, "type": code, "target_id": target_id, "count": count, "level": level})
    return ConfigTable("cfg_task_goal", GOAL_COLUMNS, rows)


# The quests whose rewards open the table, in this order; 302700 closes it.
REWARD_HEAD = (1080101, 1090101, 2010020, 302101, 1060201, 1050103)
REWARD_LAST = 302700


def reward_table(quests: list[Quest]) -> ConfigTable:
    by_tid = {q.tid: q for q in quests}
    order = list(REWARD_HEAD) + [q.tid for q in quests if q.tid not in REWARD_HEAD and q.tid != REWARD_LAST]
    order.append(REWARD_LAST)
    rows = []
    for tid in order:
        rows += reward_rows("tid", tid, by_tid[tid].rewards)
    return ConfigTable("cfg_task_reward", reward_row_columns("tid"), rows)


def group_table() -> ConfigTable:
    return ConfigTable("cfg_task_group", GROUP_COLUMNS,
                       [{"id": i, "name": Key(f"cfg_task_group_name_{i}")} for i in (1, 2, 3, 4)])


# --- texts -------------------------------------------------------------------

def task_texts(quests: list[Quest]) -> dict[str, list[tuple[str, str]]]:
    """Per language: all names in row order, then all to-do lines, then all
    summaries."""
    own = {}
    for lang in TRANSLATED:
        own[lang] = [(f"cfg_task_{column}_{q.tid}", q.texts[lang][k])
                     for k, column in enumerate(TEXT_COLUMNS) for q in quests]
    return every_folder(own)


def group_texts() -> dict[str, list[tuple[str, str]]]:
    own = {lang: [(f"cfg_task_group_name_{i + 1}", name) for i, name in enumerate(names)]
           for lang, names in qt.GROUP_NAMES.items()}
    return every_folder(own)


# --- rules -------------------------------------------------------------------

# Rows as the quest table must hold them: row -> (tid, group, type, pretid, recommend_tid, score, jump_type).
GIVEN_TASK_ROWS = {
    1: (300100, 1, 0, 1060501, 0, 195940, "3,6,1,1,2"),
    2: (300600, 1, 0, 500101, 0, 190420, "1,app.view.MainUI.CityManager.CityManager"),
    3: (300701, 3, 0, 7113001, 0, 188180, "2,2,2,1"),
    4: (300702, 3, 0, 300701, 0, 188140, "2,2,2,1"),
    5: (300703, 3, 0, 7001001, 0, 190300, "2,2,1,7"),
    6: (300704, 3, 0, 300703, 0, 190260, "2,2,1,7"),
    7: (300900, 3, 0, 1110201, 0, 198740, "3,10,10,1,2"),
    8: (300901, 3, 0, 301100, 0, 197660, "3,10,10,1,2"),
    9: (300902, 3, 0, 301000, 0, 196620, "3,10,10,1,2"),
    10: (300903, 3, 0, 6500010, 0, 194340, "3,10,10,1,2"),
    377: (2000200, 3, 0, 4204601, 0, 194180, "3,19,10,1,2"),
}

GOAL_CODE_IDS = (
    [300100, 300600] + list(range(300701, 300705)) + list(range(300900, 300904)) + [301000, 301100]
    + list(range(301200, 301203)) + [301300, 301400] + list(range(301500, 301506)) + [301601, 302101, 302102, 302700]
)
FEATURE_IDS = (
    [feature_tid(ff, 1, ss) for ff in (9, 10, 11) for ss in (1, 2, 3)] + [10120101, 10120102]
    + [feature_tid(13, 5, ss) for ss in (1, 2, 3, 4)] + [feature_tid(16, 1, ss) for ss in range(2, 7)]
    + [feature_tid(17, gg, ss) for gg in (1, 2, 3, 4) for ss in (1, 2)] + [10180103, 10180104, 10180203]
)
# Goal code of a goal-code quest 30GGSS.
GOAL_CODE_EXCEPTIONS = {9: 1008, 15: 2006}

# Goals as the goal table must hold them, by quest: (code, target_id, count, level).
GIVEN_GOALS = {
    300900: (1008, 0, 2, 0), 300901: (1008, 0, 3, 0), 300902: (1008, 0, 4, 0), 300903: (1008, 0, 5, 0),
    **{301500 + k: (2006, 0, n, 0) for k, n in enumerate((5, 10, 20, 30, 40, 50))},
    300100: (3001, 0, 0, 0), 300600: (3006, 0, 0, 0),
    300701: (3007, 0, 0, 21), 300702: (3007, 1, 0, 21), 300703: (3007, 0, 0, 1), 300704: (3007, 1, 0, 1),
    301000: (3010, 0, 0, 0), 301100: (3011, 0, 0, 0),
    301200: (3012, 0, 0, 0), 301201: (3012, 1, 0, 0), 301202: (3012, 2, 0, 0),
    301300: (3013, 0, 0, 1), 301400: (3014, 0, 0, 0), 301601: (3016, 0, 0, 0),
    302101: (3021, 0, 1, 1), 302102: (3021, 0, 1, 2), 302700: (3027, 0, 0, 0),
}

# Rewards as the reward table must open: row -> (tid, type, type_id, count).
GIVEN_REWARD_ROWS = {
    1: (1080101, 1, 0, 1000), 2: (1080101, 2, 0, 10000), 3: (1080101, 3, 0, 5000), 4: (1080101, 4, 0, 3000),
    5: (1080101, 8, 0, 100), 6: (1080101, 0, 100010, 5),
    7: (1090101, 1, 0, 1000), 8: (1090101, 2, 0, 10000), 9: (1090101, 3, 0, 5000), 10: (1090101, 4, 0, 3000),
    11: (1090101, 6, 0, 100), 12: (1090101, 7, 0, 50), 13: (1090101, 8, 0, 100), 14: (1090101, 0, 100010, 5),
    15: (2010020, 1, 0, 5000), 16: (2010020, 2, 0, 10000), 17: (2010020, 4, 0, 5000), 18: (2010020, 8, 0, 500),
    19: (302101, 1, 0, 2000), 20: (302101, 3, 0, 2000), 21: (302101, 5, 0, 2000), 22: (302101, 6, 0, 100),
    23: (302101, 8, 0, 500),
    24: (1060201, 1, 0, 2000), 25: (1060201, 2, 0, 5000), 26: (1060201, 3, 0, 2000), 27: (1060201, 4, 0, 3000),
    28: (1060201, 8, 0, 300), 29: (1060201, 0, 100010, 5),
    30: (1050103, 1, 0, 2000), 31: (1050103, 2, 0, 5000), 32: (1050103, 3, 0, 2000), 33: (1050103, 4, 0, 3000),
    1763: (302700, 8, 0, 500),
}

# English names that the quests must carry.
GIVEN_NAMES = {
    1010201: "Lv.2 Farm", 1010203: "3 Lv.2 Farms", 10160102: "Own 2 Cities", 10120101: "Start Wish",
    10120102: "Start Alliance Wish", 10090101: "Gem Synthesize I", 10110101: "Mount Cultivation I",
    10130501: "Increase population I", 10180103: "Increase food storage I", 101101: "Forge Common Equipment",
    101102: "Forge Great Equipment", 101103: "Forge Rare Equipment",
}
GROUP_EN = ("Domestic Affairs", "Technology ", "Military Affairs", "Other")


def check(ds: DataSet, quests: list[Quest], task: ConfigTable, goal: ConfigTable, reward: ConfigTable,
          group: ConfigTable) -> None:
    by_tid = {q.tid: q for q in quests}
    rows = task.rows
    tids = [r["tid"] for r in rows]
    require(len(rows) == TASK_ROWS and len(set(tids)) == TASK_ROWS)

    # Row by row where the rows are given.
    for number, (tid, grp, typ, pretid, rec, score, jump_type) in GIVEN_TASK_ROWS.items():
        r = rows[number - 1]
        require((r["tid"], r["group"], r["type"], r["pretid"], r["recommend_tid"], r["score"], r["jump_type"]) == (
            tid, grp, typ, pretid, rec, score, jump_type), (number, r))

    # Id forms: every quest is of exactly one form, and the forms hold.
    building = [t for t in tids if 1_000_000 <= t <= 1_999_999]
    feature = [t for t in tids if 10_000_000 <= t <= 10_999_999]
    forging = [t for t in tids if 101100 <= t <= 101199]
    goal_code = [t for t in tids if 300000 <= t <= 309999]
    plain = [t for t in tids if t in (2000200, 2010020)]
    require(len(building) + len(feature) + len(forging) + len(goal_code) + len(plain) == TASK_ROWS)
    require(len(building) == BUILDING_QUEST_COUNT)
    require(sorted(goal_code) == GOAL_CODE_IDS and sorted(feature) == sorted(FEATURE_IDS))
    require(forging == [101101, 101102, 101103] and sorted(plain) == [2000200, 2010020])
    require(min(feature) == 10090101 and max(feature) == 10180203)
    require(all(6 <= len(str(t)) <= 8 for t in tids))
    levels = {(r["bid"], r["level"]) for r in ds.table("cfg_building_level").rows}
    for t in building:
        bid, level, n = split_building_tid(t)
        require((bid, level) in levels, f"quest {t}: building {bid} has no level {level}")
        require(n == 1 or bid in MULTIPLE, f"quest {t}: a one-per-city kind counted {n} times")
        require(level in LEVELS[bid])
    require(sorted(t for t in building if split_building_tid(t)[0] == FARM) == list(FARM_QUESTS))
    for t in (1050103, 1060201, 1060501, 1080101, 1090101, 1110201):
        require(t in building, t)
    require(split_building_tid(1010203) == (1, 2, 3) and split_building_tid(1050103) == (5, 1, 3))
    require(split_building_tid(1110201) == (11, 2, 1) and split_building_tid(1010708) == (1, 7, 8))

    # Columns.
    require({r["group"] for r in rows} == {1, 2, 3, 4})
    require(all(r["type"] == 0 and r["recommend_tid"] == 0 for r in rows))
    for r in rows:
        for column in TEXT_COLUMNS:
            require(isinstance(r[column], Key) and r[column] == f"cfg_task_{column}_{r['tid']}")
        check_jump(r["jump_type"], (1, 2, 3), f"cfg_task {r['tid']}")
        require(r["pretid"] == 0 or r["pretid"] in by_tid or r["pretid"] in EXTERNAL_PRETIDS, r)
        if r["pretid"] in by_tid:
            require(by_tid[r["pretid"]].score > r["score"], f"quest {r['tid']} scores above the quest before it")
        require(180_000 <= r["score"] <= 199_999 and r["score"] % 20 == 0, r)
    require({q.pretid for q in quests} >= set(EXTERNAL_PRETIDS))

    # Goals: one per quest, gid equal to tid; goal-code quests by rule.
    g = goal.rows
    require(len(g) == TASK_ROWS and sorted(r["gid"] for r in g) == sorted(tids))
    require(all(r["gid"] == r["tid"] for r in g))
    require([r["tid"] for r in g[:26]] == sorted(GOAL_CODE_IDS)[:26] and g[-1]["tid"] == 302700)
    require([r["tid"] for r in g] != tids)
    goal_of = {r["tid"]: (r["type"], r["target_id"], r["count"], r["level"]) for r in g}
    for tid, expected in GIVEN_GOALS.items():
        require(goal_of[tid] == expected, (tid, goal_of[tid]))
    for tid in goal_code:
        gg = (tid // 100) % 100
        require(goal_of[tid][0] == GOAL_CODE_EXCEPTIONS.get(gg, 3000 + gg), tid)
    for t in building:
        bid, level, n = split_building_tid(t)
        require(goal_of[t] == (1001, bid, n, level))
    for t in feature:
        require(goal_of[t][0] == 1000 + (t // 10_000) % 100, t)
    require(all(1000 <= code <= 9999 for code, *_ in goal_of.values()))

    # Rewards.
    rw = reward.rows
    require(len(rw) == REWARD_ROWS)
    for number, expected in GIVEN_REWARD_ROWS.items():
        r = rw[number - 1]
        require((r["tid"], r["type"], r["type_id"], r["count"]) == expected, (number, r))
    require({r["tid"] for r in rw} == set(tids))
    # The rows of one quest stand together; amounts first by type, goods last.
    seen, previous = set(), None
    for r in rw:
        if r["tid"] != previous:
            require(r["tid"] not in seen, f"the rewards of quest {r['tid']} do not stand together")
            seen.add(r["tid"])
            previous = r["tid"]
    for tid in tids:
        entries = entries_of(rw, "tid", tid)
        amounts = [e.type for e in entries if e.type != 0]
        require(amounts == sorted(amounts) and len(set(amounts)) == len(amounts), tid)
        require([e.type for e in entries] == amounts + [0] * (len(entries) - len(amounts)), tid)
        require(len({(e.type, e.id) for e in entries}) == len(entries), tid)
        check_entries(ds, entries, range(0, 9), f"cfg_task_reward {tid}")
        for e in entries:
            require(1 <= e.count <= 10000, (tid, e))
            if 1 <= e.type <= 4:
                require(1000 <= e.count <= 10000, (tid, e))
            if e.type == 8:
                require(100 <= e.count <= 500, (tid, e))
        require(all(e.type != 5 or tid == 302101 for e in entries))
        require(all(e.type != 6 or tid in (1090101, 302101) for e in entries))
        require(all(e.type != 7 or tid == 1090101 for e in entries))
    for t in building:
        require([e.type for e in entries_of(rw, "tid", t)][:4] == [1, 2, 3, 4], t)
    require(entries_of(rw, "tid", 1050103)[4:] == [amount(8, 200), goods(SPEED_UP_1MIN, 5)])
    require(all(e.type != 0 for e in entries_of(rw, "tid", 2010020)))
    require(rw[-1]["tid"] == 302700)

    # Groups.
    require([(r["id"], r["name"]) for r in group.rows] == [(i, f"cfg_task_group_name_{i}") for i in (1, 2, 3, 4)])
    require(all(isinstance(r["name"], Key) for r in group.rows))


def check_texts(ds: DataSet, task_kv: dict, group_kv: dict) -> None:
    # The building words are the names of the building text table.
    for lang in TRANSLATED:
        names = dict(ds.texts["cfg_building_kv"][lang])
        for bid, words in qt.BUILDING_WORDS[lang].items():
            require(names[f"cfg_building_name_{bid}"].strip() == words[0], (lang, bid))
    en = dict(task_kv["en"])
    require(len(en) == 3 * TASK_ROWS)
    for tid, name in GIVEN_NAMES.items():
        require(en[f"cfg_task_name_{tid}"] == name, (tid, en[f"cfg_task_name_{tid}"]))
    require(en["cfg_task_name_1010506"] == "6 Lv.5 Farms" and en["cfg_task_name_1011001"] == "Lv.10 Farm")
    for lang in TRANSLATED:
        require(lang == "en" or task_kv[lang] != task_kv["en"], lang)
        for key, text in task_kv[lang]:
            require(text and text == text.strip() and "  " not in text, (lang, key, text))
    for lang in ("jp", "ko", "tr"):
        require(task_kv[lang] == task_kv["en"] and group_kv[lang] == group_kv["en"])
    require([t for _, t in group_kv["en"]] == list(GROUP_EN))
    for lang in ("de", "fr"):
        names = [t for _, t in group_kv[lang]]
        require(all(t.endswith(" ") for t in names), lang)
        require(names[1] == "Technologie  ", lang)


def build(ds: DataSet) -> None:
    quests = all_quests()
    task = ds.add_table(task_table(quests))
    goal = ds.add_table(goal_table(quests))
    reward = ds.add_table(reward_table(quests))
    group = ds.add_table(group_table())
    validate("cfg_task", check, ds, quests, task, goal, reward, group)
    task_kv, group_kv = task_texts(quests), group_texts()
    validate("cfg_task_kv", check_texts, ds, task_kv, group_kv)
    ds.add_texts("cfg_task_kv", task_kv)
    ds.add_texts("cfg_task_group_kv", group_kv)
    daily.build(ds)
