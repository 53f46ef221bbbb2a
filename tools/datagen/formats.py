"""Writers for the three file forms under res/: configuration tables, text
tables and the settings file. Output is deterministic: the same input always
gives the same bytes."""

from __future__ import annotations

from dataclasses import dataclass, field
from decimal import Decimal

from checks import require

LANGUAGES = ("de", "en", "es", "fr", "jp", "ko", "tr")
# The languages that most text tables are written in; the Japanese folder has
# its own texts in some tables only. See every_folder.
TRANSLATED = ("de", "en", "es", "fr")
TRANSLATED_AND_JP = TRANSLATED + ("jp",)


def every_folder(written: dict[str, list[tuple[str, str]]]) -> dict[str, list[tuple[str, str]]]:
    """A text table's entries for all seven folders from those of the
    languages it is written in: every other folder (ko and tr, and jp where
    the table has no Japanese texts) holds a copy of the English entries."""
    require("en" in written and set(written) <= set(LANGUAGES), sorted(written))
    return {lang: list(written.get(lang, written["en"])) for lang in LANGUAGES}


class Key(str):
    """A text key in a text column: written as `_<column>='<key>'`."""


@dataclass
class ConfigTable:
    """One configuration table. `columns` are the declared names in head
    order (a name may carry its own trailing blank, such as 'stage ');
    each row is a dict from the trimmed column name to its value:
    int -> whole number, float -> real number, str -> string,
    Key -> text key of a text column; a missing entry or None is an absent
    cell (numeric columns only)."""

    name: str
    columns: list[str]
    rows: list[dict] = field(default_factory=list)

    def __post_init__(self) -> None:
        require(self.name.startswith("cfg_"), self.name)
        trimmed = [c.strip() for c in self.columns]
        require(len(set(trimmed)) == len(trimmed), f"{self.name}: repeated column")

    def column(self, name: str) -> list:
        return [row.get(name) for row in self.rows]


def format_real(value: float) -> str:
    """A real number always with a point and never with an exponent, at most
    three digits after the point: 0.035, 2.0, 8300.0."""
    require(value >= 0, value)
    text = format(Decimal(repr(float(value))).quantize(Decimal("0.001")), "f")
    whole, frac = text.split(".")
    frac = frac.rstrip("0") or "0"
    require(Decimal(f"{whole}.{frac}") == Decimal(repr(float(value))), (
        f"{value} needs more than three digits after the point"
    ))
    return f"{whole}.{frac}"


WHOLE_MIN, WHOLE_MAX = -(2**31), 2**31 - 1


def format_cell(table: str, column: str, value) -> str:
    if isinstance(value, bool):
        raise TypeError(f"{table}.{column}: flags are whole numbers 0 and 1")
    if isinstance(value, int):
        require(WHOLE_MIN <= value <= WHOLE_MAX, (table, column, value))
        return str(value)
    if isinstance(value, float):
        return format_real(value)
    if isinstance(value, str):
        require("'" not in value and "\\" not in value and "\n" not in value, (
            table,
            column,
            value,
        ))
        return f"'{value}'"
    raise TypeError(f"{table}.{column}: cannot write {value!r}")


def write_config_table(table: ConfigTable) -> bytes:
    lines = ["-- head: " + " | ".join(table.columns), f"{table.name} = {{}}"]
    declared = {c.strip(): c for c in table.columns}
    kinds: dict[str, type] = {}
    for number, row in enumerate(table.rows, start=1):
        unknown = set(row) - set(declared)
        require(not unknown, f"{table.name}[{number}]: cells outside the head {unknown}")
        cells = []
        for name in (c.strip() for c in table.columns):
            value = row.get(name)
            if value is None:
                continue
            kind = str if isinstance(value, str) else type(value)
            require(kinds.setdefault(name, kind) is kind, (
                f"{table.name}.{name}: column changes kind in row {number}"
            ))
            if isinstance(value, Key):
                require(value, f"{table.name}[{number}].{name}: empty text key")
                cells.append(f"_{declared[name]}={format_cell(table.name, name, str(value))},")
            else:
                cells.append(f"{declared[name]}={format_cell(table.name, name, value)},")
        lines.append(f"{table.name}[{number}]={{{''.join(cells)}}}")
    return ("\n".join(lines) + "\n").encode("utf-8")


# Characters that a text table writes as byte escapes rather than plainly.
_ESCAPED_CHARS = {"\u00a0", "\u3000"}


def escape_text(text: str) -> str:
    require('"' not in text and "\\" not in text, f"text holds a quote or backslash: {text!r}")
    out = []
    for ch in text:
        if ch == "\n":
            out.append("\\n")
        elif ch in _ESCAPED_CHARS or (ord(ch) < 0x20):
            out.append("".join(f"\\{b}" for b in ch.encode("utf-8")))
        else:
            out.append(ch)
    return "".join(out)


def write_text_table(name: str, entries: list[tuple[str, str]]) -> bytes:
    keys = [k for k, _ in entries]
    require(len(set(keys)) == len(keys), f"{name}: repeated key")
    lines = [f"{name} = {{"]
    for key, text in entries:
        require(key[:1].isascii() and key[:1].isalpha(), (name, key))
        require(all(c.isascii() and (c.isalnum() or c == "_") for c in key), (name, key))
        lines.append(f'{key} = "{escape_text(text)}",')
    lines.append("}")
    return ("\n".join(lines) + "\n").encode("utf-8")


def write_settings(comment: str, settings: list[tuple[str, object]]) -> bytes:
    lines = ["--[[", comment, "]]"]
    for name, value in settings:
        if isinstance(value, bool):
            text = "true" if value else "false"
        elif isinstance(value, int):
            text = str(value)
        else:
            require('"' not in value)
            text = f'"{value}"'
        lines.append(f"{name} = {text}")
    return ("\n".join(lines) + "\n").encode("utf-8")


def ui_key_order(key: str) -> str:
    """Order of the error and UI tables: character by character, upper-case
    letters as their lower-case forms, digits as characters."""
    return key.lower()
