// もしかして: under a text that is no password, or one whose checksum the game refuses, up to five
// buttons of valid passwords a few edits away, the changed characters marked; a button reads its
// password. A password the game takes gets none.
const { test, expect } = require("@playwright/test");
const S = require("./support");

const [start] = S.nativeCreate([{ rows: S.startRows, floor: "3" }]);
const [startReport] = S.nativeAnalyse([start.password]);

async function analyse(page, text) {
  await page.fill("#analyse-input", text);
  await page.click("#analyse");
}

const candidatesOn = (page) => page.locator("#suggestions button").evaluateAll((buttons) => buttons.map((b) => ({
  password: b.querySelector(".suggestion-password").textContent,
  marked: [...b.querySelectorAll("mark")].map((m) => m.textContent),
  summary: b.querySelector(".suggestion-summary").textContent,
})));

test("a character left out: the intended password among at most five, marked, and a press reads it", async ({ page }) => {
  await S.openPage(page);
  const typed = start.password.slice(0, 2) + start.password.slice(3);  // its third character left out
  await analyse(page, typed);
  await expect(page.locator("#analyse-message")).toHaveText(S.invalidPasswordText);
  await expect(page.locator("#suggestions .suggestions-heading")).toHaveText("もしかして：");
  const candidates = await candidatesOn(page);
  expect(candidates.length).toBeGreaterThan(0);
  expect(candidates.length).toBeLessThanOrEqual(5);
  expect(candidates.map((c) => c.password)).toContain(start.password);
  // Every one is a password the native core reads, with the character it put back marked.
  const reports = S.nativeAnalyse(candidates.map((c) => c.password));
  candidates.forEach((c, i) => {
    expect.soft(reports[i], c.password).not.toBeNull();
    expect.soft(c.marked.length, c.password).toBeGreaterThan(0);
    expect.soft(c.summary, c.password).not.toBe("");
  });
  const intended = candidates.findIndex((c) => c.password === start.password);
  expect(candidates[intended].marked).toEqual([start.password[2]]);

  await page.locator("#suggestions button").nth(intended).click();
  await expect(page.locator("#analyse-input")).toHaveValue(start.password);
  await expect(page.locator("#report")).toHaveText(startReport.report);
  await expect(page.locator("#suggestions")).toBeEmpty();
});

test("a password the game takes gets no candidates, and typing takes them away", async ({ page }) => {
  await S.openPage(page);
  await analyse(page, start.password);
  await expect(page.locator("#report")).toHaveText(startReport.report);
  await expect(page.locator("#suggestions button")).toHaveCount(0);
  await analyse(page, start.password.slice(0, -1));
  await expect(page.locator("#suggestions button").first()).toBeVisible();
  await page.locator("#analyse-input").press("End");
  await page.locator("#analyse-input").pressSequentially("０");
  await expect(page.locator("#suggestions button")).toHaveCount(0);
});
