// The page as a whole: one small file that asks for nothing, fits a phone and a desktop, and has no
// accessibility violation in any of its states.
const fs = require("node:fs");
const { test, expect } = require("@playwright/test");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const S = require("./support");
const { serveFolder } = require("./static_host");

test("the page is one file of at most 300 KB", () => {
  expect(fs.statSync(S.pagePath).size).toBeLessThanOrEqual(300 * 1000);
});

// Typed text reaches the page as text: nothing in it parses markup.
test("no script of the page writes markup", () => {
  const page = fs.readFileSync(S.pagePath, "utf8");
  expect(page.match(/innerHTML|outerHTML|insertAdjacentHTML|document\.write|createContextualFragment/g)).toBeNull();
});

// What the first screen does not need is carried as text and run at its first use: the QR code's
// and the image's code when a password is first shown, the lists' search when a field is focused.
test("the QR code's and the search's code run at their first use, not as the page opens", async ({ page }) => {
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await S.openPage(page);
  const ran = () => page.evaluate(() => Object.keys(globalThis.quorvelDeferred ?? {}).sort());
  expect(await ran()).toEqual([]);
  await expect(page.locator('script[type="text/plain"][id^="deferred-"]')).toHaveCount(2);
  await page.focus("#client-search");
  expect(await ran()).toEqual(["match"]);
  await page.keyboard.type("pika");
  await expect(page.locator("#client-search-matches [data-row]").first()).toContainText("ピカチュウ");
  await page.click("#create");
  await expect(page.locator("#qr")).toBeVisible();
  expect(await ran()).toEqual(["match", "pictures"]);
  await expect(page.locator('script[id^="deferred-"]')).toHaveCount(0);
  expect(errors).toEqual([]);
});

// Every state worth a look: the start, a created password, a report, an error, hidden mode.
async function visitEveryState(page, each) {
  await each("start");
  await page.click("#create");
  await each("created");
  await page.fill("#analyse-input", "00F0け 0#X1T00 >0100");
  await page.click("#analyse");
  await each("report");
  await page.fill("#analyse-input", "00F0");
  await page.click("#analyse");
  await each("error");
  await page.fill("#analyse-input", S.unlockPhrase);
  await page.click("#analyse");
  await page.selectOption("#objective", { index: 3 });
  await page.selectOption("#reward-type", { index: 4 });
  await each("hidden-mode");
}

// Only the page itself is loaded: from file://, and from a static host, where a browser would
// otherwise also ask for an icon.
test("no request leaves the page, from file:// or from a web server, and nothing goes wrong", async ({ page }) => {
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await S.openPage(page);
  await visitEveryState(page, async () => {});
  expect(requests).toEqual([S.pageUrl]);

  // Served, the page asks for its manifest and service worker beside it, the browser for the icons
  // that the manifest names, and the worker for the guide and its pictures, which it keeps: files of
  // the page's own folder, nothing else.
  const host = await serveFolder();
  try {
    const served = host.url("quorvel.html");
    const seen = [];
    page.removeAllListeners("request");
    page.on("request", (request) => seen.push(request.url()));
    await page.goto(served);
    await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
    await visitEveryState(page, async () => {});
    const ownFiles = ["quorvel.html", "quorvel.webmanifest", "quorvel-sw.js", "quorvel-icon-192.png", "quorvel-icon-512.png",
      "guide.html", "images/main-window.png", "images/report-box.png"];
    expect(seen[0]).toBe(served);
    expect(seen.filter((url) => !ownFiles.some((file) => url === host.url(file)))).toEqual([]);
    expect(host.requested.filter((file) => !ownFiles.includes(file))).toEqual([]);
    expect(errors).toEqual([]);  // a script error, or anything the content policy refused
  } finally {
    await host.close();
  }
});

// At a phone's width and a desktop's, in the light and the dark scheme (the page follows the
// system's).
for (const width of [360, 1280]) {
  for (const colorScheme of ["light", "dark"]) {
    test(`axe-core finds no violation in any state at ${width} px, ${colorScheme}`, async ({ page }) => {
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
      await S.openPage(page);
      await page.evaluate(axeSource);
      await visitEveryState(page, async (state) => {
        const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
        const violations = result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
        expect.soft(violations, state).toEqual([]);
      });
    });
  }
}

// Each row's label as its list shows it closed (the row's text and the core's mark after it), with
// the row chosen, measured in the list's font of that moment, against the room the list gives it (its
// width less its padding and its arrow). The start rows are chosen again after.
const rowsThatDoNotFit = (page) => page.evaluate(() => {
  const context = document.createElement("canvas").getContext("2d");
  return [...document.querySelectorAll("select")].flatMap((list) => {
    const start = list.selectedIndex;
    const cut = [...list.options].filter((option, row) => {
      list.selectedIndex = row;
      list.dispatchEvent(new Event("change"));
      const style = getComputedStyle(list);
      context.font = `${style.fontSize} ${style.fontFamily}`;
      const room = list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 24;
      return context.measureText(option.label).width > room;
    }).map((option) => `${list.id}: ${option.label}`);
    list.selectedIndex = start;
    list.dispatchEvent(new Event("change"));
    return cut;
  });
});

// The marked labels are the longest rows; a phone of 320 px shows them whole too, and the lists'
// type stays at the style sheet's size for every row that fits it.
test("at 320 px, every row's shown label fits its closed list, and nothing scrolls sideways", async ({ page }) => {
  await page.setViewportSize({ width: 320, height: 640 });
  await S.openPage(page);
  expect(await rowsThatDoNotFit(page)).toEqual([]);
  expect(await page.evaluate(() => [...document.querySelectorAll("select")].map((list) => getComputedStyle(list).fontSize)))
    .toEqual(Array(S.listIds.length).fill("16px"));
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(320);
});

for (const width of [360, 1280]) {
  for (const colorScheme of ["light", "dark"]) {
    test(`at ${width} px, ${colorScheme}, nothing scrolls sideways, rows show whole, and the screenshots are saved`, async ({ page }) => {
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
      await S.openPage(page);
      expect(await rowsThatDoNotFit(page)).toEqual([]);
      await visitEveryState(page, async (state) => {
        const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
        expect.soft(scrollWidth, state).toBeLessThanOrEqual(width);
        if (state === "start" || state === "report" || state === "error" || state === "hidden-mode") {
          await page.screenshot({ path: S.screenshotPath(`web-${width}px-${colorScheme}-${state}`), fullPage: true });
        }
      });
    });
  }
}
