"""The alliance flags (`cfg_union_flag`): the 40 flag ids an alliance can
choose, 0 to 39, each with the scale at which the client draws its artwork.
Flag 0 is an ordinary flag."""

from __future__ import annotations

from checks import require
from formats import ConfigTable

FLAG_IDS = tuple(range(40))
HEAD = ["id", "ui_scale"]

# Scales of flags 0 to 39, ten to a line.
UI_SCALE = (
    70, 60, 60, 50, 50, 70, 70, 60, 80, 60,
    60, 60, 80, 80, 60, 70, 54, 60, 60, 50,
    70, 60, 50, 60, 60, 70, 60, 70, 50, 40,
    56, 50, 66, 50, 60, 50, 60, 60, 70, 50,
)


def flag_table() -> ConfigTable:
    rows = [{"id": fid, "ui_scale": UI_SCALE[fid]} for fid in FLAG_IDS]
    return ConfigTable("cfg_union_flag", HEAD, rows)


def check(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD)
    require(len(rows) == 40)
    require([r["id"] for r in rows] == list(range(40)), "row number is the flag id plus one")
    scales = [r["ui_scale"] for r in rows]
    require(all(40 <= s <= 80 for s in scales))
    require(rows[0]["ui_scale"] == 70)
    counts = {s: scales.count(s) for s in set(scales)}
    require(counts == {60: 16, 50: 9, 70: 8, 80: 3, 40: 1, 54: 1, 56: 1, 66: 1}, counts)
    require([r["id"] for r in rows if r["ui_scale"] % 10] == [16, 30, 32])
    require((rows[16]["ui_scale"], rows[30]["ui_scale"], rows[32]["ui_scale"]) == (54, 56, 66))
