// Lighthouse's mobile preset (its default: a mid-range phone on a slow 4G network, simulated)
// against the served site (tools/lib/static-server.mjs, which gzips text and wasm as a web host
// does), in Debian's Chromium: the four category scores and the paint and blocking-time figures
// behind the performance score.
//   node bench/web/lighthouse.mjs [site folder] [page]   (default build/web/site, built, and its
//   Czech page; page: cs, sk, pl, de or en, in a browser of its language; needs `npm ci` both in
//   the repository and here, in bench/web/)
import lighthouse from 'lighthouse';

import { launchBrowser } from '../../tools/lib/browsers.mjs';
import { startServer, stopServer } from '../../tools/lib/static-server.mjs';

const siteDir = process.argv[2] ?? new URL('../../build/web/site', import.meta.url).pathname;
const language = process.argv[3] ?? 'cs';
const site = await startServer(siteDir);
const browser = await launchBrowser('chromium', language, ['--remote-debugging-port=0']);
const port = Number(new URL(browser.wsEndpoint()).port);

const { lhr } = await lighthouse(`${site.url}${language === 'cs' ? '' : `${language}/`}`, {
    port,
    output: 'json',
    logLevel: 'error',
});
await browser.close();
await stopServer(site.server);

for (const category of Object.values(lhr.categories)) {
    console.log(`${category.title.padEnd(16)} ${Math.round(category.score * 100)}`);
    for (const ref of category.auditRefs) {
        const audit = lhr.audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
            console.log(
                `    below full marks: ${audit.id} (${audit.score}) ${audit.displayValue ?? ''}`,
            );
        }
    }
}
const lcp = lhr.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
if (lcp) console.log(`Largest contentful paint element: ${lcp.snippet}`);
for (const id of [
    'first-contentful-paint',
    'largest-contentful-paint',
    'total-blocking-time',
    'speed-index',
    'cumulative-layout-shift',
]) {
    console.log(`${lhr.audits[id].title}: ${lhr.audits[id].displayValue}`);
}
// What blocked: the main thread's long tasks as Lighthouse saw them (start and duration, simulated).
for (const task of lhr.audits['long-tasks']?.details?.items ?? []) {
    console.log(
        `Long task: ${Math.round(task.startTime)} ms, ${Math.round(task.duration)} ms, ${task.url}`,
    );
}
