#!/usr/bin/env python3
"""A reference of the password format of its own, for the literal cases of literal_passwords_test.cpp.

    python3 tests/unit/oracle/reference_passwords.py > tests/unit/oracle/literal_cases.inc

Written from the record's layout, not from codec/ or form/: the form is mapped to a record by the
mapping table, a record within the fields' widths is packed as one 119-bit stream cut into symbols,
and a record beyond them by the symbols' own formulas, which the stream packer checks on every
in-width case. The checksum is the sum of its terms and, in width, the sum of the stream's bytes.
The decoder's side reads the stream back. It prints the test's table; the test holds the printed
literals, so a fault in the core cannot move the expected values with it. Run by hand when cases
are added; it checks itself against the worked examples first.
"""

import pathlib

ALPHABET = ("０１２３４５６７８９！＃＄％＆（）＊？＠「」＋＝＞♀♂ＡＢＣＤＥＦＧＨＪＫＬＭＮＰＱＲＳＴＵＶＷＸＹＺ"
            "あアいイウえエおオかカきキけケこコさサすスせセそたタちチつてテとトなナにニぬヌねネのノはハひヒふフ"
            "ほホまマみミむムめメもモやヤゆユよヨらるルれろロわをヲん")
assert len(ALPHABET) == 128 and len(set(ALPHABET)) == 128

# (field, width) in stream order after the checksum and the constant 5.
STREAM = [("objective", 3), ("specialFlag", 4), ("client", 9), ("target", 9), ("item", 8), ("rewardCode", 4),
          ("rewardItem", 8), ("rewardArea", 6), ("mailText", 8), ("mailId", 16), ("dungeon", 7), ("floor", 7)]
WIDTH = dict(STREAM, checksum=8)
SYMBOL_ORDER = [9, 6, 2, 10, 8, 4, 14, 7, 0, 11, 15, 1, 16, 12, 3, 5, 13]  # the stream's order of s0..s16
FIELDS = ["objective", "specialFlag", "client", "target", "item", "rewardCode", "rewardItem", "rewardArea",
          "mailText", "mailId", "dungeon", "floor", "checksum"]  # MailFields' member order
REWARD_CODES = [0, 1, 7, 8, 9]
AREA_CODES = [10, 14, 35, 36]
HIGHEST = {"objective": 4, "client": 423, "target": 423, "item": 239, "rewardCode": 9, "rewardItem": 239,
           "dungeon": 97}  # the decoder's range checks, in their order


def i32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


def checksum_by_terms(r):
    o, c, t, it, rc, ri = r["objective"], r["client"], r["target"], r["item"], r["rewardCode"], r["rewardItem"]
    ra, mt, mi, d, fl = r["rewardArea"], r["mailText"], r["mailId"], r["dungeon"], r["floor"]
    # Python's >> on negative ints copies the sign, as the record's 32-bit arithmetic does.
    total = (110 + 16 * o + 8 * c + (c >> 5) + 16 * t + (t >> 4) + 32 * it + (it >> 3) + 32 * rc + (rc >> 3)
             + 2 * ri + (ri >> 7) + 2 * ra + 128 * mt + (mt >> 1) + 128 * mi + (mi >> 1) + (mi >> 9)
             + 128 * d + (d >> 1) + 64 * fl + (fl >> 2))
    return i32(total) & 0xFF


def within_widths(r):
    return all(0 <= r[name] < (1 << width) for name, width in STREAM)


def pack_stream(r):
    """In-width records only: the stream, cut into symbols."""
    bits = []

    def put(value, width):
        bits.extend((value >> i) & 1 for i in range(width))

    put(r["checksum"], 8)
    put(5, 4)
    for name, width in STREAM:
        put(r[name], width)
    bits.extend([0] * (119 - len(bits)))
    stream_bytes = [sum(bits[8 + 8 * k + i] << i for i in range(8) if 8 + 8 * k + i < 119) for k in range(14)]
    assert r["checksum"] == (105 + sum(stream_bytes)) % 256, "the checksum is 105 plus the stream's bytes"
    symbols = [0] * 17
    for k, s in enumerate(SYMBOL_ORDER):
        symbols[s] = sum(bits[7 * k + i] << i for i in range(7))
    return symbols


def pack_formulas(r):
    """Any 32-bit values: the symbols' formulas."""
    g = r.get
    S = r["checksum"]
    return [((g("rewardItem") >> 7) & 0x7F) | ((g("rewardArea") & 0x3F) << 1), (g("mailId") >> 6) & 0x7F,
            ((g("objective") >> 2) & 0x7F) | ((g("client") & 0x03) << 5), (g("floor") >> 4) & 0x7F,
            ((g("target") >> 7) & 0x7F) | ((g("item") & 0x1F) << 2), 0,
            (S >> 7) | 0x0A | ((g("objective") & 0x03) << 5), g("rewardItem") & 0x7F, g("target") & 0x7F, S & 0x7F,
            (g("client") >> 2) & 0x7F, g("mailText") & 0x7F,
            ((g("dungeon") >> 4) & 0x7F) | ((g("floor") & 0x0F) << 3), 0,
            ((g("item") >> 5) & 0x7F) | ((g("rewardCode") & 0x0F) << 3),
            ((g("mailText") >> 7) & 0x7F) | ((g("mailId") & 0x3F) << 1),
            ((g("mailId") >> 13) & 0x7F) | ((g("dungeon") & 0x0F) << 3)]


def encode(record):
    r = dict(record, specialFlag=0)
    r["checksum"] = checksum_by_terms(r)
    symbols = pack_formulas(r)
    if within_widths(r):
        assert symbols == pack_stream(r), r
    return r["checksum"], symbols


def render(symbols):
    chars = [ALPHABET[s] for s in symbols]
    return "".join(chars[:5]) + "　" + "".join(chars[5:12]) + "　" + "".join(chars[12:])


def unpack(symbols):
    """The decoder's reading: the stream read back, 7 bits a symbol."""
    bits = []
    for s in SYMBOL_ORDER:
        bits.extend((symbols[s] >> i) & 1 for i in range(7))
    out, at = {}, 0

    def take(width):
        nonlocal at
        v = sum(bits[at + i] << i for i in range(width))
        at += width
        return v

    out["checksum"] = take(8)
    take(4)  # the constant 5, not read
    for name, width in STREAM:
        out[name] = take(width)
    return out


def read_typed_number(text):
    """strtol in base 10 over at most 19 bytes, clamped to 32 bits; ASCII white space."""
    text = text.encode("cp932")[:19].decode("cp932", errors="ignore")
    i = 0
    while i < len(text) and text[i] in " \t\n\v\f\r":
        i += 1
    sign = 1
    if i < len(text) and text[i] in "+-":
        sign = -1 if text[i] == "-" else 1
        i += 1
    digits = ""
    while i < len(text) and "0" <= text[i] <= "9":
        digits += text[i]
        i += 1
    value = sign * int(digits) if digits else 0
    return max(-(1 << 31), min((1 << 31) - 1, value))


START = dict(hidden=0, objective=0, client=1, target=1, item=55, rewardType=0, rewardItem=67, rewardArea=0,
             dungeon=0, floor="3", mailText="", mailId="")
STATE_MEMBERS = [("hidden", "m_bHiddenMode"), ("objective", "m_nObjective"), ("client", "m_nClient"),
                 ("target", "m_nTarget"), ("item", "m_nItem"), ("rewardType", "m_nRewardType"),
                 ("rewardItem", "m_nRewardItem"), ("rewardArea", "m_nRewardArea"), ("dungeon", "m_nDungeon")]


def record_of_form(f):
    """The mapping table: which rows a mission carries, by objective and reward type."""
    code = REWARD_CODES[f["rewardType"]] if 0 <= f["rewardType"] < 5 else REWARD_CODES[0]
    area_row = f["rewardArea"] if 0 <= f["rewardArea"] < 4 else 0
    hidden = f["hidden"] != 0
    return dict(objective=f["objective"], client=f["client"],
                target=f["target"] if f["objective"] in (1, 2) else f["client"],
                item=f["item"] if f["objective"] in (3, 4) else 48, rewardCode=code,
                rewardItem=f["rewardItem"] if f["rewardType"] in (2, 3) else 77 if f["rewardType"] == 4 else 48,
                rewardArea=AREA_CODES[area_row] if f["rewardType"] == 4 else 0,
                mailText=read_typed_number(f["mailText"]) if hidden else 0,
                mailId=read_typed_number(f["mailId"]) if hidden else 0, dungeon=f["dungeon"],
                floor=read_typed_number(f["floor"]))


# (name, changes from the start state). Target row 300 and item row 5, reward item row 100 and reward
# area row 2 stand in lists that the rule may have switched off: they must reach the record only
# where the rule switches their list on.
SWITCHED_OFF = dict(target=300, item=5, rewardItem=100, rewardArea=2)
CASES = [("start state", {})]
CASES += [(f"objective row {row}, target and item rows set", dict(SWITCHED_OFF, objective=row)) for row in range(5)]
CASES += [("objective 7, outside the rule: neither target nor item", dict(SWITCHED_OFF, objective=7))]
CASES += [(f"reward type row {row}, reward item and area rows set", dict(SWITCHED_OFF, rewardType=row))
          for row in range(5)]
CASES += [(f"friend area row {row}", dict(rewardType=4, rewardArea=row, rewardItem=100)) for row in range(4)]
CASES += [
    ("reward type 3 with another reward item", dict(rewardType=3, rewardItem=239)),
    ("reward type 5, outside the rule: paid as row 0", dict(SWITCHED_OFF, rewardType=5)),
    ("hidden mode off: typed 文面 and ID are not read", dict(mailText="45", mailId="123")),
    ("hidden mode on: typed 文面 and ID", dict(hidden=1, mailText="45", mailId="123")),
    ("hidden mode on, widest numbers", dict(hidden=1, mailText="255", mailId="65535", floor="99")),
    ("hidden mode on, empty 文面 and ID", dict(hidden=1)),
    ("hidden mode on, ID beyond 16 bits", dict(hidden=1, mailId="70000")),
    ("hidden mode on, 文面 beyond 8 bits", dict(hidden=1, mailText="256")),
    ("hidden mode on, negative 文面", dict(hidden=1, mailText="-1")),
    ("every field at its highest row", dict(hidden=1, objective=4, client=423, target=423, item=239, rewardType=3,
                                            rewardItem=239, dungeon=97, floor="127", mailText="255",
                                            mailId="65535")),
    ("mid rows", dict(objective=2, client=150, target=257, rewardType=2, rewardItem=129, dungeon=50, floor="42")),
    ("floor typed with leading blanks and trailing letters", dict(floor="  17abc")),
    ("floor 200, beyond 7 bits", dict(floor="200")),
    ("floor -5", dict(floor="-5")),
    ("floor of letters", dict(floor="abc")),
]


def self_check():
    examples = [
        (dict(objective=0, client=1, target=1, item=48, rewardCode=0, rewardItem=48, rewardArea=0, mailText=0,
              mailId=0, dungeon=0, floor=3), 172, "００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００"),
        (dict(objective=3, client=423, target=423, item=239, rewardCode=7, rewardItem=239, rewardArea=0,
              mailText=255, mailId=65535, dungeon=97, floor=99), 174, "１んひ６キ　０ムモＮＶミん　Ｄ０キん（"),
        (dict(objective=1, client=423, target=300, item=48, rewardCode=9, rewardItem=77, rewardArea=35,
              mailText=255, mailId=65535, dungeon=63, floor=99), 16, "すんひ６こ　０ＲちＴ）ミん　Ａ０セんん"),
    ]
    start = examples[0][0]
    examples += [(dict(start, floor=200), 30, "００Ｆ＄け　０！Ｘ１Ｄ００　け０１００"),
                 (dict(start, floor=-5), 170, "００Ｆんけ　０＃Ｘ１Ｒ００　ぬ０１００"),
                 (dict(start, mailText=256), 44, "００Ｆ０け　０！Ｘ１Ｔ００　＞０１２０")]
    for record, checksum, text in examples:
        got_checksum, symbols = encode(record)
        assert (got_checksum, render(symbols)) == (checksum, text), (record, got_checksum, render(symbols))
    assert render(encode(record_of_form(dict(START, objective=3, target=300, item=5)))[1]) == \
        "００Ｆ０「　０むＸ１ら００　＞００００"


def catalog(name):
    path = pathlib.Path(__file__).resolve().parents[3] / "catalogs" / "data" / name
    return path.read_text(encoding="utf-8").splitlines()


PAYMENT_NAMES = ["ポケ", "ポケその他", "アイテム", "アイテムその他", "???", "ポケ", "ポケその他", "アイテム",
                 "アイテムその他", "ともだちエリア"]
AREA_NAMES = {10: "つくよみの山", 14: "青空草原", 35: "龍の洞窟", 36: "岩石の洞窟"}


def report(decoded, echo):
    objectives, species, items, dungeons = (catalog(n) for n in
                                            ("objectives.txt", "species.txt", "items.txt", "dungeons.txt"))
    d = decoded
    return (f"{echo}\n目的：{objectives[d['objective']]}\n特殊任務フラグ：{d['specialFlag']}\n"
            f"依頼主：{species[d['client']]}\n救助対象：{species[d['target']]}\n依頼アイテム：{items[d['item']]}\n"
            f"支払方法：{PAYMENT_NAMES[d['rewardCode']]}\n報酬アイテム：{items[d['rewardItem']]}\n"
            f"報酬エリア：{AREA_NAMES.get(d['rewardArea'], '（なし）')}\n文面：{d['mailText']}\nID：{d['mailId']}\n"
            f"ダンジョン：{dungeons[d['dungeon']]}\nフロア：{d['floor']}\nチェックサム：{d['checksum']}\n")


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    self_check()
    print("// Made by tests/unit/oracle/reference_passwords.py; the literals are the test's expected values.")
    print("// {name, form rows, typed floor, 文面, ID, record, password, decoded record, report, refused field}")
    for name, changes in CASES:
        form = dict(START, **changes)
        record = record_of_form(form)
        checksum, symbols = encode(record)
        password = render(symbols)
        decoded = unpack(symbols)
        refusal = next((f for f, top in HIGHEST.items() if decoded[f] > top), None)
        state = ", ".join(f".{member} = {form[key]}" for key, member in STATE_MEMBERS if form[key] != START[key])
        full = dict(record, specialFlag=0, checksum=checksum)
        print(f"    {{{cpp_string(name)},")
        print(f"     {{{state}}}, {cpp_string(form['floor'])}, {cpp_string(form['mailText'])}, "
              f"{cpp_string(form['mailId'])},")
        print(f"     {{{', '.join(str(full[f]) for f in FIELDS)}}},")
        print(f"     u8{cpp_string(password)},")
        print(f"     {{{', '.join(str(decoded[f]) for f in FIELDS)}}},")
        if refusal:
            print(f"     nullptr, {cpp_string(refusal)}}},")
        else:
            print(f"     u8{cpp_string(report(decoded, password))}, nullptr}},")
        if within_widths(full):
            assert all(decoded[f] == full[f] for f in FIELDS), name


if __name__ == "__main__":
    main()
