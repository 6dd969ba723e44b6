// Installing the page: served over http(s), it names its manifest, whose icons are there, and its
// service worker keeps the page, so that after a first visit it opens offline; a plain-http host that
// is not this machine (no secure context, so no service worker) still gets a working page that asks
// only for its own files; from a file, none of this runs.
const fs = require("node:fs");
const path = require("node:path");
const { test, expect } = require("@playwright/test");
const S = require("./support");
const { serveFolder } = require("./static_host");

const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

test("served, the page has a manifest with its icons and a service worker, and opens offline after a first visit, its guide too", async ({ page, context }) => {
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  const host = await serveFolder();
  try {
    await page.goto(host.url("quorvel.html"));
    await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
    const manifestUrl = await page.locator('link[rel="manifest"]').evaluate((link) => link.href);
    expect(manifestUrl).toBe(host.url("quorvel.webmanifest"));
    const manifest = await (await fetch(manifestUrl)).json();
    expect(new URL(manifest.start_url, manifestUrl).href).toBe(host.url("quorvel.html"));
    expect(manifest.display).toBe("standalone");
    for (const icon of manifest.icons) {
      const bytes = Buffer.from(await (await fetch(new URL(icon.src, manifestUrl))).arrayBuffer());
      expect(pngSize(bytes).join("x"), icon.src).toBe(icon.sizes);
    }

    // Ready once the worker is active, which it is only after it has kept the page.
    expect(await page.evaluate(async () => (await navigator.serviceWorker.ready).active.scriptURL)).toBe(host.url("quorvel-sw.js"));
    // What the browser itself makes of the manifest, and whether it would offer to install the page.
    const devtools = await context.newCDPSession(page);
    const { errors: manifestErrors } = await devtools.send("Page.getAppManifest");
    expect(manifestErrors).toEqual([]);
    // (The test's browser context is a private one, where nothing installs.)
    const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
    expect(installabilityErrors.filter((e) => e.errorId !== "in-incognito")).toEqual([]);

    await context.setOffline(true);
    const [expected] = S.nativeAnalyse(["００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００"]);
    for (const address of [host.url("quorvel.html"), `${host.url("quorvel.html")}?from=home#AAEACAAFsAKwAAMAAIAA`]) {
      const response = await page.goto(address);
      expect(response.fromServiceWorker(), address).toBe(true);
      await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
    }
    await expect(page.locator("#report")).toHaveText(expected.report);
    await page.click("#create");
    await expect(page.locator("#password")).toHaveText(/^.{5}　.{7}　.{5}$/u);

    // And with the host gone altogether.
    await context.setOffline(false);
    await host.close();
    await page.reload();
    await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
    // The help's link to the players' guide, with the host gone: the guide and every picture it shows.
    await page.locator("#help summary").click();
    await page.getByRole("link", { name: "使い方ガイド" }).click();
    await expect(page).toHaveURL(host.url("guide.html"));
    await expect(page.locator("h1")).toBeVisible();
    const pictures = await page.locator("img").evaluateAll((images) => images.map((image) => [image.getAttribute("src"), image.complete && image.naturalWidth > 0]));
    expect(pictures.length).toBeGreaterThan(0);
    expect(pictures.filter(([, shown]) => !shown)).toEqual([]);
    expect(errors.filter((e) => !e.includes("ERR_INTERNET_DISCONNECTED") && !e.includes("ERR_CONNECTION_REFUSED"))).toEqual([]);
  } finally {
    await host.close();
  }
});

test("opened as a file, the page names no manifest and asks for nothing", async ({ page }) => {
  const seen = [];
  page.on("request", (request) => seen.push(request.url()));
  await S.openPage(page);
  await page.click("#create");
  await expect(page.locator("#qr")).toBeVisible();
  await expect(page.locator('link[rel="manifest"]')).toHaveCount(0);
  expect(seen).toEqual([S.pageUrl]);
});

test("the build puts the manifest, its icons and the worker beside the page", () => {
  const folder = path.dirname(S.pagePath);
  const manifest = JSON.parse(fs.readFileSync(path.join(folder, "quorvel.webmanifest"), "utf8"));
  const files = [...manifest.icons.map((icon) => icon.src), "quorvel-sw.js", manifest.start_url];
  for (const file of files) expect(fs.existsSync(path.join(folder, file)), file).toBe(true);
  // The worker keeps exactly these files, and they are all there.
  const worker = fs.readFileSync(path.join(folder, "quorvel-sw.js"), "utf8");
  const kept = JSON.parse(/const kFiles = (\[[^\]]*\]);/.exec(worker)[1]);
  expect(kept.sort()).toEqual(["guide.html", "quorvel.html", "quorvel.webmanifest", ...new Set(manifest.icons.map((icon) => icon.src))].sort());
  // And the guide beside them, with the pictures it names.
  const guide = fs.readFileSync(path.join(folder, "guide.html"), "utf8");
  const pictures = [...guide.matchAll(/<img\b[^>]*\ssrc="([^"]+)"/g)].map((found) => found[1]);
  expect(pictures.length).toBeGreaterThan(0);
  for (const picture of pictures) expect(fs.existsSync(path.join(folder, picture)), picture).toBe(true);
});

test("on a plain-http host that is not this machine, the page works without a worker and asks only for its own files", async ({ playwright }, testInfo) => {
  const options = testInfo.project.use.launchOptions ?? {};
  const browser = await playwright.chromium.launch({
    ...options, args: [...(options.args ?? []), "--host-resolver-rules=MAP quorvel.example 127.0.0.1"],
  });
  const host = await serveFolder();
  try {
    const page = await browser.newPage();
    const errors = [];
    const seen = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("request", (request) => seen.push(request.url()));
    const origin = `http://quorvel.example:${host.port}`;
    await page.goto(`${origin}/quorvel.html#AAEACAAFsAKwAAMAAIAA`);
    await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
    expect(await page.evaluate(() => [window.isSecureContext, "serviceWorker" in navigator])).toEqual([false, false]);
    const [expected] = S.nativeAnalyse(["００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００"]);
    await expect(page.locator("#report")).toHaveText(expected.report);
    await page.click("#create");
    await expect(page.locator("#qr")).toBeVisible();
    expect(seen.filter((url) => !url.startsWith(`${origin}/quorvel`))).toEqual([]);
    expect(host.requested.filter((file) => !["quorvel.html", "quorvel.webmanifest", "quorvel-icon-192.png", "quorvel-icon-512.png"].includes(file))).toEqual([]);
    expect(errors).toEqual([]);
  } finally {
    await browser.close();
    await host.close();
  }
});
