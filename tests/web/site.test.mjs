// The site as a whole, in a real browser (OTACKY_BROWSER: chromium, firefox or webkit): a browser in
// English, working offline through the service worker, and the single file opened from disk.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, describe, it } from 'node:test';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import {
    afterPress,
    engine,
    fieldTexts,
    launchBrowser,
    openPage,
    pressCalculate,
    requestsOf,
    resultText,
    sleep,
    typeInto,
} from './browser.mjs';
import { singleFile, siteDir } from './site.mjs';

const browsers = [];
async function browserIn(language) {
    const browser = await launchBrowser(engine, language);
    browsers.push(browser);
    return browser;
}
after(() => Promise.all(browsers.map((browser) => browser.close())));

// Waits until `condition`, evaluated in the page, holds.
async function until(page, condition, what) {
    for (let i = 0; i < 200; ++i) {
        if (await page.evaluate(condition)) return;
        await sleep(50);
    }
    assert.fail(`timed out waiting for ${what}`);
}

describe(`the site in ${engine}`, () => {
    it('in an English browser starts with "." in the fields and computes at once', async () => {
        const { server, url } = await startServer(siteDir);
        try {
            const page = await openPage(await browserIn('en-US,en'), url);
            assert.deepEqual(await fieldTexts(page), {
                Edit1: '65',
                Edit6: '2.43',
                Edit2: '3',
                Edit3: '1.7',
                Edit4: '13',
                Edit5: '55',
            });
            // One separator on the page: the hints' and placeholders' numbers too, their words kept.
            assert.deepEqual(
                await page.evaluate(() =>
                    [...document.querySelectorAll('#primary-hints li')]
                        .slice(0, 3)
                        .map((hint) => hint.textContent)
                        .concat(document.getElementById('speedometer-set-for').placeholder),
                ),
                [
                    'Primární převod "9/34" = 3.78',
                    'Primární převod "11/34" = 3.09',
                    'Primární převod "14/34" = 2.43',
                    '1.7 nebo 2.75-16',
                ],
            );
            await pressCalculate(page);
            assert.equal(await resultText(page), '6551.5');
        } finally {
            await stopServer(server);
        }
    });

    it(
        'in an English browser computes a press made before the module arrived with "." in the fields',
        {
            skip:
                engine === 'webkit' &&
                'WebKitWebDriver runs no command while the page is still loading',
        },
        async () => {
            let release;
            const arrived = new Promise((resolve) => {
                release = resolve;
            });
            const { server, url } = await startServer(
                siteDir,
                0,
                () => {},
                (path) => path === '/otacky.wasm' && arrived,
            );
            try {
                const page = await openPage(await browserIn('en-US,en'), url, undefined, {
                    waitForModule: false,
                });
                await page.click('#Button1');
                release();
                await page.waitForFunction(() => document.getElementById('Label7').value !== '');
                assert.equal(await resultText(page), '6551.5');
                assert.deepEqual(await fieldTexts(page), {
                    Edit1: '65',
                    Edit6: '2.43',
                    Edit2: '3',
                    Edit3: '1.7',
                    Edit4: '13',
                    Edit5: '55',
                });
            } finally {
                await stopServer(server);
            }
        },
    );

    it('works offline after one visit, and a new build replaces the old cache and keeps the saved setups', async () => {
        // A copy of the site, so that the test can publish a "new build" of it.
        const root = mkdtempSync(join(tmpdir(), 'otacky-site-'));
        cpSync(siteDir, root, { recursive: true });
        let { server, url } = await startServer(root);
        const port = new URL(url).port;
        try {
            const page = await openPage(await browserIn('cs'), url);
            await until(
                page,
                () => navigator.serviceWorker.controller !== null,
                'the service worker',
            );
            const firstCaches = await page.evaluate(() => caches.keys());
            assert.equal(firstCaches.length, 1);
            assert.match(firstCaches[0], /^otacky-[0-9a-f]{16}$/);
            await page.$eval('#setup-name', (field) => {
                field.value = 'Pérák';
            });
            await page.click('#save-setup');
            const savedNames = () =>
                page.$$eval('#setup-list .setup-name', (names) =>
                    names.map((name) => name.textContent),
                );
            // Saved once the setups' code, fetched at this first reach, has arrived.
            await until(
                page,
                () => document.querySelector('#setup-list .setup-name')?.textContent === 'Pérák',
                'the setup saved',
            );

            await stopServer(server);
            await page.reload();
            await page.waitForSelector('html[data-ready]');
            await pressCalculate(page);
            assert.equal(await resultText(page), '6551,5');
            assert.deepEqual(await savedNames(), ['Pérák'], 'offline');

            const worker = join(root, 'sw.js');
            writeFileSync(
                worker,
                readFileSync(worker, 'utf8').replace(
                    /const VERSION\s*=\s*(["'])[0-9a-f]+\1/,
                    "const VERSION = 'next'",
                ),
            );
            ({ server } = await startServer(root, Number(port)));
            await page.evaluate(async () =>
                (await navigator.serviceWorker.getRegistration()).update(),
            );
            await until(
                page,
                async () => (await caches.keys()).join() === 'otacky-next',
                'the new cache alone',
            );
            // The setups' code, used under the old build, is kept offline under the new one too.
            assert.equal(
                await page.evaluate(
                    async () => (await caches.match('saved-setups.js')) !== undefined,
                ),
                true,
            );
            await page.reload();
            await page.waitForSelector('html[data-ready]');
            assert.equal(
                await page.evaluate(() =>
                    navigator.serviceWorker.controller?.scriptURL.endsWith('/sw.js'),
                ),
                true,
            );
            assert.deepEqual(await savedNames(), ['Pérák']);
        } finally {
            await stopServer(server);
            rmSync(root, { recursive: true, force: true });
        }
    });

    it("keeps every language's page and every part once the first visit is done, works offline with them, and says so once", async () => {
        const { server, url } = await startServer(siteDir);
        let serving = true;
        try {
            const page = await openPage(await browserIn('cs'), `${url}sk/`);
            await page.waitForSelector('html[data-offline="ready"]');
            const { page: words } = await import('../../web/page/words/sk.js');
            assert.equal(
                await page.$eval('#offline-status', (status) => status.textContent),
                words.offlineReady,
            );

            await stopServer(server);
            serving = false;
            // Pages never opened before, pressed without a network.
            for (const folder of ['', 'pl/', 'de/', 'en/']) {
                await page.goto(`${url}${folder}`);
                await page.waitForSelector('html[data-ready]');
                await pressCalculate(page);
                assert.match(await resultText(page), /^6551[,.]5$/, folder);
            }
            // The parts every page loads when the rider reaches for them, never reached for here.
            const parts = ['', 'sk/', 'en/']
                .flatMap((folder) =>
                    ['saved-setups.js', 'listening.js'].map((part) => `${url}${folder}${part}`),
                )
                .concat(`${url}hearing.js`, `${url}hearing.wasm`);
            assert.deepEqual(
                await page.evaluate(
                    (addresses) =>
                        Promise.all(
                            addresses.map((address) =>
                                fetch(address).then(
                                    (response) => response.ok,
                                    () => false,
                                ),
                            ),
                        ),
                    parts,
                ),
                parts.map(() => true),
            );
            // Said once: the next visit keeps it all again, quietly.
            await page.goto(`${url}sk/`);
            await page.waitForSelector('html[data-offline="ready"]');
            assert.equal(await page.$eval('#offline-status', (status) => status.textContent), '');
        } finally {
            if (serving) await stopServer(server);
        }
    });

    it('keeps the page, not another file of the site, when a navigation to that file comes before the page is kept', async () => {
        const { server, url } = await startServer(siteDir);
        let serving = true;
        try {
            const page = await openPage(await browserIn('cs'), url);
            await page.waitForSelector('html[data-offline="ready"]');
            // As before anything was kept: the root's page taken out of the cache.
            assert.equal(
                await page.evaluate(async () => {
                    const cache = await caches.open((await caches.keys())[0]);
                    return cache.delete(new URL('./', location).href);
                }),
                true,
            );
            await page.goto(`${url}manifest.webmanifest`);
            await page.waitForSelector('html[data-ready]');
            await stopServer(server);
            serving = false;
            await page.goto(url);
            await page.waitForSelector('html[data-ready]');
            await pressCalculate(page);
            assert.equal(await resultText(page), '6551,5');
        } finally {
            if (serving) await stopServer(server);
        }
    });

    it("fetches the saved setups' code only when the rider reaches for them, and saves what he clicked before it came", async () => {
        const served = [];
        let release;
        const arrived = new Promise((resolve) => {
            release = resolve;
        });
        // Held, so that the worker's keeping everything for offline (which asks for them once the
        // first visit is done) cannot have them served before the rider reaches for them.
        const unused = ['/saved-setups.js', '/icons/otacky-256.png'];
        const { server, url } = await startServer(
            siteDir,
            0,
            (path) => served.push(path),
            (path) => unused.includes(path) && arrived,
        );
        try {
            const page = await openPage(await browserIn('cs'), url);
            await until(
                page,
                () => navigator.serviceWorker.controller !== null,
                'the service worker',
            );
            // The first visit, the service worker's files included, leaves out what it does not use.
            assert.deepEqual(
                served.filter((path) => unused.includes(path)),
                [],
            );
            assert.deepEqual(
                (await requestsOf(page)).filter((address) =>
                    unused.some((path) => address.endsWith(path)),
                ),
                [],
            );
            await page.$eval('#setup-name', (field) => {
                field.value = 'Pionýr 21';
            });
            await page.click('#save-setup');
            // The section is busy while the code is on its way; nothing is saved before it has come.
            await until(
                page,
                () => document.getElementById('setups').getAttribute('aria-busy') === 'true',
                'the code asked for',
            );
            assert.equal(
                await page.evaluate(() => document.querySelectorAll('#setup-list li').length),
                0,
            );
            release();
            await until(
                page,
                () =>
                    document.querySelector('#setup-list .setup-name')?.textContent === 'Pionýr 21',
                'the setup saved',
            );
            assert.equal(
                await page.$eval('#setups-status', (status) => status.textContent),
                'Sestava „Pionýr 21“ uložena.',
            );
            // The page asked for the code once (the worker may have asked for it too, to keep it).
            assert.equal(
                (await requestsOf(page)).filter((address) => address.endsWith('/saved-setups.js'))
                    .length,
                1,
            );
        } finally {
            release();
            await stopServer(server);
        }
    });

    it("says so when the saved setups' code does not arrive, keeps everything typed, and asks again at the next reach", async () => {
        let lost = true;
        const { server, url } = await startServer(
            siteDir,
            0,
            () => {},
            (path) =>
                path === '/saved-setups.js' && lost ? Promise.reject(new Error('lost')) : null,
        );
        try {
            const page = await openPage(await browserIn('cs'), url);
            await typeInto(page, 'Počet zubů rozety [z]:', '58');
            await typeInto(page, 'Název sestavy:', 'Mustang 23');
            await page.click('#save-setup');
            await until(
                page,
                () => document.getElementById('setups-status').textContent !== '',
                'the status',
            );
            assert.equal(
                await page.$eval('#setups-status', (status) => status.textContent),
                'Uložené sestavy se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.',
            );
            assert.equal(await page.$eval('#setup-name', (field) => field.value), 'Mustang 23');
            assert.equal(await page.$eval('#Edit5', (field) => field.value), '58');
            assert.equal(await page.evaluate(() => localStorage.getItem('otacky-sestavy')), null);
            lost = false;
            await page.click('#save-setup');
            await until(
                page,
                () =>
                    document.querySelector('#setup-list .setup-name')?.textContent === 'Mustang 23',
                'the setup saved',
            );
            assert.equal(
                await page.$eval('#setups-status', (status) => status.textContent),
                'Sestava „Mustang 23“ uložena.',
            );
            assert.equal(
                JSON.parse(await page.evaluate(() => localStorage.getItem('otacky-sestavy')))
                    .setups[0].texts.z2,
                '58',
            );
        } finally {
            await stopServer(server);
        }
    });

    it('the single file works opened from disk, without fetching anything', async () => {
        const browser = await browserIn('cs');
        // What the page logs as it opens (where the driver hears the console): no error, none of
        // its content security policy among them.
        const errors = [];
        let page;
        if (engine === 'webkit') {
            page = await openPage(browser, pathToFileURL(singleFile).href);
        } else {
            page = await browser.newPage();
            page.on('console', (message) => {
                if (message.type() === 'error') errors.push(message.text());
            });
            await page.goto(pathToFileURL(singleFile).href);
            await page.waitForSelector('html[data-ready]');
        }
        await pressCalculate(page);
        assert.deepEqual(errors, []);
        // Its link is to a file on this computer, and "Kopírovat odkaz" says so.
        await page.evaluate(() => {
            Object.defineProperty(navigator, 'clipboard', {
                value: { writeText: () => Promise.resolve() },
            });
        });
        await afterPress(page, () => page.click('#copy-link'));
        await page.waitForFunction(
            () => document.getElementById('share-status').textContent !== '',
        );
        assert.equal(
            await page.$eval('#share-status', (status) => status.textContent),
            'Odkaz zkopírován. Stránka je otevřená ze souboru, takže odkaz otevře jen tento počítač.',
        );
        assert.equal(await resultText(page), '6551,5');
        assert.deepEqual(
            (await requestsOf(page)).filter((request) => !/^(file|data):/.test(request)),
            [],
        );
        assert.deepEqual(
            await page.$$eval(
                'script[src], link[href]:not([href^="data:"])',
                (external) => external.length,
            ),
            0,
        );
    });
});
