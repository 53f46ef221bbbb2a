"""Checks of the generated data.

A check always runs, also under `python3 -O`, and a failed one raises
DataError naming the table under check, the row (when the failing check
looks at one), the rule (the checked condition as written, with the check's
own note when it gives one) and where the check stands.

Modules register the checks of what they build with `validate`; the
generator runs them all in one pass once every table is built, so a check
that compares two tables always sees both."""

from __future__ import annotations

import ast
import sys
import traceback
from pathlib import Path

_ROOT = Path(__file__).resolve().parent


class DataError(Exception):
    """A generated table breaks one of its rules."""


class _Subject:
    """What the running validation pass is checking: a table's name and the
    data set, so that a failed check can name the row it looked at."""

    name: str | None = None
    tables: dict | None = None


_subject = _Subject()


def require(condition: object, note: object = None) -> None:
    """Fails with DataError when `condition` is false; `note` adds what the
    condition alone does not say (an id, the values met)."""
    if condition:
        return
    raise DataError(_describe(sys._getframe(1), note))


_registered: list[tuple[str, object, tuple]] = []


def validate(subject: str, function, *args) -> None:
    """Registers `function(*args)` as a check of the table or text table
    `subject`, to run in the validation pass."""
    _registered.append((subject, function, args))


def run_validators(tables: dict) -> list[str]:
    """Runs and clears every registered check and gives one message per
    failed one; a check stops at its first failed rule."""
    validators = list(_registered)
    _registered.clear()
    failures = []
    for subject, function, args in validators:
        _subject.name, _subject.tables = subject, tables
        try:
            function(*args)
        except DataError as error:
            failures.append(str(error))
        except Exception as error:  # a check that cannot even look at its data fails too
            last = traceback.extract_tb(error.__traceback__)[-1]
            where = _location_of(last.filename, last.lineno)
            failures.append(f"{subject}: {function.__qualname__} stopped on {type(error).__name__}: {error} [{where}]")
        finally:
            _subject.name, _subject.tables = None, None
    return failures


def _describe(frame, note: object) -> str:
    where = _location(frame)
    call = _failing_call(frame)
    rule = "condition"
    names: set[str] = set()
    if call is not None:
        source, node = call
        rule = " ".join((ast.get_source_segment(source, node.args[0]) or rule).split())
        names = {n.id for arg in node.args for n in ast.walk(arg) if isinstance(n, ast.Name)}
    if note is not None:
        rule += f" ({note})"
    subject = _subject.name or "while building"
    found = _row_of(frame, names)
    return f"{subject}{found}: rule {rule} failed [{where}]"


def _location(frame) -> str:
    return _location_of(frame.f_code.co_filename, frame.f_lineno)


def _location_of(filename: str, line: int | None) -> str:
    path = Path(filename)
    try:
        path = path.resolve().relative_to(_ROOT)
    except ValueError:
        pass
    return f"{path}:{line}"


def _failing_call(frame) -> tuple[str, ast.Call] | None:
    """The source file and the require call that failed."""
    try:
        source = Path(frame.f_code.co_filename).read_text(encoding="utf-8")
        tree = ast.parse(source)
    except (OSError, SyntaxError):
        return None
    line = frame.f_lineno
    best = None
    for node in ast.walk(tree):
        if (isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id == "require"
                and node.args and node.lineno <= line <= (node.end_lineno or node.lineno)):
            if best is None or node.lineno >= best.lineno:
                best = node
    return None if best is None else (source, best)


def _row_of(frame, names: set[str]) -> str:
    """`, row N (first cell)` of a row of a built table that the failing
    check names in a variable, the table under check first; empty if none."""
    tables = _subject.tables or {}
    candidates = [v for k, v in frame.f_locals.items() if k in names and isinstance(v, dict)]
    order = sorted(tables.values(), key=lambda t: t.name != _subject.name)
    for candidate in candidates:
        for table in order:
            for number, r in enumerate(table.rows, start=1):
                if r is candidate:
                    first = table.columns[0].strip()
                    named = f"at {table.name} " if table.name != _subject.name else ""
                    return f", {named}row {number} ({first}={r.get(first)!r})"
    return ""
