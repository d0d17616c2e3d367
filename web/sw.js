// Keeps the page's files in the browser so that the game starts and plays offline: the program and
// the interface from the first start on, each picture package once it has arrived. The build writes
// its own id below; a new build is a new cache, which takes over the packages it shares with the
// old one (their names carry their content) before the old one is removed.
const CACHE = "peekword-@BUILD_ID@";
// The program's files in the form the page fetches: gzip-compressed where the browser unpacks them
// (the page and this worker run in the same browser).
const PACKED = typeof DecompressionStream === "function";
const PICTURE_INDEX = PACKED ? "pictures/index.json.gz" : "pictures/index.json";
const CORE = ["./", "index.html", ...["peekword.js", "peekword.wasm", "peekword.data"].map((f) => PACKED ? f + ".gz" : f),
  PICTURE_INDEX, "analytics.json", "manifest.webmanifest", "fonts/Comfortaa-Bold.ttf", "icons/icon-192.png", "icons/icon-512.png",
  "icons/icon-maskable-192.png", "icons/icon-maskable-512.png", "icons/apple-touch-icon.png",
  "icons/favicon-32.png"];

// The index of the picture packages, unpacked when it is gzip data.
async function pictureIndex(response) {
  const bytes = new Uint8Array(await response.arrayBuffer());
  if (!PACKED || bytes[0] !== 0x1f || bytes[1] !== 0x8b) return JSON.parse(new TextDecoder().decode(bytes));
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"))).json();
}

// The page registers this worker once its first screen is shown, so these requests are answered
// by the browser's HTTP cache rather than fetched a second time.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(CORE);
    const index = await pictureIndex(await cache.match(PICTURE_INDEX));
    const packs = new Set(index.packs.map((p) => new URL("pictures/" + p.file, self.registration.scope).href));
    for (const key of await caches.keys()) {
      if (!key.startsWith("peekword-") || key === CACHE) continue;
      const old = await caches.open(key);
      for (const request of await old.keys()) {
        if (!packs.has(request.url)) continue;
        const kept = await old.match(request);
        if (kept) await cache.put(request, kept);
      }
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("peekword-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Picture packages the page fetched before this worker controlled it: {keep: [addresses]}.
self.addEventListener("message", (event) => {
  const files = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((hit) => hit || cache.add(file)).catch(() => {})))));
});

// Files of this build come from the cache once kept; everything else of the site is fetched and
// kept. Requests that ask for no cache (the remote configuration) go to the network alone.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || request.cache === "no-store" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request).then((response) => {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }))));
});
