// メール作成 in the browser: every form gives the password and the verdict that the native core gives
// for the same form.
const { test, expect } = require("@playwright/test");
const S = require("./support");

const lists = S.nativeLists();
const startRows = Object.fromEntries(S.listIds.map((id, i) => [id, lists[i].start]));

// Forms that differ from the start in what the password carries, and in how numbers are typed.
const tableOfForms = [
  { name: "start" },
  { name: "objective 1 carries the target", rows: { objective: 1, target: 300 } },
  { name: "objective 3 carries the item", rows: { objective: 3, item: 5 } },
  { name: "objective 4, last species and item", rows: { objective: 4, client: 423, item: 239 } },
  { name: "reward type 2 pays the item", rows: { "reward-type": 2, "reward-item": 67 } },
  { name: "reward type 1 pays no item", rows: { "reward-type": 1 } },
  { name: "reward type 4 pays an area", rows: { "reward-type": 4, "reward-area": 3 } },
  { name: "last dungeon", rows: { dungeon: 97 }, floor: "99" },
  { name: "floor of letters", floor: "abc" },
  { name: "empty floor", floor: "" },
  { name: "floor with a space before and letters after", floor: " 12abc" },
  { name: "negative floor", floor: "-5" },
  { name: "floor beyond the arrows", floor: "200" },
  { name: "floor in full-width digits", floor: "１２" },
  { name: "floor with a character that has no Shift-JIS form between digits", floor: "1😀2" },
];
const hiddenForms = [
  { name: "widest find mission", rows: { objective: 3, client: 423, item: 239, "reward-type": 2, "reward-item": 239, dungeon: 97 },
    floor: "99", mailText: "255", mailId: "65535" },
  { name: "friend area with a target", rows: { objective: 1, client: 423, target: 300, "reward-type": 4, "reward-area": 2, dungeon: 63 },
    floor: "99", mailText: "255", mailId: "65535" },
  { name: "ID beyond 16 bits", mailId: "70000" },
  { name: "文面 beyond 8 bits", mailText: "256" },
  { name: "empty 文面 and ID", mailText: "", mailId: "" },
];

// A small deterministic generator, so that a failing random form can be replayed.
function randomForms(count, seed) {
  let state = seed >>> 0;
  const next = (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
  const numberText = () => [() => String(next(128)), () => String(next(70000)), () => "", () => `-${next(300)}`][next(4)]();
  return Array.from({ length: count }, (_, k) => ({
    name: `random form ${k}`,
    rows: Object.fromEntries(S.listIds.map((id, i) => [id, next(lists[i].rows.length)])),
    floor: numberText(), mailText: numberText(), mailId: numberText(),
  }));
}

// What filling one form and making its password takes: the lists, the three numbers, the button and
// the reading back.
const kActionsPerForm = S.listIds.length + 3 + 1 + 2;

async function createEach(page, forms, hidden) {
  const seen = [];
  for (const form of forms) {
    await S.fillForm(page, { rows: { ...startRows, ...form.rows }, floor: form.floor ?? "3", hidden,
                             mailText: form.mailText, mailId: form.mailId });
    await page.click("#create");
    seen.push({ name: form.name, form: await S.formOnPage(page, hidden),
                password: await page.textContent("#password"), verdict: await page.textContent("#verdict") });
  }
  // The native core is given the very form that the page held, disabled lists' rows included.
  const expected = S.nativeCreate(seen.map((s) => s.form));
  seen.forEach((s, i) => {
    expect.soft(s.password, s.name).toBe(expected[i].password);
    expect.soft(s.verdict, s.name).toBe(expected[i].verdict);
  });
}

async function unlock(page) {
  await page.fill("#analyse-input", S.unlockPhrase);
  await page.click("#analyse");
  await expect(page.locator("#mail-id")).toBeVisible();
}

test("a table of forms gives the native passwords and verdicts", async ({ page }) => {
  test.setTimeout(S.timeForActions((tableOfForms.length + hiddenForms.length) * kActionsPerForm));
  await S.openPage(page);
  await createEach(page, tableOfForms, false);
  await unlock(page);
  await createEach(page, hiddenForms, true);
});

// Split in two, each with time for its forms.
test("random forms give the native passwords and verdicts", async ({ page }) => {
  const forms = randomForms(20, 20261222);
  test.setTimeout(S.timeForActions(forms.length * kActionsPerForm));
  await S.openPage(page);
  await createEach(page, forms, false);
});

test("random forms in hidden mode give the native passwords and verdicts", async ({ page }) => {
  const forms = randomForms(20, 12);
  test.setTimeout(S.timeForActions(forms.length * kActionsPerForm + 3));
  await S.openPage(page);
  await unlock(page);
  await createEach(page, forms, true);
});

test("the password is 19 characters and goes when the form changes", async ({ page }) => {
  await S.openPage(page);
  await page.click("#create");
  await expect(page.locator("#password")).toHaveText(/^.{5}　.{7}　.{5}$/u);
  await page.selectOption("#dungeon", { index: 5 });
  await expect(page.locator("#password")).toHaveText("");
  await expect(page.locator("#copy-password")).toBeHidden();
});
