// Keeps the site working offline: its files are cached at install under a cache named after
// this build, older builds' caches are dropped when this one takes over, and the site's own files
// are answered from the cache first. The parts the page loads only when the rider reaches for them
// are cached when first fetched, and fetched anew at install once an older build has cached them,
// so what the rider used stays offline across builds. The build writes the cache's version and the
// files in place of the placeholders (make-site.mjs).
const VERSION = '@VERSION@';
const FILES = /* @FILES@ */ [];
const ON_FIRST_USE = /* @ON_FIRST_USE@ */ [];
const CACHE = `otacky-${VERSION}`;
const onFirstUse = new Set(ON_FIRST_USE.map((file) => new URL(file, self.location).href));

self.addEventListener('install', (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(CACHE);
            await cache.addAll(FILES);
            const used = [];
            for (const file of ON_FIRST_USE) {
                if (await caches.match(file, { ignoreSearch: true })) used.push(file);
            }
            await cache.addAll(used);
            await self.skipWaiting();
        })(),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith('otacky-') && name !== CACHE)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// The response to a request the cache does not hold; a part used for the first time is kept, under
// its address without the query (a retry asks with one).
async function fetchAndKeep(cache, request) {
    const response = await fetch(request);
    const url = new URL(request.url);
    const address = url.origin + url.pathname;
    if (response.ok && onFirstUse.has(address)) await cache.put(address, response.clone());
    return response;
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    // Every page of the site is the calculator: a navigation is answered with the cached "./".
    const key = request.mode === 'navigate' ? './' : request;
    event.respondWith(
        caches
            .open(CACHE)
            .then(
                async (cache) =>
                    (await cache.match(key, { ignoreSearch: true })) ??
                    fetchAndKeep(cache, request),
            ),
    );
});
