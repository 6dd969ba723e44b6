#!/usr/bin/env bash
# The README's test command: builds every configuration and runs every test.
#
#   bash tools/test.sh
#
# The steps are listed at the end, one a line, in the order they run. Every step runs even when an
# earlier one failed (unless it needs what failed); the summary lists them all, then each test run
# with its counts, and closes with the totals over those runs. The exit status is non-zero when any
# step failed.
#
# QUORVEL_BUILD_ROOT (default build) holds every build folder (QUORVEL_BUILD_ROOT/<preset>), the
# Wine prefix, the logs and the screenshots (artifacts/), for a run beside someone else's.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

build_root=${QUORVEL_BUILD_ROOT:-build}
artifacts=$build_root/artifacts
logs=$build_root/logs
mkdir -p "$artifacts" "$logs"
jobs=$(nproc 2>/dev/null || echo 4)
started=$SECONDS

# --- how a step runs --------------------------------------------------------------------------------
summary=()     # one line a step
test_runs=()   # one line a run of tests, with its counts
failed_steps=0 tests_passed=0 tests_failed=0

log_of() { printf '%s/%s.log' "$logs" "${1//[^A-Za-z0-9._-]/_}"; }

# record NAME STATUS BEGIN: a line of the summary.
record() {
  local verdict=PASS
  if (($2 != 0)); then verdict=FAIL; failed_steps=$((failed_steps + 1)); fi
  summary+=("$(printf '  %s  %-62s %4ds' "$verdict" "$1" $((SECONDS - $3)))")
}

# step NAME COMMAND...: runs the command, its output shown and kept in the logs folder. The command
# runs in a subshell (the pipe into tee), so it cannot set this shell's variables.
step() {
  local name=$1 begin=$SECONDS
  shift
  printf '\n== %s\n' "$name"
  "$@" 2>&1 | tee "$(log_of "$name")"
  set -- "${PIPESTATUS[0]}"
  record "$name" "$1" "$begin"
  return "$1"
}

# tests_step NAME COMMAND...: a step that runs tests. Their counts, read from the closing lines of
# ctest ("N tests failed out of M") or of Playwright ("  N passed (…)", "  N failed"), are listed
# under the step's name and added to the totals.
tests_step() {
  local name=$1 status log passed=0 failed=0 line
  step "$@"
  status=$?
  log=$(log_of "$name")
  line=$(grep -Eo '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [[ $line =~ ^([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+)$ ]]; then
    failed=${BASH_REMATCH[1]} passed=$((BASH_REMATCH[2] - BASH_REMATCH[1]))
  else
    passed=$(sed -nE 's/^ +([0-9]+) passed( \(.*\))?$/\1/p' "$log" | tail -1)
    failed=$(sed -nE 's/^ +([0-9]+) failed$/\1/p' "$log" | tail -1)
  fi
  passed=${passed:-0} failed=${failed:-0}
  tests_passed=$((tests_passed + passed)) tests_failed=$((tests_failed + failed))
  test_runs+=("$(printf '  %-62s %4d passed, %d failed' "$name" "$passed" "$failed")")
  return "$status"
}

# --- build folders: always QUORVEL_BUILD_ROOT/<name>, made from a preset --------------------------
folder() { printf '%s/%s' "$build_root" "$1"; }
declare -A built=()

# configure_and_build PRESET FOLDER [CMAKE-ARGS...] [-- BUILD-ARGS...]
configure_and_build() {
  local preset=$1 dir configure_args=()
  dir=$(folder "$2")
  shift 2
  while (($#)) && [[ $1 != -- ]]; do configure_args+=("$1"); shift; done
  (($#)) && shift
  cmake --preset "$preset" -B "$dir" "${configure_args[@]}" && cmake --build "$dir" -j "$jobs" "$@"
}

# build_step PRESET [FOLDER [ARGS...]]: configure and build as a step, remembered for the steps that
# need it. FOLDER defaults to the preset's name.
build_step() {
  local preset=$1 name=${2:-$1}
  shift $(($# > 1 ? 2 : 1))
  step "$name: configure and build" configure_and_build "$preset" "$name" "$@" && built[$name]=1
}

# ctest_step NAME FOLDER CTEST-ARGS...
ctest_step() {
  local name=$1 dir
  dir=$(folder "$2")
  shift 2
  tests_step "$name" ctest --test-dir "$dir" --output-on-failure "$@"
}

# preset_steps PRESET: configure, build and run its tests (in parallel).
preset_steps() { build_step "$1" && ctest_step "$1: ctest" "$1" -j "$jobs"; }

is_built() { [[ -n ${built[$1]:-} ]]; }

# --- Wine on a private display --------------------------------------------------------------------
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
trap quorvel_wine_env_cleanup EXIT

# The prefix takes a few seconds to make; it is made on the private display while the native
# configurations build, and waited for by the first step that needs it.
wine_state=failed
start_wine() {
  local begin=$SECONDS
  if quorvel_wine_env_init "$(folder windows)" && quorvel_xvfb_start; then
    quorvel_wine_prefix_ensure >"$(log_of "Wine prefix")" 2>&1 &
    prefix_pid=$!
    wine_state=starting
  else
    record "Wine and a virtual display (Xvfb)" 1 "$begin"
  fi
}

# True when the windows build and the Wine prefix are there.
wine_ready() {
  local begin=$SECONDS status
  is_built windows || return 1
  if [[ $wine_state == starting ]]; then
    wait "$prefix_pid"
    status=$?
    record "Wine prefix" "$status" "$begin"
    if ((status == 0)); then wine_state=ready; else wine_state=failed; cat "$(log_of "Wine prefix")"; fi
  fi
  [[ $wine_state == ready ]]
}

# wine_ctest NAME LANG FOLDER CTEST-ARGS...: the Windows tests under Wine, on a new wineserver (Wine
# takes the language when its server starts), one at a time (they share one desktop and clipboard).
wine_ctest() {
  local name=$1 lang=$2
  shift 2
  quorvel_wineserver_restart
  LANG=$lang LC_ALL=$lang ctest_step "$name" "$@"
}

# --- the steps that need more than one line -------------------------------------------------------
imports_test=quorvel_imports_only_system_dlls

# A build with another QUORVEL_UNLOCK_DIGEST unlocks with its own phrase and decodes the default one.
other_phrase="a phrase of the test's own"
other_digest=$(printf '%s' "$other_phrase" | sha256sum | cut -d' ' -f1)
has_hidden_tests() {
  local count
  count=$(ctest --test-dir "$(folder windows)" -N -L e2e-hidden 2>/dev/null | sed -n 's/^Total Tests: //p')
  ((${count:-0} > 0))
}
other_digest_tests() {
  QUORVEL_E2E_UNLOCK_PHRASE=$other_phrase QUORVEL_E2E_OTHER_PHRASE="secret mail" \
    wine_ctest "windows, another unlock digest: hidden mode end to end" C.UTF-8 \
    windows-other-digest -L e2e-hidden --no-tests=error
}

# The scene player puts the program into each state; the main window and the About box are always
# there to show, the later scenes follow features.
take_screenshots() {
  rm -f "$artifacts"/*.png
  quorvel_screenshot_scenes "$(folder windows)" "$artifacts" | sed 's/^/saved /'
  [[ -s $artifacts/main-window.png && -s $artifacts/about-box.png ]]
}

# The web page in Debian's chromium: Playwright Test from npm (pinned by web/package-lock.json, no
# browser download); the expected results from the native build's web_expectations; the screenshots
# beside the window's. Every run names all its folders, so that none falls back to build/.
playwright_run() { # PAGE_FOLDER RESULTS_FOLDER [playwright test arguments...]
  local build page=$1 results=$2
  shift 2
  build=$(realpath -m "$build_root")
  (cd web && QUORVEL_WEB_PAGE=$build/$page/page/quorvel.html \
    QUORVEL_WEB_EXPECTATIONS=$build/native/tests/web/web_expectations \
    QUORVEL_WEB_ARTIFACTS=$build/artifacts QUORVEL_WEB_RESULTS=$build/$results npx playwright test "$@")
}
web_tests() {
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund) && playwright_run web web-test-results
}
# The page of a build with another unlock digest: its own phrase unlocks, the default one does not.
web_other_digest_tests() {
  QUORVEL_WEB_UNLOCK_PHRASE=$other_phrase QUORVEL_WEB_OTHER_PHRASE="secret mail" \
    playwright_run web-other-digest web-other-digest-test-results tests/digest.test.js
}

# The release archive holds the program, the guide and whichever other front ends the tree has, and
# its quorvel.exe is the one these tests ran.
release_contents=(quorvel.exe guide.html images/main-window.png images/report-box.png)
[[ -d cli ]] && release_contents+=(quorvel-cli.exe completion/bash/quorvel-cli completion/zsh/_quorvel-cli
                                   completion/fish/quorvel-cli.fish man/man1/quorvel-cli.1)
[[ -d web ]] && release_contents+=(web/quorvel.html web/quorvel.webmanifest web/quorvel-sw.js web/quorvel-icon-192.png
  web/quorvel-icon-512.png web/guide.html web/images/main-window.png web/images/report-box.png)
check_release() {
  local archive top listing name status=0
  archive=$(QUORVEL_BUILD_ROOT=$build_root bash tools/release.sh) || return 1
  top=$(basename "$archive" .zip)
  listing=$(unzip -Z1 "$archive") || return 1
  printf '%s\n' "$archive" "$listing"
  for name in "${release_contents[@]}"; do
    grep -qxF "$top/$name" <<<"$listing" || { echo "the archive lacks $name"; status=1; }
  done
  if [[ $(unzip -p "$archive" "$top/quorvel.exe" | sha256sum | cut -d' ' -f1) != "$tested_exe" ]]; then
    echo "the archive's quorvel.exe is not the one that was tested"
    status=1
  fi
  return "$status"
}

# Japanese on a Wine that is not set up for it: a prefix without the font substitutes, in LANG (C, or
# Japanese). The dialog tests (every text whole, in a font that has Japanese, among them) pass there
# too, and the screenshots show it (artifacts/plain-prefix-LANG/). One step for each LANG, so that
# each run's counts reach the totals.
plain_prefix_tests() {
  local lang=$1 status=0
  quorvel_wine_env_init "$(folder windows)" plain && quorvel_wine_prefix_ensure || return 1
  quorvel_wineserver_restart
  LANG=$lang LC_ALL=$lang ctest --test-dir "$(folder windows)" --output-on-failure -R '^windows_dialog_tests$' \
    --no-tests=error || status=1
  rm -rf "$artifacts/plain-prefix-$lang"
  LANG=$lang LC_ALL=$lang quorvel_screenshot_scenes "$(folder windows)" "$artifacts/plain-prefix-$lang" \
    main-window about-box password-dialog report-box | sed 's/^/saved /'
  [[ -s $artifacts/plain-prefix-$lang/main-window.png ]] || status=1
  quorvel_wineserver_restart
  return "$status"
}

# Two builds of one commit, in two folders, give the same quorvel.exe, quorvel-cli.exe and release
# archive, byte for byte. The second build leaves the tests out, which changes none of the three.
reproducible_builds() {
  local again status=0 name archive first
  again=$(folder windows-again)
  configure_and_build windows windows-again -DQUORVEL_BUILD_TESTS=OFF || return 1
  for name in ui/quorvel.exe cli/quorvel-cli.exe; do
    [[ -f $(folder windows)/$name ]] || continue
    cmp "$(folder windows)/$name" "$again/$name" && echo "the same in both builds: $name" || status=1
  done
  archive=$(QUORVEL_BUILD_ROOT=$build_root QUORVEL_RELEASE_WINDOWS_BUILD=$again bash tools/release.sh) || return 1
  first=("$(folder windows)"/release/quorvel-*-win64.zip)
  [[ -f ${first[0]} ]] || QUORVEL_BUILD_ROOT=$build_root bash tools/release.sh >/dev/null || return 1
  first=("$(folder windows)"/release/quorvel-*-win64.zip)
  cmp "${first[0]}" "$archive" && echo "the same in both builds: $(basename "$archive")" || status=1
  return "$status"
}

# --- the steps ------------------------------------------------------------------------------------
# One a line: `preset_steps PRESET` (configure, build, ctest), `build_step`, `ctest_step NAME FOLDER
# ARGS...`, `tests_step NAME COMMAND...` (any test runner whose counts it reads), `step NAME COMMAND...`;
# a step that needs another's result is guarded by `is_built FOLDER &&` or `wine_ready &&`.
step setup bash tools/setup.sh || { printf '\nThe set-up failed; nothing can be built without it.\n'; exit 1; }
start_wine
preset_steps native
preset_steps clang
preset_steps sanitize
# The benchmarks, built optimised as they are measured: warnings that only optimisation raises (GCC
# 12's -Wrestrict) stop this build first.
build_step bench
build_step windows && tested_exe=$(sha256sum <"$(folder windows)/ui/quorvel.exe" | cut -d' ' -f1)
wine_ready && wine_ctest "windows: ctest under Wine, LANG=C.UTF-8" C.UTF-8 windows -E "^$imports_test\$"
wine_ready && wine_ctest "windows: end to end, LANG=ja_JP.UTF-8" ja_JP.UTF-8 windows -L e2e --no-tests=error
is_built windows && ctest_step "windows: quorvel.exe imports only Windows DLLs" windows -R "^$imports_test\$" --no-tests=error
wine_ready && has_hidden_tests && build_step windows windows-other-digest -DQUORVEL_UNLOCK_DIGEST="$other_digest" -- --target quorvel quorvel_e2e && other_digest_tests
step "fuzz: smoke run, 30 s" bash tests/fuzz/smoke.sh "$(folder fuzz)" 30
wine_ready && { quorvel_wineserver_restart; LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 step screenshots take_screenshots; }
for lang in C ja_JP.UTF-8; do
  wine_ready && tests_step "windows: Japanese under a prefix without the font substitutes, LANG=$lang" plain_prefix_tests "$lang"
done
build_step web
is_built native && is_built web && tests_step "web: browser tests in chromium (Playwright)" web_tests
is_built native && is_built web && build_step web web-other-digest -DQUORVEL_UNLOCK_DIGEST="$other_digest" && tests_step "web, another unlock digest: hidden mode in chromium" web_other_digest_tests
is_built windows && step "release archive: made and checked" check_release
is_built windows && step "windows: two builds of one commit give the same executables and archive" reproducible_builds

# --- summary --------------------------------------------------------------------------------------
printf '\n== summary (%d s)\n' $((SECONDS - started))
printf '%s\n' "${summary[@]}"
shots=("$artifacts"/*.png)
if [[ -e ${shots[0]} ]]; then
  echo "screenshots:"
  printf '  %s\n' "${shots[@]}"
fi
if ((failed_steps)); then echo "test.sh: $failed_steps step(s) failed"; else echo "test.sh: every step passed"; fi
echo "tests run, by step (a test that runs in two steps counts in both):"
printf '%s\n' "${test_runs[@]}"
echo "$tests_passed passed, $tests_failed failed"
((failed_steps == 0))
