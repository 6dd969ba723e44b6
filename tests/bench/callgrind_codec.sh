#!/usr/bin/env bash
# Counts, with valgrind's callgrind, the instructions of one DecodeMail on a 19-character password
# and of one encoding with rendering, and compares them with their goals (500 and 250).
#
#   tests/bench/callgrind_codec.sh [BUILD_DIR]     (default: build/bench, the bench preset's folder)
#
# Instruction counts do not vary from run to run as times do. Each operation runs in a function of
# its own in codec_callgrind_probe, and callgrind counts only inside it (--toggle-collect): the call
# with everything it calls, any allocation for what it returns included (the password text itself
# is held in place and needs none); releasing such memory later is the caller's and is not counted. The figure is the steady cost of one call: the count of
# 1,001 calls less that of 1, divided by 1,000, so that the first call's one-off costs (the
# allocator's set-up) stay out; the first call is shown too. Exits 1 when a goal is missed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/bench}

if ! command -v valgrind > /dev/null; then
  echo "callgrind_codec.sh: valgrind not found; install it with: apt-get install -y valgrind" >&2
  exit 2
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF \
    -DQUORVEL_BUILD_BENCHMARKS=ON > /dev/null
fi
cmake --build "$build" --target codec_callgrind_probe -j "$(nproc)" > /dev/null
probe=$build/tests/bench/codec_callgrind_probe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions that callgrind collected inside FUNCTION while the probe ran OPERATION COUNT times.
collected() {
  valgrind --tool=callgrind --toggle-collect="$1" --callgrind-out-file="$work/out" "$probe" "$2" "$3" 2>&1 |
    awk '/Collected :/ {print $NF}'
}

missed=0
measure() {
  local name=$1 function=$2 operation=$3 goal=$4
  local once steady
  once=$(collected "$function" "$operation" 1)
  if [[ -z "$once" || "$once" -eq 0 ]]; then
    echo "callgrind_codec.sh: callgrind counted nothing in $function" >&2
    exit 2
  fi
  steady=$((($(collected "$function" "$operation" 1001) - once) / 1000))
  local verdict="goal met"
  if ((steady > goal)); then
    verdict="GOAL MISSED"
    missed=1
  fi
  printf '%-40s %5d instructions (first call %d; goal at most %d): %s\n' "$name" "$steady" "$once" "$goal" "$verdict"
}

measure "DecodeMail, 19-character password" "*CountedDecodeMail*" decode 500
measure "EncodeMail with RenderPassword" "*CountedEncodeAndRender*" encode 250
exit $missed
