// The web edition's first visit in headless Chromium: the bytes it transfers (page, module and
// everything the service worker caches) against the 200 KB budget, and the time from navigation
// to the first result being computable, as a ratio to the same page with its scripts removed
// (navigation to that page loaded and painted: the page as it would be if it computed nothing).
//   node bench/web/first-visit.mjs [runs] [site folder] [page]
//   (default 15 runs of build/web/site's Czech page; page: cs, sk, pl, de or en, each visited by a
//   browser in its language)
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchBrowser } from '../../tools/lib/browsers.mjs';
import { startServer, stopServer } from '../../tools/lib/static-server.mjs';

const runs = Number(process.argv[2] ?? 15);
const siteDir = process.argv[3] ?? new URL('../../build/web/site', import.meta.url).pathname;
const language = process.argv[4] ?? 'cs';
const folder = language === 'cs' ? '' : `${language}/`;
const BUDGET = 200 * 1024;

// The site without its scripts and the wasm they would fetch: styles, icons and texts only.
const blankDir = mkdtempSync(join(tmpdir(), 'otacky-no-scripts-'));
cpSync(siteDir, blankDir, { recursive: true });
const page = readFileSync(join(siteDir, folder, 'index.html'), 'utf8');
const scriptless = page
    .replace(/<script[^>]*>[^<]*<\/script>\n/g, '')
    .replace(/<link rel="preload"[^>]*>\n/, '');
if (scriptless === page || scriptless.includes('<script'))
    throw new Error('index.html: scripts not found or not all removed');
writeFileSync(join(blankDir, folder, 'index.html'), scriptless);

const served = new Map();
const site = await startServer(siteDir, 0, (path, bytes) =>
    served.set(path, (served.get(path) ?? 0) + bytes),
);
const blank = await startServer(blankDir);
const browser = await launchBrowser('chromium', language);

// One tab for every visit: a new browser context would open browser windows of its own, whose
// start-up (Chromium's own WebUI pages) would be measured with the page on a small machine.
const tab = await browser.newPage();
const devtools = await tab.createCDPSession();
// The budget is the first visit's, up to ready: once the page is idle it has the service worker
// keep everything else for offline, which a browser asked to save data never does. Asked so here,
// so that none of that keeping is counted, however soon it comes.
await devtools.send('Emulation.setDataSaverOverride', { dataSaverEnabled: true });

// Milliseconds from navigation start until `mark` (a performance mark) or, without one, the load
// event and the first paint, whichever is later; each visit with an empty cache and no service worker or stored data for the site.
async function firstVisit(url, mark) {
    await tab.goto('about:blank');
    await devtools.send('Network.clearBrowserCache');
    await devtools.send('Storage.clearDataForOrigin', {
        origin: new URL(url).origin,
        storageTypes: 'all',
    });
    await tab.goto(url, { waitUntil: 'load' });
    let time;
    if (mark) {
        await tab.waitForSelector('html[data-ready]');
        time = await tab.evaluate((name) => performance.getEntriesByName(name)[0].startTime, mark);
        // The visit is complete once the service worker has cached the site.
        await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
    } else {
        // A page without scripts is done once it has loaded and been painted (in Chromium its load
        // event comes well before its first paint).
        await tab.waitForFunction(
            () => performance.getEntriesByName('first-contentful-paint').length > 0,
            { polling: 10 },
        );
        time = await tab.evaluate(() =>
            Math.max(
                performance.getEntriesByType('navigation')[0].loadEventEnd,
                performance.getEntriesByName('first-contentful-paint')[0].startTime,
            ),
        );
    }
    return time;
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const siteTimes = [];
const blankTimes = [];
let bytesPerVisit = 0;
for (let i = 0; i < runs; ++i) {
    served.clear();
    siteTimes.push(await firstVisit(`${site.url}${folder}`, 'otacky-ready'));
    bytesPerVisit = [...served.values()].reduce((a, b) => a + b, 0);
    blankTimes.push(await firstVisit(`${blank.url}${folder}`));
}
await browser.close();
await stopServer(site.server);
await stopServer(blank.server);

console.log('Bytes of one first visit, by file (uncompressed):');
for (const [path, bytes] of [...served].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${String(bytes).padStart(8)}  ${path}`);
}
console.log(
    `  ${String(bytesPerVisit).padStart(8)}  in all: ${(bytesPerVisit / 1024).toFixed(1)} KB ` +
        `of the ${BUDGET / 1024} KB budget (${bytesPerVisit <= BUDGET ? 'within' : 'OVER'})`,
);
const siteMedian = median(siteTimes);
const blankMedian = median(blankTimes);
console.log(
    `Navigation to first result computable: median ${siteMedian.toFixed(1)} ms over ${runs} runs; ` +
        `the page without scripts loaded and painted: ${blankMedian.toFixed(1)} ms; ratio ${(siteMedian / blankMedian).toFixed(2)}`,
);
