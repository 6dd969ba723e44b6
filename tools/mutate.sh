#!/usr/bin/env bash
# Mutation testing of the portable core, run by hand (not by the test command): each mutant changes
# one integer literal (N becomes N + 1) or deletes one case label in one source, the native unit
# tests are rebuilt and run, and a mutant that no test notices is listed as a survivor.
#
#   bash tools/mutate.sh [FILE...]     # default: the core (codec/, form/, validity/, hidden/,
#                                      # repair/, fix/, text/, catalogs' code tables), sources and headers
#
# The tree itself is never changed: each worker mutates a copy of it, in a build folder of its own.
# QUORVEL_MUTATE_BUILD (default build/mutate) holds them; QUORVEL_MUTATE_JOBS (6) is the jobs in
# all, shared by QUORVEL_MUTATE_WORKERS (3) workers for make and ctest; QUORVEL_MUTATE_TIMEOUT (120)
# is the seconds one mutant's test run may take (a run over it counts as caught). The warnings are
# not errors in these builds, so that a mutant the compiler merely warns about is still tried; one
# that does not compile is counted apart. The tests that check scripts and sources rather than the
# compiled core are left out. Every result goes to BUILD/results.txt, the survivors to
# BUILD/survivors.txt.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
build=$(realpath -m "${QUORVEL_MUTATE_BUILD:-build/mutate}")
jobs=${QUORVEL_MUTATE_JOBS:-6}
workers=${QUORVEL_MUTATE_WORKERS:-3}
limit=${QUORVEL_MUTATE_TIMEOUT:-120}
per_worker=$(((jobs + workers - 1) / workers))
not_the_core='^(text_converter|texts_only_in_u8_literals|oracle_.*_cases_current|validity_generator_refuses_.*)$'

if (($#)); then
  files=("$@")
else
  shopt -s nullglob
  files=(codec/*.cpp codec/*.h form/*.cpp form/*.h validity/*.cpp validity/*.h hidden/*.cpp hidden/*.h
    repair/*.cpp repair/*.h fix/*.cpp fix/*.h text/*.cpp text/*.h catalogs/code_tables.cpp catalogs/catalogs.h)
  shopt -u nullglob
fi

# --- one worker: WORKER-DIR, then the files it mutates ---------------------------------------------
# The unit tests and what they link, nothing else of the tree. A build failure that a compiler
# reports ("error:") is the mutant's own; any other (a test program that fails to list its tests)
# is a test that noticed.
run_worker() {
  local dir=$1 file line index outcome
  shift
  local src=$dir/src out=$dir/build log=$dir/mutant.log
  build_tests() { make -C "$out/tests/unit" -j "$per_worker" >"$log" 2>&1; }
  run_tests() {
    timeout --kill-after=10 "$limit" ctest --test-dir "$out/tests/unit" -j "$per_worker" --stop-on-failure \
      --timeout "$limit" -E "$not_the_core" >>"$log" 2>&1
  }
  cmake -S "$src" -B "$out" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 \
    -DQUORVEL_BUILD_TESTS=ON -DQUORVEL_WARNINGS_AS_ERRORS=OFF >"$dir/configure.log" 2>&1 &&
    build_tests && run_tests || { echo "unchanged tree fails: see $log" >"$dir/failed"; return 1; }
  for file in "$@"; do
    while read -r line; do
      read -r _ index _ <<<"$line"
      cp "$root/$file" "$src/$file"
      python3 "$root/tools/mutation_sites.py" apply "$src/$file" "$index"
      if ! build_tests; then
        if grep -q "error:" "$log"; then outcome="does not compile"; else outcome=caught; fi
      elif run_tests; then
        outcome=SURVIVED
      else
        outcome=caught
      fi
      echo "$outcome: $line" >>"$dir/results.txt"
    done < <(python3 "$root/tools/mutation_sites.py" list "$file")
    cp "$root/$file" "$src/$file"
  done
}

# --- the files shared out, the largest first to the least loaded worker ---------------------------
declare -a load assigned
for ((w = 0; w < workers; w++)); do load[w]=0 assigned[w]=""; done
total=0
while read -r count file; do
  best=0
  for ((w = 1; w < workers; w++)); do ((load[w] < load[best])) && best=$w; done
  load[best]=$((load[best] + count)) assigned[best]+="$file "
  total=$((total + count))
done < <(python3 tools/mutation_sites.py list "${files[@]}" | awk '{n[$1]++} END {for (f in n) print n[f], f}' | sort -rn)

echo "== $total mutants of ${#files[@]} files, $workers workers at $per_worker jobs each, in $build"
rm -rf "$build"
mkdir -p "$build"
pids=()
stop_workers() { ((${#pids[@]})) && kill -- "${pids[@]}" 2>/dev/null; wait 2>/dev/null; }
trap stop_workers EXIT
trap 'exit 130' INT TERM
started=$SECONDS
for ((w = 0; w < workers; w++)); do
  [[ -n ${assigned[w]} ]] || continue
  dir=$build/worker-$w
  mkdir -p "$dir/src"
  tar -C "$root" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -C "$dir/src" -xf -
  # shellcheck disable=SC2086  # the file list is words
  run_worker "$dir" ${assigned[w]} &
  pids+=($!)
done
# Progress, once a minute, until every worker is done.
while sleep 5; do
  running=0
  for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && running=$((running + 1)); done
  ((running)) || break
  if (((SECONDS - started) % 60 < 5)); then
    done_count=$(cat "$build"/worker-*/results.txt 2>/dev/null | wc -l)
    echo "   $((SECONDS - started)) s: $done_count of $total"
  fi
done
wait
pids=()
if compgen -G "$build/worker-*/failed" >/dev/null; then
  cat "$build"/worker-*/failed >&2
  exit 1
fi

cat "$build"/worker-*/results.txt | sort -t: -k2 >"$build/results.txt"
grep '^SURVIVED: ' "$build/results.txt" | sed 's/^SURVIVED: //' >"$build/survivors.txt"
caught=$(grep -c '^caught: ' "$build/results.txt")
survived=$(wc -l <"$build/survivors.txt")
stillborn=$(grep -c '^does not compile: ' "$build/results.txt")
tried=$((caught + survived))
echo "== $((caught + survived + stillborn)) mutants in $((SECONDS - started)) s: $caught caught, $survived survived, $stillborn did not compile"
((tried > 0)) && echo "score: $caught of the $tried that compiled ($((100 * caught / tried))%)"
echo "survivors (FILE INDEX LINE KIND WAS -> NOW; also in $build/survivors.txt):"
sed 's/^/  /' "$build/survivors.txt"
