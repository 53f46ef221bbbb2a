"""The nine provinces of the world map (`cfg_province`), each named after a
town. The names are plain strings, the same in every language."""

from __future__ import annotations

from checks import require, validate
from dataset import DataSet
from formats import ConfigTable

PROVINCES = tuple(range(1, 10))

TOWNS = ("Ashford", "Bremen", "Cordoba", "Dover", "Eisenach", "Florence", "Granada", "Hamelin", "Ivrea")


def province_table() -> ConfigTable:
    rows = [{"province": p, "name": TOWNS[p - 1]} for p in PROVINCES]
    return ConfigTable("cfg_province", ["province", "name"], rows)


def check(table: ConfigTable) -> None:
    rows = table.rows
    require(table.columns == ["province", "name"])
    require(len(rows) == 9)
    require([r["province"] for r in rows] == list(range(1, 10)), "province equals the row number")
    names = [r["name"] for r in rows]
    require(len(set(names)) == 9, "two provinces share a name")
    for name in names:
        require(4 <= len(name) <= 11 and name.isascii() and name.isalpha(), name)
        require(name[0].isupper() and name[1:].islower(), name)


def build(ds: DataSet) -> None:
    validate("cfg_province", check, ds.add_table(province_table()))
