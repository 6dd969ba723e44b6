// 受け付けられるようにするには: under a form whose mission the game refuses, up to five buttons, each
// saying its change in words; a press makes the change on the form, and the verdict becomes ○. A form
// whose mission the game takes gets none.
const { test, expect } = require("@playwright/test");
const S = require("./support");

const fixButtons = (page) => page.locator("#fixes button");

async function refuseTooDeep(page) {
  await page.locator("#dungeon").selectOption({ index: 2 });  // ハガネやま: its last floor 9, a boss floor
  await page.fill("#floor", "12");
  await expect(page.locator("#verdict")).toContainText("判定：×");
}

test("a floor too deep: the nearest floor first, and each fix makes the verdict ○", async ({ page }) => {
  test.setTimeout(S.timeForActions(20));
  await S.openPage(page);
  await expect(page.locator("#fixes")).toBeEmpty();
  await refuseTooDeep(page);
  await expect(page.locator("#fixes .suggestions-heading")).toHaveText("受け付けられるようにするには：");
  await expect(fixButtons(page)).toHaveCount(5);
  await expect(fixButtons(page).first()).toHaveText("フロアを８階に");

  await fixButtons(page).first().click();
  await expect(page.locator("#floor")).toHaveValue("8");
  const fixed = await S.formOnPage(page, false);
  const [native] = S.nativeCreate([fixed]);
  expect(native.verdict.startsWith("判定：○")).toBe(true);
  await expect(page.locator("#verdict")).toContainText("判定：○");
  await expect(page.locator("#fixes")).toBeEmpty();

  // The others too, each from the refused form again.
  for (let i = 1; i < 5; ++i) {
    await refuseTooDeep(page);
    const words = await fixButtons(page).nth(i).textContent();
    expect(words).toMatch(/^ダンジョンを.+に$/);
    await fixButtons(page).nth(i).click();
    await expect(page.locator("#verdict"), words).toContainText("判定：○");
    await expect(page.locator("#floor")).toHaveValue("12");
  }
});

test("a dungeon that takes no missions: its twin of the same name first, told by its number", async ({ page }) => {
  await S.openPage(page);
  await page.locator("#dungeon").selectOption({ index: 68 });
  await expect(page.locator("#verdict")).toContainText("判定：×");
  await expect(fixButtons(page).first()).toHaveText("ダンジョンをとおぼえのもり（53）に");
  await fixButtons(page).first().click();
  await expect(page.locator("#dungeon")).toHaveJSProperty("selectedIndex", 53);
  await expect(page.locator("#verdict")).toContainText("判定：○");
  // The mission made is the native core's for the form as the fix left it.
  await page.click("#create");
  const [native] = S.nativeCreate([await S.formOnPage(page, false)]);
  await expect(page.locator("#password")).toHaveText(native.password);
});
