// Short share links: "#" and 20 base64url characters that carry the password's symbols. A link opens
// the page with the mission analysed as the native core analyses the password; links of the older
// form ("#" and the password percent-encoded) still open; copied from a page opened as a file, the
// share button says where such a link works.
const { test, expect } = require("@playwright/test");
const S = require("./support");
const { serveFolder } = require("./static_host");

// Forms that reach the edges of the symbols: the start, every field at its widest, a negative floor.
const forms = [
  { rows: { objective: 0, client: 1, target: 1, item: 55, "reward-type": 0, "reward-item": 67, "reward-area": 0, dungeon: 0 }, floor: "3" },
  { rows: { objective: 3, client: 423, target: 423, item: 239, "reward-type": 2, "reward-item": 239, "reward-area": 0, dungeon: 97 },
    floor: "99", hidden: true, mailText: "255", mailId: "65535" },
  { rows: { objective: 4, client: 25, target: 7, item: 239, "reward-type": 2, "reward-item": 105, "reward-area": 1, dungeon: 17 }, floor: "-5",
    hidden: true, mailText: "", mailId: "" },
];
const passwords = S.nativeCreate(forms).map((created) => created.password);
const kToken = /^[A-Za-z0-9_-]{20}$/;

async function openAndExpectMission(page, address, password) {
  const [expected] = S.nativeAnalyse([password]);
  await page.goto(address);
  await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
  await expect(page.locator("#analyse-input")).toHaveValue(password);
  await expect(page.locator("#report")).toHaveText(expected.report);
  await expect(page.locator("#analysis-verdict")).toHaveText(expected.verdict);
}

test.describe("with the clipboard", () => {
  test.use({ permissions: ["clipboard-read", "clipboard-write"] });
  const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

  test("the share link is # and 20 characters and opens the mission; in hidden mode too", async ({ page, context }) => {
    const links = [];
    await S.openPage(page);
    // Hidden mode, so that 文面 and ID can be set too.
    await page.fill("#analyse-input", S.unlockPhrase);
    await page.click("#analyse");
    for (const form of forms) {
      await S.fillForm(page, form);
      await page.click("#create");
      await page.click("#share");
      links.push({ link: await clipboard(page), password: await page.textContent("#password") });
    }
    expect(links.map((l) => l.password)).toEqual(passwords);
    for (const { link, password } of links) {
      expect(link.slice(0, S.pageUrl.length + 1)).toBe(`${S.pageUrl}#`);
      expect(link.slice(S.pageUrl.length + 1)).toMatch(kToken);
      await openAndExpectMission(await context.newPage(), link, password);
    }
  });

  test("copied from a file, the share button says the link works once the page is on a web host", async ({ page }) => {
    await S.openPage(page);
    await page.click("#create");
    await page.click("#share");
    await expect(page.locator("#create-message")).toContainText("ページをウェブサーバーに置くと開けるようになります");

    const host = await serveFolder();
    try {
      await page.goto(host.url("quorvel.html"));
      await expect(page.locator("html")).toHaveAttribute("data-ready", "true");
      await page.click("#create");
      await page.click("#share");
      expect(await clipboard(page)).toMatch(new RegExp(`^${host.url("quorvel.html")}#[A-Za-z0-9_-]{20}$`));
      await expect(page.locator("#create-message")).not.toContainText("ウェブサーバー");
    } finally {
      await host.close();
    }
  });
});

test("links of the older form, the password percent-encoded, still open their mission", async ({ page }) => {
  for (const password of passwords) {
    await openAndExpectMission(page, `${S.pageUrl}#${encodeURIComponent(password)}`, password);
  }
});

test("a fragment shaped like a token that carries no password says the link is damaged", async ({ page }) => {
  // Twenty characters of the token's alphabet, but with the spare last bit set; and a token cut short.
  for (const fragment of ["AAEACAAFsAKwAAMAAIAB", "AAEACAAFsAKwAAMAAIA"]) {
    await S.openPage(page, `#${fragment}`);
    await expect.soft(page.locator("#analyse-message"), fragment).toHaveText(S.damagedLinkText);
    await expect.soft(page.locator("#analyse-input"), fragment).toHaveValue("");
  }
});
