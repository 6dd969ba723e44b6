"""The build's text converter (text/cp932_convert.py): what it writes, and the inputs it refuses
with the file and line. Run by ctest: python3 converter_test.py CONVERTER CXX SOURCE_ROOT (the
compiler and the tree, to compile what it writes)."""

import os
import subprocess
import sys
import tempfile
import unittest

CONVERTER = sys.argv.pop(1) if len(sys.argv) > 1 else None
CXX = sys.argv.pop(1) if len(sys.argv) > 1 else None
SOURCE_ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else None


def run(*args):
    return subprocess.run([sys.executable, CONVERTER, *args], capture_output=True, text=True)


class Work(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return path

    def read(self, path):
        with open(path, encoding="utf-8") as f:
            return f.read()


class Catalog(Work):
    def catalog(self, text):
        source = self.write("rows.txt", text)
        out = os.path.join(self.folder.name, "rows.cpp")
        return source, out, run("catalog", source, out, "TestCatalog", "kTestRows", "30")

    def test_rows_become_escapes_that_stand_for_their_code_page_932_bytes(self):
        _, out, result = self.catalog("ソ表能\n???\nｷｬﾝｾﾙ\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = self.read(out)
        self.assertIn('"\\203\\134\\225\\134\\224\\134",  // ソ表能', text)
        self.assertIn('"???",', text)
        self.assertIn('"\\267\\254\\335\\276\\331",', text)
        self.assertIn("const char* const TestCatalog[] = {", text)

    def test_the_same_rows_in_utf8_in_a_file_of_their_own(self):
        source = self.write("rows.txt", "ソ表能\n???\nｷｬﾝｾﾙ\n")
        out = os.path.join(self.folder.name, "rows.cpp")
        utf8_out = os.path.join(self.folder.name, "rows_utf8.cpp")
        result = run("catalog", source, out, "TestCatalog", "kTestRows", "30", utf8_out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("const char* const TestCatalog[] = {", self.read(out))
        text = self.read(utf8_out)
        self.assertIn("const char* const TestCatalogUtf8[] = {", text)
        self.assertIn('"\\343\\202\\275\\350\\241\\250\\350\\203\\275",  // ソ表能', text)
        self.assertIn('"???",', text)
        self.assertNotIn("TestCatalog[]", text)

    def test_the_build_stops_where_the_rows_are_not_the_count_of_catalogs_h(self):
        if CXX is None:
            self.skipTest("no compiler given")
        prelude = self.write("prelude.h", "namespace quorvel { inline constexpr int kTestRows = 3; }\n")
        for text, compiles in [("a\nb\nc\n", True), ("a\nb\n", False), ("a\nb\nc\nd\n", False)]:
            _, out, result = self.catalog(text)
            self.assertEqual(result.returncode, 0, result.stderr)
            build = subprocess.run([CXX, "-std=c++20", "-fsyntax-only", "-I", SOURCE_ROOT, "-include", prelude, out],
                                   capture_output=True, text=True)
            self.assertEqual(build.returncode == 0, compiles, build.stderr)
            if not compiles:
                self.assertIn("rows.txt has", build.stderr)
                self.assertIn("rows, not kTestRows (catalogs/catalogs.h)", build.stderr)

    def test_refuses_with_the_file_and_line(self):
        thirty_one = "あ" * 15 + "A"
        cases = [
            ("ok\n\u301c\nok\n", ':2: "\u301c" (U+301C) has no code page 932 form'),
            ("ok\n" + thirty_one + "\nok\n", ":2: row 1 has 31 bytes, more than 30"),
            ("ok\n\nok\n", ":2: row 1 is empty"),
        ]
        for text, message in cases:
            source, out, result = self.catalog(text)
            self.assertEqual(result.returncode, 1, text)
            self.assertIn(source + message, result.stderr)
            self.assertFalse(os.path.exists(out))

    def test_thirty_bytes_fit(self):
        _, _, result = self.catalog("あ" * 15 + "\nok\nok")
        self.assertEqual(result.returncode, 0, result.stderr)


class Pairs(Work):
    def pairs(self, text):
        source = self.write("pairs.txt", text)
        out = os.path.join(self.folder.name, "pairs.cpp")
        return source, out, run("pairs", source, out, "some/header.h", "kTestPairs")

    def test_pairs_become_byte_pairs_with_their_reason(self):
        _, out, result = self.pairs("# a comment\n\nか カ same sound\n０ Ｄ round\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = self.read(out)
        self.assertIn('#include "some/header.h"', text)
        self.assertIn("{{0x82, 0xA9}, {0x83, 0x4A}},  // か カ: same sound", text)
        self.assertIn("{{0x82, 0x4F}, {0x82, 0x63}},  // ０ Ｄ: round", text)
        self.assertIn("const std::span<const CharacterPair> kTestPairs(kRows);", text)

    def test_refuses_with_the_file_and_line(self):
        cases = [
            ("か カ ok\nか\n", ":2: two characters and a reason"),
            ("か カ ok\nA カ ascii\n", ':2: "A" is not one double-byte character'),
            ("か カ ok\nかか カ two\n", ':2: "かか" is not one double-byte character'),
            ("か か itself\n", ':1: "か" paired with itself'),
            ("か カ ok\nカ か again\n", ":2: カ か is already on line 1"),
            ("か \u301c wave\n", ':1: "\u301c" (U+301C) has no code page 932 form'),
            ("# only a comment\n", ": no pairs"),
        ]
        for text, message in cases:
            source, out, result = self.pairs(text)
            self.assertEqual(result.returncode, 1, text)
            self.assertIn(source + message, result.stderr)
            self.assertFalse(os.path.exists(out))

class Source(Work):
    def convert(self, text):
        source = self.write("texts.cpp", text)
        out = os.path.join(self.folder.name, "out", "texts.cpp")
        return source, out, run("source", source, out)

    def test_converts_u8_literals_and_nothing_else(self):
        source, out, result = self.convert(
            "// \"コメント\" u8\"説明\"\n"
            "/* u8\"説明\" */ const char* a = u8\"ソ\" \"ascii\";\n"
            "const char b[] = u8\"\\x1F表\\n\\\"\" u8\"\\u30BD1\";\n"
            "char c = 'x'; int d = 1'000; auto e = L\"ワイド\"; auto f = R\"(raw \"quotes\")\";\n"
        )
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = self.read(out).split("\n")
        self.assertEqual(lines[0], f'#line 1 "{source}"')
        self.assertEqual(lines[1], '// "コメント" u8"説明"')
        self.assertEqual(lines[2], '/* u8"説明" */ const char* a = "\\203\\134" "ascii";')
        self.assertEqual(lines[3], 'const char b[] = "\\x1F\\225\\134\\n\\"" "\\203\\1341";')
        self.assertEqual(lines[4], "char c = 'x'; int d = 1'000; auto e = L\"ワイド\"; auto f = R\"(raw \"quotes\")\";")

    def test_refuses_with_the_file_and_line(self):
        cases = [
            ('int a;\nconst char* b = "メール";\n', ':2: a narrow literal with text other than ASCII'),
            ("int a;\n\nconst char* b = u8\"\u301c\";\n", ':3: "\u301c" (U+301C) has no code page 932 form'),
            ('int a;\nconst char* b = R"(メール)";\n', ":2: a raw literal with text other than ASCII"),
        ]
        for text, message in cases:
            source, out, result = self.convert(text)
            self.assertEqual(result.returncode, 1, text)
            self.assertIn(source + message, result.stderr)
            self.assertFalse(os.path.exists(out))


class Utf8Source(Work):
    def test_u8_literals_keep_their_utf8_bytes_and_the_copy_says_which_it_is(self):
        source = self.write("texts.cpp", 'const char* a = u8"ソ1" "ascii"; // u8"説明"\n')
        out = os.path.join(self.folder.name, "utf8", "texts.cpp")
        result = run("utf8-source", source, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = self.read(out).split("\n")
        self.assertEqual(lines[0], "#define QUORVEL_TEXT_UTF8 1")
        self.assertEqual(lines[1], f'#line 1 "{source}"')
        self.assertEqual(lines[2], 'const char* a = "\\343\\202\\2751" "ascii"; // u8"説明"')

    def test_a_text_without_a_code_page_932_form_stops_it_too(self):
        source = self.write("texts.cpp", 'int a;\nconst char* b = u8"\u301c";\n')
        out = os.path.join(self.folder.name, "utf8", "texts.cpp")
        result = run("utf8-source", source, out)
        self.assertEqual(result.returncode, 1)
        self.assertIn(source + ':2: "\u301c" (U+301C) has no code page 932 form', result.stderr)
        self.assertFalse(os.path.exists(out))


class Check(Work):
    def test_names_a_narrow_literal_with_text_other_than_ascii(self):
        good = self.write("good.cpp", 'const char* a = u8"メール"; // "コメント"\n')
        bad = self.write("bad.cpp", 'int a;\nconst char* b = "メール";\n')
        self.assertEqual(run("check", good).returncode, 0)
        result = run("check", good, bad)
        self.assertEqual(result.returncode, 1)
        self.assertIn(bad + ":2: a narrow literal with text other than ASCII", result.stderr)


if __name__ == "__main__":
    unittest.main()
