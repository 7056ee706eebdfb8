// Keeps the site working offline: the files every page shares are cached at install under a cache
// named after this build, with the pages open then and those an older build kept; a page visited
// later is kept when it is first fetched, and so are the parts a page loads only when the rider
// reaches for them, which are fetched anew at install once an older build has cached them, so that
// what the rider used stays offline across builds. Older builds' caches are dropped when this one
// takes over, and the site's own files are answered from the cache first. Once a page has been
// visited, everything else is kept too when it asks (see the message). The build writes the
// cache's version and the files in place of the placeholders (make-site.mjs).
const VERSION = '@VERSION@';
// The files every page shares.
const SHARED = '@SHARED@';
// Each language's page's folder: "" for the root's, "sk/", …
const FOLDERS = '@FOLDERS@';
// What each page has in its folder: itself (kept under the folder's address, which navigations
// are answered with), its scripts and its manifest; and the parts it loads when the rider reaches
// for them.
const PAGE = ['', 'app.js', 'manifest.webmanifest'];
const PARTS = '@PARTS@';
const ON_FIRST_USE = [
    ...FOLDERS.flatMap((folder) => PARTS.map((part) => `${folder}${part}`)),
    ...'@SHARED_ON_FIRST_USE@',
];
const PAGES = Object.fromEntries(
    FOLDERS.map((folder) => [folder, PAGE.map((file) => `${folder}${file}` || './')]),
);
const CACHE = `otacky-${VERSION}`;
const addressOf = (file) => new URL(file, self.location).href;
const kept = new Set([...Object.values(PAGES).flat(), ...ON_FIRST_USE].map(addressOf));

// The folder of the page an address is in: a language's, or the root's.
function pageOf(address) {
    const path = address.startsWith(self.registration.scope)
        ? address.slice(self.registration.scope.length)
        : '';
    return Object.keys(PAGES).find((folder) => folder !== '' && path.startsWith(folder)) ?? '';
}

self.addEventListener('install', (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(CACHE);
            await cache.addAll(SHARED);
            const windows = await self.clients.matchAll({
                type: 'window',
                includeUncontrolled: true,
            });
            const pages = new Set(windows.map((client) => pageOf(client.url)));
            for (const [folder, files] of Object.entries(PAGES)) {
                if (await caches.match(files[0], { ignoreSearch: true })) pages.add(folder);
            }
            for (const folder of pages) await cache.addAll(PAGES[folder]);
            const used = [];
            for (const file of ON_FIRST_USE) {
                if (await caches.match(file, { ignoreSearch: true })) used.push(file);
            }
            await cache.addAll(used);
            await self.skipWaiting();
        })(),
    );
});

// Asked by a page once its first visit is done: everything the site may need later that the cache
// does not hold yet, every language's page and every part, so that all of it works offline. The
// page hears when it is all kept; if anything fails to come, nothing is said, and the page asks
// again at its next visit.
self.addEventListener('message', (event) => {
    if (event.data !== 'keep-for-offline') return;
    event.waitUntil(
        (async () => {
            const cache = await caches.open(CACHE);
            const missing = [];
            for (const file of [...Object.values(PAGES).flat(), ...ON_FIRST_USE]) {
                if (!(await cache.match(file, { ignoreSearch: true }))) missing.push(file);
            }
            await cache.addAll(missing);
            event.source?.postMessage('kept-for-offline');
        })().catch(() => {}),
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

// The response to a request the cache does not hold; a page's file or a part used for the first
// time is kept, under `address` (its address without the query: a retry asks with one).
async function fetchAndKeep(cache, request, address) {
    const response = await fetch(request);
    if (response.ok && kept.has(address)) await cache.put(address, response.clone());
    return response;
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin) return;
    // Every page of the site is the calculator: a navigation is answered with its language's page,
    // fetched as that page when the cache does not hold it yet (a navigation to another of the
    // site's files, the manifest say, would otherwise keep that file as the page).
    const navigation = request.mode === 'navigate';
    const address = navigation
        ? addressOf(PAGES[pageOf(request.url)][0])
        : url.origin + url.pathname;
    event.respondWith(
        caches
            .open(CACHE)
            .then(
                async (cache) =>
                    (await cache.match(address, { ignoreSearch: true })) ??
                    fetchAndKeep(cache, navigation ? address : request, address),
            ),
    );
});
