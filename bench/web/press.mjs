// From a press of "Vypočítej otáčky motoru" to the next frame painted (the one with the result),
// and to the frame with all the press shows (the gears table, chart and matrix), in headless
// Chromium on a phone-sized page: the first press (a second after the pointer first moves over
// the page once it is ready) and the median of the presses after it, at normal speed and with the
// CPU slowed 4× (DevTools throttling), for a road speed of 65 and of 500 km/h, without an engine's
// limit and with one of 6500 rpm (the shift diagram). The presses alternate the sprocket between
// two counts, so that each draws the previous setup too.
//   node bench/web/press.mjs [presses] [site folder...]
// (default 21 presses on build/web/site; several folders, say an older build's beside this one,
// are measured in the same run, one after the other for each setting)
import { launchBrowser } from '../../tools/lib/browsers.mjs';
import { startServer, stopServer } from '../../tools/lib/static-server.mjs';

const presses = Number(process.argv[2] ?? 21);
const siteDirs =
    process.argv.length > 3
        ? process.argv.slice(3)
        : [new URL('../../build/web/site', import.meta.url).pathname];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const sites = await Promise.all(siteDirs.map((dir) => startServer(dir)));
const browser = await launchBrowser('chromium', 'cs');

// Milliseconds from each press (the click event's time stamp) to the frame after it: a task
// queued from that frame's animation callback runs once the frame has been produced.
async function measure(site, speed, limit, slowdown) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 1 });
    await page.goto(site.url);
    await page.waitForSelector('html[data-ready]');
    await page.emulateCPUThrottling(slowdown);
    await page.$eval(
        '#Edit1',
        (field, text) => {
            field.value = text;
        },
        speed,
    );
    // An older build without the field measures as without a limit.
    await page.evaluate((text) => {
        const field = document.getElementById('engine-limit');
        if (field) field.value = text;
    }, limit);
    await page.evaluate(() => {
        // For each press: the frame with the result, and the frame with all of it (the section
        // under the calculator comes a frame later; the page counts a press done once it is drawn).
        window.pressTimes = [];
        const afterFrame = (record) => requestAnimationFrame(() => setTimeout(record));
        let start = 0;
        window.addEventListener(
            'click',
            (event) => {
                start = event.timeStamp;
                const times = [];
                window.pressTimes.push(times);
                afterFrame(() => {
                    times[0] = performance.now() - start;
                });
            },
            { capture: true },
        );
        new MutationObserver(() => {
            const times = window.pressTimes.at(-1);
            afterFrame(() => {
                times[1] = performance.now() - start;
            });
        }).observe(document.documentElement, { attributeFilter: ['data-presses'] });
    });
    // A person moves over the page and reaches the button no sooner than this after it is ready.
    await page.hover('#Edit1');
    await sleep(1000);
    for (let i = 0; i < presses; ++i) {
        await page.$eval(
            '#Edit5',
            (field, text) => {
                field.value = text;
            },
            i % 2 ? '56' : '55',
        );
        // The changed text is painted before the press, as it is for a person who types it: its
        // own frame is not the press's.
        await page.evaluate(
            () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))),
        );
        await page.click('#Button1');
        // Waiting by polling from inside the page would take frames of its own.
        await sleep(150 * slowdown);
    }
    const times = await page.evaluate(() => window.pressTimes);
    await context.close();
    return times;
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const summary = (list) =>
    `first ${list[0].toFixed(1)}; then median ${median(list.slice(1)).toFixed(1)}, ` +
    `slowest ${Math.max(...list.slice(1)).toFixed(1)}`;
console.log(
    `Press to next frame, ms (first press; median and slowest of the ${presses - 1} after it),`,
);
console.log(
    'for the frame with the result, and for the frame with the gears table, chart and matrix too:',
);
for (const slowdown of [1, 4]) {
    for (const speed of ['65', '500']) {
        for (const limit of ['', '6500']) {
            for (const [i, site] of sites.entries()) {
                const times = await measure(site, speed, limit, slowdown);
                const setting = `CPU ${slowdown}x, ${speed.padStart(3)} km/h, ${limit ? `limit ${limit}` : 'no limit  '}`;
                console.log(
                    `  ${setting}: result ${summary(times.map((t) => t[0]))}` +
                        (sites.length > 1 ? `   (${siteDirs[i]})` : ''),
                );
                // A build that draws everything in one frame counts no presses: both frames are one.
                if (times.every((t) => t[1] !== undefined)) {
                    console.log(
                        `  ${' '.repeat(setting.length)}  all of it ${summary(times.map((t) => t[1]))}`,
                    );
                }
            }
        }
    }
}
await browser.close();
await Promise.all(sites.map((site) => stopServer(site.server)));
