// The offline cache worker. The build puts VERSION (this build's fingerprint) and
// PRECACHE (every file of the site) in front of this code.
/* global VERSION, PRECACHE */
const CACHE = `harthwick-${VERSION}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // All or nothing, and never from the browser's HTTP cache: a stale file
      // from an older build must not end up in this build's cache.
      try {
        await cache.addAll(PRECACHE.map((path) => new Request(path, { cache: "reload" })));
      } catch (error) {
        await caches.delete(CACHE);
        throw error;
      }
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const names = await caches.keys();
      await Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name)));
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === "navigate" ? networkFirst(request) : cacheFirst(request));
});

async function store(request, response) {
  if (response.ok) {
    const cache = await caches.open(CACHE);
    await cache.put(request, response.clone());
  }
  return response;
}

async function networkFirst(request) {
  try {
    return await store(request, await fetch(request));
  } catch (error) {
    const cache = await caches.open(CACHE);
    const path = new URL(request.url).pathname;
    const trimmed = path.length > 1 ? path.replace(/\/$/, "") : path;
    for (const candidate of [request, `${trimmed}.html`, `${trimmed}/index.html`, "/"]) {
      const cached = await cache.match(candidate, { ignoreSearch: true });
      if (cached) return cached;
    }
    throw error;
  }
}

async function cacheFirst(request) {
  const cached = await caches.match(request, { ignoreSearch: true, cacheName: CACHE });
  return cached ?? store(request, await fetch(request));
}
