// The page on a 360 × 740 phone screen: a shared link's mission on the first screen with the focus on
// it, every control within the width and large enough to touch, each verdict beside what it belongs
// to, buttons named for what they do, the report as rows, katakana told apart, and a word without
// JavaScript.
const { test, expect } = require("@playwright/test");
const S = require("./support");

test.use({ viewport: { width: 360, height: 740 } });

const forms = [
  { rows: { ...S.startRows }, floor: "3" },
  { rows: { ...S.startRows, objective: 1, client: 423, target: 300, "reward-type": 4, "reward-area": 2, dungeon: 63 }, floor: "99" },
];
const passwords = S.nativeCreate(forms).map((created) => created.password);
const reports = S.nativeAnalyse(passwords);

const bottomOf = async (locator) => {
  const box = await locator.boundingBox();
  return box.y + box.height;
};

test("a link's mission comes first: password, verdict and report on the first screen, focus on it", async ({ page }) => {
  await S.openPage(page, `#${encodeURIComponent(passwords[1])}`);
  await expect(page.locator("#report")).toHaveText(reports[1].report);
  await expect(page.locator("#analysis-verdict")).toHaveText(reports[1].verdict);
  await expect(page.locator("#analysis-result")).toBeFocused();
  for (const id of ["#report .password", "#analysis-verdict", "#report .rows"]) {
    expect.soft(await bottomOf(page.locator(id)), id).toBeLessThanOrEqual(740);
  }
  // The form follows below.
  const analysis = await page.locator("#analysis-panel").boundingBox();
  const form = await page.locator("#create-panel").boundingBox();
  expect(form.y).toBeGreaterThan(analysis.y);
  // Without a link, the form comes first.
  await S.openPage(page);
  expect((await page.locator("#create-panel").boundingBox()).y).toBeLessThan((await page.locator("#analysis-panel").boundingBox()).y);
});

// Whether any of the elements is covered, in part, by another at the points the player would touch
// or read: its corners and its middle.
const covered = (page, selector) => page.locator(selector).evaluateAll((elements) => elements.filter((element) => {
  const box = element.getBoundingClientRect();
  if (box.width === 0 || box.bottom <= 0 || box.top >= innerHeight) return false;
  const points = [[box.left + 2, box.top + 2], [box.right - 2, box.top + 2], [box.left + 2, box.bottom - 2],
                  [box.right - 2, box.bottom - 2], [(box.left + box.right) / 2, (box.top + box.bottom) / 2]];
  return points.some(([x, y]) => {
    if (y < 0 || y >= innerHeight) return false;
    const top = document.elementFromPoint(x, y);
    return top !== null && top !== element && !element.contains(top) && !top.contains(element);
  });
}).map((element) => element.id || element.textContent));

test("both jobs are one tap from the first screen, and the password made comes with its buttons", async ({ page }) => {
  await S.openPage(page);
  const [start] = S.nativeCreate([forms[0]]);
  for (const id of ["#jump-create", "#jump-analyse", "#objective"]) expect.soft(await bottomOf(page.locator(id)), id).toBeLessThanOrEqual(740);
  // Nothing on screen lies over a label or a control, at the top or scrolled half-way.
  const targets = "label, select, input, button";
  expect(await covered(page, targets)).toEqual([]);
  await page.mouse.wheel(0, 600);
  await expect.poll(() => page.evaluate(() => scrollY)).toBeGreaterThan(0);
  expect(await covered(page, targets)).toEqual([]);

  // 作成: the form's password, with its copy and share buttons on screen.
  await page.evaluate(() => scrollTo(0, 0));
  await page.click("#jump-create");
  await expect(page.locator("#password")).toHaveText(start.password);
  for (const id of ["#password", "#copy-password", "#share"]) await expect(page.locator(id), id).toBeInViewport({ ratio: 1 });
  // The same from the form's own button at its foot.
  await S.fillForm(page, forms[1]);
  await page.click("#create");
  await expect(page.locator("#password")).toHaveText(passwords[1]);
  for (const id of ["#password", "#copy-password", "#share"]) await expect(page.locator(id), id).toBeInViewport({ ratio: 1 });

  // 解析: the password box in sight, the focus in it.
  await page.evaluate(() => scrollTo(0, 0));
  await page.click("#jump-analyse");
  await expect(page.locator("#analyse-input")).toBeFocused();
  await expect(page.locator("#analyse-input")).toBeInViewport({ ratio: 1 });
  await expect(page.locator("#analyse")).toBeInViewport({ ratio: 1 });
  await page.screenshot({ path: S.screenshotPath("web-360px-jump-analyse") });
});

test("every control fits 360 px, a typed password shows whole, and targets are at least 24 × 24 px", async ({ page }) => {
  await S.openPage(page);
  await page.click("#create");
  await page.fill("#analyse-input", passwords[1]);
  await page.click("#analyse");
  const input = page.locator("#analyse-input");
  expect(await input.evaluate((i) => i.scrollWidth <= i.clientWidth)).toBe(true);
  for (const control of await page.locator("button:visible, select:visible, input:visible").all()) {
    const box = await control.boundingBox();
    const name = await control.evaluate((c) => c.id || c.textContent);
    expect.soft(box.x + box.width, name).toBeLessThanOrEqual(360);
    expect.soft(Math.min(box.width, box.height), name).toBeGreaterThanOrEqual(24);
  }
});

test("each verdict stands beside what it belongs to, and an invalid password shows none", async ({ page }) => {
  await S.openPage(page);
  const [formVerdict] = S.nativeCreate([forms[0]]).map((created) => created.verdict);
  await expect(page.locator("#verdict")).toHaveText(formVerdict);
  await expect(page.locator("#create-panel #verdict")).toHaveCount(1);
  await page.fill("#analyse-input", passwords[1]);
  await page.click("#analyse");
  await expect(page.locator("#analysis-panel #analysis-verdict")).toHaveText(reports[1].verdict);
  await page.fill("#analyse-input", "００Ｆ０");
  await page.click("#analyse");
  await expect(page.locator("#analyse-message")).toHaveText(S.invalidPasswordText);
  // Nothing beside 無効なパスワード reads as approval.
  await expect(page.locator("#analysis-verdict")).toBeHidden();
  await expect(page.locator("#report")).toBeHidden();
  await expect(page.locator("#analysis-panel")).not.toContainText("判定");
});

test("buttons say what they do, the page says what it is, the report is a live region", async ({ page }) => {
  await S.openPage(page);
  await page.click("#create");
  await page.fill("#analyse-input", passwords[0]);
  await page.click("#analyse");
  const names = { "copy-password": "パスワードをコピー", "copy-report": "解析結果をコピー", share: "共有リンクをコピー",
                  create: "メール作成", analyse: "メール解析" };
  for (const [id, name] of Object.entries(names)) {
    await expect(page.getByRole("button", { name, exact: true })).toHaveId(id);
  }
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("varizuv パスワード作成・解析");
  await expect(page.locator("header .lead")).toHaveText("救助依頼のパスワードを作り、受け取ったパスワードを読み解くページです。");
  await expect(page.locator("#analysis-result")).toHaveAttribute("aria-live", "polite");
  await expect(page.locator("#analysis-result #report")).toHaveCount(1);
});

test("the report shows as label and value rows, the password in its three groups, katakana boxed", async ({ page }) => {
  await S.openPage(page);
  await page.fill("#analyse-input", passwords[1]);
  await page.click("#analyse");
  const report = reports[1].report;
  await expect(page.locator("#report")).toHaveText(report);  // the text itself is the report's
  const lines = report.split("\n").slice(1, -1);
  const rows = await page.locator("#report .rows > div").evaluateAll((divs) =>
    divs.map((div) => [div.querySelector("dt").textContent, div.querySelector("dd").textContent]));
  expect(rows).toEqual(lines.map((line) => [line.slice(0, line.indexOf("：") + 1), line.slice(line.indexOf("：") + 1)]));
  // Label and value side by side.
  const label = await page.locator("#report dt").first().boundingBox();
  const value = await page.locator("#report dd").first().boundingBox();
  expect(Math.abs(label.y - value.y)).toBeLessThan(2);
  expect(value.x).toBeGreaterThan(label.x + label.width - 1);

  const groups = await page.locator("#report .password .group").allTextContents();
  expect(groups).toEqual(passwords[1].split("　"));
  const boxed = await page.locator("#report .password .kata").allTextContents();
  expect(boxed.join("")).toBe([...passwords[1]].filter((c) => /[\u30a1-\u30fa\u30fc]/.test(c)).join(""));
  const unboxedHiragana = await page.locator("#report .password .group").evaluateAll((groups) =>
    groups.flatMap((g) => [...g.childNodes].filter((n) => n.nodeType === 3).map((n) => n.textContent)).join(""));
  expect(unboxedHiragana).toBe([...passwords[1]].filter((c) => c !== "　" && !/[\u30a1-\u30fa\u30fc]/.test(c)).join(""));
  // The box shows on screen (it survives a screenshot): an outline of its own.
  if (boxed.length > 0) {
    await expect(page.locator("#kana-legend")).toBeVisible();
    const outline = await page.locator("#report .kata").first().evaluate((k) => getComputedStyle(k).outlineStyle);
    expect(outline).toBe("solid");
  }
  // The password made shows the same way.
  await page.click("#create");
  expect(await page.locator("#password .group").allTextContents()).toEqual(passwords[0].split("　"));
});

test.describe("without JavaScript", () => {
  test.use({ javaScriptEnabled: false });
  test("the page says that it needs JavaScript", async ({ page }) => {
    await page.goto(S.pageUrl);
    // Its line instead of 読み込み中…, and no controls that could do nothing.
    expect((await page.locator("main").innerText()).trim()).toBe("このページを使うには JavaScript を有効にしてください。");
  });
});
