#!/usr/bin/env bash
# The web page's figures, measured here and now (a benchmark: it reports and gates nothing):
# - the size of quorvel.html;
# - one keystroke in the password box (the core's search for a password in the text so far and its reading, with the report and the
#   verdict once it is a password), in Chromium through the page's loader, as a ratio to the same
#   call natively (tests/bench/web_keystroke_bench.cpp, Google Benchmark, Release build);
# - the repair of a misread password (もしかして) in Chromium, as a ratio to the same request natively
#   (tests/bench/repair_bench.cpp);
# - the fix search of a refused form (受け付けられるようにするには) in Chromium, as a ratio to the same
#   request natively (tests/bench/fix_bench.cpp);
# - load to ready (the page's performance mark "ready") as a ratio to an empty page loaded the same way,
#   at full speed and with Chromium's CPU throttled four times (the DevTools protocol);
# - a keystroke in a list's search field, over the 424 species (tests/bench/web/list_search_bench.mjs).
# Browser and native runs take turns, ROUNDS times, and the medians are compared, so that the load of
# a shared machine falls on both alike.
#
#   bash tests/bench/web/compare.sh [ROUNDS]     (default 5)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
cd "$root"
rounds=${1:-5}
build_root=${QUORVEL_BUILD_ROOT:-build}
jobs=$(nproc 2>/dev/null || echo 4)

cmake --preset web -B "$build_root/web" >/dev/null && cmake --build "$build_root/web" -j "$jobs" >/dev/null
cmake --preset bench -B "$build_root/bench" >/dev/null &&
  cmake --build "$build_root/bench" -j "$jobs" --target web_keystroke_bench repair_bench fix_bench >/dev/null
[[ -d web/node_modules ]] || (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)

page=$build_root/web/page/quorvel.html
chromium=${QUORVEL_CHROMIUM:-$(command -v chromium || command -v chromium-browser)}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
  "$build_root/bench/tests/bench/web_keystroke_bench" --benchmark_format=json --benchmark_min_time=0.5 |
    node -e 'const r = JSON.parse(require("fs").readFileSync(0, "utf8")).benchmarks[0];
             console.log(JSON.stringify({ nativeKeystrokeMicroseconds: r.real_time / 1000 / r.keystrokes }));' >>"$results"
  "$build_root/bench/tests/bench/repair_bench" --benchmark_filter=BM_WebRepairStartMisreadings \
    --benchmark_format=json --benchmark_min_time=0.5 |
    node -e 'const r = JSON.parse(require("fs").readFileSync(0, "utf8")).benchmarks[0];
             console.log(JSON.stringify({ nativeRepairMicroseconds: r.real_time }));' >>"$results"
  "$build_root/bench/tests/bench/fix_bench" --benchmark_filter=BM_WebFixes --benchmark_format=json --benchmark_min_time=0.5 |
    node -e 'const r = JSON.parse(require("fs").readFileSync(0, "utf8")).benchmarks[0];
             console.log(JSON.stringify({ nativeFixMicroseconds: r.real_time }));' >>"$results"
  NODE_PATH=web/node_modules node tests/bench/web/browser_bench.js "$page" "$build_root/web/web/quorvel_core_loader.js" "$chromium" >>"$results"
  node --disable-warning=MODULE_TYPELESS_PACKAGE_JSON tests/bench/web/list_search_bench.mjs >>"$results"
  echo "round $round of $rounds done" >&2
done

node - "$results" <<'JS'
const lines = require("fs").readFileSync(process.argv[2], "utf8").trim().split("\n").map(JSON.parse);
const median = (key) => {
  const values = lines.filter((l) => key in l).map((l) => l[key]).sort((a, b) => a - b);
  return values[Math.floor(values.length / 2)];
};
const browser = lines.find((l) => "browser" in l);
const web = median("keystrokeMicroseconds"), native = median("nativeKeystrokeMicroseconds");
const page = median("loadToReadyMs"), empty = median("emptyPageMs");
console.log(`quorvel.html: ${browser.pageBytes} bytes (${(browser.pageBytes / 1000).toFixed(1)} KB; goal at most 300 KB)`);
console.log(`a keystroke in the password box (${browser.keystrokes} keystrokes typing a password, mean of each):`);
console.log(`  Chromium ${browser.browser}: ${web.toFixed(2)} µs, native: ${native.toFixed(2)} µs, ratio ${(web / native).toFixed(2)} (goal at most 3)`);
const repairWeb = median("repairMicroseconds"), repairNative = median("nativeRepairMicroseconds");
console.log(`もしかして, the repair of one misread password (five candidates):`);
console.log(`  Chromium: ${repairWeb.toFixed(1)} µs, native: ${repairNative.toFixed(1)} µs, ratio ${(repairWeb / repairNative).toFixed(2)} (goal at most 3, natively at most 1 ms)`);
const fixWeb = median("fixMicroseconds"), fixNative = median("nativeFixMicroseconds");
console.log(`受け付けられるようにするには, the fix search of one refused form (five fixes, a mean over six forms):`);
console.log(`  Chromium: ${fixWeb.toFixed(1)} µs, native: ${fixNative.toFixed(1)} µs, ratio ${(fixWeb / fixNative).toFixed(2)} (goal at most 3)`);
console.log(`load to ready (median of ${browser.loads} loads from file://):`);
console.log(`  quorvel.html ${page.toFixed(1)} ms, an empty page ${empty.toFixed(1)} ms, ratio ${(page / empty).toFixed(2)} (goal at most 2.5)`);
const slowPage = median("slowLoadToReadyMs"), slowEmpty = median("slowEmptyPageMs");
console.log(`  with the CPU ${browser.cpuSlowdown} times slower: quorvel.html ${slowPage.toFixed(1)} ms, an empty page ${slowEmpty.toFixed(1)} ms, ratio ${(slowPage / slowEmpty).toFixed(2)} (goal at most 3)`);
const search = lines.find((l) => "searchKeystrokeMicroseconds" in l);
console.log(`a keystroke in a list's search (${search.rows} rows, ${search.keystrokes} keystrokes of romaji, kana, half-width and numbers, Node ${search.node}):`);
console.log(`  ${median("searchKeystrokeMicroseconds").toFixed(1)} µs (a frame is 16,667 µs); the list's index, made once: ${median("searchIndexMicroseconds").toFixed(0)} µs`);
console.log(`(medians over ${lines.filter((l) => "browser" in l).length} rounds of each)`);
JS
