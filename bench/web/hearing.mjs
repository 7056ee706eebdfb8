// One reading by ear in the page: the reading module (hearing.js, hearing.wasm) loaded as the page
// loads it, then the median time of one analysis of half a second of a generated engine at 48 kHz
// (the page's block), in headless Chromium at normal speed and with the CPU slowed 4× (DevTools
// throttling).
//   node bench/web/hearing.mjs [analyses] [site folder]   (default 31 on build/web/site)
import { engineSamples } from '../../tests/web/engine-sound.mjs';
import { launchBrowser } from '../../tools/lib/browsers.mjs';
import { startServer, stopServer } from '../../tools/lib/static-server.mjs';

const analyses = Number(process.argv[2] ?? 31);
const siteDir = process.argv[3] ?? new URL('../../build/web/site', import.meta.url).pathname;
const site = await startServer(siteDir);
const browser = await launchBrowser('chromium', 'cs');
const samples = Array.from(engineSamples({ rpm: 4500, rate: 48000, seconds: 0.5, noise: 0.05 }));

for (const slowdown of [1, 4]) {
    const page = await browser.newPage();
    await page.goto(site.url);
    await page.waitForSelector('html[data-ready]');
    await page.evaluate(
        () =>
            new Promise((resolve, reject) => {
                const script = document.createElement('script');
                script.src = 'hearing.js';
                script.onload = resolve;
                script.onerror = reject;
                document.head.append(script);
            }),
    );
    await page.emulateCPUThrottling(slowdown);
    const { median, rpm } = await page.evaluate(
        async (values, count) => {
            const hearing = await self.createHearing();
            const block = Float32Array.from(values);
            const times = [];
            let outcome;
            for (let i = 0; i < count; ++i) {
                const start = performance.now();
                outcome = hearing.hearEngineSpeed(block, 48000, 900, 12000, 1);
                times.push(performance.now() - start);
            }
            times.sort((a, b) => a - b);
            return { median: times[Math.floor(times.length / 2)], rpm: outcome.rpm };
        },
        samples,
        analyses,
    );
    console.log(
        `CPU ${slowdown}×: ${median.toFixed(2)} ms per analysis (read ${rpm.toFixed(1)} rpm)`,
    );
    await page.close();
}
await browser.close();
await stopServer(site.server);
