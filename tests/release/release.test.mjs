// A release as a rider meets it, from its folder (OTACKY_RELEASE_DIR, tools/release's dist/), in
// a real browser (OTACKY_BROWSER): the site's archive unpacked into a sub-folder of a web server
// works there, offline too after one visit, and the one-file page computes opened from disk,
// fetching nothing. Both show the release's version.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import {
    engine,
    launchBrowser,
    openPage,
    pressCalculate,
    requestsOf,
    resultText,
    sleep,
} from '../web/browser.mjs';

const releaseDir = process.env.OTACKY_RELEASE_DIR;
assert.ok(releaseDir, 'OTACKY_RELEASE_DIR names the release folder');
const archive = readdirSync(releaseDir).find((file) => /^otacky-.+-web\.tar\.gz$/.test(file));
assert.ok(archive, `no otacky-VERSION-web.tar.gz in ${releaseDir}`);
const version = archive.match(/^otacky-(.+)-web\.tar\.gz$/)[1];

let browser;
before(async () => {
    browser = await launchBrowser(engine, 'cs');
});
after(() => browser?.close());

const versionShown = (page) => page.$eval('#version', (shown) => shown.textContent);

describe(`the release ${version} in ${engine}`, () => {
    it('the site archive, unpacked into a web server, works in its folder otacky/, offline too', async () => {
        const root = mkdtempSync(join(tmpdir(), 'otacky-release-'));
        let server;
        try {
            execFileSync('tar', ['-xzf', join(releaseDir, archive), '-C', root]);
            assert.deepEqual(
                readdirSync(root),
                ['otacky'],
                'the archive holds one folder, otacky/',
            );
            let url;
            ({ server, url } = await startServer(root));
            const page = await openPage(browser, `${url}otacky/`);
            await pressCalculate(page);
            assert.equal(await resultText(page), '6551,5');
            assert.equal(await versionShown(page), version);

            for (
                let i = 0;
                !(await page.evaluate(() => navigator.serviceWorker.controller !== null));
                ++i
            ) {
                assert.ok(i < 200, 'the service worker never took the page');
                await sleep(50);
            }
            assert.equal(
                await page.evaluate(() => navigator.serviceWorker.controller.scriptURL),
                `${url}otacky/sw.js`,
            );
            await stopServer(server);
            server = undefined;
            await page.reload();
            await page.waitForSelector('html[data-ready]');
            await pressCalculate(page);
            assert.equal(await resultText(page), '6551,5', 'offline');
        } finally {
            if (server) await stopServer(server);
            rmSync(root, { recursive: true, force: true });
        }
    });

    it("each language's one-file page computes opened from disk, fetching nothing", async () => {
        for (const language of ['cs', 'sk', 'pl', 'de', 'en']) {
            const file =
                language === 'cs' ? `otacky-${version}.html` : `otacky-${version}-${language}.html`;
            const page = await openPage(browser, pathToFileURL(join(releaseDir, file)).href);
            assert.equal(await page.evaluate(() => document.documentElement.lang), language);
            await pressCalculate(page);
            assert.equal(await resultText(page), '6551,5', file);
            assert.equal(await versionShown(page), version);
            assert.deepEqual(
                (await requestsOf(page)).filter((request) => !/^(file|data):/.test(request)),
                [],
                file,
            );
            await page.close();
        }
    });
});
