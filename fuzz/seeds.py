#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets from the shipped data.

    python3 fuzz/seeds.py RES_DIR OUT_DIR

OUT_DIR/tables    the head and first rows of every configuration table
OUT_DIR/texts     the first entries of every text table of every language, closed
OUT_DIR/settings  the settings file
OUT_DIR/cells     every distinct string cell of the configuration tables, the
                  seeds of the cell-form targets (number lists and later forms)

Long files are cut at a line boundary so that each seed is still a whole,
loadable file: a mutation of it then reaches the rows and the lookups, not
only the first broken line. The saved regression inputs under
tests/fixtures/fuzz/<target>/ are passed to the fuzzers as a corpus of their own.
"""

from __future__ import annotations

import hashlib
import re
import sys
from pathlib import Path

TABLE_LINES = 16  # head, table line and 14 rows
TEXT_LINES = 20
MAX_CELLS = 4000
STRING_CELL = re.compile(r"='([^'\n]*)',")


def write_unique(out: Path, name: str, content: bytes, seen: set[str]) -> None:
    digest = hashlib.sha1(content).hexdigest()
    if digest in seen:
        return
    seen.add(digest)
    (out / name).write_bytes(content)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    res, out = Path(sys.argv[1]), Path(sys.argv[2])
    cfg = res / "cfg"
    dirs = {kind: out / kind for kind in ("tables", "texts", "settings", "cells")}
    for d in dirs.values():
        d.mkdir(parents=True, exist_ok=True)

    seen: dict[str, set[str]] = {kind: set() for kind in dirs}
    cells: set[str] = set()
    for path in sorted(cfg.iterdir()):
        if not path.is_file() or path.name == "cfg_config":
            continue
        lines = path.read_bytes().split(b"\n")
        head = b"\n".join(lines[:TABLE_LINES])
        if len(lines) > TABLE_LINES:
            head += b"\n"
        write_unique(dirs["tables"], path.name, head, seen["tables"])
        for line in lines[2:]:
            cells.update(STRING_CELL.findall(line.decode("utf-8", "replace")))

    for lang in sorted((cfg / "localization").iterdir()):
        for path in sorted(lang.iterdir()):
            lines = path.read_bytes().split(b"\n")
            if len(lines) > TEXT_LINES:
                content = b"\n".join(lines[:TEXT_LINES]) + b"\n}\n"
            else:
                content = b"\n".join(lines)
            write_unique(dirs["texts"], f"{lang.name}_{path.name}", content, seen["texts"])

    settings = cfg / "cfg_config"
    if settings.is_file():
        write_unique(dirs["settings"], "cfg_config", settings.read_bytes(), seen["settings"])

    for i, value in enumerate(sorted(cells, key=lambda v: (len(v), v))[:MAX_CELLS]):
        write_unique(dirs["cells"], f"cell_{i:05}", value.encode(), seen["cells"])

    for kind, d in dirs.items():
        print(f"seeds {kind}: {sum(1 for _ in d.iterdir())}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
