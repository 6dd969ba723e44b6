// The history: the last 50 passwords made and read on this device, newest first, each with its
// mission in one line, how it first came and when; choosing one reads it again; one button clears
// it, and 「元に戻す」 puts it back; and the page stays correct where storage is refused or full.
const { test, expect } = require("@playwright/test");
const S = require("./support");

// The entries' times are shown in the player's own time zone.
test.use({ timezoneId: "Asia/Tokyo" });

const forms = [
  { rows: { objective: 0, client: 1, target: 1, item: 55, "reward-type": 0, "reward-item": 67, "reward-area": 0, dungeon: 0 }, floor: "3" },
  { rows: { objective: 1, client: 423, target: 300, item: 0, "reward-type": 4, "reward-item": 0, "reward-area": 2, dungeon: 63 }, floor: "9" },
  { rows: { objective: 4, client: 25, target: 7, item: 239, "reward-type": 2, "reward-item": 105, "reward-area": 1, dungeon: 17 }, floor: "5" },
];
const passwords = S.nativeCreate(forms).map((created) => created.password);
const lists = S.nativeLists();
const row = (id, index) => lists[S.listIds.indexOf(id)].rows[index];

const entries = (page) => page.locator("#history li").evaluateAll((items) => items.map((item) => ({
  kind: item.querySelector(".history-kind").textContent,
  password: item.querySelector(".history-password").textContent,
  mission: item.querySelector(".history-mission").textContent,
})));

async function makeAndRead(page) {
  await S.fillForm(page, forms[0]);
  await page.click("#create");
  await S.fillForm(page, forms[1]);
  await page.click("#create");
  // Typed in ASCII, the password is kept as the page shows it.
  await page.fill("#analyse-input", passwords[2].normalize("NFKC"));
  await page.click("#analyse");
  await page.click("#create");  // the second one again: it moves to the top
  await expect(page.locator("#history .history-password").first()).toHaveText(passwords[1]);
}

test("passwords made and read are listed newest first with their missions, kept, read again and cleared", async ({ page }) => {
  await S.openPage(page);
  await expect(page.locator("#history li")).toHaveCount(0);
  await expect(page.locator("#history-clear")).toBeDisabled();
  await makeAndRead(page);

  const listed = await entries(page);
  expect(listed.map((e) => [e.kind, e.password])).toEqual([["作成", passwords[1]], ["解析", passwords[2]], ["作成", passwords[0]]]);
  // Each mission line names the client and the dungeon of its form.
  for (const [i, form] of [[0, forms[1]], [1, forms[2]], [2, forms[0]]]) {
    expect(listed[i].mission).toContain(row("client", form.rows.client));
    expect(listed[i].mission).toContain(row("dungeon", form.rows.dungeon));
  }

  // Kept on the device: the same list after a reload.
  await S.openPage(page);
  expect(await entries(page)).toEqual(listed);

  // Choosing one reads it again, as the native core reads it.
  const [expected] = S.nativeAnalyse([passwords[0]]);
  await page.locator("#history li button").nth(2).click();
  await expect(page.locator("#analyse-input")).toHaveValue(passwords[0]);
  await expect(page.locator("#report")).toHaveText(expected.report);
  await expect(page.locator("#analysis-verdict")).toHaveText(expected.verdict);
  await expect(page.locator("#analysis-result")).toBeFocused();
  // Read again, a password made here is still one made here.
  expect((await entries(page))[0]).toEqual(listed[2]);

  await page.click("#history-clear");
  await expect(page.locator("#history li")).toHaveCount(0);
  await expect(page.locator("#history-message")).toHaveText("履歴を消去しました。");
  await expect(page.getByRole("button", { name: "元に戻す" })).toBeFocused();
  await S.openPage(page);
  await expect(page.locator("#history li")).toHaveCount(0);
  expect(await page.evaluate(() => Object.keys(localStorage))).toEqual([]);
});

test("clearing can be undone, after what came since; each entry shows when it was last made or read", async ({ page }) => {
  await page.clock.setFixedTime(new Date("2026-12-31T15:04:00+09:00"));
  await S.openPage(page);
  await makeAndRead(page);
  const listed = await entries(page);
  const times = () => page.locator("#history .history-time").evaluateAll((ts) => ts.map((t) => [t.textContent, t.dateTime]));
  expect(await times()).toEqual(Array(3).fill(["2026/12/31 15:04", "2026-12-31T06:04:00.000Z"]));

  await page.click("#history-clear");
  await expect(page.locator("#history li")).toHaveCount(0);
  await page.clock.setFixedTime(new Date("2027-01-02T09:30:00+09:00"));
  await S.fillForm(page, forms[2]);
  await page.click("#create");
  await page.getByRole("button", { name: "元に戻す" }).click();
  await expect(page.getByRole("button", { name: "元に戻す" })).toBeHidden();
  await expect(page.locator("#history-message")).toBeEmpty();
  // The one made since the clearing first, then the three put back as they were. forms[2]'s
  // password was read before: put back, it is the one made now, and is not listed twice.
  const [made] = S.nativeCreate([forms[2]]);
  const back = await entries(page);
  expect(back.map((e) => e.password)).toEqual([made.password, ...listed.map((e) => e.password).filter((p) => p !== made.password)]);
  expect((await times())[0][0]).toBe("2027/01/02 09:30");
  // Kept so: the same list after a reload.
  await S.openPage(page);
  expect(await entries(page)).toEqual(back);
});

test("the history holds the last 50, and a damaged record in storage is passed over", async ({ page }) => {
  // 55 stored entries, some of them no entries at all: the 50 first good ones are listed.
  await page.addInitScript((ps) => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    const stored = Array.from({ length: 55 }, (_, i) => ({ password: `${ps[i % 3]}${i}`, kind: "read" }));
    stored.splice(3, 0, { password: 7, kind: "read" }, null, { password: "x", kind: "other" });
    localStorage.setItem("quorvel.history", JSON.stringify(stored));
  }, passwords);
  await S.openPage(page);
  await expect(page.locator("#history li")).toHaveCount(50, { timeout: 30_000 });  // 50 rows, each with its mission line: slow on two cores
  expect((await entries(page))[3].password).toBe(`${passwords[0]}3`);

  await page.click("#create");
  await expect(page.locator("#history .history-password").first()).toHaveText(await page.textContent("#password"));
  await expect(page.locator("#history li")).toHaveCount(50, { timeout: 30_000 });  // 50 rows, each with its mission line: slow on two cores
  expect((await entries(page))[49].password).toBe(`${passwords[0]}48`);

  // Text that is no history at all is passed over as a whole. Written as the next page starts, in
  // its own document: a write from this one may reach the browser's storage only after the next
  // page has read it.
  await page.addInitScript(() => localStorage.setItem("quorvel.history", "{not json"));
  await S.openPage(page);
  await expect(page.locator("#history li")).toHaveCount(0);
});

// Storage that the browser refuses (reading localStorage throws), and storage that is full (every
// write throws): the page makes and reads passwords as ever, lists them while it is open, and says
// that they are not kept.
const refusals = {
  "refused": () => Object.defineProperty(window, "localStorage", {
    get() { throw new DOMException("The operation is insecure.", "SecurityError"); },
  }),
  "full": () => {
    Storage.prototype.setItem = function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  },
};
for (const [name, refusal] of Object.entries(refusals)) {
  test(`with storage ${name}, the page works and says the history is not kept`, async ({ page }) => {
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(refusal);
    await S.openPage(page);
    await makeAndRead(page);
    await expect(page.locator("#password")).toHaveText(passwords[1]);
    expect((await entries(page)).map((e) => e.password)).toEqual([passwords[1], passwords[2], passwords[0]]);
    await expect(page.locator("#history-message")).toHaveText(name === "refused"
      ? "この端末には履歴を保存できないため、ページを閉じると消えます。"
      : "保存できる容量がいっぱいのため、履歴を保存できませんでした。");
    await page.click("#history-clear");
    await expect(page.locator("#history li")).toHaveCount(0);
    expect(errors).toEqual([]);
  });
}

test("another tab's history shows as it changes", async ({ context }) => {
  const [one, other] = [await context.newPage(), await context.newPage()];
  await S.openPage(one);
  await S.openPage(other);
  await one.click("#create");
  await expect(other.locator("#history .history-password")).toHaveText([await one.textContent("#password")]);
  await other.click("#history-clear");
  await expect(one.locator("#history li")).toHaveCount(0);
});
