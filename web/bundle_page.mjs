// Bundles the page's script with esbuild: web/page/app.js and every module it imports (the loader,
// web/page/features/*.js, npm packages from web/node_modules) become the one script that
// assemble_page.py inlines. Two modules come from the build rather than the source tree:
//   "quorvel:core"      the core's ES module as Emscripten wrote it (its factory is the default export)
//   "quorvel:wasm-gzip" the core's wasm, gzip-compressed and base64-encoded (the default export, a
//                       string): the core's tables are mostly runs of the same bytes and shrink to a
//                       fraction, where base64 alone would make them a third larger.
// A second bundle, the loader alone as a classic script (global QuorvelLoader), is what
// web/bench/browser_bench.js puts into a page of its own to time the loader's calls.
//
//   node bundle_page.mjs APP_JS LOADER_JS CORE_JS WASM OUT_PAGE_JS OUT_LOADER_JS
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { build } from "esbuild";

const [appJs, loaderJs, coreJs, wasm, outPage, outLoader] = process.argv.slice(2);
if (!outLoader) {
  console.error("usage: node bundle_page.mjs APP_JS LOADER_JS CORE_JS WASM OUT_PAGE_JS OUT_LOADER_JS");
  process.exit(2);
}

// gzip's header holds no time here (Node writes 0), so the same wasm gives the same page.
const wasmGzip = gzipSync(readFileSync(wasm), { level: 9 }).toString("base64");

const buildModules = {
  name: "quorvel-build-modules",
  setup(build) {
    build.onResolve({ filter: /^quorvel:core$/ }, () => ({ path: coreJs }));
    build.onResolve({ filter: /^quorvel:wasm-gzip$/ }, () => ({ path: "wasm-gzip", namespace: "quorvel" }));
    build.onLoad({ filter: /.*/, namespace: "quorvel" }, () => ({
      contents: `export default ${JSON.stringify(wasmGzip)};`,
      loader: "js",
    }));
  },
};

const common = {
  bundle: true,
  minify: true,
  legalComments: "eof",
  logLevel: "warning",
  plugins: [buildModules],
  // Emscripten names the wasm by an address beside its own script; the page hands it the bytes, so
  // the page's own address does (a classic script has no import.meta).
  define: { "import.meta.url": "location.href" },
};
await build({ ...common, entryPoints: [appJs], outfile: outPage, format: "esm" });
await build({ ...common, entryPoints: [loaderJs], outfile: outLoader, format: "iife", globalName: "QuorvelLoader" });
