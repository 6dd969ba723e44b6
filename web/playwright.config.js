// Browser tests of quorvel.html in Debian's chromium (no browser download). The page, the native
// program that gives the expected results, the browser and the results folder can each be named by an
// environment variable; tools/test.sh names them for its build folders. Unnamed, they are found under
// QUORVEL_BUILD_ROOT (the build folders' root, as tools/test.sh takes it), else under build/.
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { defineConfig } = require("@playwright/test");

const root = path.resolve(__dirname, "..");
const buildRoot = path.resolve(root, process.env.QUORVEL_BUILD_ROOT || "build");

function onPath(name) {
  try {
    return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim() || undefined;
  } catch {
    return undefined;
  }
}

process.env.QUORVEL_WEB_PAGE ||= path.join(buildRoot, "web/page/quorvel.html");
process.env.QUORVEL_WEB_EXPECTATIONS ||= path.join(buildRoot, "native/tests/web/web_expectations");
process.env.QUORVEL_WEB_ARTIFACTS ||= path.join(buildRoot, "artifacts");
// Named in the environment too, for tests that launch the browser with options of their own.
const chromium = (process.env.QUORVEL_CHROMIUM ||= onPath("chromium") || onPath("chromium-browser"));

module.exports = defineConfig({
  testDir: "tests",
  testMatch: "**/*.test.js",
  outputDir: process.env.QUORVEL_WEB_RESULTS || path.join(buildRoot, "web-test-results"),
  reporter: [["list"]],
  fullyParallel: true,
  // No more browsers at once than the cores this run may use (taskset counts): each is busy.
  workers: Math.max(1, Math.min(4, os.availableParallelism())),
  use: {
    browserName: "chromium",
    headless: true,
    launchOptions: { executablePath: chromium },
  },
});
