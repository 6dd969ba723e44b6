#!/usr/bin/env python3
"""The expected Shift-JIS of UTF-8 inputs, from Python's own decoders, for utf8_to_shift_jis_test.cpp.

    python3 tests/unit/oracle/reference_utf8.py > tests/unit/oracle/utf8_cases.inc

Python's UTF-8 decoder passes over ill-formed input by maximal subparts (the longest start of a
well-formed sequence, or one byte), as the program's conversion is to; its cp932 codec gives the
code page's forms. Each case: the input bytes, the Shift-JIS bytes, whether a character had no
form, whether the input was ill-formed.
"""

import codecs

ERRORS = []


def drop(error):
    ERRORS.append(error.start)
    return "", error.end


codecs.register_error("quorvel_drop", drop)

CASES = [
    ("ASCII", b"AZaz09 ~\x7f"),
    ("two bytes at the edges", "\u0080\u00a7\u00b4\u00b6\u07ff".encode()),
    ("three bytes at the edges", "\u0800\u3000\uff5e\uffe5\uffff".encode()),
    ("four bytes, no form", "\U00010000\U0010ffff".encode()),
    ("katakana and kanji", "ｶﾞキ表能～".encode()),
    ("overlong two bytes", b"\xc0\x80\xc1\xbf"),
    ("first two-byte lead", b"\xc2\x80\xc2\x7f\xc2\xc0"),
    ("last two-byte lead", b"\xdf\xbf\xdf\xc0"),
    ("overlong three bytes", b"\xe0\x9f\xbf\xe0\xa0\x80"),
    ("surrogates", b"\xed\x9f\xbf\xed\xa0\x80\xed\xbf\xbf"),
    ("three-byte second byte bounds", b"\xe1\x7f\x80\xe1\x80\x80\xe1\xbf\xbf\xe1\xc0\x80"),
    ("three-byte third byte bounds", b"\xef\xbf\x7f\xef\xbf\xc0\xe3\x80\x80"),
    ("overlong four bytes", b"\xf0\x8f\xbf\xbf\xf0\x90\x80\x80"),
    ("beyond U+10FFFF", b"\xf4\x8f\xbf\xbf\xf4\x90\x80\x80\xf5\x80\x80\x80"),
    ("four-byte later bytes", b"\xf1\x80\x7f\x80\xf1\x80\x80\xc0\xf1\xbf\xbf\xbf"),
    ("lone continuation and bad leads", b"\x80\xbf\xf8\xfe\xffA"),
    ("cut short at the end", b"A\xe3\x81"),
    ("cut short before ASCII", b"\xe3\x81A\xf0\x9f\x98B"),
    ("no forms among forms", "a\u00e9b\u20acc\U0001f600d".encode()),
    ("the replacement character itself", "\ufffd".encode()),
    ("Hangul, read by the general reader", b"\xed\x80\x80\xed\x82\xa7\xed\x9f\x80"),
    ("a second byte one past the continuations", b"\xe3\xc0\x80\xe3\x80\xc0"),
    ("private use", "\ue000\ue757\uf8ff".encode()),
    ("four bytes whose lead holds bits", b"\xf1\x80\x82\xa7\xf3\xbf\x81\x81"),
    ("F5 on its own", b"\xf5\x80\x80\x80"),
]


def expected(data):
    ERRORS.clear()
    text = data.decode("utf-8", errors="quorvel_drop")
    out, lost = b"", False
    for ch in text:
        try:
            out += ch.encode("cp932")
        except UnicodeEncodeError:
            lost = True
    return out, lost, bool(ERRORS)


def c_bytes(data):
    return '"' + "".join(f"\\x{b:02x}" for b in data) + '"'


def main():
    print("// Made by tests/unit/oracle/reference_utf8.py; the literals are the test's expected values.")
    print("// {name, UTF-8 input, Shift-JIS, a character lost, ill-formed input}")
    for name, data in CASES:
        out, lost, invalid = expected(data)
        print(f'    {{"{name}", {{{c_bytes(data)}, {len(data)}}}, {{{c_bytes(out)}, {len(out)}}}, '
              f'{str(lost).lower()}, {str(invalid).lower()}}},')


if __name__ == "__main__":
    main()
