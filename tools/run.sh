#!/usr/bin/env bash
# Builds quorvel.exe and opens it: under Wine, in the project's own Wine prefix (build/windows/
# wine-prefix, with the Japanese font substitutes). With a display it opens the program there and
# waits until it is closed; with none (no DISPLAY) it runs it on a private Xvfb, waits for the main
# window, saves a screenshot, prints its path and ends the program.
#
#   bash tools/run.sh
#
# QUORVEL_BUILD_ROOT (default build) chooses where the windows build and the prefix live.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash tools/setup.sh

build_root=${QUORVEL_BUILD_ROOT:-build}
if [[ $build_root == build ]]; then
  build=build/windows
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target quorvel scene_player
else
  build=$build_root/windows
  cmake --preset windows -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target quorvel scene_player
fi
exe=$build/ui/quorvel.exe

# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
quorvel_wine_env_init "$build"
trap quorvel_wine_env_cleanup EXIT

if [[ -n ${DISPLAY:-} ]]; then
  quorvel_wine_prefix_ensure
  # The user closes the program; the timeout only keeps a forgotten window from living for ever.
  QUORVEL_WINE_TIMEOUT=${QUORVEL_WINE_TIMEOUT:-86400} quorvel_wine "$exe"
  exit 0
fi

quorvel_xvfb_start
quorvel_wine_prefix_ensure
mkdir -p "$build_root/artifacts"
shot=$(cd "$build_root/artifacts" && pwd)/run-main-window.png
rm -f "$shot"
# The scene player starts the program, waits for its main window and says so; the screenshot is
# taken then, and the player ends the program.
coproc player { QUORVEL_WINE_TIMEOUT=120 quorvel_wine "$build/tests/e2e/scene_player.exe" "$exe" main-window 2>&1; }
player_pid=$player_PID
while IFS= read -r line <&"${player[0]}"; do
    line=${line%$'\r'}  # the Wine console ends its lines with CR LF
  case $line in
    "SCENE main-window")
      import -display "$DISPLAY" -window root "$shot"
      echo >&"${player[1]}"
      ;;
    DONE) break ;;
    *) echo "$line" >&2 ;;
  esac
done
wait "$player_pid" 2>/dev/null || true
if [[ ! -s $shot ]]; then
  echo "run.sh: the main window did not show; no screenshot" >&2
  exit 1
fi
echo "$shot"
