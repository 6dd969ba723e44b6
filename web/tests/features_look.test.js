// The features' panels (the QR code and image to post, the history) at a phone's width and a
// desktop's, in the light and the dark scheme: no accessibility violation, nothing wider than the
// screen, and a screenshot of each to look at; the history cleared, with its undo, too.
const fs = require("node:fs");
const { test, expect } = require("@playwright/test");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const S = require("./support");

for (const width of [360, 1280]) {
  for (const colorScheme of ["light", "dark"]) {
    test(`at ${width} px, ${colorScheme}: the QR code and history panels pass axe and fit`, async ({ page }) => {
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
      await S.openPage(page);
      await page.click("#create");
      await page.fill("#analyse-input", "１んひ６キ　０ムモＮＶミん　Ｄ０キん（");
      await page.click("#analyse");
      await expect(page.locator("#history li")).toHaveCount(2);
      await expect(page.locator("#qr")).toBeVisible();
      // Katakana boxed as on the rest of the page (キ, ム, モ, ミ, キ), with the legend.
      await expect(page.locator("#keep-password .kata")).toHaveText(["キ", "ム", "モ", "ミ", "キ"]);
      await expect(page.locator("#keep-kana-legend")).toBeVisible();
      await expect(page.locator("#history-kana-legend")).toBeVisible();

      await page.evaluate(axeSource);
      const result = await page.evaluate(() => window.axe.run({ include: [["#keep"], ["#history-panel"]] }, { resultTypes: ["violations"] }));
      expect(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)).toEqual([]);
      for (const id of ["#keep", "#history-panel"]) {
        const box = await page.locator(id).boundingBox();
        expect(box.x + box.width, id).toBeLessThanOrEqual(width);
      }
      // Every button of the panels is a touch target of at least 24 x 24 px.
      for (const button of await page.locator("#keep button:visible, #history-panel button:visible").all()) {
        const box = await button.boundingBox();
        expect(Math.min(box.width, box.height)).toBeGreaterThanOrEqual(24);
      }
      await page.locator("#keep").scrollIntoViewIfNeeded();
      await page.screenshot({ path: S.screenshotPath(`web-features-${width}px-${colorScheme}`), fullPage: true });

      // Cleared, with 「元に戻す」 beside the clear button.
      await page.click("#history-clear");
      const cleared = await page.evaluate(() => window.axe.run({ include: [["#history-panel"]] }, { resultTypes: ["violations"] }));
      expect(cleared.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)).toEqual([]);
      const undo = await page.locator("#history-undo").boundingBox();
      expect(Math.min(undo.width, undo.height)).toBeGreaterThanOrEqual(24);
      await page.locator("#history-panel").screenshot({ path: S.screenshotPath(`web-history-cleared-${width}px-${colorScheme}`) });
    });
  }
}
