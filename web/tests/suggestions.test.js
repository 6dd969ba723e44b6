// もしかして: under a text that is no password, or one whose checksum the game refuses, up to five
// buttons of valid passwords a few edits away, the changed characters marked; a button reads its
// password. A password the game takes gets none.
const fs = require("node:fs");
const { test, expect } = require("@playwright/test");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const S = require("./support");

const [start] = S.nativeCreate([{ rows: S.startRows, floor: "3" }]);
const [startReport] = S.nativeAnalyse([start.password]);

async function expectNoAxeViolation(page, ids) {
  await page.evaluate(axeSource);
  const result = await page.evaluate((include) => window.axe.run({ include }, { resultTypes: ["violations"] }), ids.map((id) => [id]));
  expect(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)).toEqual([]);
}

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

// Each candidate's verdict beside it, apart at a glance as the main verdict is; and the note of a
// character the reading passed over, in the core's words.
for (const width of [360, 1280]) {
  for (const colorScheme of ["light", "dark"]) {
    const look = async (page) => {
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
      await S.openPage(page);
    };

    test(`at ${width} px, ${colorScheme}: each candidate shows the game's ○ or × as the core judges it`, async ({ page }) => {
      await look(page);
      // The 5th character typed as its katakana: the intended ００ひ０け… first, taken by the game,
      // and others that the game refuses.
      await analyse(page, "００ひ０ケ　０！Ｘ７か１０　＞０１００");
      const shown = await page.locator("#suggestions button").evaluateAll((buttons) => buttons.map((b) => {
        const verdict = b.querySelector(".suggestion-verdict");
        const style = getComputedStyle(verdict);
        return {
          password: b.querySelector(".suggestion-password").textContent,
          mark: verdict.textContent,
          look: verdict.dataset.verdict,
          word: getComputedStyle(verdict, "::after").content,
          colour: style.color,
          border: style.borderStyle,
        };
      }));
      expect(shown[0].password).toBe("００ひ０け　０！Ｘ７か１０　＞０１００");
      expect(shown.map((c) => c.mark)).toContain("判定：○");
      expect(shown.map((c) => c.mark)).toContain("判定：×");
      // The mark is the native core's verdict of that password, and the look follows it.
      const reports = S.nativeAnalyse(shown.map((c) => c.password));
      shown.forEach((c, i) => {
        expect.soft(c.mark, c.password).toBe(reports[i].verdict.split("\u3000")[0]);
        expect.soft(c.look, c.password).toBe(c.mark === "判定：○" ? "accepted" : "refused");
      });
      const accepted = shown.find((c) => c.look === "accepted");
      const refused = shown.find((c) => c.look === "refused");
      expect(accepted.word).toBe('" 使えます"');
      expect(refused.word).toBe('" 使えません"');
      expect(accepted.colour).not.toBe(refused.colour);
      expect(accepted.border).not.toBe(refused.border);

      await expectNoAxeViolation(page, ["#suggestions"]);
      const box = await page.locator("#suggestions").boundingBox();
      expect(box.x + box.width).toBeLessThanOrEqual(width);
      await page.locator("#suggestions").scrollIntoViewIfNeeded();
      await page.screenshot({ path: S.screenshotPath(`web-suggestion-verdicts-${width}px-${colorScheme}`) });
    });

    test(`at ${width} px, ${colorScheme}: a lower-case y passed over is named, as typed and as analysed`, async ({ page }) => {
      await look(page);
      const skippedNote = "ｙは使えない文字なので読み飛ばしました";
      // In a password the game takes: its report, and the note.
      const withY = `${start.password.slice(0, 3)}y${start.password.slice(3)}`;
      await page.fill("#analyse-input", withY);
      await expect(page.locator("#analyse-message")).toHaveText(skippedNote);
      await page.click("#analyse");
      await expect(page.locator("#report")).toHaveText(startReport.report);
      await expect(page.locator("#analyse-message")).toHaveText(skippedNote);
      // In a text that is no password: the error, then the note.
      await analyse(page, `${start.password.slice(0, 2)}y${start.password.slice(3)}`);
      await expect(page.locator("#analyse-message")).toHaveText(`${S.invalidPasswordText}\n${skippedNote}`);
      await expect(page.locator("#suggestions button").first()).toBeVisible();
      await expectNoAxeViolation(page, ["#analyse-message", "#suggestions"]);
      await page.locator("#analyse-message").scrollIntoViewIfNeeded();
      await page.screenshot({ path: S.screenshotPath(`web-skipped-note-${width}px-${colorScheme}`) });
      // A text with nothing passed over says nothing of it.
      await analyse(page, start.password);
      await expect(page.locator("#analyse-message")).toBeEmpty();
    });
  }
}
