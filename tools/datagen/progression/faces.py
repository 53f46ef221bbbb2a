"""The animated faces (`cfg_spine_face`): three faces, each unlocked by a
condition of its own kind. Row id 0 is an ordinary id."""

from __future__ import annotations

from checks import require
from dataset import DataSet
from formats import ConfigTable

HEAD = ["id", "face", "unlock_type", "unlock_need"]
FIRST_FACE = 100
# Amount that each face's condition asks for, by row id.
UNLOCK_NEED = (2000, 4, 10)


def face_table() -> ConfigTable:
    rows = [
        {"id": i, "face": FIRST_FACE + i, "unlock_type": i + 1, "unlock_need": need}
        for i, need in enumerate(UNLOCK_NEED)
    ]
    return ConfigTable("cfg_spine_face", HEAD, rows)


def check(ds: DataSet, table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == HEAD)
    require([tuple(r[c] for c in HEAD) for r in rows] == [(0, 100, 1, 2000), (1, 101, 2, 4), (2, 102, 3, 10)])
    for r in rows:
        require(r["face"] == 100 + r["id"] and r["unlock_type"] == r["id"] + 1)
    faces = [r["face"] for r in rows]
    require(len(set(faces)) == len(faces), "a face id stands once")
    # 101 and 102 are monster faces as well; 100 is not.
    monster_faces = {r["face"] for r in ds.table("cfg_monster").rows}
    require({101, 102} <= monster_faces and 100 not in monster_faces)
