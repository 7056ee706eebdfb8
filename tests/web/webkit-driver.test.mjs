// The WebKit driver's own rules (tools/lib/webkit.mjs): a window that runs no script on a blank
// page, or in the page just opened, is the browser's fault and is replaced, and closed once the
// page answers in a new one, so that a reload keeps the site open meanwhile; a site's page that
// stops answering after it has answered is the page's fault and fails what waited for it, naming
// the page and the wait.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import { PAGE_LOST, launchWebKit } from '../../tools/lib/webkit.mjs';
import { openSite, sleep } from './browser.mjs';
import { siteDir } from './site.mjs';

let site;
before(async () => {
    site = await openSite();
});
after(() => site?.close());

describe('the WebKit driver', () => {
    // A window made silent by the test: the first one asked, on a blank page or once the site is
    // opened in it, whether it answers. WebKit may silence a window of its own accord meanwhile
    // (seen on the blank page of a session's first window): that window is replaced and logged as
    // well, and the test's silence falls on the next window that gets as far, so that the test
    // holds whichever comes first.
    const silentWindows = [
        {
            where: 'on a blank page',
            at: () => null,
            logged: () => 'runs no script on a blank page',
        },
        {
            where: 'once the site is opened',
            at: () => site.url,
            logged: () => `runs no script once ${site.url} is opened`,
        },
    ];
    for (const { where, at, logged: expected } of silentWindows) {
        it(`replaces a window that runs no script ${where}, closes it and says so`, async (t) => {
            const browser = await launchWebKit('cs');
            t.after(() => browser.close());
            const page = await browser.newPage();
            const answers = page.answers.bind(page);
            let silent = null;
            page.answers = () => {
                if (silent === null && page.url === at()) {
                    silent = page.handle;
                    return Promise.resolve(false);
                }
                return answers();
            };
            const logged = [];
            t.mock.method(console, 'error', (message) => logged.push(message));
            await page.goto(site.url);
            await page.waitForSelector('html[data-ready]');
            assert.notEqual(silent, null, 'a window was made silent');
            assert.notEqual(page.handle, silent);
            const handles = await browser.command('GET', '/window/handles');
            assert.ok(!handles.includes(silent), 'the silent window is closed');
            const aboutSilent = logged.filter((message) => message.includes(silent));
            assert.equal(aboutSilent.length, 1, logged.join('\n'));
            assert.ok(aboutSilent[0].includes(expected()), aboutSilent[0]);
        });
    }

    // A window WebKit silences of its own accord, however often, up to the driver's patience.
    it('opens the site past windows WebKit silences on their own, one after another', async (t) => {
        const browser = await launchWebKit('cs');
        t.after(() => browser.close());
        const page = await browser.newPage();
        const answers = page.answers.bind(page);
        // Silent: the first window on the blank page, the second once the site is opened.
        const silenced = [];
        page.answers = () => {
            const first = silenced.length === 0 && page.url === null;
            const second = silenced.length === 1 && page.url === site.url;
            if (first || second) {
                silenced.push(page.handle);
                return Promise.resolve(false);
            }
            return answers();
        };
        t.mock.method(console, 'error', () => {});
        await page.goto(site.url);
        await page.waitForSelector('html[data-ready]');
        assert.equal(silenced.length, 2);
        const handles = await browser.command('GET', '/window/handles');
        for (const handle of silenced) assert.ok(!handles.includes(handle), `${handle} is closed`);
    });

    // WebKit's automation session keeps a site's storage in memory, and drops its Cache Storage
    // once no page of the site has been open for about ten seconds. A silent window costs the
    // driver a script timeout (ten seconds) before it gives up on it, so neither a reload nor a
    // move to a page of the same site may leave the site while it finds out.
    const offlineMoves = [
        { how: 'reloads', move: (page) => page.reload() },
        { how: 'opens a page of', move: (page, url) => page.goto(`${url}?again`) },
    ];
    for (const { how, move } of offlineMoves) {
        it(`${how} an offline site past a window that goes silent, its service worker's cache kept`, async (t) => {
            const { server, url } = await startServer(siteDir);
            let serving = true;
            const browser = await launchWebKit('cs');
            t.after(async () => {
                await browser.close();
                if (serving) await stopServer(server);
            });
            const page = await browser.newPage();
            await page.goto(url);
            await page.waitForFunction(
                () =>
                    navigator.serviceWorker.controller !== null &&
                    document.documentElement.dataset.ready === 'true',
            );
            await stopServer(server);
            serving = false;

            const answers = page.answers.bind(page);
            let silenced = null;
            page.answers = async () => {
                if (silenced !== null) return answers();
                silenced = page.handle;
                await sleep(15000);
                return false;
            };
            t.mock.method(console, 'error', () => {});
            await move(page, url);
            await page.waitForSelector('html[data-ready]');
            assert.notEqual(page.handle, silenced);
            assert.ok(
                !(await browser.command('GET', '/window/handles')).includes(silenced),
                'the silent window is closed',
            );
            assert.equal(
                await page.evaluate(() => navigator.serviceWorker.controller !== null),
                true,
            );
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
        await assert.rejects(
            page.waitForFunction(() => document.title === 'never'),
            (error) =>
                error.message.includes(site.url) &&
                error.message.includes("document.title === 'never'") &&
                /no answer/.test(error.message),
        );
    });

    // As when WebKit crashes: the page's web process is ended while the page runs a script, once
    // the script is seen to run (that process's time on the processor grows by its busy loop's).
    it('says that WebKit lost the page when its web process ends under a script', async (t) => {
        const browser = await launchWebKit('cs');
        t.after(() => browser.close());
        const page = await browser.newPage();
        await page.goto(site.url);
        await page.waitForSelector('html[data-ready]');
        const processes = webProcessesOf(browser.driver.pid);
        const before = processes.map(processorSecondsOf);
        const script = page.evaluate(() => {
            const end = Date.now() + 15000;
            while (Date.now() < end);
            return 'finished';
        });
        let busy;
        while (busy === undefined) {
            await sleep(20);
            busy = processes.find((pid, i) => processorSecondsOf(pid) > before[i] + 0.5);
        }
        process.kill(busy, 'SIGKILL');
        await assert.rejects(script, (error) => error.message.includes(PAGE_LOST));
    });
});

// The WebKitWebProcess processes started under the process `pid`.
function webProcessesOf(pid) {
    const children = readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8')
        .split(' ')
        .filter(Boolean)
        .map(Number);
    return children.flatMap((child) => {
        let command = '';
        try {
            command = readFileSync(`/proc/${child}/cmdline`, 'utf8');
        } catch {
            return []; // ended meanwhile
        }
        return [...(command.includes('WebKitWebProcess') ? [child] : []), ...webProcessesOf(child)];
    });
}

// The time the process has spent on the processor, in seconds (its user time).
function processorSecondsOf(pid) {
    const ticksPerSecond = 100; // Linux's USER_HZ
    // The fields after the command's name, which is in parentheses: utime is the 12th.
    const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
    return Number(fields[11]) / ticksPerSecond;
}
