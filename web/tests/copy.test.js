// Copying, where the page has the Clipboard API and where it has not (plain http from a host that is
// not localhost), and a paste far longer than any password.
const { test, expect } = require("@playwright/test");
const S = require("./support");
const { serveFolder } = require("./static_host");

// The browser of this file maps a host name of its own to 127.0.0.1: a plain-http host that is not
// localhost, which is no secure context.
test.use({
  launchOptions: { executablePath: process.env.QUORVEL_CHROMIUM, args: ["--host-resolver-rules=MAP quorvel.test 127.0.0.1"] },
});

const kCopiedPassword = "パスワードをコピーしました。";
const kCopiedReport = "解析結果をコピーしました。";
const [start] = S.nativeCreate([{ rows: S.startRows, floor: "3" }]);
const [startReport] = S.nativeAnalyse([start.password]);

// The clipboard as a page in a secure context of the same browser reads it.
async function clipboardOf(context) {
  const reader = await context.newPage();
  await reader.goto(S.pageUrl);
  const text = await reader.evaluate(() => navigator.clipboard.readText());
  await reader.close();
  return text;
}

// Copies the password made and then the report read, each said beside its button (in a live region)
// and each on the clipboard exactly as the window puts it there.
async function copiesBothExactly(page, context) {
  await page.click("#create");
  await page.click("#copy-password");
  await expect(page.locator("#create-message")).toHaveText(kCopiedPassword);
  expect(await clipboardOf(context)).toBe(start.password);
  await page.fill("#analyse-input", start.password);
  await page.click("#analyse");
  await page.click("#copy-report");
  await expect(page.locator("#copy-report-message")).toHaveText(kCopiedReport);
  expect(await clipboardOf(context)).toBe(startReport.report.replaceAll("\n", "\r\n"));
  for (const id of ["#create-message", "#copy-report-message"]) await expect(page.locator(id)).toHaveAttribute("role", "status");
}

test.describe("with the clipboard allowed", () => {
  test.use({ permissions: ["clipboard-read", "clipboard-write"] });

  test("from file://, the Clipboard API copies and the page says so beside the button", async ({ page, context }) => {
    await S.openPage(page);
    expect(await page.evaluate(() => window.isSecureContext)).toBe(true);
    await copiesBothExactly(page, context);
  });

  test.describe("served over plain http from a host that is not localhost", () => {
    test("the copy command copies the exact texts", async ({ page, context }) => {
      const host = await serveFolder();
      try {
        await page.goto(`http://quorvel.test:${host.port}/quorvel.html`);
        await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
        expect(await page.evaluate(() => [window.isSecureContext, "clipboard" in navigator])).toEqual([false, false]);
        await copiesBothExactly(page, context);
        await expect(page.locator("#copy-report")).toBeFocused();
      } finally {
        await host.close();
      }
    });
  });

  test("a paste of 3,000,000 characters is cut, said so, and the next password reads normally", async ({ page, context }) => {
    test.setTimeout(S.timeForActions(20));
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await S.openPage(page);
    // A chat line whose password has one character wrong: nothing in it reads as a password.
    const chatLine = `${start.password.replace("Ｘ", "Ｙ")}ですよろしく`;
    await page.evaluate((line) => navigator.clipboard.writeText(line.repeat(Math.ceil(3e6 / line.length)).slice(0, 3e6)), chatLine);
    await page.focus("#analyse-input");
    await page.keyboard.press("Control+V");
    await expect(page.locator("#analyse-message")).toHaveText("長すぎるため、先頭の2,000文字だけを解析します。");
    expect(await page.locator("#analyse-input").evaluate((input) => input.value.length)).toBe(2000);
    await page.click("#analyse");
    await expect(page.locator("#analyse-message")).toContainText(S.invalidPasswordText);
    await expect(page.locator("#core-message")).toHaveText("");

    await page.fill("#analyse-input", start.password);
    await page.click("#analyse");
    await expect(page.locator("#analyse-message")).toHaveText("");
    await expect(page.locator("#report")).toHaveText(startReport.report);
    // The same through a link.
    await S.openPage(page, `#${encodeURIComponent(chatLine.repeat(1000))}`);
    await expect(page.locator("#analyse-message")).toContainText("先頭の2,000文字だけ");
    expect(errors).toEqual([]);
    expect(await clipboardOf(context)).toHaveLength(3e6);
  });
});

// The Clipboard API refusing and the copy command failing too (web/tests/reading.test.js has the API
// refusing alone).
test("a failed copy says so beside the button", async ({ page }) => {
  await S.openPage(page);
  await page.fill("#analyse-input", start.password);
  await page.click("#analyse");
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error("refused"));
    document.execCommand = () => false;
  });
  await page.click("#copy-report");
  await expect(page.locator("#copy-report-message")).toHaveText("コピーできませんでした。");
});
