#!/usr/bin/env bash
# Counts, with valgrind's callgrind, the instructions of one repair (RepairPassword, 20 candidates
# asked) of a text of 16, 17 and 18 symbols, on average over the 256 texts of each that repair_bench
# times, and compares them with their goals.
#
#   tests/bench/callgrind_repair.sh [BUILD_DIR]     (default: build/bench, the bench preset's folder)
#
# How the steady count is taken: tests/bench/callgrind_steady.sh; the first call makes the look-alike
# and search tables. Exits 1 when a goal is missed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/bench}

source "$here/callgrind_steady.sh"
build_probe "$build" repair_callgrind_probe

measure "RepairPassword, 16 symbols" "*CountedRepair*" sixteen 60000 256
measure "RepairPassword, 17 symbols" "*CountedRepair*" seventeen 60000 256
measure "RepairPassword, 18 symbols" "*CountedRepair*" eighteen 60000 256
exit $missed
