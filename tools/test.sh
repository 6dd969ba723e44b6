#!/usr/bin/env bash
# The README's test command: builds both configurations and runs every test.
#
#   bash tools/test.sh
#
# In order: the set-up (missing Debian packages, the ja_JP.UTF-8 locale); the native preset and the
# sanitize preset (configure, build, ctest); the windows preset (configure, build); a private Xvfb and
# the project's Wine prefix; ctest of the windows preset under Wine (the cross-built unit tests, the
# in-process Windows tests, the end-to-end tests) with LANG=C.UTF-8; the end-to-end tests again with
# LANG=ja_JP.UTF-8 on a fresh wineserver; the check that quorvel.exe imports only Windows' own DLLs;
# the hidden-mode end-to-end tests against a second build with another unlock digest; the fuzz
# smoke run; screenshots of the program under build/artifacts/. Every step runs even when
# an earlier one failed (unless it needs what failed), and the summary lists them all; the exit
# status is non-zero when any failed.
#
# QUORVEL_BUILD_ROOT (default build) puts every build folder, the Wine prefix and the artifacts
# under another folder, for a run beside someone else's build folders.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build_root=${QUORVEL_BUILD_ROOT:-build}
artifacts=$build_root/artifacts
logs=$build_root/logs
mkdir -p "$artifacts" "$logs"
jobs=$(nproc 2>/dev/null || echo 4)

summary=()
failed_steps=0
tests_passed=0
tests_failed=0
started=$SECONDS

note() { printf '\n== %s\n' "$*"; }

# record NAME STATUS SECONDS
record() {
  local verdict=PASS
  if (($2 != 0)); then
    verdict=FAIL
    failed_steps=$((failed_steps + 1))
  fi
  summary+=("$(printf '  %s  %-62s %4ds' "$verdict" "$1" "$3")")
}

# step NAME COMMAND...: runs the command, its output shown and kept in the logs folder.
step() {
  local name=$1 status begin=$SECONDS
  shift
  note "$name"
  "$@" 2>&1 | tee "$logs/${name//[^A-Za-z0-9._-]/_}.log"
  status=${PIPESTATUS[0]}
  record "$name" "$status" $((SECONDS - begin))
  return "$status"
}

# ctest_step NAME CTEST-ARGS...: a step that runs ctest and adds its counts to the totals.
ctest_step() {
  local name=$1 log status counts
  shift
  log="$logs/${name//[^A-Za-z0-9._-]/_}.log"
  step "$name" ctest "$@"
  status=$?
  counts=$(grep -Eo '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [[ $counts =~ ^([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+)$ ]]; then
    tests_failed=$((tests_failed + BASH_REMATCH[1]))
    tests_passed=$((tests_passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  fi
  return "$status"
}

# The presets, in their own folders (build/<preset>) or under QUORVEL_BUILD_ROOT.
binary_dir() { printf '%s/%s' "$build_root" "$1"; }
configure() {
  if [[ $build_root == build ]]; then cmake --preset "$1"; else cmake --preset "$1" -B "$(binary_dir "$1")"; fi
}
build() {
  if [[ $build_root == build ]]; then
    cmake --build --preset "$1"
  else
    cmake --build "$(binary_dir "$1")" -j "$jobs"
  fi
}
ctest_args() {
  if [[ $build_root == build ]]; then
    printf '%s\n' --preset "$1"
  else
    printf '%s\n' --test-dir "$(binary_dir "$1")" --output-on-failure
  fi
}

configure_and_build() { configure "$1" && build "$1"; }

# --- set-up ---------------------------------------------------------------------------------------
if ! step setup bash tools/setup.sh; then
  printf '\nThe set-up failed; nothing can be built without it.\n'
  exit 1
fi

# The Wine prefix takes a few seconds to make; it is made on the private display while the native
# configurations build.
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
windows_dir=$(binary_dir windows)
quorvel_wine_env_init "$windows_dir"
trap quorvel_wine_env_cleanup EXIT
wine_ready=1
if quorvel_xvfb_start; then
  quorvel_wine_prefix_ensure >"$logs/wine-prefix.log" 2>&1 &
  prefix_pid=$!
else
  wine_ready=0
  record "virtual display (Xvfb)" 1 0
fi

# --- native and sanitize --------------------------------------------------------------------------
for preset in native sanitize; do
  if step "$preset: configure and build" configure_and_build "$preset"; then
    mapfile -t args < <(ctest_args "$preset")
    ctest_step "$preset: ctest" "${args[@]}" -j "$jobs"
  fi
done

# --- windows --------------------------------------------------------------------------------------
windows_built=0
step "windows: configure and build" configure_and_build windows && windows_built=1
exe=$windows_dir/ui/quorvel.exe

if ((wine_ready)); then
  begin=$SECONDS
  wait "$prefix_pid"
  status=$?
  record "Wine prefix" "$status" $((SECONDS - begin))
  ((status == 0)) || { wine_ready=0; cat "$logs/wine-prefix.log"; }
fi

if ((windows_built && wine_ready)); then
  mapfile -t args < <(ctest_args windows)
  # The Windows tests share one desktop and its clipboard, so they run one at a time.
  quorvel_wineserver_restart
  LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest_step "windows: ctest under Wine, LANG=C.UTF-8" "${args[@]}" \
    -E "^quorvel_imports_only_system_dlls\$"
  # The same end-to-end run on a Japanese system: a new wineserver, so that Wine takes the locale.
  quorvel_wineserver_restart
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 ctest_step "windows: end to end, LANG=ja_JP.UTF-8" \
    "${args[@]}" -L e2e --no-tests=error
  quorvel_wineserver_restart
fi

# --- the executable's imports ---------------------------------------------------------------------
# One static executable: only DLLs that every Windows has (a ctest of the windows preset, run here
# apart so that the summary names it).
imports_test=quorvel_imports_only_system_dlls
if ((windows_built)); then
  mapfile -t args < <(ctest_args windows)
  ctest_step "windows: quorvel.exe imports only Windows DLLs" "${args[@]}" -R "^$imports_test\$" --no-tests=error
fi

# --- the unlock digest is a build setting ---------------------------------------------------------
# A build with another QUORVEL_UNLOCK_DIGEST unlocks with its own phrase and decodes the default one.
hidden_tests=0
if ((windows_built)); then
  hidden_tests=$(ctest --test-dir "$windows_dir" -N -L e2e-hidden 2>/dev/null | sed -n 's/^Total Tests: //p')
fi
if ((windows_built && wine_ready && ${hidden_tests:-0} > 0)); then
  other_dir=$(binary_dir windows-other-digest)
  other_phrase="a phrase of the test's own"
  other_digest=$(printf '%s' "$other_phrase" | sha256sum | cut -d' ' -f1)
  build_other_digest() {
    cmake --preset windows -B "$other_dir" -DQUORVEL_UNLOCK_DIGEST="$other_digest" >/dev/null &&
      cmake --build "$other_dir" -j "$jobs" --target quorvel quorvel_e2e
  }
  if step "windows, another unlock digest: build" build_other_digest; then
    QUORVEL_E2E_UNLOCK_PHRASE=$other_phrase QUORVEL_E2E_OTHER_PHRASE="secret mail" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
      ctest_step "windows, another unlock digest: hidden mode end to end" \
      --test-dir "$other_dir" --output-on-failure -L e2e-hidden --no-tests=error
    quorvel_wineserver_restart
  fi
fi

# --- fuzzing --------------------------------------------------------------------------------------
if [[ -f tests/fuzz/smoke.sh ]]; then
  step "fuzz: smoke run, 30 s" bash tests/fuzz/smoke.sh "$(binary_dir fuzz)" 30
fi

# --- screenshots ----------------------------------------------------------------------------------
# The scene player puts the program into each state and waits; the screenshot is taken then.
shots=()
take_screenshots() {
  local line name status=0 player_pid
  rm -f "$artifacts"/*.png
  coproc player { QUORVEL_WINE_TIMEOUT=180 quorvel_wine "$windows_dir/tests/e2e/scene_player.exe" "$exe" 2>&1; }
  player_pid=$player_PID
  while IFS= read -r line <&"${player[0]}"; do
    line=${line%$'\r'}  # the Wine console ends its lines with CR LF
    case $line in
      "SCENE "*)
        name=${line#SCENE }
        if import -display "$DISPLAY" -window root "$artifacts/$name.png"; then
          shots+=("$artifacts/$name.png")
          echo "saved $artifacts/$name.png"
        fi
        echo >&"${player[1]}"
        ;;
      "SKIP "*) echo "$line" ;;
      DONE) break ;;
      *) echo "$line" ;;
    esac
  done
  wait "$player_pid" 2>/dev/null
  # The main window and the About box are always there to show; the later scenes follow features.
  [[ -s $artifacts/main-window.png && -s $artifacts/about-box.png ]] || status=1
  return "$status"
}
if ((windows_built && wine_ready)); then
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 step "screenshots" take_screenshots
  # `step` ran in this shell, so the list of shots is here; its output went through tee in a pipe,
  # which runs it in a subshell, so look at the folder instead.
  mapfile -t shots < <(ls "$artifacts"/*.png 2>/dev/null)
fi

# --- summary --------------------------------------------------------------------------------------
note "summary ($((SECONDS - started)) s)"
printf '%s\n' "${summary[@]}"
if ((${#shots[@]})); then
  echo "screenshots:"
  printf '  %s\n' "${shots[@]}"
fi
if ((failed_steps)); then
  echo "test.sh: $failed_steps step(s) failed"
else
  echo "test.sh: every step passed"
fi
echo "tests: $tests_passed passed, $tests_failed failed"
((failed_steps == 0))
