// The README's two pictures of the web page, in Chromium, with an engine's limit of 6500 rpm and
// a changed sprocket beside the previous one: a 360 px phone in light mode (docs/web-phone.png)
// and a desktop in dark mode (docs/web-desktop.png), each from the result down.
//   node tools/docs-screenshots.mjs     (needs `npm ci` and a build of the site)
import { launchBrowser } from './lib/browsers.mjs';
import { pressCalculate as press } from './lib/press.mjs';
import { startServer, stopServer } from './lib/static-server.mjs';

const root = new URL('..', import.meta.url).pathname;
const SHOTS = [
    {
        file: 'docs/web-phone.png',
        scheme: 'light',
        viewport: { width: 360, height: 740, hasTouch: true, isMobile: true },
        from: '#Label6',
        to: '#sprocket-matrix tbody tr:nth-child(10)',
    },
    {
        file: 'docs/web-desktop.png',
        scheme: 'dark',
        viewport: { width: 1280, height: 800 },
        from: '#Label6',
        to: '#sprocket-matrix tbody tr:nth-child(6)',
    },
];

const { server, url } = await startServer(`${root}build/web/site`);
const browser = await launchBrowser('chromium', 'cs');
try {
    for (const { file, scheme, viewport, from, to } of SHOTS) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        await page.goto(url);
        await page.waitForSelector('html[data-ready]');
        await press(page);
        await page.$eval('#engine-limit', (field) => {
            field.value = '6500';
        });
        await page.$eval('#Edit5', (field) => {
            field.value = '54';
        });
        await press(page);
        // Scrolled to the matrix's last pictured row, as a reader would before looking at it.
        await page.$eval(to, (row) => row.scrollIntoView());
        const clip = await page.evaluate(
            (top, bottom) => {
                const window = document.querySelector('.window').getBoundingClientRect();
                const y = document.querySelector(top).getBoundingClientRect().top + scrollY - 12;
                const end =
                    document.querySelector(bottom).getBoundingClientRect().bottom + scrollY + 4;
                return { x: window.left, y, width: window.width, height: end - y };
            },
            from,
            to,
        );
        await page.screenshot({ path: `${root}${file}`, clip, captureBeyondViewport: true });
        await page.close();
    }
} finally {
    await browser.close();
    await stopServer(server);
}
console.log(`wrote ${SHOTS.map((shot) => shot.file).join(', ')}`);
