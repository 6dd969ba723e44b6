"""The rule-table generator (text/rule_table.py) on broken copies of validity/data/*.tsv: each copy
stops the build with its reason, and the unbroken file goes through, so that the break is what it
stops on. A dense table cut short is written as it is and stopped by the compiler, against the
constant of the code it covers. Run by ctest:
  python3 generator_test.py GENERATOR DATA_DIR CXX SOURCE_ROOT"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

GENERATOR, DATA_DIR, CXX, SOURCE_ROOT = (sys.argv.pop(1) for _ in range(4))


def broken(text, how):
    header, body = text.split("\n", 1)
    if how == "cut_short":  # the first three rows only
        body = "".join(body.splitlines(keepends=True)[:3])
    elif how == "wrong_header":
        header = re.sub(r"\t[^\t]*$", "\trenamed_column", header)
    elif how == "swap_rows":
        lines = body.splitlines(keepends=True)
        body = "".join([lines[1], lines[0]] + lines[2:])
    elif how == "bad_cell":
        body = body.replace("\tyes", "\tmaybe")
    return header + "\n" + body


class Generator(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def generate(self, table, text):
        source = os.path.join(self.folder.name, f"{table}.tsv")
        with open(source, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        out = os.path.join(self.folder.name, f"{table}.cpp")
        return out, subprocess.run([sys.executable, GENERATOR, table, source, out], capture_output=True, text=True)

    def compile(self, path):
        return subprocess.run([CXX, "-std=c++20", "-fsyntax-only", "-I", SOURCE_ROOT, path],
                              capture_output=True, text=True)

    def original(self, table):
        with open(os.path.join(DATA_DIR, f"{table}.tsv"), encoding="utf-8") as f:
            return f.read()

    def test_the_generator_refuses_files_of_the_wrong_shape(self):
        for table, how, reason in [("dungeons", "wrong_header", "the header is"),
                                   ("species_refused", "swap_rows", "out of order"),
                                   ("dungeon_floors", "swap_rows", "out of order"),
                                   ("items", "bad_cell", "neither yes nor no")]:
            with self.subTest(table=table, how=how):
                _, result = self.generate(table, self.original(table))
                self.assertEqual(result.returncode, 0, result.stderr)
                _, result = self.generate(table, broken(self.original(table), how))
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stderr)

    def test_the_compiler_refuses_a_dense_table_cut_short(self):
        for table, constant in [("dungeons", "kDungeonRows"), ("friend_areas", "field_width::kRewardArea")]:
            with self.subTest(table=table):
                out, result = self.generate(table, self.original(table))
                self.assertEqual(result.returncode, 0, result.stderr)
                build = self.compile(out)
                self.assertEqual(build.returncode, 0, build.stderr)
                out, result = self.generate(table, broken(self.original(table), "cut_short"))
                self.assertEqual(result.returncode, 0, result.stderr)
                build = self.compile(out)
                self.assertNotEqual(build.returncode, 0)
                self.assertIn(f"validity/data/{table}.tsv has 3 rows, not one for each of", build.stderr)
                self.assertIn(constant, build.stderr)


if __name__ == "__main__":
    unittest.main()
