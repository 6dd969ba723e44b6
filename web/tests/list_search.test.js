// Finding a row: each list's search field finds rows as the player types (kana of either kind, half
// and full width, small kana, romaji, the row's number) and selects the row taken in the list; the
// rows that the game refuses in a place are marked there, twins told apart, and the rows' own texts
// stay what they are everywhere else.
const fs = require("node:fs");
const { test, expect } = require("@playwright/test");
const S = require("./support");

const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const lists = Object.fromEntries(S.nativeLists().map((list, i) => [S.listIds[i], list]));

// The rows a search offers, as "row text" (the row's number, its text and its note).
const matches = (page, id) => page.locator(`#${id}-search-matches [role="option"]`).evaluateAll(
  (options) => options.map((o) => o.textContent.replace(/\s+/, " ").trim()));

test("refused rows are marked in their list, twins told apart, the rows' own texts unchanged", async ({ page }) => {
  await S.openPage(page);
  const shown = (id) => page.locator(`#${id}`).evaluate((l) => [...l.options].map((o) => ({ label: o.label, text: o.text })));
  const dungeon = await shown("dungeon");
  // The three pairs that read alike, and two refused rows of one text, which only their numbers tell apart.
  expect(dungeon[12].label).toBe("じゅひょうのもり　おくち");
  expect(dungeon[67].label).toBe("じゅひょうのもり　おくち（依頼不可）");
  expect(dungeon[53].label).toBe("とおぼえのもり");
  expect(dungeon[68].label).toBe("とおぼえのもり（依頼不可）");
  expect(dungeon[64].label).toBe("---（依頼不可）（64番）");
  expect(dungeon[65].label).toBe("---（依頼不可）（65番）");
  expect([dungeon[46].label, dungeon[55].label].filter((label) => label.endsWith("（依頼不可）"))).toHaveLength(1);
  const client = await shown("client");
  expect(client[0].label).toBe("■■■か（空き番）");
  expect(client[25].label).toBe("ピカチュウ");
  // No two rows of a list read alike, and each option's own text is the native row.
  for (const id of S.listIds) {
    const options = await shown(id);
    expect.soft(new Set(options.map((o) => o.label)).size, id).toBe(options.length);
    expect.soft(options.map((o) => o.text), id).toEqual(lists[id].rows);
  }

  // A refused twin chosen: the form's verdict and the report name the row by its own text.
  await page.selectOption("#dungeon", { index: 68 });
  const [made] = S.nativeCreate([{ rows: { ...S.startRows, dungeon: 68 }, floor: "3" }]);
  await expect(page.locator("#verdict")).toHaveText(made.verdict);
  await page.click("#create");
  await expect(page.locator("#password")).toHaveText(made.password);
  await page.fill("#analyse-input", made.password);
  const [read] = S.nativeAnalyse([made.password]);
  await expect(page.locator("#report .rows")).toContainText("とおぼえのもり");
  await expect(page.locator("#report .rows")).not.toContainText("依頼不可");
  expect(read.report).toContain("とおぼえのもり\n");
});

test("a search finds rows however they are typed, best first", async ({ page }) => {
  await S.openPage(page);
  // [list, typed, the first match, and rows that must be among the matches]
  const cases = [
    ["client", "pika", "25 ピカチュウ"],
    ["client", "ぴか", "25 ピカチュウ"],
    ["client", "ﾋﾟｶﾁｭｳ", "25 ピカチュウ"],   // half-width katakana
    ["client", "ＰＩＫＡ", "25 ピカチュウ"],     // full-width romaji
    ["client", "ぴかちゆう", "25 ピカチュウ"],   // a small kana typed large
    ["client", "pikachuu", "25 ピカチュウ"],
    ["client", "25", "25 ピカチュウ"],
    ["client", "２５", "25 ピカチュウ"],
    ["client", "0", "0 ■■■か（空き番）"],
    ["target", "rizadon", "6 リザードン"],       // the long-vowel mark left out
    ["item", "おれん", "55 オレンの実"],
    ["dungeon", "tooboe", "53 とおぼえのもり", ["68 とおぼえのもり（依頼不可）"]],
    ["dungeon", "じゅひょうのもりおくち", "12 じゅひょうのもり　おくち", ["67 じゅひょうのもり　おくち（依頼不可）"]],
    ["dungeon", "---", "64 ---（依頼不可）（64番）", ["65 ---（依頼不可）（65番）"]],
  ];
  // The objective that enables the rescue target's list and search, and the item's.
  const objectiveFor = { target: 1, item: 3 };
  for (const [id, typed, first, among = []] of cases) {
    if (id in objectiveFor) await page.selectOption("#objective", { index: objectiveFor[id] });
    await page.fill(`#${id}-search`, typed);
    const found = await matches(page, id);
    expect.soft(found[0], `${id} ${typed}`).toBe(first);
    for (const row of among) expect.soft(found, `${id} ${typed}`).toContain(row);
    await page.fill(`#${id}-search`, "");
  }
  await page.fill("#client-search", "zzzz");
  expect(await matches(page, "client")).toEqual(["見つかりません"]);
});

test("the search follows the combobox pattern and selects the row taken", async ({ page }) => {
  await S.openPage(page);
  const search = page.locator("#client-search");
  await expect(search).toHaveAttribute("role", "combobox");
  await expect(search).toHaveAttribute("aria-expanded", "false");
  await expect(search).toHaveAttribute("aria-controls", "client-search-matches");
  await search.focus();
  await page.keyboard.type("pi");
  await expect(search).toHaveAttribute("aria-expanded", "true");
  await expect(page.locator("#client-search-matches")).toBeVisible();
  // The arrow keys move through the matches; the field keeps the focus, the active one is named.
  await page.keyboard.press("ArrowDown");
  const firstId = await search.getAttribute("aria-activedescendant");
  await expect(page.locator(`#${firstId}`)).toHaveAttribute("aria-selected", "true");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowUp");
  await expect(search).toHaveAttribute("aria-activedescendant", firstId);
  await page.keyboard.type("kachu");
  await page.keyboard.press("Enter");
  // Enter takes the match: the row in the list, and the form changed as by the list itself; the
  // form was not sent.
  await expect(page.locator("#client")).toHaveJSProperty("selectedIndex", 25);
  await expect(page.locator("#client")).toHaveValue(lists.client.rows[25]);
  await expect(search).toHaveAttribute("aria-expanded", "false");
  await expect(search).toHaveValue("");
  await expect(page.locator("#password")).toBeEmpty();
  const [made] = S.nativeCreate([{ rows: { ...S.startRows, client: 25 }, floor: "3" }]);
  await expect(page.locator("#verdict")).toHaveText(made.verdict);

  // Escape closes the matches, then clears the field.
  await page.keyboard.type("ri");
  await expect(search).toHaveAttribute("aria-expanded", "true");
  await page.keyboard.press("Escape");
  await expect(search).toHaveAttribute("aria-expanded", "false");
  await expect(search).toHaveValue("ri");
  await page.keyboard.press("Escape");
  await expect(search).toHaveValue("");

  // A tap on a match takes it: the refused twin, whose verdict the form then shows.
  await page.fill("#dungeon-search", "とおぼえ");
  await page.locator("#dungeon-search-matches [data-row='68']").click();
  await expect(page.locator("#dungeon")).toHaveJSProperty("selectedIndex", 68);
  const [refused] = S.nativeCreate([{ rows: { ...S.startRows, client: 25, dungeon: 68 }, floor: "3" }]);
  await expect(page.locator("#verdict")).toHaveText(refused.verdict);

  // A disabled list's search is disabled with it.
  await expect(page.locator("#target-search")).toBeDisabled();
  await page.selectOption("#objective", { index: 1 });
  await expect(page.locator("#target-search")).toBeEnabled();
});

for (const width of [360, 1280]) {
  for (const colorScheme of ["light", "dark"]) {
    test(`at ${width} px, ${colorScheme}: a search with its matches open passes axe and fits`, async ({ page }) => {
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
      await S.openPage(page);
      await page.evaluate(axeSource);
      const axe = async (state) => {
        const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
        expect.soft(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), state).toEqual([]);
      };
      await page.focus("#client-search");
      await page.keyboard.type("pi");
      await page.keyboard.press("ArrowDown");
      await axe("matches open");
      const box = await page.locator("#client-search-matches").boundingBox();
      expect(box.x).toBeGreaterThanOrEqual(0);
      expect(box.x + box.width).toBeLessThanOrEqual(width);
      expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
      await page.screenshot({ path: S.screenshotPath(`web-search-${width}px-${colorScheme}`) });
      await page.fill("#client-search", "zzzz");
      await axe("no match");
      await page.keyboard.press("Escape");
      await axe("closed");
    });
  }
}
