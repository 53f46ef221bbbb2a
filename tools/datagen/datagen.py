#!/usr/bin/env python3
"""Writes every data file under res/ from the modules of the data set.

    python3 tools/datagen/datagen.py            write res/
    python3 tools/datagen/datagen.py --check    compare res/ with what would be written
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from checks import DataError, require, run_validators, validate  # noqa: E402
from dataset import DataSet  # noqa: E402
from formats import write_config_table, write_text_table  # noqa: E402
import city  # noqa: E402
import military  # noqa: E402
import heroes  # noqa: E402
import progression  # noqa: E402
import foundation  # noqa: E402
from formats import LANGUAGES  # noqa: E402
import glossary  # noqa: E402
import typography  # noqa: E402

# One package per area of the game, each with build(ds).
PACKAGES = [foundation, city, military, heroes, progression]

# The 35 text tables that every language folder holds.
GENERAL_TEXT_TABLES = ("SysErrCodeLocalizationConfig", "UILocalizationConfig", "UILocalizationConfig_update")
PER_TABLE_TEXT_TABLES = tuple(
    f"cfg_{t}_kv"
    for t in (
        "armor armor_stuff_group armor_stuff armor_suit_info building building_level daily defence "
        "facebook_share gem goods guide help horse_stuff monster_battle_drop_show monster nobility "
        "reward_hero sign_special_reward soldier task_group task technic time_task toast_config trick "
        "union_shop union_target union_technic union_technic_stage world_resource world_treasure_info"
    ).split()
)
require(len(PER_TABLE_TEXT_TABLES) == 32)


def build() -> DataSet:
    """Builds every table, then runs every registered check over the whole
    data set; raises DataError naming each check that failed."""
    ds = DataSet()
    for package in PACKAGES:
        package.build(ds)
    # Text tables of modules that write none stand empty, so that every
    # folder holds all 35 tables.
    for name in GENERAL_TEXT_TABLES + PER_TABLE_TEXT_TABLES:
        if name not in ds.texts:
            ds.add_texts(name, {lang: [] for lang in LANGUAGES})
    validate("text tables", _check_text_tables, ds)
    failures = run_validators(ds.tables)
    if failures:
        raise DataError("\n".join(failures))
    # Typesetting is the last step, on texts that passed their own checks;
    # then every text to be written is held to the glossary and the rules.
    typography.typeset_all(ds.texts)
    validate("wording of the texts", _check_wording, ds)
    failures = run_validators(ds.tables)
    if failures:
        raise DataError("\n".join(failures))
    return ds


def _check_wording(ds: DataSet) -> None:
    """Every text keeps to its language's glossary and typesetting rules."""
    problems = glossary.problems(ds.texts) + typography.problems(ds.texts)
    require(not problems, "\n  " + "\n  ".join(problems))


def _check_text_tables(ds: DataSet) -> None:
    unknown = set(ds.texts) - set(GENERAL_TEXT_TABLES) - set(PER_TABLE_TEXT_TABLES)
    require(not unknown, f"unknown text tables {sorted(unknown)}")
    ui = len(ds.texts["UILocalizationConfig"]["en"])
    for name, per_language in ds.texts.items():
        require(name == "UILocalizationConfig" or len(per_language["en"]) < ui, (
            f"the UI text table must be the largest, but {name} has {len(per_language['en'])} keys"
        ))


def render(ds: DataSet) -> dict[Path, bytes]:
    files: dict[Path, bytes] = {}
    for name, table in ds.tables.items():
        files[Path("cfg") / name] = write_config_table(table)
    require(ds.settings_file is not None, "no settings file")
    files[Path("cfg") / "cfg_config"] = ds.settings_file
    for name, per_language in ds.texts.items():
        for lang, entries in per_language.items():
            files[Path("cfg") / "localization" / lang / name] = write_text_table(name, entries)
    return files


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parents[2] / "res")
    parser.add_argument("--check", action="store_true", help="fail when res/ differs from the generated files")
    args = parser.parse_args()

    try:
        files = render(build())
    except DataError as error:
        print(f"{Path(__file__).name}: the generated data breaks its rules; nothing written", file=sys.stderr)
        print(error, file=sys.stderr)
        return 1
    existing = {p.relative_to(args.out) for p in args.out.rglob("*") if p.is_file()} if args.out.exists() else set()

    if args.check:
        problems = []
        for rel, content in sorted(files.items()):
            path = args.out / rel
            if rel not in existing:
                problems.append(f"missing: {rel}")
            elif path.read_bytes() != content:
                problems.append(f"differs: {rel}")
        problems += [f"not generated: {rel}" for rel in sorted(existing - set(files))]
        for line in problems:
            print(line, file=sys.stderr)
        if problems:
            print(f"{len(problems)} file(s) out of date; run {Path(__file__).name} to regenerate", file=sys.stderr)
            return 1
        print(f"res/ is up to date ({len(files)} files)")
        return 0

    for rel in sorted(existing - set(files)):
        (args.out / rel).unlink()
    for rel, content in files.items():
        path = args.out / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_bytes() != content:
            path.write_bytes(content)
    print(f"wrote {len(files)} files under {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
