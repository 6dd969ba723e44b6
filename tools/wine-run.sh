#!/usr/bin/env bash
# Runs one Windows executable under Wine: the CMAKE_CROSSCOMPILING_EMULATOR of the mingw-w64
# toolchain, so that ctest runs the cross-built tests.
#
# tools/test.sh sets up the display and the prefix once and exports WINEPREFIX and DISPLAY; then this
# only adds the timeout. Run by hand (ctest --preset windows with nothing set up), it makes the
# prefix inside the build folder that holds the executable and a private Xvfb for this one run, and
# runs one executable at a time, since the display and the wineserver are ended afterwards.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/wine-env.sh
source "$here/wine-env.sh"

if (($# == 0)); then
  echo "usage: tools/wine-run.sh PROGRAM.exe [ARGS...]" >&2
  exit 2
fi

QUORVEL_WINE_TIMEOUT=${QUORVEL_WINE_RUN_TIMEOUT:-600}

if [[ -n ${WINEPREFIX:-} && -n ${DISPLAY:-} ]]; then
  QUORVEL_WINE_BIN=$(quorvel__wine_binary)
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
  exec timeout --kill-after=10 "$QUORVEL_WINE_TIMEOUT" "$QUORVEL_WINE_BIN" "$@"
fi

# The build folder is the nearest folder above the executable that holds a CMakeCache.txt.
build_dir=$(dirname "$(realpath -m "$1")")
while [[ $build_dir != / && ! -f $build_dir/CMakeCache.txt ]]; do
  build_dir=$(dirname "$build_dir")
done
[[ $build_dir == / ]] && build_dir=$(pwd)

given_prefix=${WINEPREFIX:-}
quorvel_wine_env_init "$build_dir"
[[ -n $given_prefix ]] && export WINEPREFIX=$given_prefix
exec {run_lock}>"$WINEPREFIX.run.lock"
flock "$run_lock"
trap quorvel_wine_env_cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  quorvel_xvfb_start
fi
quorvel_wine_prefix_ensure
status=0
quorvel_wine "$@" || status=$?
exit "$status"
