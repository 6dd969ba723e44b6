// The image to post: a PNG of the password, its verdict and its mission, saved as a download, or
// handed to the system's share sheet where the browser has one (the share sheet stood in for here,
// since headless chromium has none).
const fs = require("node:fs");
const { execFileSync } = require("node:child_process");
const { test, expect } = require("@playwright/test");
const S = require("./support");

const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

async function saveImage(page, name) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-image")]);
  const file = S.screenshotPath(name);
  await download.saveAs(file);
  await expect(page.locator("#keep-message")).toHaveText("画像を保存しました。");
  const qr = execFileSync("zbarimg", ["--raw", "-q", file], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(file), qr: qr.replace(/\n$/, "") };
}

test("the image is a PNG of the mission on show, named by its token, the same for the same password", async ({ page }) => {
  await S.openPage(page);
  await expect(page.locator("#share-image")).toBeHidden();  // no share sheet here
  await page.click("#create");
  const made = await saveImage(page, "web-post-image-created");
  expect(made.bytes.subarray(0, 8)).toEqual(Buffer.from("\x89PNG\r\n\x1a\n", "latin1"));
  expect(pngSize(made.bytes)).toEqual([1200, 630]);
  expect(made.name).toMatch(/^varizuv-[A-Za-z0-9_-]{20}\.png$/);
  expect(made.qr).toBe(await page.textContent("#password"));  // its QR code, read back from the image

  // The password read, as shown and typed in ASCII: one image (with the read password's verdict);
  // another mission: another.
  const password = await page.textContent("#password");
  await page.fill("#analyse-input", password);
  await page.click("#analyse");
  const read = await saveImage(page, "web-post-image-read");
  expect(read.name).toBe(made.name);
  await page.fill("#analyse-input", password.normalize("NFKC"));
  await page.click("#analyse");
  expect((await saveImage(page, "web-post-image-read-ascii")).bytes).toEqual(read.bytes);
  await page.fill("#analyse-input", "１んひ６キ　０ムモＮＶミん　Ｄ０キん（");
  await page.click("#analyse");
  const other = await saveImage(page, "web-post-image-other");
  expect(other.bytes).not.toEqual(made.bytes);
  expect(other.name).not.toBe(made.name);
  expect(other.qr).toBe("１んひ６キ　０ムモＮＶミん　Ｄ０キん（");
});

test("where the browser has a share sheet, the image goes to it; closing the sheet is no failure", async ({ page }) => {
  await page.addInitScript(() => {
    window.shared = [];
    navigator.canShare = (data) => Array.isArray(data?.files) && data.files.every((f) => f.type === "image/png");
    navigator.share = async (data) => {
      const [file] = data.files;
      window.shared.push({ name: file.name, type: file.type, bytes: [...new Uint8Array(await file.arrayBuffer())] });
      if (window.shared.length === 2) throw new DOMException("closed", "AbortError");
      if (window.shared.length === 3) throw new DOMException("refused", "NotAllowedError");
    };
  });
  await S.openPage(page);
  await page.click("#create");
  await expect(page.locator("#share-image")).toBeVisible();
  await page.click("#share-image");
  await expect(page.locator("#keep-message")).toHaveText("画像を共有しました。");
  const saved = await saveImage(page, "web-post-image-shared");
  const [shared] = await page.evaluate(() => window.shared);
  expect(shared.name).toBe(saved.name);
  expect(shared.type).toBe("image/png");
  expect(Buffer.from(shared.bytes)).toEqual(saved.bytes);

  await page.click("#share-image");
  await expect(page.locator("#keep-message")).toHaveText("");
  await page.click("#share-image");
  await expect(page.locator("#keep-message")).toHaveText("画像を共有できませんでした。");
});
