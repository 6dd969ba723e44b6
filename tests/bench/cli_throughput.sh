#!/usr/bin/env bash
# The cost of a line of `quorvel-cli read --json` and `judge --json` on random passwords:
# instructions a line (callgrind) and lines a second on one core, beside `cat` of the same file.
#
#   tests/bench/cli_throughput.sh [BUILD_DIR] [COUNT]   (default: build/bench, 1000000)
#
# random_passwords writes COUNT passwords of each kind (fixed seed): random symbols (mostly no valid
# password, the rest refused for their checksum) and random missions that the form offers (every
# line read, judged and named in full). Each program reads the file from standard input and writes
# to /dev/null (quorvel-cli's messages on bad lines to a file), pinned to one core with taskset; the
# best of three runs counts. Instructions a line: callgrind's count of a run over 20,000 lines of
# the file less that of a run over 1,000, divided by 19,000, so that start-up stays out (valgrind
# needed; skipped without it). Reports; gates nothing: the goals, at most 3,000 instructions a line
# for read --json and 2,500 for judge --json on the missions, are printed beside the figures.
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

# instructions FILE LINES COMMAND: callgrind's count of quorvel-cli COMMAND --json over the first
# LINES lines.
instructions() {
  head -n "$2" "$1" > "$work/part.txt"
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$cli" "$3" --json \
    < "$work/part.txt" > /dev/null 2>&1 || (($? <= 2))
  sed -n 's/^summary: //p' "$work/callgrind.out"
}

for kind in symbols missions; do
  file=$work/$kind.txt
  "$build/tests/bench/random_passwords" "$kind" "$count" > "$file"
  cat_seconds=$(best_seconds "$file" cat)
  printf "random %s: %d passwords, %.1f MB\n" "$kind" "$count" "$(awk -v b="$(stat -c %s "$file")" 'BEGIN { print b / 1e6 }')"
  for command in read judge; do
    cli_seconds=$(best_seconds "$file" "$cli" "$command" --json)
    bad=$(wc -l < "$work/messages")
    per_line=""
    if command -v valgrind > /dev/null && ((count >= 20000)); then
      per_line=$(( ($(instructions "$file" 20000 "$command") - $(instructions "$file" 1000 "$command")) / 19000 ))
    fi
    goal=""  # the goals are the missions'
    [[ $kind == missions ]] && goal=$([[ $command == judge ]] && echo 2500 || echo 3000)
    awk -v command="$command" -v lines="$count" -v cli="$cli_seconds" -v cat="$cat_seconds" -v bad="$bad" \
        -v per_line="$per_line" -v goal="$goal" 'BEGIN {
      label = sprintf("quorvel-cli %s --json:", command)
      if (per_line != "" && goal != "") printf "  %-25s %d instructions a line (callgrind; goal at most %d)\n", label, per_line, goal
      else if (per_line != "") printf "  %-25s %d instructions a line (callgrind)\n", label, per_line
      printf "  %-25s %.3f s, %.0f lines a second, %d lines no valid password; %.1f times as long as cat\n", label, cli,
             lines / cli, bad, cli / cat
    }'
  done
  awk -v lines="$count" -v cat="$cat_seconds" 'BEGIN { printf "  %-25s %.3f s, %.0f lines a second\n", "cat:", cat, lines / cat }'
done
