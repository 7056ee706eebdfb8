// Screenshots of the web edition in Chromium, to look at after changing the page: phone (360 × 740,
// touch) and desktop (1280 × 800) widths, light and dark: the start, a result, a changed sprocket
// beside the previous one, the same with an engine's limit (the shift diagram), two saved setups,
// one of them compared, the error box, and "Otáčky podle zvuku" listening to a generated engine
// (Chromium's fake microphone playing it); in Czech, or on another language's page in a browser
// of that language.
//   node tools/web-screenshots.mjs [output folder] [cs|sk|pl|de|en]
//   (default: web-screenshots, cs; needs the site built)
import { mkdirSync, writeFileSync } from 'node:fs';

import { launchBrowser } from './lib/browsers.mjs';
import { afterPress, pressCalculate } from './lib/press.mjs';
import { startServer, stopServer } from './lib/static-server.mjs';
import { engineSamples, wavFile } from '../tests/web/engine-sound.mjs';

const press = (page, start) => (start ? afterPress(page, start) : pressCalculate(page));
const outputDir = process.argv[2] ?? 'web-screenshots';
const language = process.argv[3] ?? 'cs';
const siteDir = new URL('../build/web/site', import.meta.url).pathname;
const VIEWPORTS = {
    phone: { width: 360, height: 740, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
    desktop: { width: 1280, height: 800 },
};

mkdirSync(outputDir, { recursive: true });
const { server, url } = await startServer(siteDir);
const engineWav = `${outputDir}/engine.wav`;
writeFileSync(engineWav, wavFile(engineSamples({ rpm: 4500, seconds: 4 }), 48000));
const browser = await launchBrowser('chromium', language, [
    '--use-fake-ui-for-media-stream',
    '--use-fake-device-for-media-stream',
    `--use-file-for-fake-audio-capture=${engineWav}`,
]);
try {
    for (const [name, viewport] of Object.entries(VIEWPORTS)) {
        for (const scheme of ['light', 'dark']) {
            const page = await browser.newPage();
            await page.setViewport(viewport);
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
            // Each page starts as a first visit: what the page before kept for the next one opened
            // (the fields as typed, the last press) is taken away, from a file of the site that
            // runs no script.
            await page.goto(`${url}manifest.webmanifest`);
            await page.evaluate(() => localStorage.clear());
            await page.goto(language === 'cs' ? url : `${url}${language}/`);
            await page.waitForSelector('html[data-ready]');
            await page.screenshot({
                path: `${outputDir}/${name}-${scheme}-start.png`,
                fullPage: true,
            });
            await press(page);
            await page.screenshot({
                path: `${outputDir}/${name}-${scheme}-result.png`,
                fullPage: true,
            });
            await page.$eval('#Edit5', (field) => {
                field.value = '54';
            });
            await press(page);
            await page.screenshot({
                path: `${outputDir}/${name}-${scheme}-compare.png`,
                fullPage: true,
            });
            await page.$eval('#engine-limit', (field) => {
                field.value = '6500';
            });
            await press(page);
            await page.screenshot({
                path: `${outputDir}/${name}-${scheme}-limit.png`,
                fullPage: true,
            });
            // The setups' code comes when the pointer reaches them.
            await page.hover('#setups');
            await page.waitForSelector('#setups[data-ready]');
            for (const [setupName, sprocket] of [
                ['Pérák 1956', '55'],
                ['Kývačka s rozetou 52', '52'],
            ]) {
                await page.$eval(
                    '#Edit5',
                    (field, text) => {
                        field.value = text;
                    },
                    sprocket,
                );
                await page.$eval(
                    '#setup-name',
                    (field, text) => {
                        field.value = text;
                    },
                    setupName,
                );
                await page.click('#save-setup');
            }
            await press(page, () =>
                page.click('#setup-list li:first-child [data-action="compare"]'),
            );
            await page.screenshot({
                path: `${outputDir}/${name}-${scheme}-setups.png`,
                fullPage: true,
            });
            await page.evaluate(() => localStorage.clear());
            await page.$eval('#Edit3', (field) => {
                field.value = 'abc';
            });
            await press(page);
            await page.waitForSelector('dialog[open]');
            await page.screenshot({ path: `${outputDir}/${name}-${scheme}-error.png` });
            await page.keyboard.press('Escape');
            await page.click('#listen');
            await page.waitForFunction(
                () =>
                    Number(document.getElementById('hearing').dataset.readings) >= 20 &&
                    document.getElementById('heard-rpm').value !== '',
            );
            await (
                await page.$('#hearing')
            ).screenshot({ path: `${outputDir}/${name}-${scheme}-listening.png` });
            await page.click('#listen');
            await page.close();
        }
    }
} finally {
    await browser.close();
    await stopServer(server);
}
console.log(`wrote ${outputDir}/*.png`);
