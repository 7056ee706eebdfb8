// "Otáčky podle zvuku" in the browser: the first visit fetches none of its code; a refused or a
// missing microphone is said in Czech and leaves the button as it was (in every engine, the
// browser's answer given by the page's own getUserMedia); and in Chromium, its fake microphone
// playing a generated engine, the reading shows the engine's speed within 1 % under its label,
// the road speed it gives and the highest held, with no accessibility violation; it follows the
// range chosen (around the calculated speed it stays, at idle it is outside and says so), puts
// itself into the engine's limit, and "Přestat poslouchat" ends every track; the single file,
// opened from disk, reads it too. In every engine, a generated engine played as the page's
// microphone (getUserMedia's stream from a WAV file): the reading is a whole number beside its
// uncertainty, a twin's is half the pulses', "Dosadit jako nejvyšší otáčky" puts the highest heard
// and says so, the speed in each gear takes the highest heard, and at 96 kHz it reads as at 48 kHz.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import {
    controlByLabel,
    engine,
    launchBrowser,
    openPage,
    openSite,
    pressCalculate,
    requestsOf,
    typeInto,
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
        await page.waitForFunction(() =>
            /mikrofon/.test(document.getElementById('hearing-status').textContent),
        );
        assert.match(await statusText(page), said);
        assert.equal(
            await page.$eval('#listen', (button) => button.textContent),
            'Poslouchat motor',
        );
        assert.equal(await page.$eval('#heard-rpm', (output) => output.value), '');
        await page.close();
    });
}

const chromiumOnly = {
    skip: engine !== 'chromium' && 'Chromium only: its fake microphone plays a file',
};

// Chromium whose microphone plays a generated engine at `rpm` over and over: { browser, close() }.
async function fakeMicrophone(rpm) {
    const folder = mkdtempSync(join(tmpdir(), 'otacky-sound-'));
    const wav = join(folder, `engine-${rpm}.wav`);
    writeFileSync(wav, wavFile(engineSamples({ rpm, rate: 48000, seconds: 4 }), 48000));
    const browser = await launchBrowser('chromium', 'cs', [
        '--use-fake-ui-for-media-stream',
        '--use-fake-device-for-media-stream',
        `--use-file-for-fake-audio-capture=${wav}`,
    ]);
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
    await page.waitForFunction(
        () =>
            Number(document.getElementById('hearing').dataset.readings) >= 3 &&
            document.getElementById('heard-rpm').value !== '',
    );
    return Number(await page.$eval('#heard-rpm', (output) => output.value));
}

test(
    "the fake microphone's engine is read within 1 %, with its road speed, and goes into the limit",
    chromiumOnly,
    async () => {
        const { browser, close } = await fakeMicrophone(4500);
        try {
            const page = await openPage(browser, site.url);
            const heard = await firstReading(page);
            assert.equal(
                await page.$eval('#listen', (button) => button.textContent),
                'Přestat poslouchat',
            );
            assert.ok(Math.abs(heard - 4500) <= 45, `heard ${heard} rpm`);
            assert.match(
                await page.$eval('#heard-road-speed', (line) => line.textContent),
                /^To je v zařazené rychlosti \d+(,\d)? km\/h\.$/,
            );
            // The highest is taken once two readings in a row agree on it: the page's own line says when.
            await page.waitForFunction(
                () => document.getElementById('heard-highest').textContent !== '',
            );
            assert.match(
                await page.$eval('#heard-highest', (line) => line.textContent),
                /^Nejvyšší otáčky od začátku poslechu: \d+ ot\/min$/,
            );
            assert.ok(
                await page.$eval(
                    '#hearing-plot',
                    (plot) =>
                        plot.querySelector('path') !== null && plot.querySelector('line') !== null,
                ),
            );
            const axeSource = readFileSync(
                createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                'utf8',
            );
            await page.evaluate(axeSource);
            assert.deepEqual(
                await page.evaluate(async () =>
                    (await window.axe.run(document)).violations.map(
                        (v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`,
                    ),
                ),
                [],
                'while listening',
            );

            // A reading after the current one, once the range is changed: the count of readings moves on.
            const nextReading = async () => {
                const seen = await page.$eval('#hearing', (section) =>
                    Number(section.dataset.readings),
                );
                await page.waitForFunction(
                    (count) =>
                        Number(document.getElementById('hearing').dataset.readings) > count + 1,
                    {},
                    seen,
                );
            };
            await page.click('input[value="idle"]');
            await nextReading();
            assert.equal(await page.$eval('#heard-rpm', (output) => output.value), '');
            assert.equal(await statusText(page), 'nejisté: otáčky jsou mimo zvolený rozsah');
            // 45 km/h in the third gear is some 4500 rpm with the start texts: around it, it is heard.
            await typeInto(page, 'Rychlost [km{h]:', '45');
            await pressCalculate(page);
            await page.click('input[value="around"]');
            // A new range starts a new tracker: it shows a speed once blocks in a row agree on it.
            await nextReading();
            await page.waitForFunction(() => document.getElementById('heard-rpm').value !== '');
            assert.ok(
                Math.abs(Number(await page.$eval('#heard-rpm', (output) => output.value)) - 4500) <=
                    45,
            );

            await page.click('#heard-as-limit');
            const limit = Number(await page.$eval('#engine-limit', (field) => field.value));
            assert.ok(Math.abs(limit - 4500) <= 45, `the limit ${limit}`);
            await page.click('#listen');
            await page.waitForFunction(
                () => document.getElementById('hearing').dataset.listening === 'false',
            );
            assert.equal(
                await page.$eval('#listen', (button) => button.textContent),
                'Poslouchat motor',
            );
            assert.equal(await page.$eval('#heard-rpm', (output) => output.value), '');
            await page.close();
        } finally {
            await close();
        }
    },
);

// The page's microphone a generated engine at `rpm` pulses a minute, a WAV file at `rate` played
// over and over, in any engine: getUserMedia gives a stream of it. With `contextRate`, every
// AudioContext of the page runs at that rate (the page's own as a microphone at it would make it).
async function wavMicrophone(page, rpm, { rate = 48000, contextRate = null } = {}) {
    // With some noise, as a garage has (about 18 dB below the engine): in a sound with none at all,
    // what stands between the harmonics is only how the muffler shapes them.
    const wav = wavFile(engineSamples({ rpm, rate, seconds: 2, noise: 0.1 }), rate).toString(
        'base64',
    );
    await page.evaluate(
        (base64, contextRate) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            if (contextRate) {
                const Native = window.AudioContext;
                window.AudioContext = class extends Native {
                    constructor(options) {
                        super({ ...options, sampleRate: contextRate });
                    }
                };
            }
            const getUserMedia = async () => {
                const context = new window.AudioContext();
                const source = context.createBufferSource();
                source.buffer = await context.decodeAudioData(bytes.buffer.slice(0));
                source.loop = true;
                const destination = context.createMediaStreamDestination();
                source.connect(destination);
                // Firefox runs a context only with something at its destination (silence here).
                const mute = context.createGain();
                mute.gain.value = 0;
                source.connect(mute).connect(context.destination);
                source.start();
                context.resume().catch(() => {});
                return destination.stream;
            };
            Object.defineProperty(navigator, 'mediaDevices', {
                configurable: true,
                value: { getUserMedia },
            });
        },
        wav,
        contextRate,
    );
}

// Firefox opens no audio device on a machine without one (as the test machines are): its
// AudioContexts never run, so nothing played into one can be heard.
const contextsRun = {
    skip: engine === 'firefox' && 'Firefox runs no AudioContext without an audio device',
};

const heard = (page) => page.$eval('#heard-rpm', (output) => output.value);
// Waits for a sure reading within 1 % of `rpm` after the count of readings now.
async function readingNear(page, rpm) {
    try {
        await page.waitForFunction(
            (rpm) => {
                const value = document.getElementById('heard-rpm').value;
                return value !== '' && Math.abs(Number(value) - rpm) <= 0.01 * rpm;
            },
            {},
            rpm,
        );
    } catch (error) {
        // What the section showed instead, to tell a slow page from a wrong one.
        const shown = await page.evaluate(() => ({
            heard: document.getElementById('heard-rpm').value,
            status: document.getElementById('hearing-status').textContent,
            readings: document.getElementById('hearing').dataset.readings,
            level: document.getElementById('heard-level-state')?.textContent,
        }));
        throw new Error(`no reading near ${rpm} rpm: ${JSON.stringify(shown)}`, { cause: error });
    }
    return Number(await heard(page));
}
const chooseEngine = (page, engineName) =>
    page.evaluate((value) => {
        const choice = document.getElementById('hearing-engine');
        choice.value = value;
        choice.dispatchEvent(new Event('input', { bubbles: true }));
        choice.dispatchEvent(new Event('change', { bubbles: true }));
    }, engineName);

test(
    'a generated engine as the microphone: a whole number and its uncertainty, a twin read as half, the highest put as the limit',
    contextsRun,
    async () => {
        const page = await openPage(site.browser, site.url);
        try {
            await wavMicrophone(page, 6000);
            assert.equal(await controlByLabel(page, 'Motor'), 'hearing-engine');
            assert.equal(
                await page.$eval('#hearing-engine', (choice) => choice.value),
                'singleTwoStroke',
            );
            await page.click('#listen');
            await page.waitForFunction(
                () =>
                    Number(document.getElementById('hearing').dataset.readings) >= 3 &&
                    document.getElementById('heard-rpm').value !== '',
            );
            const single = Number(await heard(page));
            assert.match(await heard(page), /^\d+$/);
            assert.ok(Math.abs(single - 6000) <= 60, `heard ${single} rpm`);
            assert.match(
                await page.$eval('#heard-uncertainty', (line) => line.textContent),
                /^± \d+$/,
            );
            // The highest is taken once two readings in a row agree on it: the page's own line says when.
            await page.waitForFunction(
                () => document.getElementById('heard-highest').textContent !== '',
            );
            assert.match(
                await page.$eval('#heard-highest', (line) => line.textContent),
                /^Nejvyšší otáčky od začátku poslechu: \d+ ot\/min$/,
            );
            assert.equal(await controlByLabel(page, 'Hlasitost:'), 'heard-level');
            assert.match(
                await page.$eval('#heard-level-state', (state) => state.textContent),
                /^(v pořádku|příliš potichu|přebuzeno)$/,
            );
            assert.match(
                await page.$eval('#hearing-trace path', (path) => path.getAttribute('d')),
                /^M[\d.]+,[\d.]+/,
            );
            assert.match(
                await page.$eval('#hearing-trace-caption', (caption) => caption.textContent),
                /^Otáčky za posledních 5 s: \d+–\d+ ot\/min/,
            );

            // The same pulses from a twin two-stroke: two a revolution, the crankshaft at half.
            await chooseEngine(page, 'twinTwoStroke');
            const twin = await readingNear(page, 3000);
            assert.ok(Math.abs(twin - single / 2) <= 0.01 * single, `a twin heard at ${twin} rpm`);
            await page.waitForFunction(() =>
                /: 3\d{3} ot\/min$/.test(document.getElementById('heard-highest').textContent),
            );
            const highest = Number(
                (await page.$eval('#heard-highest', (line) => line.textContent)).match(
                    /(\d+) ot/,
                )[1],
            );

            await page.click('#heard-as-limit');
            assert.equal(
                Number(await page.$eval('#engine-limit', (field) => field.value)),
                highest,
            );
            assert.equal(
                await page.$eval('#heard-as-limit-status', (line) => line.textContent),
                `Do nejvyšších otáček dosazeno ${highest} ot/min, nejvyšší od začátku poslechu.`,
            );

            // Another range: outside it the reading is empty and says why.
            await page.click('input[value="idle"]');
            await chooseEngine(page, 'singleTwoStroke');
            await page.waitForFunction(
                () =>
                    document.getElementById('hearing-status').textContent ===
                    'nejisté: otáčky jsou mimo zvolený rozsah',
            );
            assert.equal(await heard(page), '');
            assert.equal(await page.$eval('#heard-uncertainty', (line) => line.textContent), '');

            await page.click('#listen');
            await page.waitForFunction(
                () => document.getElementById('hearing').dataset.listening === 'false',
            );
            assert.equal(await heard(page), '');
            assert.equal(await statusText(page), 'Poslech skončil.');
        } finally {
            await page.close();
        }
    },
);

test(
    'the highest heard is what "Rychlost jízdy při zvolených otáčkách" takes',
    contextsRun,
    async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await wavMicrophone(page, 6000);
        await page.click('#listen');
        await page.waitForFunction(
            () => document.getElementById('heard-highest').textContent !== '',
        );
        // Stopped, the highest stays as it is: the line and the state hold the same one.
        await page.click('#listen');
        await page.waitForFunction(
            () => document.getElementById('hearing').dataset.listening === 'false',
        );
        const highest = (await page.$eval('#heard-highest', (line) => line.textContent)).match(
            /(\d+) ot/,
        )[1];
        await page.click('#gear-speeds summary');
        await page.waitForSelector('#gear-speeds[data-ready]');
        await page.waitForFunction(() => !document.getElementById('speeds-heard').disabled);
        await page.click('#speeds-heard');
        assert.equal(await page.$eval('#speeds-rpm', (field) => field.value), highest);
        await page.waitForFunction(
            (rpm) =>
                document.querySelector('#gear-speeds caption')?.textContent ===
                `Rychlost jízdy při ${rpm}\u00a0ot/min`,
            {},
            highest,
        );
        await page.close();
    },
);

test('at 96 kHz the page reads as at 48 kHz', contextsRun, async () => {
    const page = await openPage(site.browser, site.url);
    try {
        await wavMicrophone(page, 4500, { rate: 96000, contextRate: 96000 });
        await page.click('#listen');
        const reading = await readingNear(page, 4500);
        assert.equal(
            await page.$eval('#hearing', (section) => section.dataset.sampleRate),
            '96000',
        );
        assert.match(String(reading), /^\d+$/);
        await page.click('#listen');
        await page.waitForFunction(
            () => document.getElementById('hearing').dataset.listening === 'false',
        );
    } finally {
        await page.close();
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
