// A static web host of the page's build folder on 127.0.0.1, as tools/web.sh serves it: each file
// with its type, 404 for anything else, and a log of the paths asked for.
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const S = require("./support");

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// Starts the host; { origin, url(file), requested: [paths], close() }.
async function serveFolder(folder = path.dirname(S.pagePath)) {
  const requested = [];
  const server = http.createServer((request, response) => {
    const file = decodeURIComponent(new URL(request.url, "http://host").pathname).replace(/^\/+/, "");
    requested.push(file);
    const full = path.join(folder, file);
    if (file === "" || file.includes("..") || !fs.existsSync(full) || !fs.statSync(full).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "content-type": kTypes[path.extname(full)] ?? "application/octet-stream" });
    response.end(fs.readFileSync(full));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    port: server.address().port,
    url: (file) => `${origin}/${file}`,
    requested,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

module.exports = { serveFolder };
