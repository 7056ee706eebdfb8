// The page when something fails (OTACKY_BROWSER: chromium, firefox or webkit): a calculation module
// that does not arrive, a browser without WebAssembly, a failure while drawing, a number-format
// worker that cannot be made or never answers. The user is told or nothing shows, nothing typed
// is lost, and no press or start is left hanging.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import {
    engine,
    fieldTexts,
    launchBrowser,
    openFailure,
    openPage,
    pressCalculate,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadModule, siteDir } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const NOT_LOADED =
    'Výpočet se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.';
const NO_WEBASSEMBLY =
    'Tento prohlížeč neumí WebAssembly, bez kterého výpočet nefunguje. ' +
    'Otevřete stránku v novějším prohlížeči.';
const SPEED = 'Rychlost [km{h]:';
const CZECH_START = {
    Edit1: '65',
    Edit6: '2,43',
    Edit2: '3',
    Edit3: '1,7',
    Edit4: '13',
    Edit5: '55',
};
const never = new Promise(() => {});

let browser;
let otacky;
before(async () => {
    browser = await launchBrowser(engine, 'cs');
    otacky = await loadModule();
});
after(() => browser?.close());

// The site served with `hold` (see startServer) for the test's time.
async function withSite(hold, test) {
    const served = [];
    const { server, url } = await startServer(siteDir, 0, (path) => served.push(path), hold);
    try {
        await test(url, served);
    } finally {
        await stopServer(server);
    }
}

// A page whose scripts meet `setUp` (run in it before any of its own) first; only where the
// driver can do that (puppeteer's engines).
async function openPrepared(url, setUp) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(setUp);
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    return page;
}
const canPrepare =
    engine === 'webkit' && 'WebKitWebDriver cannot run a script before the page’s own';

// What the page sent to the console as errors, from the time this is called.
const recordErrors = (page) =>
    page.evaluate(() => {
        window.recordedErrors = [];
        const original = console.error;
        console.error = (...args) => {
            window.recordedErrors.push(args.map(String).join(' '));
            original.apply(console, args);
        };
    });

const expectedResult = (speed) =>
    otacky.calculateEngineSpeed(setupOf('3', speed, '1,7', '13', '55', '2,43'), ',').text;

describe(`when things fail, in ${engine}`, () => {
    it('says that the module did not arrive, keeps the texts, and loads it at the next press', async () => {
        let failing = true;
        await withSite(
            (path) =>
                failing && path === '/otacky.wasm' ? Promise.reject(new Error('lost')) : null,
            async (url, served) => {
                const page = await openPage(browser, url, undefined, { waitForModule: false });
                await typeInto(page, SPEED, '80');
                await pressCalculate(page);
                assert.equal(await openFailure(page), NOT_LOADED);
                await page.click('#failure-ok');
                assert.equal(await openFailure(page), null);
                // A second try while the connection is still down says so again.
                await pressCalculate(page);
                assert.equal(await openFailure(page), NOT_LOADED);
                await page.click('#failure-ok');
                assert.deepEqual(await fieldTexts(page), { ...CZECH_START, Edit1: '80' });
                assert.equal(await resultText(page), '');
                assert.ok(!served.includes('/otacky.wasm'));

                failing = false;
                await pressCalculate(page);
                assert.equal(await openFailure(page), null);
                assert.equal(await resultText(page), expectedResult('80'));
                assert.deepEqual(await fieldTexts(page), { ...CZECH_START, Edit1: '80' });
                assert.ok(served.includes('/otacky.wasm'));
                // Ready as after any start.
                await page.waitForSelector('html[data-ready]');
                await page.close();
            },
        );
    });

    it(
        'without WebAssembly says so at a press instead of waiting',
        { skip: canPrepare },
        async () => {
            await withSite(
                () => null,
                async (url) => {
                    const page = await openPrepared(url, () => {
                        delete window.WebAssembly;
                    });
                    await pressCalculate(page);
                    assert.equal(await openFailure(page), NO_WEBASSEMBLY);
                    assert.deepEqual(await fieldTexts(page), CZECH_START);
                    await page.close();
                },
            );
        },
    );

    it('ends a press whose drawing fails, and draws afresh at the next', async () => {
        await withSite(
            () => null,
            async (url) => {
                const page = await openPage(browser, url);
                await recordErrors(page);
                await page.evaluate(() => {
                    const draw = HTMLTableSectionElement.prototype.replaceChildren;
                    HTMLTableSectionElement.prototype.replaceChildren = function () {
                        HTMLTableSectionElement.prototype.replaceChildren = draw;
                        throw new Error('drawing failed');
                    };
                });
                await pressCalculate(page);
                assert.equal(await resultText(page), expectedResult('65'));
                assert.ok(
                    (await page.evaluate(() => window.recordedErrors)).some((e) =>
                        e.includes('drawing failed'),
                    ),
                );

                await typeInto(page, SPEED, '50');
                await pressCalculate(page);
                const gears = await page.$$eval('#gear-table tbody tr', (rows) =>
                    rows.map((row) => row.cells[1].textContent),
                );
                assert.deepEqual(
                    gears,
                    ['1', '2', '3'].map(
                        (gear) =>
                            otacky.calculateEngineSpeed(
                                setupOf(gear, '50', '1,7', '13', '55', '2,43'),
                                ',',
                            ).text,
                    ),
                );
                await page.close();
            },
        );
    });

    for (const [name, hold] of [
        [
            'whose script does not arrive',
            (path) =>
                path === '/number-format-worker.js' ? Promise.reject(new Error('lost')) : null,
        ],
        ['that never answers', (path) => (path === '/number-format-worker.js' ? never : null)],
    ]) {
        it(`becomes ready without a number-format worker ${name}`, async () => {
            await withSite(hold, async (url) => {
                const page = await openPage(browser, url);
                await pressCalculate(page);
                assert.equal(await resultText(page), expectedResult('65'));
                await page.close();
            });
        });
    }

    it('becomes ready where no worker can be made', { skip: canPrepare }, async () => {
        await withSite(
            () => null,
            async (url) => {
                const page = await openPrepared(url, () => {
                    window.Worker = function Worker() {
                        throw new Error('no workers here');
                    };
                });
                await page.waitForSelector('html[data-ready]');
                await pressCalculate(page);
                assert.equal(await resultText(page), expectedResult('65'));
                await page.close();
            },
        );
    });
});
