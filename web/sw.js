// Keeps the page's files in the browser so that the game starts and plays offline once loaded.
// The build writes its own id below; a new build is a new cache and the old one is removed.
const CACHE = "peekword-@BUILD_ID@";

// The page registers this worker once everything has loaded, so these requests are answered by the
// browser's HTTP cache rather than fetched a second time.
self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => fetch("pictures/index.json")
        .then((response) => response.json())
        .then((index) => cache.addAll(["./", "index.html", "peekword.js", "peekword.wasm", "peekword.data",
                                       "pictures/index.json"].concat(index.packs.map((p) => "pictures/" + p.file)))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("peekword-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Files of this build come from the cache once fetched; everything is fetched from the network the
// first time and kept.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request).then((response) => {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }))));
});
