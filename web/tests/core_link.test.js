// The page and its core: the typed numbers read as creation reads them, the form's verdict built only
// when the form changes, and a core that fails is never called again but loaded afresh. The core's
// calls are watched by wrapping the exports of each instance the page makes.
const fs = require("node:fs");
const { test, expect } = require("@playwright/test");
const S = require("./support");

// The optimised module's exports have short names; the runtime in the page binds each to the name the
// loader calls (Module._quorvel_analyse = ... asm.u). Read from the page, short name to full name (a
// minified name may hold a $).
const exportNames = Object.fromEntries([...fs.readFileSync(S.pagePath, "utf8")
  .matchAll(/_(quorvel_\w+)=function\(\)\{return\([\w$]+=[\w$]+\._\1=[\w$]+\.asm\.([\w$]+)\)/g)].map((m) => [m[2], m[1]]));

// Counts each core instance's calls by export name; a call of the export named in window.trapNext
// traps, as a fault in the module would. The unpacker that runs before the first core is passed by.
function watchCore(names) {
  const RealInstance = WebAssembly.Instance;
  window.coreCalls = [];
  window.trapNext = "";
  // Made with `new`, it hands back an object of its own: the instance's exports, each counted.
  WebAssembly.Instance = function (module, imports) {
    const instance = new RealInstance(module, imports);
    if ("lz4_unpack_frame" in instance.exports) return instance;
    const calls = {};
    window.coreCalls.push(calls);
    const exports = {};
    for (const [short, value] of Object.entries(instance.exports)) {
      const name = names[short] ?? short;
      exports[short] = typeof value !== "function" ? value : (...callArgs) => {
        calls[name] = (calls[name] ?? 0) + 1;
        if (window.trapNext === name) {
          window.trapNext = "";
          throw new WebAssembly.RuntimeError("unreachable");
        }
        return value(...callArgs);
      };
    }
    return { exports };
  };
}

const callsOf = (page, instance) => page.evaluate((i) => ({ ...window.coreCalls[i] }), instance);
const total = (calls) => Object.values(calls).reduce((sum, n) => sum + n, 0);

const [start] = S.nativeCreate([{ rows: S.startRows, floor: "3" }]);
const [startReport] = S.nativeAnalyse([start.password]);

test("the page's runtime names the exports that these tests watch", () => {
  expect(Object.values(exportNames)).toEqual(expect.arrayContaining(["quorvel_analyse", "quorvel_form_verdict", "quorvel_schema"]));
});

test("aria-valuenow is the number creation reads from any typed text", async ({ page }) => {
  await S.openPage(page);
  // Expected values from the form's reading (leading ASCII white space, a sign, decimal digits; the
  // first other character stops it; the 32-bit range), not from the core.
  const cases = [
    ["3", 3], ["　5", 0], ["５", 0], ["9".repeat(26), 2147483647], ["-".concat("9".repeat(26)), -2147483648],
    [" 12abc", 12], ["-5", -5], ["+7", 7], ["", 0], ["1😀2", 1], ["\t42", 42], ["abc", 0],
  ];
  const floor = page.locator("#floor");
  for (const [typed, value] of cases) {
    await floor.fill(typed);
    await expect.soft(floor, JSON.stringify(typed)).toHaveAttribute("aria-valuenow", String(value));
  }
  // And it is the floor of the password made: the native core, given the same text, makes the same.
  for (const typed of ["　5", "５", "42"]) {
    await floor.fill(typed);
    await page.click("#create");
    const [expected] = S.nativeCreate([{ rows: S.startRows, floor: typed }]);
    await expect.soft(page.locator("#password"), typed).toHaveText(expected.password);
    const [byValue] = S.nativeCreate([{ rows: S.startRows, floor: await floor.getAttribute("aria-valuenow") }]);
    expect.soft(byValue.password, typed).toBe(expected.password);
  }
});

test("a keystroke in the password box asks the core for the password in it and its analysis, never for the form's verdict", async ({ page }) => {
  await page.addInitScript(watchCore, exportNames);
  await S.openPage(page);
  const before = await callsOf(page, 0);
  await page.locator("#analyse-input").pressSequentially(start.password);
  await expect(page.locator("#report")).toHaveText(startReport.report);
  const after = await callsOf(page, 0);
  const made = Object.fromEntries(Object.keys(after).map((name) => [name, after[name] - (before[name] ?? 0)])
    .filter(([, count]) => count > 0));
  // The features read the password once it decodes (its token, its mission): theirs, not the form's.
  const shareCalls = ["quorvel_share_token", "quorvel_share_password", "quorvel_mission_line"];
  // もしかして waits for a pause in the typing: at most once a keystroke.
  const { quorvel_repair: repairs = 0, ...rest } = Object.fromEntries(Object.entries(made).filter(([name]) => !shareCalls.includes(name)));
  expect(rest).toEqual({ quorvel_analyse: [...start.password].length, quorvel_pasted: [...start.password].length });
  expect(repairs).toBeLessThanOrEqual([...start.password].length);
  // A change of the form builds it once.
  await page.selectOption("#dungeon", { index: 4 });
  expect((await callsOf(page, 0)).quorvel_form_verdict - (after.quorvel_form_verdict ?? 0)).toBe(1);
});

test("a core that failed is never called again: the page says so, loads a new one, and reads on", async ({ page }) => {
  await page.addInitScript(watchCore, exportNames);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await S.openPage(page);
  await page.selectOption("#objective", { index: 1 });
  await page.evaluate(() => { window.trapNext = "quorvel_analyse"; });
  await page.fill("#analyse-input", "００Ｆ");
  await expect(page.locator("#core-message")).toHaveText("処理が止まったため、読み込み直しました。もう一度お試しください。");
  await expect.poll(() => page.evaluate(() => window.coreCalls.length)).toBe(2);
  const failed = total(await callsOf(page, 0));

  // The new core has the form as the page shows it, and reads as before.
  await page.fill("#analyse-input", start.password);
  await page.click("#analyse");
  await expect(page.locator("#report")).toHaveText(startReport.report);
  await page.click("#create");
  const [expected] = S.nativeCreate([{ rows: { ...S.startRows, objective: 1 }, floor: "3" }]);
  await expect(page.locator("#password")).toHaveText(expected.password);
  await page.locator("#floor").press("ArrowUp");
  await expect(page.locator("#floor")).toHaveValue("4");
  expect(total(await callsOf(page, 0))).toBe(failed);  // not one call more of the failed one
  expect(total(await callsOf(page, 1))).toBeGreaterThan(0);
  expect(errors).toEqual([]);
});

test("a core that fails in a feature's request is loaded afresh too, and the feature works on the new one", async ({ page }) => {
  await page.addInitScript(watchCore, exportNames);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await S.openPage(page);
  await page.click("#create");
  await page.evaluate(() => { window.trapNext = "quorvel_mission_line"; });
  await page.click("#save-image");  // the image's mission line comes from the core
  await expect(page.locator("#core-message")).toHaveText("処理が止まったため、読み込み直しました。もう一度お試しください。");
  await page.click("#create");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-image")]);
  expect(download.suggestedFilename()).toMatch(/^varizuv-[A-Za-z0-9_-]{20}\.png$/);
  expect(errors).toEqual([]);
});

// The loader alone, as the bundle that the build writes beside the page's folder: a text longer than
// the module's input buffer is refused whole, never cut, and the core goes on answering.
test("a text too long for the core is refused, and the core is not stopped by it", async ({ page }) => {
  const os = require("node:os");
  const path = require("node:path");
  const { pathToFileURL } = require("node:url");
  const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "quorvel-loader-")), "empty.html");
  fs.writeFileSync(empty, '<!doctype html><meta charset="utf-8"><title>empty</title>\n');
  await page.goto(pathToFileURL(empty).href);
  await page.addScriptTag({ path: path.join(path.dirname(S.pagePath), "..", "web", "quorvel_core_loader.js") });
  const answers = await page.evaluate(async () => {
    const core = await QuorvelLoader.loadQuorvelCore();
    const form = { values: Object.fromEntries(core.fields.map((f) => [f.name, f.kind === "list" ? Number(f.start) : f.start])), hiddenMode: false };
    const password = core.createdPassword(form);
    const refused = (call) => { try { call(); return "answered"; } catch (error) { return error.name; } };
    const long = "０".repeat(30000);  // 90,000 bytes of UTF-8
    return {
      analyse: refused(() => core.analyseMail(form, long, false)),
      clipboard: refused(() => core.clipboardText(long)),
      token: core.features.tokenOf(long),
      stopped: core.stopped,
      again: core.analyseMail(form, password, false).report.split("\n")[0],
      password,
    };
  });
  expect(answers).toMatchObject({ analyse: "TextTooLong", clipboard: "TextTooLong", token: "", stopped: false });
  expect(answers.again).toBe(answers.password);
});
