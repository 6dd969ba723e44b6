"""quorvel-cli's JSON records against docs/quorvel-cli.schema.json, with python3-jsonschema.

Every kind of record is made by the real program and validated; the schema must refuse records
that stray from it; and the names that the program writes (cli/verdict_names.cpp, the edit kinds of
cli/suggestions.cpp) must be those of the schema's lists and of docs/cli-json.md, each way round.

Usage: json_schema_test.py QUORVEL_CLI SOURCE_DIR
"""
import copy
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema

CLI, SOURCE = sys.argv[1], sys.argv[2]
SCHEMA = json.load(open(f"{SOURCE}/docs/quorvel-cli.schema.json", encoding="utf-8"))
DOCS = open(f"{SOURCE}/docs/cli-json.md", encoding="utf-8").read()
jsonschema.Draft202012Validator.check_schema(SCHEMA)
VALIDATOR = jsonschema.Draft202012Validator(SCHEMA)
failures = []


def records(*arguments, stdin=b""):
    run = subprocess.run([CLI, *arguments], input=stdin, capture_output=True, check=False)
    lines = run.stdout.decode("utf-8").splitlines()
    if not lines:
        failures.append(f"{arguments}: no record (status {run.returncode})")
    return [json.loads(line) for line in lines]


START = "00F0け 0#X1T00 >0100"
CHECKSUM_WRONG = "00F0ケ 0SX6チ60 P010>"  # a look-alike typed: the checksum no longer fits
PASSWORDS = tempfile.NamedTemporaryFile(suffix=".txt", delete=False)
PASSWORDS.write(f"{START}\nabc\n".encode("utf-8"))
PASSWORDS.close()
made = {
    "create": records("create", "--json"),
    "create, a note": records("create", "--json", "--floor", "0"),
    "create, refused": records("create", "--json", "--client", "0"),
    "create, hidden mode": records("create", "--json", "--mail-text", "12", "--mail-id", "4000"),
    "read, arguments": records("read", "--json", START, "x"),
    "read, lines": records("read", "--json", stdin=("\n".join([START, "", "\xff", START * 2])).encode("utf-8")
                           + b"\n\xff\xfe\n" + b"A" * 70000 + b"\n"),
    "judge, lines": records("judge", "--json", stdin=f"{START}\nabc\n".encode("utf-8")),
    "judge, form": records("judge", "--json", "--form"),
    "suggest": records("judge", "--json", "--suggest", CHECKSUM_WRONG, "00F0 0SX6チ60 P010>", "zz"),
    "rows": records("rows", "--json"),
    "fix": records("judge", "--json", "--fix", "--dungeon", "2", "--floor", "12"),
    "fix, taken": records("create", "--json", "--fix"),
    "read, a file": records("read", "--json", "--file", PASSWORDS.name),
}
os.unlink(PASSWORDS.name)

kinds = set()
for what, found in made.items():
    for record in found:
        for error in VALIDATOR.iter_errors(record):
            failures.append(f"{what}: {error.message} in {json.dumps(record, ensure_ascii=False)[:200]}")
        kind = "row" if "row" in record else "failure" if "errorCode" in record else "mission"
        kind += " with fields" if "fields" in record else ""
        kind += " with candidates" if record.get("candidates") else ""
        kind += " with fixes" if record.get("fixes") else ""
        kind += " with a line" if "line" in record else ""
        kind += " from a file" if "file" in record else ""
        kinds.add(kind)
for kind in ["mission with fields", "mission with fields with a line", "mission", "mission with a line",
             "mission with candidates", "mission with fixes", "failure", "failure with a line", "failure with candidates", "row",
             "mission with fields with a line from a file", "failure with a line from a file"]:
    if kind not in kinds:
        failures.append(f"no {kind} record was made, so none was validated (made: {sorted(kinds)})")

# The schema holds the records to it: a stray key, a name of no list, a mission without its verdict.
mission = made["read, arguments"][0]
failure = made["read, arguments"][1]
strays = {
    "an unknown key": {**mission, "extra": 1},
    "an unknown refusal": {**mission, "verdict": {**mission["verdict"], "accepted": False, "refusal": "floorTooHigh"}},
    "a refusal on an accepted verdict": {**mission, "verdict": {**mission["verdict"], "refusal": "checksum"}},
    "no verdict": {k: v for k, v in mission.items() if k != "verdict"},
    "fields without texts": {k: v for k, v in mission.items() if k != "texts"},
    "an error without its code": {k: v for k, v in failure.items() if k != "errorCode"},
    "an unknown error code": {**failure, "errorCode": "tooShort"},
    "a row refusal of no list": {**made["rows"][0], "refusal": "neverAsk"},
    "a fix the game refuses": {**made["fix"][0], "fixes": [{**made["fix"][0]["fixes"][0], "verdict": made["fix"][0]["verdict"]}]},
    "a fix of a field of no option": {**made["fix"][0], "fixes": [{**made["fix"][0]["fixes"][0], "changes": [{"field": "rewardItem", "from": 1, "to": 2}]}]},
}
for what, record in strays.items():
    if VALIDATOR.is_valid(record):
        failures.append(f"the schema takes a record with {what}")

# The names the program writes, from its sources, against the schema's lists and the docs.
def source_names(path, function):
    text = open(f"{SOURCE}/{path}", encoding="utf-8").read()
    body = re.search(function + r"\([^)]*\) \{(.*?)\n\}", text, re.S).group(1)
    return set(re.findall(r'return\s+"([A-Za-z0-9]+)";', body))


def schema_enum(*path):
    node = SCHEMA["$defs"]
    for step in path:
        node = node[step]
    return {value for value in node["enum"] if value is not None}


lists = {
    "refusal": (source_names("cli/verdict_names.cpp", "RefusalName"), schema_enum("verdict", "properties", "refusal")),
    "note": (source_names("cli/verdict_names.cpp", "NoteName"), schema_enum("verdict", "properties", "note")),
    "row refusal": (source_names("cli/verdict_names.cpp", "RowRefusalName"), schema_enum("row", "properties", "refusal")),
    "error code": (source_names("cli/verdict_names.cpp", "FailureCodeName"),
                   schema_enum("failure", "properties", "errorCode")),
    "edit kind": (source_names("cli/suggestions.cpp", "KindName"), schema_enum("edit", "properties", "kind")),
}
documented = set(re.findall(r"`([A-Za-z0-9-]+)`", DOCS))
for what, (written, listed) in lists.items():
    if len(written) < 5:
        failures.append(f"only {len(written)} {what} names read from the source: the test reads it wrong")
    if written != listed:
        failures.append(f"{what} names: the program writes {sorted(written - listed)} that the schema lacks, "
                        f"the schema lists {sorted(listed - written)} that the program never writes")
    for name in written - documented:
        failures.append(f"the {what} name {name} is not in docs/cli-json.md")

# Every key of the schema is described in the docs.
def keys(node):
    if isinstance(node, dict):
        for key, value in node.get("properties", {}).items():
            yield key
            yield from keys(value)
        for value in node.values():
            yield from keys(value)
    elif isinstance(node, list):
        for value in node:
            yield from keys(value)


for key in set(keys(SCHEMA)) - documented:
    failures.append(f"the key {key} is not in docs/cli-json.md")

for failure in failures:
    print("FAIL:", failure)
print(f"{sum(len(found) for found in made.values())} records validated, {len(kinds)} kinds, {len(failures)} failures")
sys.exit(1 if failures else 0)
