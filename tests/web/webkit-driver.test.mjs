// The WebKit driver's own rules (tools/lib/webkit.mjs): a window that runs no script on a blank
// page, or in the page just opened, is the browser's fault and is replaced, and closed; a site's
// page that stops answering after it has answered is the page's fault and fails what waited for
// it, naming the page and the wait.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { launchWebKit } from '../../tools/lib/webkit.mjs';
import { openSite } from './browser.mjs';

let site;
before(async () => {
    site = await openSite();
});
after(() => site?.close());

describe('the WebKit driver', () => {
    // The first window counts as silent when asked for the `silentAt`th time whether it answers:
    // 1, on the blank page; 2, once the site is opened in it.
    const silentWindows = [
        { silentAt: 1, where: 'on a blank page', logged: () => 'runs no script on a blank page' },
        { silentAt: 2, where: 'once the site is opened', logged: () => `runs no script once ${site.url} is opened` },
    ];
    for (const { silentAt, where, logged: expected } of silentWindows) {
        it(`replaces a window that runs no script ${where}, closes it and says so`, async (t) => {
            const browser = await launchWebKit('cs');
            t.after(() => browser.close());
            const page = await browser.newPage();
            const silent = page.handle;
            const answers = page.answers.bind(page);
            let asked = 0;
            page.answers = () => (page.handle === silent && ++asked === silentAt ? Promise.resolve(false) : answers());
            const logged = [];
            t.mock.method(console, 'error', (message) => logged.push(message));
            await page.goto(site.url);
            await page.waitForSelector('html[data-ready]');
            assert.notEqual(page.handle, silent);
            const handles = await browser.command('GET', '/window/handles');
            assert.ok(!handles.includes(silent), 'the silent window is closed');
            // WebKit may make a window silent of its own accord too: that one is logged as well.
            const aboutSilent = logged.filter((message) => message.includes(silent));
            assert.equal(aboutSilent.length, 1, logged.join('\n'));
            assert.ok(aboutSilent[0].includes(expected()), aboutSilent[0]);
        });
    }

    it('fails a wait on a page that blocks its own thread, naming the page and the wait', async (t) => {
        const browser = await launchWebKit('cs');
        t.after(() => browser.close());
        const page = await browser.newPage();
        await page.goto(site.url);
        await page.waitForSelector('html[data-ready]');
        // From a moment after this script has answered, for longer than the driver waits for one.
        await page.evaluate(() => {
            setTimeout(() => {
                const end = Date.now() + 40000;
                while (Date.now() < end);
            }, 500);
        });
        await assert.rejects(page.waitForFunction(() => document.title === 'never'),
            (error) => error.message.includes(site.url) && error.message.includes("document.title === 'never'") &&
                /no answer/.test(error.message));
    });
});
