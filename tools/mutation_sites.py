#!/usr/bin/env python3
"""The mutants of a C++ source for tools/mutate.sh: one change at a time, of one of two kinds.

    python3 tools/mutation_sites.py list FILE...       # one line a mutant: FILE INDEX LINE KIND WAS -> NOW
    python3 tools/mutation_sites.py apply FILE INDEX   # writes mutant INDEX of FILE into FILE

literal: an integer literal N becomes N + 1 (in its own base, suffix kept).
case: a case label is deleted, so its values go to the default or to nothing.

Comments, string and character literals and preprocessor lines are passed over, and so are the
digits inside identifiers and floating-point numbers; the finder reads the text, not the grammar,
so a mutant may fail to compile (tools/mutate.sh counts those apart).
"""

import re
import sys

NUMBER = re.compile(r"(0[xX][0-9a-fA-F']+|0[bB][01']+|[0-9][0-9']*)([uUlLzZ]*)")
IDENT_CHAR = re.compile(r"[A-Za-z0-9_.]")


def code_spans(text):
    """Yields (start, end) of the stretches that are code: no comment, literal text or directive."""
    i, start, n = 0, 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            yield start, i
            while i < n and (text[i] != "\n" or text[i - 1] == "\\"):
                i += 1
            start = i
            continue
        if c == "\n":
            at_line_start = True
            i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            yield start, i
            i = text.find("\n", i)
            i = n if i < 0 else i
            start = i
        elif text.startswith("/*", i):
            yield start, i
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
            start = i
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not IDENT_CHAR.match(text[i - 1]) or
                                                     text[i - 2:i] == "u8"):
            yield start, i
            delimiter = text[i + 2:text.index("(", i)]
            i = text.index(")" + delimiter + '"', i) + len(delimiter) + 2
            start = i
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):  # 1'000 is a digit mark
            yield start, i
            i += 1
            while i < n and text[i] != c:
                i += 2 if text[i] == "\\" else 1
            i += 1
            start = i
        else:
            i += 1
    yield start, n


def mutants(text):
    """(offset, length, replacement, kind) for every mutant of the text, in order."""
    found = []
    for begin, end in code_spans(text):
        code = text[begin:end]
        for m in NUMBER.finditer(code):
            before = code[m.start() - 1] if m.start() > 0 else ""
            after = code[m.end()] if m.end() < len(code) else ""
            if IDENT_CHAR.match(before or " ") or IDENT_CHAR.match(after or " "):
                continue  # part of a name or of a floating-point number
            digits, suffix = m.group(1), m.group(2)
            plain = digits.replace("'", "")
            if plain[:2] in ("0x", "0X"):
                now = hex(int(plain, 16) + 1)
            elif plain[:2] in ("0b", "0B"):
                now = bin(int(plain, 2) + 1)
            elif len(plain) > 1 and plain.startswith("0"):
                now = "0" + oct(int(plain, 8) + 1)[2:]
            else:
                now = str(int(plain) + 1)
            found.append((begin + m.start(), m.end() - m.start(), now + suffix, "literal"))
        for m in re.finditer(r"\bcase\b", code):
            j = m.end()
            while j < len(code) and not (code[j] == ":" and code[j + 1:j + 2] != ":" and code[j - 1] != ":"):
                j += 1
            if j < len(code):
                found.append((begin + m.start(), j + 1 - m.start(), "", "case"))
    found.sort()
    return found


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def main(argv):
    if len(argv) >= 2 and argv[0] == "list":
        for path in argv[1:]:
            text = open(path, encoding="utf-8").read()
            for index, (offset, length, now, kind) in enumerate(mutants(text)):
                was = " ".join(text[offset:offset + length].split())
                print(f"{path} {index} {line_of(text, offset)} {kind} {was} -> {now or '(deleted)'}")
        return 0
    if len(argv) == 3 and argv[0] == "apply":
        path, index = argv[1], int(argv[2])
        text = open(path, encoding="utf-8").read()
        offset, length, now, _ = mutants(text)[index]
        with open(path, "w", encoding="utf-8") as out:
            out.write(text[:offset] + now + text[offset + length:])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
