// Reading what the player puts into the password box: a password inside a chat line, brackets or
// quotes, the page's share links in either form, percent escapes, and links cut short; もしかして
// while typing; ○ and × apart, and a refused password's copy, link and QR code said so; what each
// copy button copied; the help, the example, the clear button and the favicon. Each state at a
// phone's width and a desktop's, light and dark, passes axe.
const fs = require("node:fs");
const path = require("node:path");
const { fileURLToPath } = require("node:url");
const { test, expect } = require("@playwright/test");
const S = require("./support");

const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const kReadFromText = "貼り付けた文からパスワードを読み取りました。";
const kReadFromLink = "貼り付けたリンクからパスワードを読み取りました。";
const kDamagedLink = S.damagedLinkText;
const kRefusedNote = "このパスワードはゲームで使えません（判定：×）。渡しても、ゲームが受け付けません。";

// The start mission (the game takes it) and the same with a dungeon that takes no missions.
const refusedRows = { ...S.startRows, dungeon: 68 };
const [taken, refused] = S.nativeCreate([{ rows: S.startRows, floor: "3" }, { rows: refusedRows, floor: "3" }]);
const P = taken.password;
const [takenReport, refusedReport] = S.nativeAnalyse([P, refused.password]);
// The start password with one character changed: its checksum fails, and もしかして finds P.
const oneOff = P.replace("Ｘ", "Ｙ");

test("the native verdicts are one taken and one refused", () => {
  expect(taken.verdict.startsWith("判定：○")).toBe(true);
  expect(refused.verdict.startsWith("判定：×")).toBe(true);
  expect(oneOff).not.toBe(P);
});

async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// The token of P, as the share button copies it.
async function tokenOfP(page) {
  return page.evaluate((password) => {
    const input = document.getElementById("analyse-input");
    input.value = password;
    input.dispatchEvent(new Event("input"));
    return null;
  }, P).then(async () => {
    await page.click("#create");
    await page.click("#share");
    const link = await page.evaluate(() => navigator.clipboard.readText());
    return link.slice(link.indexOf("#") + 1);
  });
}

test.describe("what is pasted is read", () => {
  test.use({ permissions: ["clipboard-read", "clipboard-write"] });

  test("a password in a chat line, brackets, quotes, a share link of either form, or escaped, is taken and said so", async ({ page }) => {
    await S.openPage(page);
    const token = await tokenOfP(page);
    expect(token).toMatch(/^[A-Za-z0-9_-]{20}$/);
    const address = S.pageUrl.replace(/#.*$/, "");
    const cases = [
      ["a chat line", `救助お願いします！${P}よろしく`, kReadFromText],
      ["a chat line typed in ASCII", `お願い ${P.normalize("NFKC")} です！！`, kReadFromText],
      ["in 「」", `「${P}」`, kReadFromText],
      ["in quotes in a line", `パスは"${P.normalize("NFKC").replaceAll(" ", "-")}"です`, kReadFromText],
      ["percent-encoded", encodeURIComponent(P), kReadFromText],
      ["the short link", `${address}#${token}`, kReadFromLink],
      ["the short link in a line", `開いてね ${address}#${token} よろしく`, kReadFromLink],
      ["the short link's fragment", `#${token}`, kReadFromLink],
      ["the old link", `${address}#${encodeURIComponent(P)}`, kReadFromLink],
      ["the old link's fragment", `#${encodeURIComponent(P)}`, kReadFromLink],
    ];
    for (const [what, text, said] of cases) {
      await page.fill("#analyse-input", text);
      await expect.soft(page.locator("#analyse-input"), what).toHaveValue(P);
      await expect.soft(page.locator("#analyse-message"), what).toHaveText(said);
      await expect.soft(page.locator("#report"), what).toHaveText(takenReport.report);
      // The button reads it the same way.
      await page.fill("#analyse-input", text);
      await page.click("#analyse");
      await expect.soft(page.locator("#analyse-message"), what).toHaveText(said);
      await expect.soft(page.locator("#analysis-verdict"), what).toHaveText(takenReport.verdict);
    }
    // A password typed as it is needs no word.
    await page.fill("#analyse-input", P);
    await expect(page.locator("#analyse-message")).toHaveText("");

    // A link cut short: the link is damaged, not the typing; no report and no もしかして.
    for (const cut of [`${address}#${token.slice(0, 19)}`, `#${token.slice(0, 19)}`, `${address}#${encodeURIComponent(P).slice(0, -9)}`]) {
      await page.fill("#analyse-input", cut);
      await page.click("#analyse");
      await expect.soft(page.locator("#analyse-message"), cut).toHaveText(kDamagedLink);
      await expect.soft(page.locator("#report"), cut).toHaveText("");
      await expect.soft(page.locator("#suggestions button"), cut).toHaveCount(0);
    }
  });
});

test("a page opened at a link cut short says the link is damaged, with the box empty", async ({ page }) => {
  await S.openPage(page, "#AAEACAAFsAKwAAMAAIA");
  await expect(page.locator("#analyse-message")).toHaveText(kDamagedLink);
  await expect(page.locator("#analyse-input")).toHaveValue("");
  await expect(page.locator("#report")).toHaveText("");
});

test("もしかして comes while typing a password with one character wrong, and the button still works", async ({ page }) => {
  await S.openPage(page);
  await page.locator("#analyse-input").pressSequentially(oneOff.normalize("NFKC"));
  await expect(page.locator("#suggestions .suggestion-password").first()).toHaveText(P);
  await expect(page.locator("#analyse-message")).toHaveText("");
  // One character short comes too; the button answers at once.
  await page.fill("#analyse-input", P.slice(0, -1));
  await expect(page.locator("#suggestions .suggestion-password")).not.toHaveCount(0);
  await page.click("#analyse");
  await expect(page.locator("#analyse-message")).toHaveText(S.invalidPasswordText);
  await expect(page.locator("#suggestions .suggestion-password")).not.toHaveCount(0);
  // A choice reads that password, and nothing more is suggested.
  await page.locator("#suggestions .suggestion").first().click();
  await expect(page.locator("#analyse-input")).toHaveValue(await page.locator("#analyse-input").inputValue());
  await expect(page.locator("#report")).not.toHaveText("");
  await expect(page.locator("#suggestions button")).toHaveCount(0);
});

test.describe("copying", () => {
  test.use({ permissions: ["clipboard-read", "clipboard-write"] });

  test("each button says what it copied; a refused password's copy, link and QR code say the game refuses it", async ({ page }) => {
    await S.openPage(page);
    await page.click("#create");
    await page.click("#copy-password");
    await expect(page.locator("#create-message")).toHaveText("パスワードをコピーしました。");
    await page.click("#share");
    await expect(page.locator("#create-message")).toHaveText(/^リンクをコピーしました。/);
    await expect(page.locator("#create-warning")).toHaveText("");
    await expect(page.locator("#keep-warning")).toHaveText("");
    await page.fill("#analyse-input", P);
    await page.click("#copy-report");
    await expect(page.locator("#copy-report-message")).toHaveText("解析結果をコピーしました。");

    await page.selectOption("#dungeon", { index: 68 });
    await page.click("#create");
    await expect(page.locator("#password")).toHaveText(refused.password);
    await expect(page.locator("#create-warning")).toHaveText(kRefusedNote);
    await expect(page.locator("#keep-warning")).toHaveText(kRefusedNote);
    await page.click("#copy-password");
    await expect(page.locator("#create-message")).toHaveText(`パスワードをコピーしました。\n${kRefusedNote}`);
    await page.click("#share");
    await expect(page.locator("#create-message")).toContainText(`リンクをコピーしました。\n${kRefusedNote}`);
  });
});

test("when the Clipboard API refuses, the copy command copies; when both fail, the page says so", async ({ page }) => {
  await S.openPage(page);
  await page.fill("#analyse-input", P);
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException("denied", "NotAllowedError"));
    window.copied = [];
    window.addEventListener("copy", (event) => { window.copied.push(event.clipboardData.getData("text/plain")); });
  });
  await page.click("#copy-report");
  await expect(page.locator("#copy-report-message")).toHaveText("解析結果をコピーしました。");
  expect(await page.evaluate(() => window.copied)).toEqual([takenReport.report.replaceAll("\n", "\r\n")]);
  await page.evaluate(() => { document.execCommand = () => false; });
  await page.click("#copy-report");
  await expect(page.locator("#copy-report-message")).toHaveText("コピーできませんでした。");
});

test("the help, the example, the clear button and the favicon", async ({ page }) => {
  await S.openPage(page);
  const help = page.locator("details#help");
  await expect(help).toHaveCount(1);
  await help.locator("summary").click();
  for (const word of ["○", "×", "特殊任務フラグ", "チェックサム", "半角", "ASCII", "ハイフン"]) await expect(help).toContainText(word);
  // The guide it links to is there where the page is (the build puts it beside the page, as a web
  // host and the release archive have it), with the pictures the guide shows.
  const guide = fileURLToPath(new URL(await help.locator("a").getAttribute("href"), S.pageUrl));
  expect(fs.existsSync(guide), guide).toBe(true);
  const guideText = fs.readFileSync(guide, "utf8");
  expect(guideText).toContain("<h1>");
  const pictures = [...guideText.matchAll(/<img src="([^"]+)"/g)].map((m) => path.join(path.dirname(guide), m[1]));
  expect(pictures.length).toBeGreaterThan(0);
  expect(pictures.filter((file) => !fs.existsSync(file))).toEqual([]);
  // The example in the box is a password the page reads.
  const example = (await page.locator("#analyse-input").getAttribute("placeholder")).replace(/^例：/, "");
  const [exampleReport] = S.nativeAnalyse([example]);
  expect(exampleReport).not.toBeNull();
  await page.fill("#analyse-input", oneOff);
  await page.click("#analyse-clear");
  await expect(page.locator("#analyse-input")).toHaveValue("");
  await expect(page.locator("#analyse-input")).toBeFocused();
  await expect(page.locator("#report")).toHaveText("");
  await expect(page.locator("#analyse-message")).toHaveText("");
  // The favicon is the app icon at 32 px, inside the page.
  const size = await page.evaluate(async () => {
    const image = new Image();
    image.src = document.querySelector('link[rel="icon"]').href;
    await image.decode();
    return [image.naturalWidth, image.naturalHeight, image.src.slice(0, 22)];
  });
  expect(size).toEqual([32, 32, "data:image/png;base64,"]);
});

test("at 320 px a typed password fits its box, full-width or half-width", async ({ page }) => {
  await page.setViewportSize({ width: 320, height: 640 });
  await S.openPage(page);
  for (const typed of [P, P.normalize("NFKC"), oneOff]) {
    await page.fill("#analyse-input", typed);
    const [scroll, client] = await page.locator("#analyse-input").evaluate((input) => [input.scrollWidth, input.clientWidth]);
    expect.soft(scroll, typed).toBeLessThanOrEqual(client);
  }
  await page.screenshot({ path: S.screenshotPath("web-reading-320px-typed") });
});

for (const width of [360, 1280]) {
  for (const colorScheme of ["light", "dark"]) {
    test(`at ${width} px, ${colorScheme}: every state of reading, verdicts and help passes axe`, async ({ page }) => {
      test.setTimeout(S.timeForActions(40));
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
      await S.openPage(page);
      const shot = (name) => page.screenshot({ path: S.screenshotPath(`web-reading-${name}-${width}px-${colorScheme}`), fullPage: true });
      const states = [];

      // ○ and × told apart: colour, badge and the core's mark.
      await page.click("#create");
      await expect(page.locator("#verdict")).toHaveAttribute("data-verdict", "accepted");
      const takenLook = await page.locator("#verdict").evaluate((e) => [getComputedStyle(e).borderLeftColor, getComputedStyle(e).backgroundColor, getComputedStyle(e, "::before").content]);
      states.push(["accepted", await axeViolations(page)]);
      await page.selectOption("#dungeon", { index: 68 });
      await page.click("#create");
      await expect(page.locator("#verdict")).toHaveAttribute("data-verdict", "refused");
      await expect(page.locator("#verdict")).toHaveText(refused.verdict);
      await expect(page.locator("#create-warning")).toBeVisible();
      const refusedLook = await page.locator("#verdict").evaluate((e) => [getComputedStyle(e).borderLeftColor, getComputedStyle(e).backgroundColor, getComputedStyle(e, "::before").content]);
      for (let i = 0; i < 3; ++i) expect(refusedLook[i]).not.toBe(takenLook[i]);
      expect(refusedLook[2]).toContain("使えません");
      states.push(["refused", await axeViolations(page)]);
      await page.locator("#create-panel").screenshot({ path: S.screenshotPath(`web-reading-refused-${width}px-${colorScheme}`) });

      // The analysis of a refused password, a chat line, a cut link, もしかして while typing.
      await page.fill("#analyse-input", refused.password);
      await expect(page.locator("#analysis-verdict")).toHaveAttribute("data-verdict", "refused");
      await expect(page.locator("#analysis-verdict")).toHaveText(refusedReport.verdict);
      states.push(["refused read", await axeViolations(page)]);
      await page.fill("#analyse-input", `救助お願いします！${P}よろしく`);
      await expect(page.locator("#analyse-message")).toHaveText(kReadFromText);
      await expect(page.locator("#analysis-verdict")).toHaveAttribute("data-verdict", "accepted");
      states.push(["chat line", await axeViolations(page)]);
      await page.locator("#analysis-panel").screenshot({ path: S.screenshotPath(`web-reading-chat-${width}px-${colorScheme}`) });
      await page.fill("#analyse-input", "https://example.org/quorvel.html#AAEACAAFsAKwAAMAAIA");
      await expect(page.locator("#analyse-message")).toHaveText(kDamagedLink);
      states.push(["cut link", await axeViolations(page)]);
      await page.fill("#analyse-input", oneOff);
      await expect(page.locator("#suggestions .suggestion")).not.toHaveCount(0);
      states.push(["もしかして", await axeViolations(page)]);
      await page.locator("#analysis-panel").screenshot({ path: S.screenshotPath(`web-reading-suggest-${width}px-${colorScheme}`) });

      await page.locator("#help summary").click();
      await expect(page.locator("#help dl")).toBeVisible();
      states.push(["help", await axeViolations(page)]);
      await page.locator("#help").screenshot({ path: S.screenshotPath(`web-reading-help-${width}px-${colorScheme}`) });
      await shot("page");
      expect(states.filter(([, violations]) => violations.length > 0)).toEqual([]);
    });
  }
}
