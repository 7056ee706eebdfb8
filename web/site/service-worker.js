// Keeps the site working offline: its files are cached at install under a cache named after
// this build, older builds' caches are dropped when this one takes over, and the site's own files
// are answered from the cache first. The build writes the cache's version and the files in place of
// the placeholders (make-site.mjs).
const VERSION = '@VERSION@';
const FILES = /* @FILES@ */ [];
const CACHE = `otacky-${VERSION}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(
                names.filter((name) => name.startsWith('otacky-') && name !== CACHE)
                    .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    // Every page of the site is the calculator: a navigation is answered with the cached "./".
    const key = request.mode === 'navigate' ? './' : request;
    event.respondWith(
        caches.open(CACHE)
            .then((cache) => cache.match(key, { ignoreSearch: true }))
            .then((cached) => cached ?? fetch(request)));
});
