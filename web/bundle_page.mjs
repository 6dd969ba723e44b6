// Bundles the page's script with esbuild: web/page/app.js and every module it imports (the loader,
// web/page/features/*.js, npm packages from web/node_modules) become the one script that
// assemble_page.py inlines. Two modules come from the build rather than the source tree:
//   "quorvel:core"      the core's ES module as Emscripten wrote it (its factory is the default export)
//   "quorvel:unpacker"  the unpacker's wasm (unpacker/lz4_frame.h), base64-encoded (the default
//                       export, a string of about 1.5 KB)
// The core's wasm is not in the script: the page carries it in a comment (page/core_payload.js),
// which assemble_page.py puts in from the payload file.
// A second bundle, the loader alone as a classic script (global QuorvelLoader), is what
// tests/bench/web/browser_bench.js puts into a page of its own to time the loader's calls; it has no
// comment to read, so the payload goes into its script.
// Each deferred piece (page/deferred.js), NAME=ENTRY=OUT, is a classic script of its own that puts
// what ENTRY exports in quorvelDeferred.NAME; the page carries it as text and runs it at its first use.
//
//   node bundle_page.mjs APP_JS LOADER_JS CORE_JS PAYLOAD UNPACKER_WASM OUT_PAGE_JS OUT_LOADER_JS [NAME=ENTRY=OUT...]
//
// PAYLOAD is the core's wasm as an LZ4 frame (web/CMakeLists.txt makes it).
import { readFileSync } from "node:fs";
import { build } from "esbuild";

const [appJs, loaderJs, coreJs, payload, unpackerWasm, outPage, outLoader, ...deferredPieces] = process.argv.slice(2);
const pieces = deferredPieces.map((piece) => piece.split("="));
if (!outLoader || pieces.some((piece) => piece.length !== 3 || !/^[a-z]+$/.test(piece[0]))) {
  console.error("usage: node bundle_page.mjs APP_JS LOADER_JS CORE_JS PAYLOAD UNPACKER_WASM OUT_PAGE_JS OUT_LOADER_JS [NAME=ENTRY=OUT...]");
  process.exit(2);
}

const buildModules = {
  name: "quorvel-build-modules",
  setup(build) {
    build.onResolve({ filter: /^quorvel:core$/ }, () => ({ path: coreJs }));
    build.onResolve({ filter: /^quorvel:unpacker$/ }, () => ({ path: "unpacker", namespace: "quorvel-unpacker" }));
    build.onLoad({ filter: /.*/, namespace: "quorvel-unpacker" }, () => ({
      contents: `export default ${JSON.stringify(readFileSync(unpackerWasm).toString("base64"))};`,
      loader: "js",
    }));
  },
};

// For the loader alone: the payload as a string in the script.
const payloadInScript = {
  name: "quorvel-payload-in-script",
  setup(build) {
    build.onResolve({ filter: /\/core_payload\.js$/ }, () => ({ path: "core-payload", namespace: "quorvel" }));
    build.onLoad({ filter: /.*/, namespace: "quorvel" }, () => ({
      contents: `export const corePayload = () => ${JSON.stringify(readFileSync(payload).toString("base64"))};`,
      loader: "js",
    }));
  },
};

const common = {
  bundle: true,
  minify: true,
  legalComments: "eof",
  charset: "utf8",  // the page is UTF-8: its Japanese texts as they are, not six bytes a character
  logLevel: "warning",
  // Emscripten names the wasm by an address beside its own script; the page hands it the bytes, so
  // the page's own address does (a classic script has no import.meta).
  define: { "import.meta.url": "location.href" },
};
// A classic script, not a module: the page's one script has nothing to import, and the browser runs
// an inline classic script as the parser reaches it, where it defers a module's and starts it later.
await build({ ...common, plugins: [buildModules], entryPoints: [appJs], outfile: outPage, format: "iife" });
await build({
  ...common,
  plugins: [buildModules, payloadInScript],
  entryPoints: [loaderJs],
  outfile: outLoader,
  format: "iife",
  globalName: "QuorvelLoader",
});
for (const [name, entry, out] of pieces) {
  await build({ ...common, plugins: [buildModules], entryPoints: [entry], outfile: out, format: "iife", globalName: `quorvelDeferred.${name}` });
}
