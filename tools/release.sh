#!/usr/bin/env bash
# Makes the release archive, QUORVEL_BUILD_ROOT/windows/release/quorvel-VERSION-win64.zip, and prints
# its path: builds the windows preset (and the web preset, where the tree has one, and the console
# program's shell completions and manual page in the native preset) and packs them
# with CPack. What goes in is cmake/QuorvelRelease.cmake's install rules. Two runs on one commit give
# the same archive, byte for byte: its entries bear the commit's time (SOURCE_DATE_EPOCH, unless set).
# QUORVEL_RELEASE_WINDOWS_BUILD names another windows build folder (the test command's second build).
#
#   bash tools/release.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build_root=$(realpath -m "${QUORVEL_BUILD_ROOT:-build}")
windows=$(realpath -m "${QUORVEL_RELEASE_WINDOWS_BUILD:-$build_root/windows}")
jobs=$(nproc)

bash tools/setup.sh >&2
cmake --preset windows -B "$windows" >&2
cmake --build "$windows" -j "$jobs" >&2
# Each build tree installs its own part; CPack gathers them.
projects="$windows;quorvel;ALL;/"
if [[ -d cli ]]; then
  cmake --preset native -B "$build_root/native" >&2
  cmake --build "$build_root/native" -j "$jobs" --target quorvel_cli_shell_support >&2
  projects+=";$build_root/native;quorvel;ALL;/"
fi
if cmake --list-presets 2>/dev/null | grep -q '"web"'; then
  cmake --preset web -B "$build_root/web" >&2
  cmake --build "$build_root/web" -j "$jobs" >&2
  projects+=";$build_root/web;quorvel;ALL;/"
fi
rm -rf "$windows/release"
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
cpack --config "$windows/CPackConfig.cmake" -D "CPACK_INSTALL_CMAKE_PROJECTS=$projects" >&2
archive=("$windows"/release/quorvel-*-win64.zip)
realpath "${archive[0]}"
