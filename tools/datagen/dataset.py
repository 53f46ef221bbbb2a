"""The data set that the table modules fill and the generator writes."""

from __future__ import annotations

from checks import require
from formats import LANGUAGES, ConfigTable


class DataSet:
    def __init__(self) -> None:
        self.tables: dict[str, ConfigTable] = {}
        # text table name -> language -> list of (key, text) in file order
        self.texts: dict[str, dict[str, list[tuple[str, str]]]] = {}
        self.settings_file: bytes | None = None

    def add_table(self, table: ConfigTable) -> ConfigTable:
        require(table.name not in self.tables, f"{table.name} added twice")
        self.tables[table.name] = table
        return table

    def add_texts(self, name: str, per_language: dict[str, list[tuple[str, str]]]) -> None:
        """A text table in all seven folders. Every folder must hold the same
        keys in the same order."""
        require(name not in self.texts, f"{name} added twice")
        require(set(per_language) == set(LANGUAGES), f"{name}: folders {sorted(per_language)}")
        reference = [k for k, _ in per_language["en"]]
        for lang, entries in per_language.items():
            require([k for k, _ in entries] == reference, f"{name}/{lang}: keys differ from en")
        self.texts[name] = per_language

    def table(self, name: str) -> ConfigTable:
        return self.tables[name]
