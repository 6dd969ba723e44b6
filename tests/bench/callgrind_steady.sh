# Sourced by the callgrind scripts: the steady instruction count of one operation of a probe.
#
# A probe runs an operation a given number of times, each in a function of its own, and callgrind
# counts only inside it (--toggle-collect): the call with everything it calls, any allocation for
# what it returns included; releasing it later is the caller's and is not counted. Instruction
# counts do not vary from run to run as times do. The steady figure is the count of 1 + N calls less
# that of 1, divided by N, so that the first call's one-off costs (the allocator's set-up, tables
# made on first use) stay out; the first call is shown too.
#
# The sourcing script calls build_probe first.

missed=0

# build_probe BUILD_DIR TARGET: configures BUILD_DIR as the bench preset does when it is not yet,
# builds the probe TARGET, and sets `probe` to it and `work` to a scratch folder removed on exit.
build_probe() {
  local build=$1 target=$2 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  if ! command -v valgrind > /dev/null; then
    echo "$(basename "$0"): valgrind not found; install it with: apt-get install -y valgrind" >&2
    exit 2
  fi
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF \
      -DQUORVEL_BUILD_BENCHMARKS=ON > /dev/null
  fi
  cmake --build "$build" --target "$target" -j 6 > /dev/null
  probe=$build/tests/bench/$target
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# Instructions that callgrind collected inside FUNCTION while the probe ran OPERATION COUNT times.
collected() {
  valgrind --tool=callgrind --toggle-collect="$1" --callgrind-out-file="$work/out" "$probe" "$2" "$3" 2>&1 |
    awk '/Collected :/ {print $NF}'
}

# measure NAME FUNCTION OPERATION GOAL [N]: prints the steady count and whether it meets GOAL.
measure() {
  local name=$1 function=$2 operation=$3 goal=$4 calls=${5:-1000}
  local once steady
  once=$(collected "$function" "$operation" 1)
  if [[ -z "$once" || "$once" -eq 0 ]]; then
    echo "callgrind: counted nothing in $function" >&2
    exit 2
  fi
  steady=$((($(collected "$function" "$operation" $((calls + 1))) - once) / calls))
  local verdict="goal met"
  if ((steady > goal)); then
    verdict="GOAL MISSED"
    missed=1
  fi
  printf '%-40s %7d instructions (first call %d; goal at most %d): %s\n' "$name" "$steady" "$once" "$goal" "$verdict"
}
