// What the browser tests share: opening the page, asking the native core for the expected results,
// driving the form.
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { execFileSync } = require("node:child_process");
const { expect } = require("@playwright/test");

const pagePath = process.env.QUORVEL_WEB_PAGE;
const pageUrl = pathToFileURL(pagePath).href;
const artifacts = process.env.QUORVEL_WEB_ARTIFACTS;

// The page's ids of the lists, in the form's order, and the form fields they stand for.
const listIds = ["objective", "client", "target", "item", "reward-type", "reward-item", "reward-area", "dungeon"];

const hex = (text) => (text === "" ? "-" : Buffer.from(text, "utf8").toString("hex"));
const unhex = (token) => (token === "-" ? "" : Buffer.from(token, "hex").toString("utf8"));

// The native program's answers to some requests, one line each (web/tests/web_expectations.cpp).
function native(requests) {
  const output = execFileSync(process.env.QUORVEL_WEB_EXPECTATIONS, {
    input: requests.join("\n") + "\n",
    encoding: "utf8",
    maxBuffer: 64 * 1024 * 1024,
  });
  return output.split("\n").slice(0, -1);
}

// A form: list rows by the page's ids, the numbers as typed, and the hidden mode.
function nativeCreate(forms) {
  const lines = native(forms.map((f) => [
    "create", ...listIds.map((id) => f.rows[id]), f.hidden ? 1 : 0, hex(f.floor), hex(f.mailText ?? ""), hex(f.mailId ?? ""),
  ].join(" ")));
  return lines.map((line) => {
    const [password, verdict] = line.split(" ");
    return { password: unhex(password), verdict: unhex(verdict) };
  });
}

function nativeAnalyse(texts) {
  return native(texts.map((text) => `analyse ${hex(text)}`)).map((line) => {
    const [outcome, report, verdict] = line.split(" ");
    return outcome === "report" ? { report: unhex(report), verdict: unhex(verdict) } : null;
  });
}

// The note that names the characters the reading passes over in each text, or "".
function nativeSkipped(texts) {
  return native(texts.map((text) => `skipped ${hex(text)}`)).map(unhex);
}

// The unlock confirmation for a text that unlocks hidden mode (with it off), or null.
function nativeUnlock(texts) {
  return native(texts.map((text) => `unlock ${hex(text)}`)).map((line) => {
    const [outcome, confirmation] = line.split(" ");
    return outcome === "unlocked" ? unhex(confirmation) : null;
  });
}

function nativeLists() {
  return native(["lists"]).map((line) => {
    const [start, ...rows] = line.split(" ");
    return { start: Number(start), rows: rows.map(unhex) };
  });
}

// The lists' start rows by the page's ids.
const startRows = Object.fromEntries(nativeLists().map((list, i) => [listIds[i], list.start]));

// Opens the page (with an address fragment, if given) and waits until the core has filled the form
// and every list holds all its rows (they come once the page has been painted; form.test.js tests
// the lists before that).
async function openPage(page, fragment = "") {
  await page.goto(pageUrl + fragment);
  await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
  await expect(page.locator("html")).toHaveAttribute("data-rows", "filled");
}

// Sets the whole form as a user would: enabled lists chosen, numbers typed, and the hidden fields
// only when they are shown.
async function fillForm(page, form) {
  for (const id of listIds) {
    const list = page.locator(`#${id}`);
    if (await list.isEnabled()) await list.selectOption({ index: form.rows[id] });
  }
  await page.fill("#floor", form.floor);
  if (form.hidden) {
    await page.fill("#mail-text", form.mailText ?? "");
    await page.fill("#mail-id", form.mailId ?? "");
  }
}

// The form as the page holds it now: every list's selected row (disabled ones too, which keep theirs)
// and the numbers as typed.
async function formOnPage(page, hidden) {
  const rows = {};
  for (const id of listIds) rows[id] = await page.locator(`#${id}`).evaluate((list) => list.selectedIndex);
  const value = (id) => page.locator(id).inputValue();
  return { rows, hidden, floor: await value("#floor"), mailText: await value("#mail-text"), mailId: await value("#mail-id") };
}

// The unlock phrase of the build's default digest, or of another that tools/test.sh sets.
const unlockPhrase = process.env.QUORVEL_WEB_UNLOCK_PHRASE || "secret mail";

// The window's text for a password that does not decode.
const invalidPasswordText = "無効なパスワード。\n誤字脱字がないか確認してください。";
// The page's text for a link that carries no password.
const damagedLinkText = "リンクが途中で切れているか、壊れています。リンクを最後までもう一度コピーしてください。";

// A test that loops over browser actions gets time for each of them, so that a slow or busy machine
// (two cores, other builds running) makes it slower, never failed: a fixed 30 s would time it out.
function timeForActions(actions) {
  return 15000 + actions * 1000;
}

function screenshotPath(name) {
  fs.mkdirSync(artifacts, { recursive: true });
  return path.join(artifacts, `${name}.png`);
}

module.exports = {
  pagePath, pageUrl, listIds, native, nativeCreate, nativeAnalyse, nativeSkipped, nativeUnlock, nativeLists, openPage, fillForm, formOnPage,
  unlockPhrase, invalidPasswordText, damagedLinkText, screenshotPath, timeForActions, startRows,
};
