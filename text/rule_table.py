#!/usr/bin/env python3
"""Turns one of validity/data/*.tsv into a C++ source that defines its table of structs (the structs
are declared in validity/rule_tables.h). Run at build time by validity/CMakeLists.txt:

  rule_table.py TABLE INPUT OUTPUT

Each table's header lives here, next to the code that converts its rows, so a file that was
reordered or given other columns stops the build instead of silently changing a verdict. How many
rows a table has is read from the data: a dense table (indexed by its first column) must hold every
key from 0 up, and the generated source holds its size to the constant of the code that it covers
(the catalog's rows, or every value of the record's field), so a file cut short stops the build
there; a sparse table (searched by key) must have its keys rising. Only the columns that the checks
use are converted; the free-text columns are documentation and are skipped.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cp932_convert import write_if_changed  # noqa: E402  (the converter's own way of writing)


class TableError(Exception):
    pass


class Rows:
    """The rows of one file, with the checks that its conversion makes."""

    def __init__(self, path, header):
        text = pathlib.Path(path).read_text(encoding="utf-8").replace("\r", "")
        if text.endswith("\n"):
            text = text[:-1]
        lines = text.split("\n")
        self.path = path
        if lines[0] != "\t".join(header):
            raise TableError(f"{path}: the header is '{lines[0]}', expected '{chr(9).join(header)}'")
        self.lines = lines[1:]
        self.previous_key = -1

    def fail(self, message):
        raise TableError(f"{self.path}: {message}")

    def cells(self, count, more_allowed=False):
        """Each line's cells, as (index, cells); COUNT of them, or at least COUNT with more_allowed
        (a last column of free text)."""
        for index, line in enumerate(self.lines):
            cells = line.split("\t")
            if len(cells) < count or (len(cells) > count and not more_allowed):
                self.fail(f"line {index} has {len(cells)} cells, not {count}")
            yield index, cells

    def number(self, value, what):
        if not re.fullmatch(r"-?[0-9]+", value):
            self.fail(f"{what}: '{value}' is not a number")
        return int(value)

    def yes_no(self, value, what):
        """"yes" or "no", possibly followed by a remark in the same cell ("no (field > 57 ...)")."""
        if re.fullmatch(r"yes( .*)?", value):
            return "true"
        if re.fullmatch(r"no( .*)?", value):
            return "false"
        self.fail(f"{what}: '{value}' is neither yes nor no")

    def rank(self, value, what):
        names = {"E": "E", "D": "D", "C": "C", "B": "B", "A": "A", "S": "S", "STAR": "Star"}
        if value not in names:
            self.fail(f"{what}: '{value}' is not a mission rank")
        return f"MissionRank::{names[value]}"

    def index(self, value, index, what):
        """Dense tables are indexed by their first column, so line k must hold key k."""
        if value != str(index):
            self.fail(f"line {index} holds {what} '{value}'")
        return index

    def rising(self, key, what):
        """Sparse tables are searched by key, so their keys must rise strictly from row to row."""
        if key <= self.previous_key:
            self.fail(f"{what}: rows out of order or repeated")
        self.previous_key = key


def dungeons(rows):
    forbidden_rows = []
    body = []
    for index, (row, last_floor, missions, deliver, forbidden, first_floor) in rows.cells(6):
        rows.index(row, index, "row")
        rows.number(last_floor, f"row {row} last_floor")
        missions = rows.yes_no(missions, f"row {row} missions_allowed")
        deliver = rows.yes_no(deliver, f"row {row} deliver_allowed")
        if first_floor == "never":
            first_floor = "-1"
        rows.number(first_floor, f"row {row} friend_area_first_floor_non_escort")
        body.append(f"{{{row}, {last_floor}, {missions}, {deliver}, {first_floor}}}")
        # The forbidden floors of every dungeon become one list of (dungeon, floor) pairs.
        for floor in filter(None, forbidden.split(",")):
            floor = rows.number(floor, f"row {row} forbidden_floors")
            rows.rising(int(row) * 65536 + floor, f"row {row} forbidden_floors")
            forbidden_rows.append(f"{{{row}, {floor}}}")
    extra = (
        "namespace {\nconstexpr ForbiddenFloor kForbiddenFloorRows[] = {\n"
        + "".join(f"    {r},\n" for r in forbidden_rows)
        + "};\n}  // namespace\n\n"
        "const std::span<const ForbiddenFloor> kForbiddenFloors{kForbiddenFloorRows};\n\n"
    )
    return body, extra


def dungeon_floors(rows):
    body = []
    for index, (dungeon, floor, rank_non_escort, rank_escort, forbidden, ok_non_escort, ok_escort) in rows.cells(7):
        dungeon_n = rows.number(dungeon, f"line {index} dungeon_row")
        floor_n = rows.number(floor, f"line {index} floor")
        where = f"dungeon {dungeon} floor {floor}"
        rows.rising(dungeon_n * 65536 + floor_n, where)
        values = [
            rows.rank(rank_non_escort, where),
            rows.rank(rank_escort, where),
            rows.yes_no(forbidden, f"{where} floor_forbidden"),
            rows.yes_no(ok_non_escort, where),
            rows.yes_no(ok_escort, where),
        ]
        body.append(f"{{{dungeon}, {floor}, " + ", ".join(values) + "}")
    return body, ""


def find_item(rows):
    body = []
    for index, (dungeon, item, passes) in rows.cells(3):
        dungeon_n = rows.number(dungeon, f"line {index} dungeon_row")
        item_n = rows.number(item, f"line {index} item_row")
        where = f"dungeon {dungeon} item {item}"
        rows.rising(dungeon_n * 65536 + item_n, where)
        body.append(f"{{{dungeon}, {item}, {rows.yes_no(passes, where)}}}")
    return body, ""


def friend_areas(rows):
    body = []
    for index, (code, allowed, accepted) in rows.cells(3):
        rows.index(code, index, "area code")
        allowed = rows.yes_no(allowed, f"area {code} allowed_with_reward_code_9")
        accepted = rows.yes_no(accepted, f"area {code} accepted_in_field")
        body.append(f"{{{code}, {allowed}, {accepted}}}")
    return body, ""


def items(rows):
    body = []
    for index, (row, mission_ok, _, reward_ok, _) in rows.cells(5):
        rows.index(row, index, "row")
        mission_ok = rows.yes_no(mission_ok, f"row {row} mission_item_ok")
        reward_ok = rows.yes_no(reward_ok, f"row {row} reward_item_ok")
        body.append(f"{{{row}, {mission_ok}, {reward_ok}}}")
    return body, ""


def reward_codes(rows):
    body = []
    for index, (code, accepted, paid) in rows.cells(3):
        rows.index(code, index, "reward code")
        accepted = rows.yes_no(accepted, f"code {code} accepted")
        # Whether the game hands over the mission's reward item: the description names it.
        pays_item = "true" if "the reward item" in paid else "false"
        body.append(f"{{{code}, {accepted}, {pays_item}}}")
    return body, ""


def special_flags(rows):
    body = []
    for index, cells in rows.cells(3, more_allowed=True):
        flag, accepted = cells[0], cells[1]
        rows.index(flag, index, "flag")
        body.append(f"{{{flag}, {rows.yes_no(accepted, f'flag {flag} accepted')}}}")
    return body, ""


def species_refused(rows):
    body = []
    for index, cells in rows.cells(4, more_allowed=True):
        row, as_client, as_target = cells[0], cells[1], cells[2]
        rows.rising(rows.number(row, f"line {index} row"), f"row {row}")
        as_client = rows.yes_no(as_client, f"row {row} excluded_as_client")
        as_target = rows.yes_no(as_target, f"row {row} excluded_as_target")
        body.append(f"{{{row}, {as_client}, {as_target}}}")
    return body, ""


# Each table: its header, its struct and name (validity/rule_tables.h), its conversion, and for a
# dense table the size that the code it covers gives it.
TABLES = {
    "dungeons": (
        ["row", "last_floor", "missions_allowed", "deliver_allowed", "forbidden_floors",
         "friend_area_first_floor_non_escort"],
        "DungeonRule", "kDungeonRules", dungeons, "kDungeonRows"),
    "dungeon_floors": (
        ["dungeon_row", "floor", "rank_non_escort", "rank_escort", "floor_forbidden",
         "friend_area_ok_non_escort", "friend_area_ok_escort"],
        "FloorRule", "kFloorRules", dungeon_floors, None),
    "find_item": (
        ["dungeon_row", "item_row", "item_also_passes_generic_item_checks"],
        "FindableItem", "kFindableItems", find_item, None),
    "friend_areas": (
        ["area_code", "allowed_with_reward_code_9", "accepted_in_field"],
        "FriendAreaRule", "kFriendAreaRules", friend_areas, "1 << field_width::kRewardArea"),
    "items": (
        ["row", "mission_item_ok", "mission_item_refusal", "reward_item_ok", "reward_item_refusal"],
        "ItemRule", "kItemRules", items, "kItemRows"),
    "reward_codes": (
        ["reward_code", "accepted", "reward_paid_by_game"],
        "RewardCodeRule", "kRewardCodeRules", reward_codes, "1 << field_width::kRewardCode"),
    "special_flags": (
        ["special_flag", "accepted", "what the game does with it"],
        "SpecialFlagRule", "kSpecialFlagRules", special_flags, "1 << field_width::kSpecialFlag"),
    "species_refused": (
        ["row", "excluded_as_client", "excluded_as_target", "reason"],
        "RefusedSpecies", "kRefusedSpecies", species_refused, None),
}


def generate(table, input_path, output):
    if table not in TABLES:
        raise TableError(f"rule_table.py: unknown table '{table}'")
    header, type_name, name, convert, dense_size = TABLES[table]
    rows = Rows(input_path, header)
    body, extra = convert(rows)
    size_check = ""
    if dense_size is not None:
        size_check = (
            f"static_assert(std::size(kRows) == ({dense_size}),\n"
            f'              "validity/data/{table}.tsv has {len(body)} rows, not one for each of {dense_size}");\n'
        )
    text = (
        f"// Generated from validity/data/{table}.tsv by text/rule_table.py. Do not edit.\n"
        '#include <iterator>\n\n'
        '#include "catalogs/catalogs.h"\n'
        '#include "codec/mail_fields.h"\n'
        '#include "validity/rule_tables.h"\n\n'
        "namespace quorvel {\n\n"
        f"namespace {{\nconstexpr {type_name} kRows[] = {{\n"
        + "".join(f"    {r},\n" for r in body)
        + "};\n"
        + size_check
        + "}  // namespace\n\n"
        f"const std::span<const {type_name}> {name}{{kRows}};\n\n"
        + extra
        + "}  // namespace quorvel\n"
    )
    write_if_changed(output, text)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        generate(argv[1], argv[2], argv[3])
    except TableError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
