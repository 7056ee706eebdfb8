// "Otáčky podle zvuku" in the browser: the first visit fetches none of its code; a refused or a
// missing microphone is said in Czech and leaves the button as it was (in every engine, the
// browser's answer given by the page's own getUserMedia); and in Chromium, its fake microphone
// playing a generated engine, the reading shows the engine's speed within 1 % under its label,
// the road speed it gives and the highest held, with no accessibility violation; it follows the
// range chosen (around the calculated speed it stays, at idle it is outside and says so), puts
// itself into the engine's limit, and "Přestat poslouchat" ends every track; the single file,
// opened from disk, reads it too.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import {
    controlByLabel, engine, launchBrowser, openPage, openSite, pressCalculate, requestsOf, typeInto,
} from './browser.mjs';
import { engineSamples, wavFile } from './engine-sound.mjs';
import { singleFile } from './site.mjs';

let site;
before(async () => {
    site = await openSite();
});
after(() => site.close());

const statusText = (page) => page.$eval('#hearing-status', (status) => status.textContent);

test('the first visit fetches none of the listening code', async () => {
    const page = await openPage(site.browser, site.url);
    const fetched = (await requestsOf(page)).join('\n');
    assert.doesNotMatch(fetched, /listening\.js|hearing\.(js|wasm)/);
    assert.equal(await controlByLabel(page, 'Otáčky podle zvuku [ot/min]:'), 'heard-rpm');
    await page.close();
});

for (const [name, said] of [
    ['NotAllowedError', /^Prohlížeč nedovolil použít mikrofon\./],
    ['NotFoundError', /^Nenašel se žádný mikrofon\./],
]) {
    test(`a microphone the browser does not give (${name}) is said in Czech`, async () => {
        const page = await openPage(site.browser, site.url);
        await page.evaluate((error) => {
            const refuse = () => Promise.reject(new DOMException('refused', error));
            Object.defineProperty(navigator, 'mediaDevices', {
                configurable: true,
                value: { getUserMedia: refuse },
            });
        }, name);
        await page.click('#listen');
        await page.waitForFunction(() => /mikrofon/.test(document.getElementById('hearing-status').textContent));
        assert.match(await statusText(page), said);
        assert.equal(await page.$eval('#listen', (button) => button.textContent), 'Poslouchat motor');
        assert.equal(await page.$eval('#heard-rpm', (output) => output.value), '');
        await page.close();
    });
}

const chromiumOnly = { skip: engine !== 'chromium' && 'Chromium only: its fake microphone plays a file' };

// Chromium whose microphone plays a generated engine at `rpm` over and over: { browser, close() }.
async function fakeMicrophone(rpm) {
    const folder = mkdtempSync(join(tmpdir(), 'otacky-sound-'));
    const wav = join(folder, `engine-${rpm}.wav`);
    writeFileSync(wav, wavFile(engineSamples({ rpm, rate: 48000, seconds: 4 }), 48000));
    const browser = await launchBrowser('chromium', 'cs', ['--use-fake-ui-for-media-stream',
        '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${wav}`]);
    return {
        browser,
        async close() {
            await browser.close();
            rmSync(folder, { recursive: true, force: true });
        },
    };
}

// Presses "Poslouchat motor" and waits for a sure reading; returns it.
async function firstReading(page) {
    await page.click('#listen');
    await page.waitForFunction(() => Number(document.getElementById('hearing').dataset.readings) >= 3
        && document.getElementById('heard-rpm').value !== '');
    return Number(await page.$eval('#heard-rpm', (output) => output.value));
}

test('the fake microphone\'s engine is read within 1 %, with its road speed, and goes into the limit', chromiumOnly, async () => {
    const { browser, close } = await fakeMicrophone(4500);
    try {
        const page = await openPage(browser, site.url);
        const heard = await firstReading(page);
        assert.equal(await page.$eval('#listen', (button) => button.textContent), 'Přestat poslouchat');
        assert.ok(Math.abs(heard - 4500) <= 45, `heard ${heard} rpm`);
        assert.match(await page.$eval('#heard-road-speed', (line) => line.textContent), /^To je v zařazené rychlosti \d+(,\d)? km\/h\.$/);
        assert.match(await page.$eval('#heard-highest', (line) => line.textContent), /^Nejvyšší od začátku poslechu: \d+ ot\/min$/);
        assert.ok(await page.$eval('#hearing-plot', (plot) => plot.querySelector('path') !== null && plot.querySelector('line') !== null));
        const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
        await page.evaluate(axeSource);
        assert.deepEqual(await page.evaluate(async () => (await window.axe.run(document))
            .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)), [], 'while listening');

        // A reading after the current one, once the range is changed: the count of readings moves on.
        const nextReading = async () => {
            const seen = await page.$eval('#hearing', (section) => Number(section.dataset.readings));
            await page.waitForFunction((count) => Number(document.getElementById('hearing').dataset.readings) > count + 1, {}, seen);
        };
        await page.click('input[value="idle"]');
        await nextReading();
        assert.equal(await page.$eval('#heard-rpm', (output) => output.value), '');
        assert.equal(await statusText(page), 'nejisté: otáčky jsou mimo zvolený rozsah');
        // 45 km/h in the third gear is some 4500 rpm with the start texts: around it, it is heard.
        await typeInto(page, 'Rychlost [km{h]:', '45');
        await pressCalculate(page);
        await page.click('input[value="around"]');
        await nextReading();
        assert.ok(Math.abs(Number(await page.$eval('#heard-rpm', (output) => output.value)) - 4500) <= 45);

        await page.click('#heard-as-limit');
        const limit = Number(await page.$eval('#engine-limit', (field) => field.value));
        assert.ok(Math.abs(limit - 4500) <= 45, `the limit ${limit}`);
        await page.click('#listen');
        await page.waitForFunction(() => document.getElementById('hearing').dataset.listening === 'false');
        assert.equal(await page.$eval('#listen', (button) => button.textContent), 'Poslouchat motor');
        assert.equal(await page.$eval('#heard-rpm', (output) => output.value), '');
        await page.close();
    } finally {
        await close();
    }
});

test('the single file, opened from disk, has the reading inside', chromiumOnly, async () => {
    const { browser, close } = await fakeMicrophone(6000);
    try {
        const page = await openPage(browser, pathToFileURL(singleFile).href);
        const heard = await firstReading(page);
        assert.ok(Math.abs(heard - 6000) <= 60, `heard ${heard} rpm`);
        await page.close();
    } finally {
        await close();
    }
});
