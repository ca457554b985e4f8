// Keeps the game's files, so that a second visit plays with the network off, and hands them out
// cross-origin isolated whatever the host sent: the game's threads share its memory, which a
// browser allows only such a page. tools/web.sh writes the build's own name into CACHE, so a new
// build replaces the files of the old one.
const CACHE = "frostcup-@BUILD@";
const FILES = ["./", "index.html", "page.js", "frostcup.js", "frostcup.worker.js", "frostcup.wasm", "frostcup.data",
               "manifest.webmanifest", "icon-192.png", "icon-512.png"];

function isolated(response) {
  if (!response || response.type === "opaque" || response.type === "opaqueredirect") return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("frostcup-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first: the game's files change only with a new build, which brings a new worker.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((kept) => kept || fetch(event.request)).then(isolated)));
});
