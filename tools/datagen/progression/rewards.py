"""The shared forms of the progression tables: reward entries, reward lists,
reward rows, counted cost lists and jump targets. Every module that writes
one of these cells builds it here, so that the form and its checks are the
same everywhere.

Reward entry: (reward type, id, count). Type 0 gives goods (id a goods id),
type 11 one equipment piece (id an armor id, count 1), types 1 to 8 an
amount that is no item (id 0).

  Entry, goods(gid, n), armor(aid), amount(type, n)   make entries
  reward_list(entries)            "0,200079,2;0,200099,2": 1 to 10 entries
  parse_reward_list(text)         back to entries
  reward_row_columns(owner)       [owner, "type", "type_id", "count"]
  reward_rows(owner, key, entries)  one row dict per entry, in order
  entries_of(rows, owner, key)    an owner's entries, all its rows in order
  counted_cost_list(entries, trailing=False)
                                  "N,t,i,c,...", "0" when empty; one trailing
                                  "," when asked for
  parse_counted_cost_list(text)   back to entries
  check_entries(ds, entries, types, where)
                                  types allowed, ids that exist: goods in
                                  cfg_goods, armor in cfg_armor

Jump target: "" for none, else the kind and its fields joined by ",": kind 1
one dotted view path, kinds 2 and 5 three whole numbers, kind 3 four.

  jump(kind, *numbers), view_jump(path)   make a jump target
  parse_jump(text)                None, or (kind, path) for kind 1, or
                                  (kind, (numbers...)) for the others
  check_jump(text, kinds, where)  well formed and of an allowed kind
  CITY_MANAGER, UNION_DIALOG, NOBILITY_LAYER, BAG_DIALOG, PRAY_DIALOG
                                  the client views that the tables name
"""

from __future__ import annotations

import re
from typing import Iterable, NamedTuple

from checks import require
from dataset import DataSet

GOODS = 0
ARMOR = 11
AMOUNT_TYPES = tuple(range(1, 9))
REWARD_TYPES = (GOODS, *AMOUNT_TYPES, ARMOR)

MAX_COUNT = 1_024_000_000
MAX_LIST_ENTRIES = 10

class Entry(NamedTuple):
    type: int
    id: int
    count: int


def goods(gid: int, count: int = 1) -> Entry:
    return Entry(GOODS, gid, count)


def armor(aid: int) -> Entry:
    return Entry(ARMOR, aid, 1)


def amount(reward_type: int, count: int) -> Entry:
    require(reward_type in AMOUNT_TYPES, reward_type)
    return Entry(reward_type, 0, count)


def _check_form(entry: Entry) -> None:
    t, i, c = entry
    require(all(isinstance(v, int) and not isinstance(v, bool) for v in entry), entry)
    require(t in REWARD_TYPES, f"reward type {t} is not in use")
    require(1 <= c <= MAX_COUNT, entry)
    if t in AMOUNT_TYPES:
        require(i == 0, f"an amount entry names no id: {entry}")
    elif t == ARMOR:
        require(c == 1, f"an equipment entry gives one piece: {entry}")
        require(100000 <= i <= 999999, entry)
    else:
        require(100000 <= i <= 999999, f"goods ids have six digits: {entry}")


def _entry_text(entry: Entry) -> str:
    _check_form(entry)
    return f"{entry.type},{entry.id},{entry.count}"


# --- reward lists ----------------------------------------------------------


def reward_list(entries: Iterable[Entry]) -> str:
    entries = [Entry(*e) for e in entries]
    require(1 <= len(entries) <= MAX_LIST_ENTRIES, f"a reward list holds 1 to 10 entries, not {len(entries)}")
    text = ";".join(_entry_text(e) for e in entries)
    require(parse_reward_list(text) == entries)
    return text


_NUMBER = re.compile(r"-?(0|[1-9][0-9]*)")


def _number(part: str) -> int:
    require(_NUMBER.fullmatch(part), f"not a whole number: {part!r}")
    return int(part)


def parse_reward_list(text: str) -> list[Entry]:
    entries = []
    for item in text.split(";"):
        parts = item.split(",")
        require(len(parts) == 3, f"a reward entry is three numbers: {item!r} in {text!r}")
        entries.append(Entry(*(_number(p) for p in parts)))
    return entries


# --- reward rows -----------------------------------------------------------


def reward_row_columns(owner: str) -> list[str]:
    return [owner, "type", "type_id", "count"]


def reward_rows(owner: str, key: int, entries: Iterable[Entry]) -> list[dict]:
    rows = []
    for e in entries:
        e = Entry(*e)
        _check_form(e)
        rows.append({owner: key, "type": e.type, "type_id": e.id, "count": e.count})
    return rows


def entries_of(rows: Iterable[dict], owner: str, key: int) -> list[Entry]:
    return [Entry(r["type"], r["type_id"], r["count"]) for r in rows if r[owner] == key]


# --- counted cost lists ----------------------------------------------------


def counted_cost_list(entries: Iterable[Entry], trailing: bool = False) -> str:
    entries = [Entry(*e) for e in entries]
    if not entries:
        require(not trailing, "the empty list is the single number 0")
        return "0"
    text = ",".join([str(len(entries))] + [_entry_text(e) for e in entries]) + ("," if trailing else "")
    require(parse_counted_cost_list(text) == entries)
    return text


def parse_counted_cost_list(text: str) -> list[Entry]:
    parts = text.split(",")
    if parts[-1] == "":
        parts.pop()
    n = _number(parts[0])
    rest = [_number(p) for p in parts[1:]]
    require(len(rest) == 3 * n, f"count {n} does not match {len(rest)} numbers in {text!r}")
    return [Entry(*rest[k : k + 3]) for k in range(0, len(rest), 3)]


# --- references ------------------------------------------------------------


def check_entries(ds: DataSet, entries: Iterable[Entry], types: Iterable[int], where: str = "") -> None:
    """Every entry is well formed, of an allowed reward type, and names goods
    of cfg_goods or an equipment piece of cfg_armor."""
    allowed = set(types)
    goods_ids = {r["gid"] for r in ds.table("cfg_goods").rows}
    armor_ids = {r["id"] for r in ds.table("cfg_armor").rows}
    for e in entries:
        e = Entry(*e)
        _check_form(e)
        require(e.type in allowed, f"{where}: reward type {e.type} not allowed here ({sorted(allowed)})")
        if e.type == GOODS:
            require(e.id in goods_ids, f"{where}: goods {e.id} is not in cfg_goods")
        elif e.type == ARMOR:
            require(e.id in armor_ids, f"{where}: armor {e.id} is not in cfg_armor")


# --- jump targets ----------------------------------------------------------

JUMP_FIELDS = {2: 3, 3: 4, 5: 3}  # whole numbers after the kind
JUMP_KINDS = (1, *JUMP_FIELDS)

CITY_MANAGER = "app.view.MainUI.CityManager.CityManager"
UNION_DIALOG = "app.view.MainUI.Union.UnionDialog"
NOBILITY_LAYER = "app.view.MainUI.Nobility.NobilityLayer"
BAG_DIALOG = "app.view.MainUI.Bag.BagDialog"
PRAY_DIALOG = "app.view.MainUI.Pray.PrayDialog"

# app.view.MainUI.<folder>.<view>
VIEW_PATH = re.compile(r"app\.view\.MainUI\.[A-Za-z][A-Za-z0-9]*\.[A-Za-z][A-Za-z0-9]*")


def view_jump(path: str) -> str:
    require(VIEW_PATH.fullmatch(path), f"not a view path: {path!r}")
    return f"1,{path}"


def jump(kind: int, *numbers: int) -> str:
    if kind == 1:
        (path,) = numbers
        return view_jump(path)
    require(kind in JUMP_FIELDS and len(numbers) == JUMP_FIELDS[kind], (kind, numbers))
    require(all(isinstance(n, int) and n >= 0 for n in numbers), numbers)
    text = ",".join(str(n) for n in (kind, *numbers))
    require(parse_jump(text) == (kind, tuple(numbers)))
    return text


def parse_jump(text: str):
    if text == "":
        return None
    head, _, rest = text.partition(",")
    kind = _number(head)
    if kind == 1:
        require(VIEW_PATH.fullmatch(rest), f"not a view path: {text!r}")
        return (1, rest)
    require(kind in JUMP_FIELDS, f"jump kind {kind} is not in use: {text!r}")
    numbers = tuple(_number(p) for p in rest.split(","))
    require(len(numbers) == JUMP_FIELDS[kind], f"jump kind {kind} takes {JUMP_FIELDS[kind]} numbers: {text!r}")
    return (kind, numbers)


def check_jump(text: str, kinds: Iterable[int], where: str = "", empty: bool = False) -> None:
    """A well-formed jump target of one of `kinds`; the empty string only
    where `empty` allows it."""
    parsed = parse_jump(text)
    if parsed is None:
        require(empty, f"{where}: no jump target")
        return
    require(parsed[0] in set(kinds), f"{where}: jump kind {parsed[0]} not allowed here")
