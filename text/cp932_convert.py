#!/usr/bin/env python3
"""The build's one converter from UTF-8 texts to code page 932 (Shift-JIS) bytes.

The program's texts are Shift-JIS bytes, but its sources and data files are UTF-8. Compilers do not
agree on turning one into the other, so the build does it here and hands the compiler only byte
escapes. Six jobs:

  tables OUTPUT              the conversion tables behind text/shift_jis.h
  catalog INPUT OUTPUT NAME ROWS_CONSTANT MAX_BYTES [UTF8_OUTPUT]
                             a catalog data file (one row a line) as a C++ row table; with
                             UTF8_OUTPUT also the same rows in UTF-8 as the table NAMEUtf8, in a file
                             of its own, so that only a program that uses it links it
  source INPUT OUTPUT        a C++ source or header whose u8"..." literals become narrow literals of
                             code page 932 byte escapes; nothing else in it changes
  utf8-source INPUT OUTPUT   the same with the literals' UTF-8 bytes (each must still have a code
                             page 932 form), and QUORVEL_TEXT_UTF8 defined first: a second copy of a
                             source whose texts a program needs in both encodings
  check SOURCE...            that no narrow literal of these sources holds anything but ASCII
  pairs INPUT OUTPUT HEADER NAME
                             a file of character pairs (two double-byte characters and a reason a
                             line, "#" comments) as a C++ table of their byte pairs

A character converts only to its exact code page 932 form, as Windows' own conversion does with
WC_NO_BEST_FIT_CHARS: a character with no such form, a catalog row too long or a narrow literal that
holds anything but ASCII stops the build with the file and line.

Python's cp932 codec is the source of the code page, read in the decoding direction only: its
encoder also accepts look-alikes that Windows writes only as a best fit (U+301C for the wave dash
81 60, U+2212 for 81 7C) and picks other bytes than Windows for the characters that code page 932
holds twice. The encoding here is the inverse of the decoding, and of two byte sequences for one
character it takes the one Windows writes. The codec also reads the single bytes A0 and FD-FF as
private-use characters (U+F8F0-U+F8F3); Windows as Wine implements it, and browsers, read them as no
character, and so do these tables.
"""

import codecs
import os
import re
import sys


class ConversionError(Exception):
    pass


def is_lead_byte(b):
    """Code page 932's lead bytes: 81-9F and E0-FC."""
    return 0x81 <= b <= 0x9F or 0xE0 <= b <= 0xFC


def is_trail_byte(b):
    return 0x40 <= b <= 0x7E or 0x80 <= b <= 0xFC


def decoding_table():
    """Every byte sequence that forms a character, as {bytes: code point}."""
    decode = codecs.getdecoder("cp932")
    table = {}
    for b in range(256):
        if is_lead_byte(b):
            for t in range(256):
                if not is_trail_byte(t):
                    continue
                pair = bytes((b, t))
                try:
                    text = decode(pair)[0]
                except UnicodeDecodeError:
                    continue
                if len(text) == 1:
                    table[pair] = ord(text)
        else:
            try:
                text = decode(bytes((b,)))[0]
            except UnicodeDecodeError:
                continue
            if len(text) == 1 and not 0xF8F0 <= ord(text) <= 0xF8F3:
                table[bytes((b,))] = ord(text)
    return table


def windows_preference(sequence):
    """Sort key among the byte sequences of one character: the lowest wins, except that the IBM
    extensions (FA-FC) win over their NEC-selected copies (ED-EE)."""
    lead = sequence[0]
    return (1 if 0xED <= lead <= 0xEE else 0, sequence)


def encoding_table(decoding):
    """{code point: bytes}: the inverse of the decoding, Windows' choice where it has two."""
    candidates = {}
    for sequence, code_point in decoding.items():
        candidates.setdefault(code_point, []).append(sequence)
    return {cp: min(seqs, key=windows_preference) for cp, seqs in candidates.items()}


_ENCODING = None


def encode(text, where):
    """The code page 932 bytes of a text; ConversionError naming `where` for a character that has none."""
    global _ENCODING
    if _ENCODING is None:
        _ENCODING = encoding_table(decoding_table())
    out = bytearray()
    for ch in text:
        sequence = _ENCODING.get(ord(ch))
        if sequence is None:
            raise ConversionError(f'{where}: "{ch}" (U+{ord(ch):04X}) has no code page 932 form')
        out += sequence
    return bytes(out)


def escaped(data):
    """Code page 932 bytes as the inside of a C++ narrow literal: printable ASCII characters as they
    are, every byte of any other character (a trail byte too, though it may look like ASCII) as a
    three-digit octal escape, which no following digit can lengthen (a hex escape would)."""
    out = []
    trail = False
    for b in data:
        if trail or b >= 0x80 or not 0x20 <= b < 0x7F:
            out.append(f"\\{b:03o}")
            trail = not trail and is_lead_byte(b)
        elif b in (0x22, 0x5C):
            out.append("\\" + chr(b))
        else:
            out.append(chr(b))
    return "".join(out)


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path + ".tmp", "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def read_utf8(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as e:
        line = data[: e.start].count(b"\n") + 1
        raise ConversionError(f"{path}:{line}: not UTF-8")


# --- tables -----------------------------------------------------------------------------------

def make_tables(output):
    decoding = decoding_table()
    encoding = encoding_table(decoding)
    single = ["0xFFFF"] * 256
    for sequence, cp in decoding.items():
        if len(sequence) == 1:
            single[sequence[0]] = f"0x{cp:04X}"
    for b in range(256):
        if is_lead_byte(b):
            single[b] = "kLead"
    leads = [b for b in range(256) if is_lead_byte(b)]
    double_rows = []
    for lead in leads:
        row = []
        for t in range(0x40, 0xFD):
            cp = decoding.get(bytes((lead, t)))
            row.append(f"0x{cp:04X}" if cp is not None else "0xFFFF")
        double_rows.append(row)
    pairs = sorted((cp, int.from_bytes(seq, "big")) for cp, seq in encoding.items() if cp >= 0x80)

    def lines(values, per_line):
        return "".join("    " + ", ".join(values[i : i + per_line]) + ",\n" for i in range(0, len(values), per_line))

    text = (
        "// Generated by text/cp932_convert.py from Python's cp932 codec. Do not edit.\n"
        '#include "text/shift_jis_tables.h"\n\n'
        "namespace quorvel::shift_jis_tables {\n\n"
        "const uint16_t kSingleByte[256] = {\n" + lines(single, 8) + "};\n\n"
        f"const uint16_t kDoubleByte[{len(leads)}][kTrailBytes] = {{\n"
        + "".join("  {\n" + lines(row, 12) + "  },\n" for row in double_rows)
        + "};\n\n"
        f"const CodePointBytes kFromCodePoint[{len(pairs)}] = {{\n"
        + lines([f"{{0x{cp:04X}, 0x{sj:X}}}" for cp, sj in pairs], 6)
        + "};\n\n"
        f"const std::size_t kFromCodePointCount = {len(pairs)};\n\n"
        "}  // namespace quorvel::shift_jis_tables\n"
    )
    write_if_changed(output, text)


# --- catalog ----------------------------------------------------------------------------------

def make_catalog(input_path, output, name, rows_constant, max_bytes, utf8_output=None):
    text = read_utf8(input_path).replace("\r", "")
    if text.endswith("\n"):
        text = text[:-1]  # a final newline ends the last row; it does not start another
    lines = text.split("\n")
    body = []
    utf8_body = []
    for number, row in enumerate(lines, start=1):
        where = f"{input_path}:{number}"
        if row == "":
            raise ConversionError(f"{where}: row {number - 1} is empty")
        data = encode(row, where)
        if len(data) > max_bytes:
            raise ConversionError(f"{where}: row {number - 1} has {len(data)} bytes, more than {max_bytes}")
        body.append(f'    "{escaped(data)}",  // {row}\n')
        utf8_body.append(f'    "{escaped(row.encode("utf-8"))}",  // {row}\n')
    # The row count stands once, in catalogs/catalogs.h: the table takes the size of its data, and
    # the build stops where the two differ.
    file_name = os.path.basename(input_path)

    def table(table_name, rows):
        return (
            f"// Generated from {name}'s data file by text/cp932_convert.py. Do not edit.\n"
            "#include <iterator>\n\n"
            '#include "catalogs/catalogs.h"\n\n'
            "namespace quorvel {\n\n"
            f"const char* const {table_name}[] = {{\n" + "".join(rows) + "};\n"
            f"static_assert(std::size({table_name}) == {rows_constant},\n"
            f'              "{file_name} has {len(lines)} rows, not {rows_constant} (catalogs/catalogs.h)");\n\n'
            "}  // namespace quorvel\n"
        )

    write_if_changed(output, table(name, body))
    if utf8_output is not None:
        write_if_changed(utf8_output, table(f"{name}Utf8", utf8_body))


# --- pairs ----------------------------------------------------------------------------------

def make_pairs(input_path, output, header, name):
    text = read_utf8(input_path).replace("\r", "")
    body = []
    seen = {}
    for number, line in enumerate(text.split("\n"), start=1):
        where = f"{input_path}:{number}"
        if line.strip() == "" or line.lstrip().startswith("#"):
            continue
        parts = line.split(None, 2)
        if len(parts) < 3:
            raise ConversionError(f"{where}: two characters and a reason, separated by spaces")
        first, second, reason = parts
        encoded = []
        for ch in (first, second):
            data = encode(ch, where)
            if len(ch) != 1 or len(data) != 2:
                raise ConversionError(f'{where}: "{ch}" is not one double-byte character')
            encoded.append(data)
        if first == second:
            raise ConversionError(f'{where}: "{first}" paired with itself')
        key = frozenset((first, second))
        if key in seen:
            raise ConversionError(f"{where}: {first} {second} is already on line {seen[key]}")
        seen[key] = number
        a, b = encoded
        body.append(f"    {{{{0x{a[0]:02X}, 0x{a[1]:02X}}}, {{0x{b[0]:02X}, 0x{b[1]:02X}}}}},  // {first} {second}: {reason.strip()}\n")
    if not body:
        raise ConversionError(f"{input_path}: no pairs")
    write_if_changed(
        output,
        f"// Generated from {os.path.basename(input_path)} by text/cp932_convert.py. Do not edit.\n"
        f'#include "{header}"\n\n'
        "namespace quorvel {\n"
        "namespace {\n\n"
        f"constexpr CharacterPair kRows[{len(body)}] = {{\n" + "".join(body) + "};\n\n"
        "}  // namespace\n\n"
        f"const std::span<const CharacterPair> {name}(kRows);\n\n"
        "}  // namespace quorvel\n",
    )


# --- source -----------------------------------------------------------------------------------

_ESCAPE = re.compile(r"\\(?:u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8})|x[0-9A-Fa-f]+|[0-7]{1,3}|.)", re.S)


def literal_bytes(text, where, utf8):
    """The bytes that a u8 literal's text becomes: code page 932, or UTF-8 (utf8-source)."""
    data = encode(text, where)  # a text without a code page 932 form stops the build either way
    return text.encode("utf-8") if utf8 else data


def convert_literal(body, where, utf8=False):
    """The inside of a u8 literal as the inside of a narrow code page 932 (or UTF-8) literal. Escapes
    that name bytes stay as written; characters, and universal character names, are converted."""
    out = []
    pos = 0
    for m in _ESCAPE.finditer(body):
        out.append(escaped(literal_bytes(body[pos : m.start()], where, utf8)))
        if m.group(1) or m.group(2):
            out.append(escaped(literal_bytes(chr(int(m.group(1) or m.group(2), 16)), where, utf8)))
        else:
            out.append(m.group(0))
        pos = m.end()
    out.append(escaped(literal_bytes(body[pos:], where, utf8)))
    return "".join(out)


_IDENTIFIER = re.compile(r"[A-Za-z_0-9]")


def convert_source(input_path, output, display_name, utf8=False):
    """The source with its u8 literals in code page 932, or in UTF-8 with QUORVEL_TEXT_UTF8 defined
    (the copy of a source that makes the same texts in UTF-8)."""
    head = "#define QUORVEL_TEXT_UTF8 1\n" if utf8 else ""
    write_if_changed(output, head + converted_source(read_utf8(input_path), display_name, utf8))


def check_sources(paths):
    """Every narrow literal of these sources is ASCII, and every u8 literal has a code page 932
    form: no text of the program is left to a compiler's execution character set."""
    for path in paths:
        converted_source(read_utf8(path), path)


def converted_source(source, display_name, utf8=False):
    out = [f'#line 1 "{display_name}"\n']
    i = 0
    n = len(source)
    line = 1

    def fail(message):
        raise ConversionError(f"{display_name}:{line}: {message}")

    while i < n:
        c = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end == -1 else end
            out.append(source[i:end])
            i = end
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            if end == -1:
                fail("a comment that does not end")
            out.append(source[i : end + 2])
            line += source.count("\n", i, end + 2)
            i = end + 2
            continue
        if c == '"' or c == "'":
            # A literal and its prefix: the identifier characters just before the quote.
            start = i
            while start > 0 and _IDENTIFIER.match(source[start - 1]):
                start -= 1
            prefix = source[start:i]
            is_prefix = prefix in ("", "u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR")
            if c == "'" and not is_prefix:  # a digit separator, as in 1'000
                out.append(c)
                i += 1
                continue
            if c == '"' and is_prefix and prefix.endswith("R"):
                m = re.compile(r'"([^ ()\\\t\n]{0,16})\(').match(source, i)
                if not m:
                    fail("a raw literal without its delimiter")
                close = ")" + m.group(1) + '"'
                end = source.find(close, m.end())
                if end == -1:
                    fail("a raw literal that does not end")
                raw = source[i : end + len(close)]
                if prefix in ("R", "u8R") and any(ord(ch) > 0x7F for ch in raw):
                    fail("a raw literal with text other than ASCII: write it as u8\"...\" with escapes")
                out.append(raw)
                line += raw.count("\n")
                i = end + len(close)
                continue
            # An ordinary literal: up to the unescaped closing quote on the same line.
            j = i + 1
            while j < n and source[j] != c:
                if source[j] == "\\":
                    j += 1
                elif source[j] == "\n":
                    fail("a literal that does not end on its line")
                j += 1
            body = source[i + 1 : j]
            if c == '"' and prefix == "u8":
                # Drop the prefix already written out with the identifier characters before it.
                assert out[-1].endswith("u8")
                out[-1] = out[-1][:-2]
                out.append('"' + convert_literal(body, f"{display_name}:{line}", utf8) + '"')
            else:
                if prefix in ("", "R", "u8") and any(ord(ch) > 0x7F for ch in body):
                    fail("a narrow literal with text other than ASCII: write it as u8\"...\"")
                out.append(source[i : j + 1])
            i = j + 1
            continue
        # Ordinary source text, up to the next place where a comment or literal may start.
        m = re.compile(r"[^\"'/\n]+|.", re.S).match(source, i)
        piece = m.group(0)
        out.append(piece)
        line += piece.count("\n")
        i = m.end()
    return "".join(out)


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "tables":
            make_tables(argv[2])
        elif len(argv) in (7, 8) and argv[1] == "catalog":
            make_catalog(argv[2], argv[3], argv[4], argv[5], int(argv[6]), argv[7] if len(argv) == 8 else None)
        elif len(argv) in (4, 5) and argv[1] == "source":
            convert_source(argv[2], argv[3], argv[4] if len(argv) == 5 else argv[2])
        elif len(argv) in (4, 5) and argv[1] == "utf8-source":
            convert_source(argv[2], argv[3], argv[4] if len(argv) == 5 else argv[2], utf8=True)
        elif len(argv) == 6 and argv[1] == "pairs":
            make_pairs(argv[2], argv[3], argv[4], argv[5])
        elif len(argv) >= 3 and argv[1] == "check":
            check_sources(argv[2:])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except ConversionError as e:
        print(f"{e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
