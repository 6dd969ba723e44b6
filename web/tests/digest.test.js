// A page built with another QUORVEL_UNLOCK_DIGEST (tools/test.sh builds one) unlocks with that
// build's phrase and takes the default phrase for a password like any other text.
const { test, expect } = require("@playwright/test");
const S = require("./support");

const otherPhrase = process.env.QUORVEL_WEB_OTHER_PHRASE;

test("the unlock phrase is the build's setting", async ({ page }) => {
  test.skip(!otherPhrase, "for a page built with another unlock digest (QUORVEL_WEB_OTHER_PHRASE names the default phrase)");
  await S.openPage(page);
  await page.fill("#analyse-input", otherPhrase);
  await page.click("#analyse");
  await expect(page.locator("#analyse-message")).toHaveText(S.invalidPasswordText);
  await expect(page.locator("#mail-id")).toBeHidden();

  await page.fill("#analyse-input", S.unlockPhrase);
  await page.click("#analyse");
  await expect(page.locator("#mail-id")).toBeVisible();
  await expect(page.locator("#mail-text")).toBeVisible();
});
