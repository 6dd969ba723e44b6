#!/usr/bin/env bash
# The cost of a line of `quorvel-cli read --json` on random passwords: instructions a line
# (callgrind) and lines a second on one core, beside `cat` of the same file.
#
#   tests/bench/cli_throughput.sh [BUILD_DIR] [COUNT]   (default: build/bench, 1000000)
#
# random_passwords writes COUNT passwords of each kind (fixed seed): random symbols (mostly no valid
# password, the rest refused for their checksum) and random missions that the form offers (every
# line read, judged and named in full). Each program reads the file from standard input and writes
# to /dev/null (quorvel-cli's messages on bad lines to a file), pinned to one core with taskset; the
# best of three runs counts. Instructions a line: callgrind's count of a run over 20,000 lines of
# the file less that of a run over 1,000, divided by 19,000, so that start-up stays out (valgrind
# needed; skipped without it). Reports; gates nothing: the goals, at most 6,000 instructions and at
# least 1,500,000 lines a second for the missions, are printed beside the figures.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/bench}
count=${2:-1000000}

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF \
    -DQUORVEL_BUILD_BENCHMARKS=ON > /dev/null
fi
cmake --build "$build" --target quorvel-cli random_passwords -j "$(nproc)" > /dev/null
cli=$build/cli/quorvel-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# best_seconds FILE COMMAND...: the shortest wall time of three runs, in seconds.
best_seconds() {
  local file=$1 best="" start end elapsed
  shift
  for _ in 1 2 3; do
    start=$(date +%s%N)
    taskset -c 0 "$@" < "$file" > /dev/null 2> "$work/messages" || (($? <= 2))
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [[ -z $best ]] || ((elapsed < best)); then best=$elapsed; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

# instructions FILE LINES: callgrind's count of quorvel-cli read --json over the first LINES lines.
instructions() {
  head -n "$2" "$1" > "$work/part.txt"
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$cli" read --json \
    < "$work/part.txt" > /dev/null 2>&1 || (($? <= 2))
  sed -n 's/^summary: //p' "$work/callgrind.out"
}

for kind in symbols missions; do
  file=$work/$kind.txt
  "$build/tests/bench/random_passwords" "$kind" "$count" > "$file"
  cli_seconds=$(best_seconds "$file" "$cli" read --json)
  bad=$(wc -l < "$work/messages")
  cat_seconds=$(best_seconds "$file" cat)
  per_line=""
  if command -v valgrind > /dev/null && ((count >= 20000)); then
    per_line=$(( ($(instructions "$file" 20000) - $(instructions "$file" 1000)) / 19000 ))
  fi
  awk -v kind="$kind" -v lines="$count" -v cli="$cli_seconds" -v cat="$cat_seconds" -v bytes="$(stat -c %s "$file")" \
      -v bad="$bad" -v per_line="$per_line" 'BEGIN {
    printf "random %s: %d passwords, %.1f MB, %d of them no valid password\n", kind, lines, bytes / 1e6, bad
    if (per_line != "") printf "  quorvel-cli read --json: %d instructions a line (callgrind; goal at most 6000)\n", per_line
    printf "  quorvel-cli read --json: %.3f s, %.0f lines a second (goal at least 1500000)\n", cli, lines / cli
    printf "  cat:                     %.3f s, %.0f lines a second; quorvel-cli takes %.1f times as long\n", cat, lines / cat, cli / cat
  }'
done
