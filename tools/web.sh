#!/usr/bin/env bash
# The README's third command: builds quorvel.html (the web edition, the core in WebAssembly) and
# serves it on 127.0.0.1 with Python's http.server, printing the address and the file's path. The
# file works as well opened straight from the disk, or from any static host. Served, with the files
# that the build puts beside it (its manifest, icons and service worker), it also installs and opens
# offline after a first visit.
#
#   bash tools/web.sh [PORT]     (default 8932; a free one is taken when that one is in use)
#
# QUORVEL_BUILD_ROOT (default build) chooses where the web build lives.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash tools/setup.sh

build=${QUORVEL_BUILD_ROOT:-build}/web
cmake --preset web -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"
folder=$(cd "$build/page" && pwd)

port=${1:-8932}
# A free port when the asked one is taken: the system picks it.
port=$(python3 - "$port" <<'PY'
import socket, sys
with socket.socket() as s:
    try:
        s.bind(("127.0.0.1", int(sys.argv[1])))
    except OSError:
        s.bind(("127.0.0.1", 0))
    print(s.getsockname()[1])
PY
)

echo "page:    $folder/quorvel.html"
echo "address: http://127.0.0.1:$port/quorvel.html   (Ctrl+C ends the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$folder"
