"""Level curves of heroes and hero skills: the hero experience curve
(`cfg_hero_level`) and the skill book and skill card curves
(`cfg_hero_skill_book_upgrade`, `cfg_hero_skill_card_upgrade`).

A curve has one row per level, levels rising by one from the first row: the
step (`upgrade_exp`) needed to rise from the level before, and the running
total (`total_exp`) of the steps up to and including the level."""

from __future__ import annotations

from typing import Callable

from checks import require, validate
from formats import ConfigTable

HERO_LEVELS = range(1, 101)
HERO_TOP_LEVEL = 100
SKILL_LEVELS = range(1, 11)
SKILL_TOP_LEVEL = 10

CURVE_COLUMNS = ["level", "upgrade_exp", "total_exp"]


def hero_step(level: int) -> int:
    return 100 * (level - 1) ** 2


def skill_step(level: int) -> int:
    return 25 * level * (level - 1)


def hero_total(level: int) -> int:
    """The hero experience that reaches `level` (the curve's running total)."""
    total = 100 * (level - 1) * level * (2 * level - 1)
    require(total % 6 == 0)
    return total // 6


def skill_total(level: int) -> int:
    total = 25 * (level - 1) * level * (level + 1)
    require(total % 3 == 0)
    return total // 3


def curve_table(name: str, levels: range, step: Callable[[int], int]) -> ConfigTable:
    rows, total = [], 0
    for level in levels:
        total += step(level)
        rows.append({"level": level, "upgrade_exp": step(level), "total_exp": total})
    table = ConfigTable(name, list(CURVE_COLUMNS), rows)
    validate(table.name, check_curve, table)
    return table


def check_curve(table: ConfigTable) -> None:
    """Levels equal the row numbers; the first step is 0, later steps are
    positive; every total is the total before plus its own step."""
    rows = table.rows
    require(rows and rows[0]["upgrade_exp"] == rows[0]["total_exp"] == 0, table.name)
    for number, row in enumerate(rows, start=1):
        require(row["level"] == number, (table.name, number))
        require(list(row) == CURVE_COLUMNS)
        if number > 1:
            require(row["upgrade_exp"] > 0, (table.name, number))
            require(row["total_exp"] == rows[number - 2]["total_exp"] + row["upgrade_exp"], (table.name, number))


def hero_level_table() -> ConfigTable:
    table = curve_table("cfg_hero_level", HERO_LEVELS, hero_step)
    rows = table.rows
    require(len(rows) == 100 and rows[-1]["level"] == HERO_TOP_LEVEL)
    for row in rows:
        require(row["total_exp"] == hero_total(row["level"]))
    given = {
        1: (0, 0), 2: (100, 100), 3: (400, 500), 4: (900, 1400), 5: (1600, 3000), 6: (2500, 5500),
        10: (8100, 28_500), 20: (36_100, 247_000), 50: (240_100, 4_042_500),
        99: (960_400, 31_854_900), 100: (980_100, 32_835_000),
    }
    for level, (step, total) in given.items():
        require((rows[level - 1]["upgrade_exp"], rows[level - 1]["total_exp"]) == (step, total), level)
    return table


SKILL_CURVE_ROWS = (
    (0, 0), (50, 50), (150, 200), (300, 500), (500, 1000),
    (750, 1750), (1050, 2800), (1400, 4200), (1800, 6000), (2250, 8250),
)


def skill_curve_table(name: str) -> ConfigTable:
    table = curve_table(name, SKILL_LEVELS, skill_step)
    require([(r["upgrade_exp"], r["total_exp"]) for r in table.rows] == list(SKILL_CURVE_ROWS), name)
    require(all(r["total_exp"] == skill_total(r["level"]) for r in table.rows))
    return table


def tables() -> list[ConfigTable]:
    hero = hero_level_table()
    book = skill_curve_table("cfg_hero_skill_book_upgrade")
    card = skill_curve_table("cfg_hero_skill_card_upgrade")
    # Two tables with the same numbers, row for row.
    require(book.rows == card.rows and book.rows is not card.rows)
    return [hero, book, card]
