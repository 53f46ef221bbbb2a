"""The new-player guide (`cfg_guide`) and the advisor's lines
(`cfg_guide_kv`).

The guide is one chain of steps in row order, each row's `next_id` naming
the row after it; the last step leads to 20000, which names no step. Step
ids come in blocks of hundreds: the opening battle (100), the first city
(200 to 3000) and the second city (10000). Each block carries one
checkpoint, the id of the next block's first step, on its last step or on
the step after which only skippable talk steps remain.

A talk step shows an advisor's line; a click step points an arrow at one
spot. A click step's area, arrow direction and arrow offset come from one of
a few shapes; the arrow always sits on the side opposite to the way it
points (x grows to the right, y upwards). Steps that wait for a building to
be finished carry `check_finish` 1,<bid>,0."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable, Key

from . import guide_texts, rewards

HEAD = [
    "id", "next_id", "record", "jump_type", "click_rect", "arrow_dir", "arrow_pos_offset", "talk",
    "talk_pos_offset", "talk_next_action", "click_image", "click_image_offset", "just_tip",
    "check_finish", "alpha",
]
END = 20000
TALK_ALPHA, CLICK_ALPHA = 128, 40
TALK_OFFSET, CLICK_OFFSET = "0,500", "0,0"

# Click shapes: (click_rect, arrow_dir, arrow_pos_offset).
SHAPES = {
    "button": ("20,5,-20,-15", "left", "122,0"),
    "plot": ("0,80,0,0", "up", "0,-52"),
    "building": ("0,0,0,0", "down", "0,18"),
    "tab": ("10,10,-10,-10", "down", "0,40"),
    "menu": ("-10,0,10,0", "left", "90,0"),
    "confirm": ("0,0,0,-30", "up", "0,-40"),
}

WAR_HALL, BARRACKS, FARM, VILLA, SAWMILL, ACADEMY = 8, 9, 1, 11, 2, 7

T = "talk"


def built(bid: int) -> str:
    return f"1,{bid},0"


# Blocks in chain order: each step is (id, kind) with kind "talk" or a click
# shape, then optionally its check_finish; "*" after a step marks the block's
# checkpoint when it does not stand on the last step.
BLOCKS: tuple[tuple[tuple, ...], ...] = (
    # the opening battle
    ((100, T), (102, T), (103, T), (104, T)),
    # the first city: War Hall, Barracks and the first troops, Farm, quests,
    # Tavern and heroes, Villa, Sawmill, Academy, Headquarter, alliance, Wall,
    # world map and gathering, monsters and the Blacksmith, daily tasks
    ((200, T), (201, "button"), (202, "plot", None, "*"), (203, T)),
    ((300, "building", built(WAR_HALL)),),
    ((400, T), (401, "plot"), (402, "menu"), (403, "building", built(BARRACKS))),
    ((500, T), (501, "building"), (502, "tab"), (503, "confirm")),
    ((600, "button"), (601, "confirm")),
    ((700, "building"), (701, "button")),
    ((800, T), (801, "plot"), (802, "menu"), (803, "confirm", built(FARM))),
    ((900, "button"), (901, "confirm")),
    ((1000, "menu"),),
    ((1100, T), (1101, "button")),
    ((1200, T), (1201, T), (1202, "building"), (1203, "button", None, "*"), (1204, T)),
    ((1300, T), (1301, "plot"), (1302, "menu", built(VILLA))),
    ((1400, "building"), (1401, T), (1402, "tab"), (1403, "confirm")),
    ((1500, T), (1501, "plot"), (1502, "menu", built(SAWMILL))),
    ((1600, "building"), (1601, "button")),
    ((1700, "building"),),
    ((1800, T), (1801, "plot"), (1802, "menu", built(ACADEMY))),
    ((1900, "building"), (1901, "tab")),
    ((2000, T), (2001, T), (2002, "building"), (2003, "button")),
    ((2100, T), (2101, "menu")),
    ((2200, T), (2201, "building"), (2202, "tab")),
    ((2300, T), (2301, "menu"), (2302, "plot"), (2303, "button", None, "*"), (2304, T)),
    ((2400, T), (2401, "button"), (2402, "confirm")),
    ((2500, "menu"), (2501, "button")),
    ((2600, "button"),),
    ((2700, T), (2701, "menu"), (2702, "plot"), (2703, "button"), (2704, "confirm", None, "*"), (2705, T)),
    ((2800, "building"), (2801, "tab")),
    ((2900, T), (2901, "menu"), (2902, "button")),
    ((3000, T),),
    # the second city
    ((10000, "menu"), (10001, "plot"), (10002, "button"), (10003, "confirm"), (10004, T)),
)
JUMPS = {200: rewards.jump(5, 0, 0, 0)}


def _steps() -> list[dict]:
    """Every step in chain order with its block's checkpoint placed."""
    steps = []
    for number, block in enumerate(BLOCKS):
        following = BLOCKS[number + 1][0][0] if number + 1 < len(BLOCKS) else END
        marked = [i for i, step in enumerate(block) if len(step) > 3 and step[3] == "*"]
        at = marked[0] if marked else len(block) - 1
        for i, step in enumerate(block):
            sid, kind = step[0], step[1]
            finish = step[2] if len(step) > 2 and step[2] else ""
            steps.append({"id": sid, "kind": kind, "finish": finish, "record": following if i == at else None})
    return steps


def guide_table() -> ConfigTable:
    steps = _steps()
    rows = []
    for n, step in enumerate(steps):
        sid = step["id"]
        row = {"id": sid, "next_id": steps[n + 1]["id"] if n + 1 < len(steps) else END}
        if step["record"] is not None:
            row["record"] = step["record"]
        row["jump_type"] = JUMPS.get(sid, "")
        if step["kind"] == T:
            row.update(click_rect="", arrow_dir="", arrow_pos_offset="", talk=Key(f"cfg_guide_talk_{sid}"),
                       talk_pos_offset=TALK_OFFSET, talk_next_action=1)
        else:
            rect, direction, offset = SHAPES[step["kind"]]
            row.update(click_rect=rect, arrow_dir=direction, arrow_pos_offset=offset, talk="",
                       talk_pos_offset=CLICK_OFFSET)
        row.update(click_image="", click_image_offset="", just_tip=0, check_finish=step["finish"],
                   alpha=TALK_ALPHA if step["kind"] == T else CLICK_ALPHA)
        rows.append(row)
    return ConfigTable("cfg_guide", HEAD, rows)


# Rows 1 to 9 and 90: id, next_id, record, kind, jump_type, click_rect,
# arrow_dir, arrow_pos_offset, check_finish.
GIVEN_ROWS = {
    1: (100, 102, None, T, "", "", "", "", ""),
    2: (102, 103, None, T, "", "", "", "", ""),
    3: (103, 104, None, T, "", "", "", "", ""),
    4: (104, 200, 200, T, "", "", "", "", ""),
    5: (200, 201, None, T, "5,0,0,0", "", "", "", ""),
    6: (201, 202, None, "click", "", "20,5,-20,-15", "left", "122,0", ""),
    7: (202, 203, 300, "click", "", "0,80,0,0", "up", "0,-52", ""),
    8: (203, 300, None, T, "", "", "", "", ""),
    9: (300, 400, 400, "click", "", "0,0,0,0", "down", "0,18", "1,8,0"),
    90: (10004, 20000, 20000, T, "", "", "", "", ""),
}


def _numbers(text: str) -> list[int]:
    return [int(x) for x in text.split(",")] if text else []


def check(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD)
    require(len(rows) == 90)
    for number, (sid, nxt, record, kind, jump, rect, direction, offset, finish) in GIVEN_ROWS.items():
        r = rows[number - 1]
        got = (r["id"], r["next_id"], r.get("record"), T if isinstance(r["talk"], Key) else "click",
               r["jump_type"], r["click_rect"], r["arrow_dir"], r["arrow_pos_offset"], r["check_finish"])
        require(got == (sid, nxt, record, kind, jump, rect, direction, offset, finish), f"cfg_guide[{number}]: {got}")
    ids = [r["id"] for r in rows]
    require(len(set(ids)) == 90 and ids == sorted(ids), "ids rise along the chain")
    require(ids[0] == 100 and ids[-1] == 10004 and 101 not in ids)
    require(all(100 <= i <= 10004 for i in ids))
    by_id = {r["id"]: r for r in rows}
    # One chain in row order, ended by 20000.
    for r, after in zip(rows, rows[1:]):
        require(r["next_id"] == after["id"], r["id"])
    require(rows[-1]["next_id"] == END and END not in by_id)

    talk = [r for r in rows if isinstance(r["talk"], Key)]
    require([r["id"] for r in talk] == list(guide_texts.TALK_IDS), "a line for every talk step")
    require(len(talk) == 29 and len([r for r in talk if 10 <= rows.index(r) + 1 <= 89]) == 22)
    for r in rows:
        if isinstance(r["talk"], Key):
            require(r["talk"] == f"cfg_guide_talk_{r['id']}")
            require((r["talk_next_action"], r["talk_pos_offset"], r["alpha"]) == (1, TALK_OFFSET, TALK_ALPHA))
            require(r["click_rect"] == r["arrow_dir"] == r["arrow_pos_offset"] == "")
        else:
            require(r["talk"] == "" and type(r["talk"]) is str)
            require("talk_next_action" not in r, "click steps leave talk_next_action absent")
            require((r["talk_pos_offset"], r["alpha"]) == (CLICK_OFFSET, CLICK_ALPHA))
            rect, offset = _numbers(r["click_rect"]), _numbers(r["arrow_pos_offset"])
            require(len(rect) == 4 and len(offset) == 2, r["id"])
            x, y = offset
            require(r["arrow_dir"] in ("left", "up", "down"))
            # The arrow stands opposite to the way it points.
            require({"left": x > 0 and y == 0, "up": x == 0 and y < 0, "down": x == 0 and y > 0}[r["arrow_dir"]], r["id"])
        require(len(_numbers(r["talk_pos_offset"])) == 2)
        require(r["click_image"] == "" and r["click_image_offset"] == "" and r["just_tip"] == 0)
        require(all(-52 <= v for col in ("click_rect", "arrow_pos_offset") for v in _numbers(r[col])))
        rewards.check_jump(r["jump_type"], (5,), f"cfg_guide {r['id']}", empty=True)
        require(len(_numbers(r["check_finish"])) in (0, 3))
    require([r["id"] for r in rows if r["jump_type"]] == [200])
    require(len([r for r in rows if not r["jump_type"]]) == 89)
    require(any(v < 0 for r in rows for v in _numbers(r["click_rect"])))
    require(any(v < 0 for r in rows for v in _numbers(r["arrow_pos_offset"])))
    # Goals of the finish checks are buildings that exist.
    bids = {r["bid"] for r in ds.table("cfg_building").rows}
    for r in rows:
        if r["check_finish"]:
            kind, bid, zero = _numbers(r["check_finish"])
            require(kind == 1 and bid in bids and zero == 0, r["id"])

    # Checkpoints: each names the first step of the next block and stands on
    # the block's last step or before its skippable talk steps only.
    blocks: dict[int, list[dict]] = {}
    for r in rows:
        blocks.setdefault(r["id"] // 100, []).append(r)
    firsts = [b[0]["id"] for b in blocks.values()] + [END]
    for n, block in enumerate(blocks.values()):
        marked = [i for i, r in enumerate(block) if "record" in r]
        require(len(marked) == 1, block[0]["id"])
        require(block[marked[0]]["record"] == firsts[n + 1], block[0]["id"])
        require(all(isinstance(r["talk"], Key) for r in block[marked[0] + 1:]), block[0]["id"])
    require({r["record"] for r in rows[:9] if "record" in r} == {200, 300, 400})
    # A restart repeats the steps since the last checkpoint.
    require(_resume_after(rows, 201) == 200 and _resume_after(rows, 202) == 300)
    require(_resume_after(rows, 100) == 100)
    require("record" not in rows[0] and "talk_next_action" not in by_id[201])


def _resume_after(rows: list[dict], done: int) -> int:
    """Where a player who completed every step up to `done` starts again."""
    checkpoint = rows[0]["id"]
    for r in rows:
        checkpoint = r.get("record", checkpoint)
        if r["id"] == done:
            return checkpoint
    raise AssertionError(done)


def build(ds: DataSet) -> None:
    table = ds.add_table(guide_table())
    validate("cfg_guide", check, ds, table)
    ds.add_texts("cfg_guide_kv", guide_texts.entries())
