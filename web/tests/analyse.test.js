// メール解析 in the browser: typed passwords give the native report and verdict, bad ones the
// window's error text; the unlock, the share link and the copy buttons.
const { test, expect } = require("@playwright/test");
const S = require("./support");

// Passwords that the native core makes, for a start form and some others.
const passwords = S.nativeCreate([
  { rows: { objective: 0, client: 1, target: 1, item: 55, "reward-type": 0, "reward-item": 67, "reward-area": 0, dungeon: 0 }, floor: "3" },
  { rows: { objective: 1, client: 423, target: 300, item: 0, "reward-type": 4, "reward-item": 0, "reward-area": 2, dungeon: 63 }, floor: "99" },
  { rows: { objective: 4, client: 25, target: 7, item: 239, "reward-type": 2, "reward-item": 105, "reward-area": 1, dungeon: 17 }, floor: "-5" },
  { rows: { objective: 3, client: 412, target: 5, item: 148, "reward-type": 3, "reward-item": 77, "reward-area": 3, dungeon: 97 }, floor: "200" },
]).map((created) => created.password);

// Half-width katakana by the full-width forms that they read as.
const halfWidthKana = new Map();
for (let c = 0xff66; c <= 0xff9d; ++c) halfWidthKana.set(String.fromCharCode(c).normalize("NFKC"), String.fromCharCode(c));
const toHalfWidthKana = (text) => [...text].map((c) => halfWidthKana.get(c) ?? c).join("");

// How players type a password they read off a screen.
const variations = {
  "as shown": (p) => p,
  "in ASCII with spaces": (p) => p.normalize("NFKC"),
  "in ASCII and half-width katakana": (p) => toHalfWidthKana(p.normalize("NFKC")),
  "without separators": (p) => p.replaceAll("　", ""),
  "with hyphens and letter O for zero": (p) => p.normalize("NFKC").replaceAll(" ", "-").replaceAll("0", "O"),
  "pasted over two lines": (p) => p.replace("　", "\r\n"),
  "spaced out": (p) => [...p].join(" "),
  "in lower case": (p) => p.normalize("NFKC").toLowerCase(),
  "with a symbol too many": (p) => p + "０",
  "cut short": (p) => p.slice(0, 15),
  // Left out as characters without a Shift-JIS form.
  "with an emoji and a replacement character": (p) => `\u{1F600}${p.slice(0, 4)}\ufffd${p.slice(4)}`,
};

async function analyse(page, text) {
  await page.fill("#analyse-input", text);
  await page.click("#analyse");
  return { report: await page.textContent("#report"), verdict: await page.textContent("#analysis-verdict"),
           message: await page.textContent("#analyse-message") };
}

// skipped: the native core's note of the characters the reading passed over, which the message
// ends with, or "".
async function expectOutcome(page, text, expected, label, skipped) {
  const seen = await analyse(page, text);
  if (expected) {
    expect.soft(seen.report, label).toBe(expected.report);
    expect.soft(seen.verdict, label).toBe(expected.verdict);
    expect.soft(seen.message, label).toBe(skipped);
  } else {
    expect.soft(seen.message, label).toBe(skipped === "" ? S.invalidPasswordText : `${S.invalidPasswordText}\n${skipped}`);
    expect.soft(seen.report, label).toBe("");
  }
}

test("typed passwords give the native report and verdict, or the error text", async ({ page }) => {
  const typed = [];
  for (const password of passwords) {
    for (const [name, vary] of Object.entries(variations)) typed.push({ label: `${password} ${name}`, text: vary(password) });
  }
  typed.push({ label: "empty", text: "" }, { label: "not a password", text: "hello" });
  // A pasted text's line breaks never reach an input's value; the native core reads what the page does.
  const read = typed.map((t) => t.text.replace(/[\r\n]/g, ""));
  const expected = S.nativeAnalyse(read);
  const skipped = S.nativeSkipped(read);
  expect(expected.filter(Boolean).length).toBeGreaterThan(passwords.length * 5);  // most variations read

  test.setTimeout(S.timeForActions(typed.length * 5));
  await S.openPage(page);
  for (const [i, t] of typed.entries()) await expectOutcome(page, t.text, expected[i], t.label, skipped[i]);
});

// Half a surrogate pair can reach the box only from a script or a paste (Playwright's fill would
// replace it on the way): the page reads it as U+FFFD, as UTF-8 has it, and leaves it out alone,
// not with the character after it.
test("half a surrogate pair is left out, and only it", async ({ page }) => {
  const password = passwords[2];
  const [expected] = S.nativeAnalyse([`${password.slice(0, 4)}\ufffd${password.slice(4)}`]);
  expect(expected).not.toBeNull();
  await S.openPage(page);
  await page.evaluate(([head, tail]) => {
    document.getElementById("analyse-input").value = head + String.fromCharCode(0xd83d) + tail;
  }, [password.slice(0, 4), password.slice(4)]);
  await page.click("#analyse");
  expect(await page.textContent("#report")).toBe(expected.report);
  expect(await page.textContent("#analysis-verdict")).toBe(expected.verdict);
});

test("while typing, the report follows the text and no error interrupts", async ({ page }) => {
  await S.openPage(page);
  const password = passwords[1];
  const [expected] = S.nativeAnalyse([password]);
  await page.locator("#analyse-input").pressSequentially(password.slice(0, 9));
  await expect(page.locator("#report")).toHaveText("");
  await expect(page.locator("#analyse-message")).toHaveText("");
  await page.locator("#analyse-input").pressSequentially(password.slice(9));
  await expect(page.locator("#report")).not.toHaveText("");
  expect(await page.textContent("#report")).toBe(expected.report);
  expect(await page.textContent("#analysis-verdict")).toBe(expected.verdict);
  await expect(page.locator("#analyse-message")).toHaveText("");
});

test("the phrase unlocks hidden mode; near misses and links do not", async ({ page }) => {
  const phrase = S.unlockPhrase;
  const fullWidth = [...phrase].map((c) => (c === " " ? "　" : String.fromCharCode(c.charCodeAt(0) + 0xfee0))).join("");
  const nearMisses = [phrase.toUpperCase(), `${phrase} `, ` ${phrase}`, fullWidth, phrase.slice(0, -1),
                      `${phrase}😀`];  // a character that has no Shift-JIS form never makes a candidate
  const [confirmation, ...missed] = S.nativeUnlock([phrase, ...nearMisses]);
  expect(confirmation).toBeTruthy();
  expect(missed).toEqual(nearMisses.map(() => null));

  // A link carries missions, not the phrase: one that carries the phrase is no link of the page's.
  await S.openPage(page, `#${encodeURIComponent(phrase)}`);
  await expect(page.locator("#analyse-message")).toHaveText(S.damagedLinkText);
  for (const text of nearMisses) {
    const seen = await analyse(page, text);
    expect.soft(seen.message, text).toBe(S.invalidPasswordText);
  }
  await expect(page.locator("#mail-text")).toBeHidden();
  await expect(page.locator("#mail-id")).toBeHidden();

  await page.fill("#floor", "12");
  const seen = await analyse(page, phrase);
  expect(seen.message).toBe(confirmation);
  await expect(page.locator("#mail-text")).toBeVisible();
  await expect(page.locator("#mail-id")).toBeVisible();
  await expect(page.locator("#analyse-input")).toHaveValue("");
  await expect(page.locator("#floor")).toHaveValue("12");  // nothing else of the form changes

  // Once on, the phrase is a text like any other: decoded, and refused.
  expect((await analyse(page, phrase)).message).toBe(S.invalidPasswordText);
  await expect(page.locator("#mail-id")).toBeVisible();
});

test.describe("with the clipboard", () => {
  test.use({ permissions: ["clipboard-read", "clipboard-write"] });
  const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

  test("copy puts the report with CR LF, and the password, on the clipboard", async ({ page }) => {
    await S.openPage(page);
    // Again after a text that is no password, typed otherwise, then another password: each copy is
    // the report on show.
    const sequence = [passwords[2], "hello", passwords[2].normalize("NFKC"), passwords[1]];
    const expected = S.nativeAnalyse(sequence);
    for (const [i, text] of sequence.entries()) {
      await analyse(page, text);
      if (!expected[i]) {
        await expect(page.locator("#copy-report"), text).toBeHidden();
        continue;
      }
      await page.click("#copy-report");
      expect(await clipboard(page), text).toBe(expected[i].report.replaceAll("\n", "\r\n"));
    }

    await page.click("#create");
    await page.click("#copy-password");
    expect(await clipboard(page)).toBe(await page.textContent("#password"));
  });

  test("a failed copy gives the window's text", async ({ page }) => {
    await S.openPage(page);
    await page.click("#create");
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new Error("refused"));
      document.execCommand = () => false;  // the page tries the copy command next
    });
    await page.click("#copy-password");
    await expect(page.locator("#create-message")).toHaveText("コピーできませんでした。");
  });

  test("the share link opens the page with its mission analysed", async ({ page, context }) => {
    await S.openPage(page);
    await page.selectOption("#objective", { index: 1 });
    await page.selectOption("#target", { index: 300 });
    await page.click("#create");
    const password = await page.textContent("#password");
    await page.click("#share");
    const link = await clipboard(page);
    expect(link.slice(0, S.pageUrl.length + 1)).toBe(`${S.pageUrl}#`);
    expect(link.slice(S.pageUrl.length + 1)).toMatch(/^[A-Za-z0-9_-]{20}$/);  // the short form

    const [expected] = S.nativeAnalyse([password]);
    const opened = await context.newPage();
    await opened.goto(link);
    await expect(opened.locator("html")).toHaveAttribute("data-ready", "true");
    await expect(opened.locator("#analyse-input")).toHaveValue(password);
    await expect(opened.locator("#report")).not.toHaveText("");
    expect(await opened.textContent("#report")).toBe(expected.report);
    expect(await opened.textContent("#analysis-verdict")).toBe(expected.verdict);
  });
});

test("a link that does not decode says the link is damaged, on a working page", async ({ page }) => {
  for (const fragment of ["#%E0%A4%A", "#not-a-password", `#${encodeURIComponent("００Ｆ０")}`]) {
    await S.openPage(page, fragment);
    await expect.soft(page.locator("#analyse-message"), fragment).toHaveText(S.damagedLinkText);
    await expect.soft(page.locator("#dungeon option"), fragment).toHaveCount(98);
  }
  // A new address in the same page is analysed too.
  await page.evaluate((p) => { location.hash = encodeURIComponent(p); }, passwords[0]);
  await expect(page.locator("#report")).not.toHaveText("");
});

test("typed markup stays text", async ({ page }) => {
  await S.openPage(page);
  await analyse(page, `<img src=x id=injected>${passwords[0]}<b id=bold>`);
  await expect(page.locator("#injected, #bold")).toHaveCount(0);
  await S.openPage(page, `#${encodeURIComponent("<img src=x id=injected>")}`);
  await expect(page.locator("#injected")).toHaveCount(0);
});
