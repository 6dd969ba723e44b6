// The page in Chromium: the core's answer to one keystroke in the password box, and the time from
// navigation to ready beside an empty page loaded the same way, at full speed and with the CPU
// slowed four times. Prints one JSON object.
//
//   node tests/bench/web/browser_bench.js PAGE LOADER_SCRIPT [CHROMIUM]
//
// LOADER_SCRIPT is the loader bundled alone (web/bundle_page.mjs), which defines QuorvelLoader.
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { chromium } = require("@playwright/test");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// In a page of its own: an instance of the core through the page's loader, the start form's password
// typed one character at a time, each prefix read for a pasted password and analysed, as the page
// does on every keystroke. Median
// over batches, in µs.
async function keystroke(page) {
  return page.evaluate(async () => {
    const core = await QuorvelLoader.loadQuorvelCore();
    const values = Object.fromEntries(core.fields.map((f) => [f.name, f.kind === "list" ? Number(f.start) : f.start]));
    const form = { values, hiddenMode: false };
    const characters = [...core.createdPassword(form)];
    const keystrokes = characters.map((_, i) => characters.slice(0, i + 1).join(""));
    const round = () => {
      for (const typed of keystrokes) {
        core.pastedPassword(typed);
        core.analyseMail(form, typed, false);
      }
    };
    for (let i = 0; i < 2000; ++i) round();  // until the engine has optimised the hot functions
    const batches = [];
    for (let b = 0; b < 25; ++b) {
      const begin = performance.now();
      for (let i = 0; i < 100; ++i) round();
      batches.push(((performance.now() - begin) * 1000) / (100 * keystrokes.length));
    }
    batches.sort((a, b) => a - b);
    return { microseconds: batches[Math.floor(batches.length / 2)], keystrokes: keystrokes.length };
  });
}

// The repair of a misread password through the page's loader, as もしかして asks it (five candidates):
// the start form's password with each of its 17 password characters in turn read as another, in µs a
// text (median over batches). tests/bench/repair_bench.cpp times the same texts natively.
async function repair(page) {
  return page.evaluate(async () => {
    const core = await QuorvelLoader.loadQuorvelCore();
    const values = Object.fromEntries(core.fields.map((f) => [f.name, f.kind === "list" ? Number(f.start) : f.start]));
    const characters = [...core.createdPassword({ values, hiddenMode: false })];
    const texts = [];
    characters.forEach((c, i) => {
      if (c === "　") return;
      const misread = [...characters];
      misread[i] = c === "０" ? "１" : "０";
      texts.push(misread.join(""));
    });
    const round = () => { for (const text of texts) core.repair(text, 5); };
    // Until the engine has optimised the repair's functions, as the other requests are timed. They are
    // large, and Chromium runs them in its baseline code, four to eight times slower, for the first
    // 700 to 1,700 calls (the more, the busier the machine, whose compiler threads lag): after 20
    // rounds (340 calls) the batches timed mostly that, at about twice the optimised time.
    for (let i = 0; i < 500; ++i) round();
    const batches = [];
    for (let b = 0; b < 9; ++b) {
      const begin = performance.now();
      for (let i = 0; i < 5; ++i) round();
      batches.push(((performance.now() - begin) * 1000) / (5 * texts.length));
    }
    batches.sort((a, b) => a - b);
    return batches[Math.floor(batches.length / 2)];
  });
}

// The fix search through the page's loader, as 「受け付けられるようにするには：」 asks it (five fixes), over
// refused forms given field by field by the field table's names, the others at their start values:
// the same forms as WebFixForms() in tests/bench/fix_bench.cpp. In µs a form (median over batches).
const kFixForms = [
  { dungeon: 2, floor: "12" },
  { dungeon: 68 },
  { client: 0 },
  { objective: 3, item: 60, floor: "104" },
  { objective: 4, dungeon: 24, floor: "5" },
  { rewardType: 4, floor: "2" },
];

async function fixes(page) {
  return page.evaluate(async (forms) => {
    const core = await QuorvelLoader.loadQuorvelCore();
    const start = Object.fromEntries(core.fields.map((f) => [f.name, f.kind === "list" ? Number(f.start) : f.start]));
    const made = forms.map((changes) => ({ values: { ...start, ...changes }, hiddenMode: false }));
    const round = () => { for (const form of made) core.formFixes(form, 5); };
    for (let i = 0; i < 50; ++i) round();
    const batches = [];
    for (let b = 0; b < 15; ++b) {
      const begin = performance.now();
      for (let i = 0; i < 20; ++i) round();
      batches.push(((performance.now() - begin) * 1000) / (20 * made.length));
    }
    batches.sort((a, b) => a - b);
    return batches[Math.floor(batches.length / 2)];
  }, kFixForms);
}

// Milliseconds from the start of navigation until the page's performance mark "ready", as the page
// itself clocks it; a new page for every load. With cpuSlowdown above 1, Chromium runs the page's
// main thread that many times slower (the DevTools protocol's CPU throttling), as a slow phone would.
async function timeToReady(browser, url, cpuSlowdown = 1) {
  const page = await browser.newPage();
  if (cpuSlowdown > 1) {
    const session = await page.context().newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: cpuSlowdown });
  }
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("ready").length > 0);
  const time = await page.evaluate(() => performance.getEntriesByName("ready")[0].startTime);
  await page.close();
  return time;
}

// The medians of `loads` loads of each page, taking turns, so that a change in the machine's load
// falls on both alike.
async function loadsToReady(browser, urls, loads, cpuSlowdown = 1) {
  const times = urls.map(() => []);
  for (let i = 0; i < loads; ++i) {
    for (const [k, url] of urls.entries()) times[k].push(await timeToReady(browser, url, cpuSlowdown));
  }
  return times.map(median);
}

async function main() {
  const [pagePath, loaderScript, executablePath = "chromium"] = process.argv.slice(2);
  const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "quorvel-bench-")), "empty.html");
  fs.writeFileSync(empty, '<!doctype html><html lang="ja"><meta charset="utf-8"><title>empty</title>' +
                          '<script>performance.mark("ready");</script></html>\n');
  const browser = await chromium.launch({ executablePath, headless: true });
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(empty).href);
    await page.addScriptTag({ path: loaderScript });
    const typed = await keystroke(page);
    const repairMicroseconds = await repair(page);
    const fixMicroseconds = await fixes(page);
    await page.close();
    const loads = 25;
    const urls = [pathToFileURL(pagePath).href, pathToFileURL(empty).href];
    const [pageMs, emptyMs] = await loadsToReady(browser, urls, loads);
    const cpuSlowdown = 4;
    const [slowPageMs, slowEmptyMs] = await loadsToReady(browser, urls, loads, cpuSlowdown);
    console.log(JSON.stringify({
      pageBytes: fs.statSync(pagePath).size,
      keystrokeMicroseconds: typed.microseconds,
      keystrokes: typed.keystrokes,
      repairMicroseconds,
      fixMicroseconds,
      loadToReadyMs: pageMs,
      emptyPageMs: emptyMs,
      slowLoadToReadyMs: slowPageMs,
      slowEmptyPageMs: slowEmptyMs,
      cpuSlowdown,
      loads,
      browser: browser.version(),
    }));
  } finally {
    await browser.close();
    fs.rmSync(path.dirname(empty), { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
