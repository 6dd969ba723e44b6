#!/usr/bin/env bash
# Makes the release archive, QUORVEL_BUILD_ROOT/windows/release/quorvel-VERSION-win64.zip, and prints
# its path: builds the windows preset (and the web preset, where the tree has one) and packs them
# with CPack. What goes in is cmake/QuorvelRelease.cmake's install rules.
#
#   bash tools/release.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build_root=$(realpath -m "${QUORVEL_BUILD_ROOT:-build}")
windows=$build_root/windows
jobs=$(nproc)

bash tools/setup.sh >&2
cmake --preset windows -B "$windows" >&2
cmake --build "$windows" -j "$jobs" >&2
# Each build tree installs its own part; CPack gathers them.
projects="$windows;quorvel;ALL;/"
if cmake --list-presets 2>/dev/null | grep -q '"web"'; then
  cmake --preset web -B "$build_root/web" >&2
  cmake --build "$build_root/web" -j "$jobs" >&2
  projects+=";$build_root/web;quorvel;ALL;/"
fi
rm -rf "$windows/release"
cpack --config "$windows/CPackConfig.cmake" -D "CPACK_INSTALL_CMAKE_PROJECTS=$projects" >&2
archive=("$windows"/release/quorvel-*-win64.zip)
realpath "${archive[0]}"
