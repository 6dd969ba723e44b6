#!/usr/bin/env bash
# Fuzzes the password decoder, the form's road to a password, the console program's standard
# input and its whole argument line, the repair step, the search for a password in a pasted text,
# the web page's requests and its C interface, the share token of a link and the page's LZ4
# unpacker for a while, and fails when a crash is found.
#
#   tests/fuzz/smoke.sh BUILD_DIR [SECONDS] [JOBS] [TARGET...]
#
# Configures BUILD_DIR (AddressSanitizer, UndefinedBehaviorSanitizer, the AFL++ targets), builds the
# fuzz targets and their replay programs, replays the committed corpora (every crash ever found is
# kept there), then runs afl-fuzz on the targets at once, each from its corpus (all but the form's
# and the unpacker's with the alphabet dictionary, the argument line's with its words' too), for
# SECONDS (default 30) on JOBS parallel instances each (default 1): every target, or the TARGETs
# named (a longer run of the few a change touches, on a core each rather than one for every target).
# Exits 1 on a crash, naming the input files that crashed; the fuzzers' whole output stays in
# BUILD_DIR/fuzz-out/TARGET. Needs Debian's afl++ (apt-get install afl++).
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 BUILD_DIR [SECONDS] [JOBS] [TARGET...]" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
seconds=${2:-30}
jobs=${3:-1}

if ! command -v afl-fuzz > /dev/null; then
  echo "smoke.sh: afl-fuzz not found; install it with: apt-get install -y afl++" >&2
  exit 2
fi

echo "== configuring and building the fuzz targets in $build"
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON \
  -DQUORVEL_BUILD_FUZZERS=ON -DQUORVEL_BUILD_TESTS=ON > "$build/fuzz-configure.log" 2>&1 ||
  { cat "$build/fuzz-configure.log"; exit 1; }
# Each target: its name, its corpus and afl-fuzz's extra options.
targets=(decode_mail_fuzz form_mail_fuzz cli_input_fuzz cli_args_fuzz repair_fuzz pasted_password_fuzz web_form_fuzz
  web_exports_fuzz share_token_fuzz lz4_frame_fuzz)
declare -A corpus=([decode_mail_fuzz]=corpus [form_mail_fuzz]=form_corpus [cli_input_fuzz]=cli_corpus
  [cli_args_fuzz]=cli_args_corpus [repair_fuzz]=corpus [pasted_password_fuzz]=pasted_corpus
  [web_form_fuzz]=web_form_corpus [web_exports_fuzz]=web_exports_corpus [share_token_fuzz]=share_token_corpus
  [lz4_frame_fuzz]=lz4_corpus)
declare -A options=([decode_mail_fuzz]="-x $here/password.dict" [form_mail_fuzz]="" [cli_input_fuzz]="-x $here/password.dict"
  [cli_args_fuzz]="-x $here/cli_args.dict -x $here/password.dict" [repair_fuzz]="-x $here/password.dict"
  [pasted_password_fuzz]="-x $here/password.dict" [web_form_fuzz]="-x $here/password.dict"
  [web_exports_fuzz]="-x $here/password.dict" [share_token_fuzz]="-x $here/password.dict" [lz4_frame_fuzz]="")
if [[ $# -gt 3 ]]; then
  for target in "${@:4}"; do
    [[ -v "corpus[$target]" ]] || { echo "smoke.sh: no fuzz target $target (targets: ${targets[*]})" >&2; exit 2; }
  done
  targets=("${@:4}")
fi
cmake --build "$build" --target "${targets[@]}" "${targets[@]/%/_replay}" -j "$(nproc)" > "$build/fuzz-build.log" 2>&1 ||
  { tail -50 "$build/fuzz-build.log"; exit 1; }

for target in "${targets[@]}"; do
  echo "== replaying the corpus of $target"
  "$build/tests/fuzz/${target}_replay" "$here/${corpus[$target]}"
done

# afl-fuzz needs the sanitizers to abort (a signal is what it counts as a crash) and not to
# symbolise; the machine's core-dump handler and CPU governor are not ours to change.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0:print_stacktrace=1
export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
export AFL_QUIET=1

out_root=$build/fuzz-out
rm -rf "$out_root"
mkdir -p "$out_root"
echo "== fuzzing ${targets[*]} for $seconds s on $jobs instance(s) each; logs in $out_root/TARGET.N.log"
pids=()
# An interrupted run (Ctrl-C, a CI timeout) takes its fuzzers with it.
stop_fuzzers() { ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; }
trap stop_fuzzers EXIT
trap 'exit 130' INT TERM
for target in "${targets[@]}"; do
  for ((i = 0; i < jobs; i++)); do
    if ((i == 0)); then role=(-M main); else role=(-S "secondary$i"); fi
    # shellcheck disable=SC2086  # the options are words
    afl-fuzz "${role[@]}" -i "$here/${corpus[$target]}" -o "$out_root/$target" ${options[$target]} -V "$seconds" \
      -t 1000 -m none -- "$build/tests/fuzz/$target" > "$out_root/$target.$i.log" 2>&1 &
    pids+=($!)
  done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
pids=()
if ((status != 0)); then
  echo "smoke.sh: afl-fuzz failed (exit $status):" >&2
  tail -20 "$out_root"/*.0.log >&2
  exit 1
fi

stat() { awk -F: -v key="$1" '$1 ~ "^"key" *$" {gsub(/ /, "", $2); print $2}' "$2"; }
failed=0
for target in "${targets[@]}"; do
  out=$out_root/$target
  executions=0 crashes=0 hangs=0 edges=0
  for stats in "$out"/*/fuzzer_stats; do
    executions=$((executions + $(stat execs_done "$stats")))
    crashes=$((crashes + $(stat saved_crashes "$stats")))
    hangs=$((hangs + $(stat saved_hangs "$stats")))
    e=$(stat edges_found "$stats")
    ((e > edges)) && edges=$e
  done
  echo "$target: executions: $executions  edges found: $edges  crashes: $crashes  hangs: $hangs"
  if ((hangs > 0)); then
    echo "smoke.sh: inputs of $target that ran past the time limit:" >&2
    ls "$out"/*/hangs/id* >&2
  fi
  if ((crashes > 0)); then
    echo "smoke.sh: crashing inputs of $target (replay one with $build/tests/fuzz/${target}_replay FILE," >&2
    echo "then add it to tests/fuzz/${corpus[$target]} as a regression case):" >&2
    ls "$out"/*/crashes/id* >&2
    failed=1
  fi
done
((failed == 0)) || exit 1
echo "fuzz smoke: no crash"
