const { chromium } = require("@playwright/test");
(async () => {
  const b = await chromium.launch({ executablePath: "/usr/bin/chromium" });
  const p = await b.newPage({ viewport: { width: 360, height: 740 } });
  p.on("pageerror", (e) => console.log("error:", e.message));
  await p.goto("file://" + process.argv[2]);
  await p.waitForSelector("html[data-ready]");
  await p.fill("#analyse-input", "00F0か 0#X1T00 >0100");
  await p.click("#analyse");
  console.log(await p.evaluate(() => [...document.querySelectorAll("#suggestions button")].map(b => b.textContent)));
  await p.screenshot({ path: process.argv[3], fullPage: false });
  await b.close();
})();
