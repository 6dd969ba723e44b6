#!/usr/bin/env bash
# Counts, with valgrind's callgrind, the core's instructions for one keystroke in the page's password
# box when the form has not changed (the web binding's WebForm::Analyse, as the module runs it), and
# beside it the same keystroke with the form's verdict built again, as the page once did. Goal: at
# most 1,500 instructions a keystroke. Instruction counts do not vary from run to run as times do.
#
#   tests/bench/web/keystroke_callgrind.sh [BUILD_DIR]     (default: build/bench, the bench preset's folder)
#
# A round types the start form's password one character at a time (19 keystrokes, the last one a
# whole password with its report and verdict). The figure is the steady cost: the count of 101
# rounds less that of 1, divided by 100 rounds and by the keystrokes of a round.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=${1:-$root/build/bench}

if ! command -v valgrind > /dev/null; then
  echo "keystroke_callgrind.sh: valgrind not found; install it with: apt-get install -y valgrind" >&2
  exit 2
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF \
    -DQUORVEL_BUILD_BENCHMARKS=ON > /dev/null
fi
cmake --build "$build" --target web_keystroke_probe -j "$(nproc)" > /dev/null
probe=$build/tests/bench/web_keystroke_probe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

collected() {
  valgrind --tool=callgrind --toggle-collect="$1" --callgrind-out-file="$work/out" "$probe" "$2" "$3" 2>&1 |
    awk '/Collected :/ {print $NF}'
}

keystrokes=$("$probe" keystroke 1)
missed=0
measure() {
  local name=$1 function=$2 operation=$3 goal=$4
  local once steady
  once=$(collected "$function" "$operation" 1)
  steady=$((($(collected "$function" "$operation" 101) - once) / 100 / keystrokes))
  local verdict=""
  if ((goal > 0)); then
    verdict=" (goal at most $goal: goal met)"
    if ((steady > goal)); then
      verdict=" (goal at most $goal: GOAL MISSED)"
      missed=1
    fi
  fi
  printf '%-52s %6d instructions a keystroke%s\n' "$name" "$steady" "$verdict"
}

measure "a keystroke, the form unchanged" "*CountedKeystrokes(*" keystroke 1500
measure "a keystroke with the form's verdict built again" "*CountedKeystrokesAndVerdicts*" keystroke-and-verdict 0
exit $missed
