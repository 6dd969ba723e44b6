#!/usr/bin/env bash
# Builds quorvel.exe and opens it under Wine, in the project's own Wine prefix (with the Japanese
# font substitutes) and in Japanese, so that Wine's own parts of the window (the system menu, the
# buttons of message boxes) are Japanese too. With a display (DISPLAY set) it opens the program
# there and returns when the window is closed; with none it runs it on a private Xvfb, waits for the
# main window, saves a screenshot, prints its path and ends the program.
#
#   bash tools/run.sh
#
# QUORVEL_BUILD_ROOT (default build) chooses where the windows build and the prefix live;
# QUORVEL_LANG (default ja_JP.UTF-8) the language Wine runs in, C.UTF-8 for English, say.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash tools/setup.sh

build=${QUORVEL_BUILD_ROOT:-build}/windows
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel scene_player

# The user closes the program; the timeout only keeps a forgotten window from living for ever. (Read
# before wine-env.sh sets its own default.)
open_timeout=${QUORVEL_WINE_TIMEOUT:-86400}
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
quorvel_wine_env_init "$build"
trap quorvel_wine_env_cleanup EXIT
export LANG=${QUORVEL_LANG:-ja_JP.UTF-8} LC_ALL=${QUORVEL_LANG:-ja_JP.UTF-8}

if [[ -n ${DISPLAY:-} ]]; then
  quorvel_wine_prefix_ensure
  QUORVEL_WINE_TIMEOUT=$open_timeout quorvel_wine "$build/ui/quorvel.exe"
  exit 0
fi

quorvel_xvfb_start
quorvel_wine_prefix_ensure
shot=$(quorvel_screenshot_scenes "$build" "${QUORVEL_BUILD_ROOT:-build}/artifacts/run" main-window)
if [[ ! -s $shot ]]; then
  echo "run.sh: the main window did not show; no screenshot" >&2
  exit 1
fi
realpath "$shot"
