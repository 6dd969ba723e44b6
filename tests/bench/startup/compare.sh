#!/usr/bin/env bash
# Start-up time of quorvel.exe against a minimal dialog program of the same build, under Wine on a
# private Xvfb: from process start to the main window shown, timed by startup_launcher.exe, each
# program started RUNS times, taking turns. Prints every time, the medians and the ratio to the
# minimal program (the goal: quorvel at most 1.2 times it).
#
# A third program shows quorvel's own form template with a procedure that does nothing: quorvel
# against it is the cost of quorvel's own start work (the lists filled, the icon, the menu, the
# class layer), the template against the minimal program what the form's controls cost the system.
#
# Last, where the template's time goes: the template program's timeline mode stamps each control
# the dialog manager makes, and the median of five such starts is printed by class.
#
# A benchmark: it reports, and fails only when a program could not be timed.
#
#   bash tests/bench/startup/compare.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR is a Windows build folder (default build/windows); the programs are built there first,
# and the project's Wine prefix inside it is used (made when missing).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../../.." && pwd)
build_dir=${1:-$root/build/windows}
runs=${2:-20}
goal=1.2

cmake --build "$build_dir" --target quorvel startup_minimal_dialog startup_form_template startup_launcher >/dev/null

# shellcheck source=tools/wine-env.sh
source "$root/tools/wine-env.sh"
quorvel_wine_env_init "$build_dir"
trap quorvel_wine_env_cleanup EXIT
trap 'exit 130' INT TERM  # through the EXIT trap, so that the display and the server end too
quorvel_xvfb_start
quorvel_wine_prefix_ensure

launcher=$build_dir/tests/bench/startup/startup_launcher.exe
names=(quorvel minimal template)
programs=("$build_dir/ui/quorvel.exe" "$build_dir/tests/bench/startup/startup_minimal_dialog.exe"
          "$build_dir/tests/bench/startup/startup_form_template.exe")
captions=(varizuv startup-minimal varizuv)

# One wineserver (and with it one virtual desktop) for the whole run, so that no start pays for
# starting them; the cleanup ends it with the prefix's other processes.
"$QUORVEL_WINESERVER_BIN" -p

# time_start INDEX: the milliseconds of one start of program INDEX.
time_start() {
  local out
  out=$(quorvel_wine "$launcher" "$(quorvel__windows_path "${programs[$1]}")" "${captions[$1]}") || return 1
  printf '%s' "${out%$'\r'}"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Unmeasured starts first: the file cache, the fonts and the desktop settle.
for _ in 1 2; do
  for p in 0 1 2; do time_start "$p" >/dev/null; done
done

declare -a times=("" "" "")
for ((i = 0; i < runs; i++)); do
  # The order turns each round, so that no program always follows the same one.
  line=$(printf 'run %2d:' $((i + 1)))
  for k in 0 1 2; do
    p=$(((i + k) % 3))
    t=$(time_start "$p")
    times[p]+="$t "
  done
  for p in 0 1 2; do
    read -ra all <<<"${times[p]}"
    line+=$(printf '  %s %7s ms' "${names[p]}" "${all[-1]}")
  done
  echo "$line"
done

for p in 0 1 2; do
  read -ra all <<<"${times[p]}"
  medians[p]=$(printf '%s\n' "${all[@]}" | median)
done
awk -v q="${medians[0]}" -v m="${medians[1]}" -v t="${medians[2]}" -v n="$runs" -v goal="$goal" 'BEGIN {
  printf "median of %d starts: quorvel %.1f ms, minimal dialog %.1f ms, quorvel'"'"'s template alone %.1f ms\n", n, q, m, t
  printf "quorvel / minimal dialog: %.2f (goal: at most %.1f, %s)\n", q / m, goal, q / m <= goal ? "met" : "missed"
  printf "quorvel / its template alone: %.2f; template / minimal dialog: %.2f\n", q / t, t / m
}'

# --- where the template's time goes ---------------------------------------------------------------
timeline_runs=5
timeline_dir=$(mktemp -d)
trap 'rm -rf "$timeline_dir"; quorvel_wine_env_cleanup' EXIT
for ((i = 0; i < timeline_runs; i++)); do
  quorvel_wine "${programs[2]}" --timeline "$(quorvel__windows_path "$timeline_dir/$i.txt")"
done
# The run whose total (its last line) is the median of the runs.
median_file=$(for f in "$timeline_dir"/*.txt; do printf '%s %s\n' "$(tail -n 1 "$f" | awk '{ print $1 }')" "$f"; done |
  sort -n | awk -v n="$timeline_runs" 'NR == int((n + 1) / 2) { print $2 }')
[[ -n $median_file ]] || { echo "the template's timeline could not be taken" >&2; exit 1; }
echo "quorvel's template alone, from wWinMain to the form shown (the median of $timeline_runs starts), by class:"
cat "$median_file"
