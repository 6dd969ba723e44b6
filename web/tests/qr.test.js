// The QR code of the password on show, read back from the page's pixels with Debian's zbarimg: the
// password itself from a page opened as a file, its short link from a web host, which opens the
// mission.
const fs = require("node:fs");
const { execFileSync } = require("node:child_process");
const { test, expect } = require("@playwright/test");
const S = require("./support");
const { serveFolder } = require("./static_host");

const [created] = S.nativeCreate([
  { rows: { objective: 1, client: 423, target: 300, item: 0, "reward-type": 4, "reward-item": 0, "reward-area": 2, dungeon: 63 }, floor: "9" },
]);

async function readQr(page, name) {
  const file = S.screenshotPath(name);
  await page.locator("#qr").screenshot({ path: file });
  return execFileSync("zbarimg", ["--raw", "-q", file], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] }).replace(/\n$/, "");
}

test("the QR code holds the password made or read last that the page still shows", async ({ page }) => {
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await S.openPage(page);
  await expect(page.locator("#qr")).toBeHidden();
  await S.fillForm(page, { rows: { objective: 1, client: 423, target: 300, item: 0, "reward-type": 4, "reward-item": 0, "reward-area": 2, dungeon: 63 }, floor: "9" });
  await page.click("#create");
  expect(await readQr(page, "web-qr-created")).toBe(created.password);

  // A password typed in ASCII: the code holds it as the page shows it.
  const start = "００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００";
  await page.fill("#analyse-input", start.normalize("NFKC"));
  await page.click("#analyse");
  expect(await readQr(page, "web-qr-analysed")).toBe(start);

  // The latest of the two on show; a change of the form takes the made one away, and the read one
  // comes back.
  await page.click("#create");
  expect(await readQr(page, "web-qr-created-again")).toBe(created.password);
  await page.fill("#floor", "10");
  await expect(page.locator("#keep-password")).toHaveText(start);
  expect(await readQr(page, "web-qr-analysed-again")).toBe(start);

  // Pasted among a long text (which the page cuts after the password), the password the core read.
  await page.fill("#analyse-input", `${" ".repeat(1500)}${start}${" ".repeat(5000)}`);
  await page.click("#analyse");
  await expect(page.locator("#keep-password")).toHaveText(start);
  expect(await readQr(page, "web-qr-pasted")).toBe(start);

  await page.fill("#analyse-input", "not a password");
  await expect(page.locator("#qr")).toBeHidden();
  expect(errors).toEqual([]);
});

test("served from a web host, the QR code holds the short link, which opens the mission", async ({ page, context }) => {
  const host = await serveFolder();
  try {
    await page.goto(host.url("quorvel.html"));
    await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
    await page.fill("#analyse-input", created.password);
    await page.click("#analyse");
    const link = await readQr(page, "web-qr-link");
    expect(link).toMatch(new RegExp(`^${host.url("quorvel.html")}#[A-Za-z0-9_-]{20}$`));

    const opened = await context.newPage();
    await opened.goto(link);
    await expect(opened.locator("html")).toHaveAttribute("data-ready", "true");
    const [expected] = S.nativeAnalyse([created.password]);
    await expect(opened.locator("#report")).toHaveText(expected.report);
  } finally {
    await host.close();
  }
});
