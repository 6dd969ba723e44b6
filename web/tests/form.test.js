// The form in the browser: the native lists and start values, the enable rules, the arrows, the labels
// and the keyboard order.
const { test, expect } = require("@playwright/test");
const S = require("./support");

test("the lists hold the native rows in order, with the start selections and labels", async ({ page }) => {
  await S.openPage(page);
  const lists = S.nativeLists();
  const labels = ["目的", "依頼主", "救助対象", "探す／届けるアイテム", "報酬の種類", "報酬アイテム", "報酬エリア", "ダンジョン"];
  for (const [i, id] of S.listIds.entries()) {
    const list = page.getByLabel(labels[i], { exact: true });
    await expect(list).toHaveId(id);
    const shown = await list.evaluate((l) => ({ rows: [...l.options].map((o) => o.textContent), start: l.selectedIndex }));
    expect.soft(shown, id).toEqual(lists[i]);
  }
  await expect(page.getByLabel("フロア", { exact: true })).toHaveValue("3");
  await expect(page.getByRole("button", { name: "メール作成", exact: true })).toHaveId("create");
  await expect(page.getByRole("button", { name: "メール解析", exact: true })).toHaveId("analyse");
  await expect(page.getByLabel("パスワード", { exact: true })).toHaveId("analyse-input");
  await expect(page.locator("#mail-text")).toBeHidden();
  await expect(page.locator("#mail-id")).toBeHidden();
});

test("a list reached before its rows come holds them all at once, its start row still chosen", async ({ page }) => {
  // Neither a frame nor a timer of the page's runs: the lists keep their start rows alone.
  await page.addInitScript(() => {
    const realSetTimeout = window.setTimeout;
    window.requestAnimationFrame = () => 0;
    window.setTimeout = (work, ms, ...args) => (ms > 0 ? 0 : realSetTimeout(work, ms, ...args));
  });
  await page.goto(S.pageUrl);
  await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
  const lists = Object.fromEntries(S.nativeLists().map((list, i) => [S.listIds[i], list]));
  const shown = (id) => page.locator(`#${id}`).evaluate((l) => ({ rows: [...l.options].map((o) => o.textContent), start: l.selectedIndex }));
  for (const id of S.listIds) {
    expect.soft(await shown(id), id).toEqual({ rows: [lists[id].rows[lists[id].start]], start: 0 });
  }
  await expect(page.locator("html")).not.toHaveAttribute("data-rows", "filled");

  // The form reads its start rows: the password made is the start form's.
  const [start] = S.nativeCreate([{ rows: S.startRows, floor: "3" }]);
  await page.click("#create");
  await expect(page.locator("#password")).toHaveText(start.password);

  // The keyboard's way in: focused, the list is whole, and the arrow key moves on from the start row.
  await page.focus("#client");
  expect(await shown("client")).toEqual(lists.client);
  await page.keyboard.press("ArrowDown");
  expect(await page.locator("#client").evaluate((l) => l.selectedIndex)).toBe(lists.client.start + 1);
  // A press, before the list opens.
  await page.locator("#dungeon").dispatchEvent("pointerdown");
  expect(await shown("dungeon")).toEqual(lists.dungeon);
});

test("the objective and the reward type switch their lists, which keep their rows", async ({ page }) => {
  await S.openPage(page);
  const objectiveRule = [[false, false], [true, false], [true, false], [false, true], [false, true]];
  const rewardRule = [[false, false], [false, false], [true, false], [true, false], [false, true]];
  const enabled = (ids) => Promise.all(ids.map((id) => page.locator(`#${id}`).isEnabled()));
  expect(await enabled(["target", "item", "reward-item", "reward-area"])).toEqual([false, false, false, false]);
  for (const [row, rule] of objectiveRule.entries()) {
    await page.selectOption("#objective", { index: row });
    expect.soft(await enabled(["target", "item"]), `objective ${row}`).toEqual(rule);
  }
  for (const [row, rule] of rewardRule.entries()) {
    await page.selectOption("#reward-type", { index: row });
    expect.soft(await enabled(["reward-item", "reward-area"]), `reward type ${row}`).toEqual(rule);
  }

  await page.selectOption("#objective", { index: 1 });
  await page.selectOption("#target", { index: 300 });
  await page.selectOption("#objective", { index: 0 });
  await expect(page.locator("#target")).toBeDisabled();
  expect(await page.locator("#target").evaluate((l) => l.selectedIndex)).toBe(300);
});

test("the arrows stay within each field's range; typed numbers stay as typed", async ({ page }) => {
  await S.openPage(page);
  const floor = page.locator("#floor");
  await floor.press("ArrowDown");
  await floor.press("ArrowDown");
  await expect(floor).toHaveValue("2");
  await floor.fill("98");
  for (let i = 0; i < 3; ++i) await floor.press("ArrowUp");
  await expect(floor).toHaveValue("99");
  await floor.fill("1");
  await expect(floor).toHaveValue("1");
  await page.locator("#floor + .arrows button[data-step='1']").click();
  await expect(floor).toHaveValue("3");

  await page.fill("#analyse-input", S.unlockPhrase);
  await page.click("#analyse");
  const id = page.locator("#mail-id");
  await id.fill("65534");
  await id.press("ArrowUp");
  await id.press("ArrowUp");
  await expect(id).toHaveValue("65535");
  const text = page.locator("#mail-text");
  await text.press("ArrowDown");
  await expect(text).toHaveValue("0");
  await text.fill("300");
  await text.press("ArrowDown");
  await expect(text).toHaveValue("254");
});

test("the keyboard goes through the form in a natural order", async ({ page }) => {
  await S.openPage(page);
  const tabs = async (count) => {
    const order = [];
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    return order;
  };
  // Each list, then its search; the disabled lists and their searches are passed over; the arrows are
  // for the pointer, the arrow keys for the keyboard.
  expect(await tabs(12)).toEqual(["objective", "objective-search", "client", "client-search", "reward-type", "reward-type-search",
    "dungeon", "dungeon-search", "floor", "create", "analyse-input", "analyse"]);
  await page.focus("#create");
  await page.keyboard.press("Enter");
  expect(await tabs(3)).toEqual(["copy-password", "share", "analyse-input"]);
});
