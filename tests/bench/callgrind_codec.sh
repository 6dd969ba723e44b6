#!/usr/bin/env bash
# Counts, with valgrind's callgrind, the instructions of one DecodeMail on a 19-character password
# and of one encoding with rendering, and compares them with their goals (300 and 250).
#
#   tests/bench/callgrind_codec.sh [BUILD_DIR]     (default: build/bench, the bench preset's folder)
#
# How the steady count of one call is taken: tests/bench/callgrind_steady.sh (the password text is
# held in place and needs no allocation). Exits 1 when a goal is missed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/bench}

source "$here/callgrind_steady.sh"
build_probe "$build" codec_callgrind_probe

measure "DecodeMail, 19-character password" "*CountedDecodeMail*" decode 300
measure "EncodeMail with RenderPassword" "*CountedEncodeAndRender*" encode 250
exit $missed
