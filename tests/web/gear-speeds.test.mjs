// "Rychlost jízdy při zvolených otáčkách" in a real browser (OTACKY_BROWSER: chromium, firefox or
// webkit): its code arrives only when the section is first opened; the road speed in each gear
// shows as an engine speed is typed, exactly as the module gives it (loaded here under Node.js),
// with what the speedometer shows where its helper knows the circumference it was set for; the
// engine's limit is taken with a button; what is no engine speed says so; the engine speed typed
// is kept across a reload and in another language; and the printed sheet shows the table.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { engine, openPage, openSite, pressCalculate, requestsOf, typeInto } from './browser.mjs';
import { loadHelpersModule, loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const RPM = 'Zvolené otáčky motoru [ot/min]:';
const LIMIT = 'Nejvyšší otáčky motoru [ot/min]:';
const SET_FOR = 'Tachometr seřízen na obvod [m]:';

let site;
let otacky;
let helpers;
before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    site = await openSite();
});
after(() => site?.close());

// The module's road speed in each gear at `rpm` with the start texts' drivetrain on a wheel of
// `circumference`.
const speedsAt = (rpm, circumference = '1,7') =>
    ['1', '2', '3'].map(
        (gear) =>
            otacky.roadSpeed(setupOf(gear, '', circumference, '13', '55', '2,43'), rpm, ',').text,
    );

// What the section shows: its caption, each row's cells (hidden ones left out), its status line.
const shownIn = (page) =>
    page.$eval('#gear-speeds', (section) => {
        const table = section.querySelector('table');
        return {
            caption: table.hidden ? null : table.caption.textContent,
            rows: table.hidden
                ? null
                : [...table.tBodies[0].rows].map((row) =>
                      [...row.cells].filter((cell) => !cell.hidden).map((cell) => cell.textContent),
                  ),
            note: section.querySelector('p[role="status"]').textContent,
        };
    });

// Waits until the section's caption is `caption` (null: the table hidden), then what it shows.
async function shownWith(page, caption) {
    await page
        .waitForFunction(
            (expected) => {
                const table = document.querySelector('#gear-speeds table');
                return table && (table.hidden ? null : table.caption.textContent) === expected;
            },
            {},
            caption,
        )
        .catch(() => {});
    return shownIn(page);
}

// Opens the section and waits until its code runs it.
async function openSection(page) {
    await page.click('#gear-speeds summary');
    await page.waitForSelector('#gear-speeds[data-ready]');
}

const rowsOf = (speeds, dials = null) =>
    speeds.map((speed, i) => [`${i + 1}.\u00a0rychlost`, speed, ...(dials ? [dials[i]] : [])]);

describe(`the speed in each gear in ${engine}`, () => {
    it('arrives when opened, shows each gear as typed, with the dial, and takes the limit', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        assert.doesNotMatch((await requestsOf(page)).join('\n'), /gear-speeds\.js/);
        await openSection(page);
        assert.match((await requestsOf(page)).join('\n'), /gear-speeds\.js/);
        assert.equal(
            (await shownIn(page)).note,
            'Zadejte otáčky motoru nebo dosaďte nejvyšší otáčky z pole výše či nejvyšší otáčky od začátku poslechu.',
        );
        // Nothing to take yet: no limit, nothing heard.
        const usable = () =>
            page.evaluate(() =>
                ['speeds-limit', 'speeds-heard'].map((id) => !document.getElementById(id).disabled),
            );
        assert.deepEqual(await usable(), [false, false]);

        await typeInto(page, RPM, '6000');
        assert.deepEqual(await shownWith(page, 'Rychlost jízdy při 6000\u00a0ot/min'), {
            caption: 'Rychlost jízdy při 6000\u00a0ot/min',
            rows: rowsOf(speedsAt('6000')),
            note: '',
        });
        // The gear pressed is marked, as in the gears table.
        assert.equal(
            await page.$eval('#gear-speeds tr[aria-current]', (row) => row.dataset.gear),
            '3',
        );

        await typeInto(page, SET_FOR, '1,75');
        await page.waitForFunction(
            () => !document.querySelector('#gear-speeds thead th:nth-child(3)').hidden,
        );
        assert.deepEqual(
            (await shownIn(page)).rows,
            rowsOf(speedsAt('6000'), speedsAt('6000', '1,75')),
        );
        // Set for a tyre size: its rolling circumference, as the helpers' module gives it.
        const rolling = helpers.tyreCircumference('2.75-16', ',').rolling;
        await typeInto(page, SET_FOR, '2.75-16');
        await page.waitForFunction(
            (dial) =>
                document.querySelector('#gear-speeds tbody td:nth-of-type(2)').textContent === dial,
            {},
            speedsAt('6000', rolling)[0],
        );
        assert.deepEqual(
            (await shownIn(page)).rows,
            rowsOf(speedsAt('6000'), speedsAt('6000', rolling)),
        );
        await typeInto(page, SET_FOR, '1,75');

        await typeInto(page, LIMIT, '6500');
        await page.waitForFunction(() => !document.getElementById('speeds-limit').disabled);
        await page.click('#speeds-limit');
        assert.equal(await page.$eval('#speeds-rpm', (field) => field.value), '6500');
        assert.deepEqual(
            (await shownWith(page, 'Rychlost jízdy při 6500\u00a0ot/min')).rows,
            rowsOf(speedsAt('6500'), speedsAt('6500', '1,75')),
        );

        await typeInto(page, RPM, 'rychle');
        assert.deepEqual(await shownWith(page, null), {
            caption: null,
            rows: null,
            note: 'Pole „Zvolené otáčky motoru [ot/min]“: „rychle“ nelze použít; zadejte otáčky motoru, například 6000.',
        });
        await page.close();
    });

    it('keeps the engine speed typed across a reload and in another language', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await openSection(page);
        await typeInto(page, RPM, '5500');
        await shownWith(page, 'Rychlost jízdy při 5500\u00a0ot/min');

        await page.reload();
        await page.waitForSelector('html[data-ready]');
        await page.waitForFunction(() => !document.getElementById('gearing').hidden);
        assert.equal(await page.$eval('#speeds-rpm', (field) => field.value), '5500');
        await openSection(page);
        assert.deepEqual(
            (await shownWith(page, 'Rychlost jízdy při 5500\u00a0ot/min')).rows,
            rowsOf(speedsAt('5500')),
        );

        await page.evaluate(() => document.querySelector('nav.languages a[hreflang="en"]').click());
        await page.waitForFunction(
            () => document.documentElement.lang === 'en' && document.documentElement.dataset.ready,
        );
        await page.waitForFunction(() => !document.getElementById('gearing').hidden);
        assert.equal(await page.$eval('#speeds-rpm', (field) => field.value), '5500');
        await openSection(page);
        await page.waitForFunction(
            () => document.querySelector('#gear-speeds caption')?.textContent !== '',
        );
        const english = await shownIn(page);
        assert.equal(english.caption, 'Road speed at 5500\u00a0rpm');
        // Numbers as the browser's language writes them (a Czech browser here), words the page's.
        assert.deepEqual(
            english.rows,
            speedsAt('5500').map((speed, i) => [['1st', '2nd', '3rd'][i] + '\u00a0gear', speed]),
        );
        await page.close();
    });
});

describe(
    `the speed in each gear on the printed sheet in ${engine}`,
    { skip: engine !== 'chromium' && "the PDF output is Chromium's (puppeteer page.pdf)" },
    () => {
        it('shows the table on the one page, and none of it before an engine speed is typed', async () => {
            const page = await openPage(site.browser, site.url);
            await pressCalculate(page);
            const folder = mkdtempSync(join(tmpdir(), 'otacky-speeds-print-'));
            const sheetText = async (name) => {
                const file = join(folder, name);
                writeFileSync(file, await page.pdf({ format: 'A4' }));
                const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
                assert.match(info, /^Pages:\s+1$/m);
                return execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' })
                    .replaceAll('\u00ad', '')
                    .replace(/\s+/g, ' ');
            };
            try {
                assert.doesNotMatch(await sheetText('closed.pdf'), /Rychlost jízdy při/);
                await openSection(page);
                await typeInto(page, RPM, '6000');
                await shownWith(page, 'Rychlost jízdy při 6000\u00a0ot/min');
                const text = await sheetText('open.pdf');
                assert.match(text, /Rychlost jízdy při 6000 ot\/min/);
                const speeds = speedsAt('6000');
                assert.ok(
                    text.includes(`3. rychlost ${speeds[2]}`) ||
                        speeds.every((speed) => text.includes(speed)),
                    text,
                );
                assert.doesNotMatch(text, /Dosadit nejvyšší/);
            } finally {
                rmSync(folder, { recursive: true, force: true });
                await page.close();
            }
        });
    },
);
