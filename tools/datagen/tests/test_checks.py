"""The data tool's checks: they run under `python3 -O`, name what failed, and
see the whole data set.

    python3 -m unittest discover -s tools/datagen/tests
"""

from __future__ import annotations

import ast
import subprocess
import sys
import textwrap
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOL))

from checks import DataError, require, run_validators, validate  # noqa: E402
from dataset import DataSet  # noqa: E402
from formats import ConfigTable  # noqa: E402


def run_tool(patch: str) -> subprocess.CompletedProcess:
    """Runs `datagen.py --check` under -O after `patch` has changed a module."""
    script = textwrap.dedent(f"""
        import sys
        sys.path.insert(0, {str(TOOL)!r})
        sys.argv = ["datagen.py", "--check"]
        {patch}
        import datagen
        sys.exit(datagen.main())
    """)
    return subprocess.run([sys.executable, "-O", "-c", script], capture_output=True, text=True, timeout=120)


class FailedRule(unittest.TestCase):
    def test_message_names_table_row_and_rule(self):
        table = ConfigTable("cfg_sample", ["id", "weight"], [{"id": 5, "weight": 1}, {"id": 7, "weight": 0}])

        def positive(t):
            for r in t.rows:
                require(r["weight"] > 0, "weights are positive")

        validate("cfg_sample", positive, table)
        failures = run_validators({"cfg_sample": table})
        self.assertEqual(len(failures), 1)
        self.assertIn("cfg_sample, row 2 (id=7)", failures[0])
        self.assertIn('r["weight"] > 0 (weights are positive)', failures[0])
        self.assertIn("test_checks.py:", failures[0])

    def test_every_failed_check_is_reported_and_the_list_is_cleared(self):
        validate("a", lambda: require(False))
        validate("b", lambda: require(True))
        validate("c", lambda: require(1 == 2, "c's rule"))
        failures = run_validators({})
        self.assertEqual([f.split(",")[0].split(":")[0] for f in failures], ["a", "c"])
        self.assertEqual(run_validators({}), [])

    def test_a_check_that_stops_on_an_error_is_a_failure(self):
        validate("cfg_sample", lambda rows: rows[0]["missing"], [{}])
        failures = run_validators({})
        self.assertEqual(len(failures), 1)
        self.assertRegex(failures[0], r"^cfg_sample: .* stopped on KeyError: 'missing' \[tests/test_checks.py:\d+\]$")

    def test_check_registered_early_sees_a_table_added_later(self):
        ds = DataSet()
        seen = []
        validate("cfg_first", lambda d: seen.append(sorted(d.tables)), ds)
        ds.add_table(ConfigTable("cfg_first", ["id"]))
        ds.add_table(ConfigTable("cfg_later", ["id"]))
        self.assertEqual(run_validators(ds.tables), [])
        self.assertEqual(seen, [["cfg_first", "cfg_later"]])

    def test_the_tool_holds_no_assert_statement(self):
        # python3 -O drops assert statements: every check is a require().
        found = [f"{path.relative_to(TOOL)}:{node.lineno}"
                 for path in sorted(TOOL.rglob("*.py")) if "tests" not in path.parts
                 for node in ast.walk(ast.parse(path.read_text(encoding="utf-8")))
                 if isinstance(node, ast.Assert)]
        self.assertEqual(found, [])

    def test_check_outside_the_pass_raises(self):
        with self.assertRaises(DataError) as caught:
            require([] == [1], "empty")
        self.assertIn("while building", str(caught.exception))


class ToolRefusesBadData(unittest.TestCase):
    """The whole tool under -O: a broken rule stops it with a clear message."""

    def test_broken_rows_fail_under_optimisation(self):
        cases = [
            # a fixed row of the wish table
            ("import progression.wish as m; m.WEIGHT[1] = 41", "cfg_time_task, row 1 (tid=1)"),
            # a monster wears an armor piece that the armor table lacks
            ("import military.monster as m; m.ATTRIBUTES[8] = (*m.ATTRIBUTES[8][:4], (9, 1));"
             " m.GIVEN_ATTR_ROWS[8] = (*m.GIVEN_ATTR_ROWS[8][:5], 100911);"
             " m.ARMOR_SERIES = (*m.ARMOR_SERIES, 9)", "cfg_monster_attr[8]: armor ids without a piece"),
            # a Cottage that takes as long as the Headquarter
            ("import city.building_levels as m; m.SCALE[m.COTTAGE] = m.SCALE[m.HEADQUARTER]",
             "cfg_building_level: rule top[HEADQUARTER] == top[WALL] > max(others)"),
            # packs of 2,000,000 and 5,000,000 at one price; a larger pack dearer per unit
            ("import foundation.goods as m; m.PACK_VALUES[14] = 900", "('Food', 200073, 200074)"),
            ("import foundation.goods as m; m.PACK_VALUES[13] = 1400",
             "rule value[large.gid] * a <= value[small.gid] * b (('Food', 200072, 200073))"),
            # a chest of gems of level 2 or 3 dearer than the pack of level 3
            ("import foundation.goods as m; m.GEM_CHESTS = ((500030, 50), (500031, 600), (500032, 800))",
             "('gem_levels', 500031, 401302)"),
            # the longest wish of a run without the amount that shorter ones pay
            ("import progression.wish as m;"
             " m.run_minutes = lambda t, q: {n: m.pattern_minutes(t, q, n) for n in range(1, 26)}",
             "cfg_time_task_reward: rule all(paid[long]"),
        ]
        for patch, where in cases:
            with self.subTest(patch=patch):
                result = run_tool(patch)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn("breaks its rules; nothing written", result.stderr)
                self.assertIn(where, result.stderr)

    def test_shipped_data_passes_under_optimisation(self):
        result = run_tool("")
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
