// The search of a list as the page runs it on each keystroke (page/features/list_match.js), over the
// 424 species of the client list: each prefix of the typed queries searched in turn, in µs a
// keystroke (median over batches), beside the index's making, which the page does once a list.
// Prints one JSON object.
//
//   node tests/bench/web/list_search_bench.mjs
import { readFileSync } from "node:fs";
import { searchIndex, searchRows } from "../../../web/page/features/list_match.js";

const rows = readFileSync(new URL("../../../catalogs/data/species.txt", import.meta.url), "utf8").split("\n").slice(0, -1);
// What players type: romaji, hiragana, half-width katakana, a row number, a text found in no row.
const queries = ["pikachuu", "ぴかちゅう", "ﾋﾟｶﾁｭｳ", "rizaadon", "025", "zzzz"];
const keystrokes = queries.flatMap((query) => [...query].map((_, i) => query.slice(0, i + 1)));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const time = (work, repeats, batches) => {
  const each = [];
  for (let b = 0; b < batches; ++b) {
    const begin = performance.now();
    for (let i = 0; i < repeats; ++i) work();
    each.push(((performance.now() - begin) * 1000) / repeats);
  }
  return median(each);
};

let index = searchIndex(rows);
const indexMicroseconds = time(() => { index = searchIndex(rows); }, 20, 15);
// The page shows at most 30 matches; the bench asks for them all, the most work a keystroke can be.
const round = () => { for (const typed of keystrokes) searchRows(index, typed); };
for (let i = 0; i < 200; ++i) round();  // until the engine has optimised it
const keystrokeMicroseconds = time(round, 50, 25) / keystrokes.length;
console.log(JSON.stringify({ rows: rows.length, keystrokes: keystrokes.length, searchKeystrokeMicroseconds: keystrokeMicroseconds,
  searchIndexMicroseconds: indexMicroseconds, node: process.version }));
