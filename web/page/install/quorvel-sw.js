// The page's service worker: it keeps the page, its install files and the players' guide that the
// page's help links to, so that both open offline once the page has been visited over http(s).
// Online, every request goes to the server first (the page is one file, so a visit always gets the
// newest) and the copy kept is brought up to date; offline, the kept copy answers. It serves its own folder only and asks for nothing elsewhere.
const kCache = "quorvel";
const kFiles = ["quorvel.html", "quorvel.webmanifest", "quorvel-icon-192.png", "quorvel-icon-512.png", "guide.html"];
const kKept = new Set(kFiles.map((file) => new URL(file, self.location.href).href));
// The guide's pictures, beside it in images/: the guide names them, so the worker keeps what the
// guide it kept names, and no list here goes stale when a picture is added.
const kPictures = new URL("images/", self.location.href).href;
const isKept = (href) => kKept.has(href) || (href.startsWith(kPictures) && !href.slice(kPictures.length).includes("/"));
const picturesOf = (html) => [...html.matchAll(/<img\b[^>]*\ssrc="(images\/[^"/]+)"/g)].map((found) => found[1]);

async function keepAll() {
  const cache = await caches.open(kCache);
  await cache.addAll(kFiles);
  const guide = await cache.match("guide.html");
  await cache.addAll([...new Set(picturesOf(await guide.text()))]);
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepAll().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

async function answer(request) {
  const cache = await caches.open(kCache);
  const file = new URL(request.url);
  file.search = "";
  try {
    const response = await fetch(request);
    if (response.ok && isKept(file.href)) await cache.put(file.href, response.clone());
    return response;
  } catch (offline) {
    // An address with a query or a fragment, or the folder itself, is still the one page.
    const kept = (await cache.match(file.href)) ??
      (request.mode === "navigate" ? await cache.match("quorvel.html") : undefined);
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
