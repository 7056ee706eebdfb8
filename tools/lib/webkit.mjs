// WebKit, the engine of every iPhone browser, as WebKitGTK's MiniBrowser driven by Debian's
// WebKitWebDriver over W3C WebDriver, under an Xvfb of its own. It offers the part of
// puppeteer's browser and page that the browser tests use, so that the same tests run here too.
// The page's language is what navigator.languages reports, which WebKitGTK takes from the locale
// of the driver's process (that locale must be generated on the machine).
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

const MINIBROWSER = `/usr/lib/${process.arch === 'arm64' ? 'aarch64' : 'x86_64'}-linux-gnu/webkit2gtk-4.1/MiniBrowser`;

// The locale whose language the browser reports first, for an Accept-Language list.
const LOCALES = { cs: 'cs_CZ.UTF-8', en: 'en_US.UTF-8' };

// W3C WebDriver key codes of the keys the tests press by name.
const KEYS = {
    Backspace: '\uE003',
    Tab: '\uE004',
    Enter: '\uE007',
    Shift: '\uE008',
    Escape: '\uE00C',
    Space: ' ',
    ArrowLeft: '\uE012',
    ArrowUp: '\uE013',
    ArrowRight: '\uE014',
    ArrowDown: '\uE015',
    Control: '\uE009',
    PageUp: '\uE00E',
    PageDown: '\uE00F',
    End: '\uE010',
    Home: '\uE011',
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// How many new windows in a row may fail to run a script on a blank page before the browser is
// given up.
const WINDOW_TRIES = 5;

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Starts Xvfb on a free display; resolves to the process and its display name. -noreset keeps
// the server from resetting, and refusing new clients meanwhile, whenever its last client leaves.
async function startXvfb() {
    const xvfb = spawn(
        'Xvfb',
        ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] },
    );
    let number = '';
    for await (const chunk of xvfb.stdio[3]) {
        number += chunk;
        if (number.includes('\n')) break;
    }
    return { xvfb, display: `:${number.trim()}` };
}

// What a command's failure says when WebKit has lost the web process that ran the window's page
// (it crashed or was ended): the script then in flight has no result, and the session ends with
// the page. That is the browser's fault, whatever the page did: tools/run-browser-test runs such
// a test file once more.
export const PAGE_LOST = "WebKit lost the web process of the window's page";

// Whether WebKitWebDriver's answer says the page's web process is gone.
const isPageLost = ({ error, message }) =>
    message === 'Could not parse script result' ||
    (error === 'invalid session id' && /page crash or hang/.test(message));

// Whether a WebDriver command failed because the browser did not answer in time.
const isTimeout = (error) => /: (script )?timeout|: no answer within/.test(error.message);

// WebKit's script timeout runs from when a script starts in the page: a page that blocks its own
// thread holds a script command up for as long as it blocks. So the driver waits for a script's
// answer only this long, a while after the script timeout.
const SCRIPT_PATIENCE_MS = 20000;

// A function (called with the script's arguments) or a script's text, as a WebDriver script.
const scriptOf = (fn) => (typeof fn === 'string' ? fn : `return (${fn}).apply(null, arguments);`);

class WebDriverPage {
    constructor(browser, handle) {
        this.browser = browser;
        this.handle = handle;
        this.keyboard = {
            press: (key) => this.keys([key]),
            type: (text) => this.keys([...text]),
            // A key held (a modifier for the keys pressed next) until up: WebDriver keeps it down
            // from one command to the next.
            down: (key) => this.keyActions([{ type: 'keyDown', value: KEYS[key] ?? key }]),
            up: (key) => this.keyActions([{ type: 'keyUp', value: KEYS[key] ?? key }]),
        };
        this.mouse = {
            move: (x, y) =>
                this.actions([
                    { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                ]),
            down: () => this.actions([{ type: 'pointerDown', button: 0 }]),
            up: () => this.actions([{ type: 'pointerUp', button: 0 }]),
        };
    }

    // Every command goes to this page's window. A command the page does not answer in time names
    // the page.
    async command(method, path, body) {
        await this.browser.switchTo(this.handle);
        try {
            return await this.browser.command(method, path, body);
        } catch (error) {
            if (this.url && isTimeout(error)) error.message += ` (page ${this.url})`;
            throw error;
        }
    }

    async setViewport({ width, height }) {
        this.viewport = { width, height };
        // The window's frame and toolbar come on top of the page's size.
        const [outerWidth, outerHeight, innerWidth, innerHeight] = await this.evaluate(() => [
            window.outerWidth,
            window.outerHeight,
            window.innerWidth,
            window.innerHeight,
        ]);
        await this.command('POST', '/window/rect', {
            width: width + outerWidth - innerWidth,
            height: height + outerHeight - innerHeight,
        });
    }

    // Now and then (a few launches in a few dozen, on a busy machine) WebKitGTK never answers
    // scripts in a window, whatever its page: from when the window opens, or from the first page
    // opened in it. That is the browser's fault, not the site's: so a blank page must answer
    // first, and then the page just opened; a window where either does not is replaced by a new
    // one of the same size (each time logged). Once the site's page has answered, a page that
    // stops answering fails the test, with its address and what was waited for.
    goto(url) {
        return this.open(url, { windowAnswers: this.showsSiteOf(url) });
    }

    // Whether the page shown, which answered, is of the same site as `url`: the window then goes
    // there directly, as a reload does, for the reason given there.
    showsSiteOf(url) {
        if (!this.url) return false;
        const origin = new URL(url).origin;
        return origin !== 'null' && new URL(this.url).origin === origin;
    }

    // Opening the same address again. The window answered on it a moment ago, so it goes there
    // directly: by way of a blank page it would leave the site for as long as a silent window
    // takes to find out, and the automation session, which keeps a site's storage in memory,
    // drops the site's Cache Storage once no page of the site has been open for about ten seconds.
    // (So does `goto` to another page of the site shown.)
    reload() {
        return this.open(this.url, { windowAnswers: true });
    }

    // The silent windows stay open until the page has answered in a new one, for the same reason:
    // one may still be showing the site.
    async open(url, { windowAnswers }) {
        const silent = [];
        try {
            for (let tries = 1; ; ++tries) {
                if (!windowAnswers) {
                    this.url = null;
                    await this.answeringWindow(silent);
                }
                windowAnswers = false;
                this.url = url;
                await this.command('POST', '/url', { url });
                if (await this.answers()) return;
                if (tries === WINDOW_TRIES) {
                    throw new Error(
                        `WebKit runs no script in ${url} in ${tries} new windows in a row`,
                    );
                }
                console.error(
                    `WebKit: window ${this.handle} runs no script once ${url} is opened; ` +
                        'opening the page in a new window',
                );
                silent.push(await this.replaceWindow());
            }
        } finally {
            await this.closeWindows(silent);
        }
    }

    async answeringWindow(silent) {
        for (let tries = 1; ; ++tries) {
            await this.command('POST', '/url', { url: 'about:blank' });
            if (await this.answers()) return;
            if (tries === WINDOW_TRIES) {
                throw new Error(
                    `WebKit runs no script on a blank page in ${tries} new windows in a row`,
                );
            }
            console.error(
                `WebKit: window ${this.handle} runs no script on a blank page; ` +
                    'opening the page in a new window',
            );
            silent.push(await this.replaceWindow());
        }
    }

    // This page moves to a new window of the same size; resolves to the handle of the one it leaves.
    async replaceWindow() {
        const left = this.handle;
        this.handle = (
            await this.browser.command('POST', '/window/new', { type: 'window' })
        ).handle;
        await this.bringToFront();
        if (this.viewport) await this.setViewport(this.viewport);
        return left;
    }

    async closeWindows(handles) {
        if (handles.length === 0) return;
        for (const handle of handles) {
            await this.browser
                .switchTo(handle, true)
                .then(() => this.browser.command('DELETE', '/window'))
                .catch((error) =>
                    console.error(
                        `WebKit: the silent window ${handle} did not close: ${error.message}`,
                    ),
                );
        }
        await this.bringToFront();
    }

    // Whether the page runs a script within the session's script timeout.
    async answers() {
        try {
            return await this.evaluate(() => true);
        } catch (error) {
            if (isTimeout(error)) return false;
            throw error;
        }
    }

    title() {
        return this.command('GET', '/title');
    }

    bringToFront() {
        return this.browser.switchTo(this.handle, true);
    }

    // WebDriver then needs a window to be current: the browser's first one.
    async close() {
        await this.command('DELETE', '/window');
        await this.browser.switchTo(this.browser.first, true);
    }

    evaluate(fn, ...args) {
        return this.command('POST', '/execute/sync', { script: scriptOf(fn), args });
    }

    $eval(selector, fn, ...args) {
        return this.command('POST', '/execute/sync', {
            script: `const element = document.querySelector(arguments[0]);
                if (!element) throw new Error('no element matches ' + arguments[0]);
                return (${fn})(element, ...[...arguments].slice(1));`,
            args: [selector, ...args],
        });
    }

    $$eval(selector, fn, ...args) {
        return this.command('POST', '/execute/sync', {
            script: `return (${fn})([...document.querySelectorAll(arguments[0])], ...[...arguments].slice(1));`,
            args: [selector, ...args],
        });
    }

    // A handle to the first element matching `selector`, or null.
    async $(selector) {
        if (!(await this.evaluate((s) => document.querySelector(s) !== null, selector)))
            return null;
        return {
            click: () => this.click(selector),
            boundingBox: () =>
                this.$eval(selector, (element) => {
                    const { x, y, width, height } = element.getBoundingClientRect();
                    return { x, y, width, height };
                }),
        };
    }

    // As puppeteer's: the options (polling, timeout) are not used here. A page that does not
    // answer while it is waited for fails at once: it is blocking its own thread.
    async waitForFunction(fn, options = {}, ...args) {
        const end = Date.now() + 30000;
        const waitedFor = () => `${this.url ?? 'the page'}: ${String(fn).replace(/\s+/g, ' ')}`;
        while (Date.now() < end) {
            let holds;
            try {
                holds = await this.evaluate(fn, ...args);
            } catch (error) {
                if (isTimeout(error))
                    throw new Error(`no answer from the page while waiting for ${waitedFor()}`);
                throw error;
            }
            if (holds) return;
            await sleep(50);
        }
        throw new Error(`timed out waiting for ${waitedFor()} (${await this.shows()})`);
    }

    // What the window shows, for a failure's message: where its document is from and how far it
    // has loaded, whether a service worker controls it, and the start of its text.
    async shows() {
        try {
            return await this.evaluate(
                () =>
                    `the window shows ${location.href}, ${document.readyState}, ` +
                    `${navigator.serviceWorker?.controller ? '' : 'not '}controlled by a service worker: ` +
                    JSON.stringify((document.body?.innerText ?? '').slice(0, 80)),
            );
        } catch (error) {
            return `the window does not say what it shows: ${error.message}`;
        }
    }

    waitForSelector(selector) {
        return this.waitForFunction((s) => document.querySelector(s) !== null, {}, selector);
    }

    async focus(selector) {
        await this.$eval(selector, (element) => element.focus());
        await this.rendered();
    }

    // WebKit scrolls the page to the focused field's caret once more at its next rendering
    // update, after the command that focused the field or pressed a key in it has returned (and,
    // where the caret's font is a fallback for sans-serif, to the top of the page instead). A
    // click measured before that update lands where the page has since scrolled away from: so a
    // focus or a key is done only once the page has rendered a frame. A hidden page renders none.
    rendered() {
        return this.command('POST', '/execute/async', {
            script: `const done = arguments[arguments.length - 1];
                if (document.hidden) done();
                else requestAnimationFrame(() => setTimeout(done));`,
            args: [],
        });
    }

    // Where a click or the pointer goes: the element's centre once the page has rendered what was
    // done last (a field the page itself focused, as after a helper's button, is scrolled to at
    // the next frame), scrolled into view and rendered again.
    async settledCentreOf(selector) {
        await this.rendered();
        await this.centreOf(selector);
        await this.rendered();
        return this.centreOf(selector);
    }

    // The element's centre in the viewport, scrolled into view.
    centreOf(selector) {
        return this.$eval(selector, (element) => {
            element.scrollIntoView({ block: 'nearest' });
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x: Math.round(x + width / 2), y: Math.round(y + height / 2) };
        });
    }

    // A real click at the element's centre, as a person makes it.
    async click(selector) {
        const { x, y } = await this.settledCentreOf(selector);
        await this.actions([
            { type: 'pointerMove', x, y, origin: 'viewport' },
            { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 },
        ]);
    }

    // The window's page as a PNG, written to `path` when given, as puppeteer's (the viewport only).
    async screenshot({ path } = {}) {
        const image = Buffer.from(await this.command('GET', '/screenshot'), 'base64');
        if (path) (await import('node:fs')).writeFileSync(path, image);
        return image;
    }

    // The pointer moved onto the element's centre.
    async hover(selector) {
        const { x, y } = await this.settledCentreOf(selector);
        await this.actions([{ type: 'pointerMove', x, y, origin: 'viewport' }]);
    }

    actions(pointerActions) {
        return this.command('POST', '/actions', {
            actions: [
                {
                    type: 'pointer',
                    id: 'mouse',
                    parameters: { pointerType: 'mouse' },
                    actions: pointerActions,
                },
            ],
        });
    }

    // Presses and releases each key in turn (a key name of KEYS, or a character).
    keys(keys) {
        const actions = [];
        for (const key of keys) {
            const value = KEYS[key] ?? key;
            actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
        }
        return this.keyActions(actions);
    }

    async keyActions(actions) {
        await this.command('POST', '/actions', {
            actions: [{ type: 'key', id: 'keyboard', actions }],
        });
        await this.rendered();
    }
}

class WebDriverBrowser {
    constructor(driver, xvfb, base, session) {
        Object.assign(this, { driver, xvfb, base, session, first: null, current: null });
    }

    async command(method, path, body) {
        const request = (async () => {
            const response = await fetch(`${this.base}/session/${this.session}${path}`, {
                method,
                headers: { 'content-type': 'application/json; charset=utf-8' },
                body: body === undefined ? undefined : JSON.stringify(body),
            });
            return { ok: response.ok, value: (await response.json()).value };
        })();
        // Should it fail after it was given up, nobody is waiting for it any more.
        request.catch(() => {});
        const patience = path.startsWith('/execute/') ? SCRIPT_PATIENCE_MS : null;
        let timer = null;
        // Raced rather than aborted: Node.js 18's fetch does not always end on an abort.
        const late = new Promise((resolve, reject) => {
            if (patience === null) return;
            timer = setTimeout(
                () =>
                    reject(
                        new Error(
                            `WebDriver ${method} ${path}: no answer within ${patience / 1000} s`,
                        ),
                    ),
                patience,
            );
        });
        try {
            const { ok, value } = await Promise.race([request, late]);
            if (!ok) {
                const lost = isPageLost(value) ? `${PAGE_LOST}: ` : '';
                throw new Error(
                    `WebDriver ${method} ${path}: ${lost}${value.error}: ${value.message}`,
                );
            }
            return value;
        } finally {
            clearTimeout(timer);
        }
    }

    async switchTo(handle, always = false) {
        if (this.current === handle && !always) return;
        await this.command('POST', '/window', { handle });
        this.current = handle;
    }

    // A new window; the first one stays open but unused, so that closing a page never ends the
    // session.
    async newPage() {
        const { handle } = await this.command('POST', '/window/new', { type: 'window' });
        const page = new WebDriverPage(this, handle);
        await page.bringToFront();
        return page;
    }

    async close() {
        // A session still waiting for a page's answer may not end: the processes end all the same.
        const abort = new AbortController();
        const timer = setTimeout(() => abort.abort(), 5000);
        await fetch(`${this.base}/session/${this.session}`, {
            method: 'DELETE',
            signal: abort.signal,
        }).catch(() => {});
        clearTimeout(timer);
        this.driver.kill();
        this.xvfb.kill();
        await Promise.all([once(this.driver, 'exit'), once(this.xvfb, 'exit')]);
    }
}

// `language` is an Accept-Language list such as "cs" or "en-US,en"; its first language decides.
export async function launchWebKit(language = 'cs') {
    const locale = LOCALES[language.split(/[-,]/)[0]];
    if (!locale) throw new Error(`no locale for the language ${language}`);
    const { xvfb, display } = await startXvfb();
    const port = await freePort();
    const environment = { ...process.env, DISPLAY: display, LANG: locale, LC_ALL: locale };
    delete environment.LANGUAGE;
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        env: environment,
        stdio: 'ignore',
    });
    const base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
        try {
            if ((await (await fetch(`${base}/status`)).json()).value.ready) break;
        } catch (error) {
            if (tries > 100) throw error;
        }
        await sleep(50);
    }
    const response = await fetch(`${base}/session`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({
            capabilities: {
                alwaysMatch: {
                    // A page is ready for the tests once its document is parsed: they wait for the rest.
                    pageLoadStrategy: 'eager',
                    // A script or page the browser does not finish fails in seconds, not the five minutes
                    // WebDriver allows.
                    timeouts: { script: 10000, pageLoad: 60000 },
                    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
                },
            },
        }),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebKitWebDriver: ${value.message}`);
    const browser = new WebDriverBrowser(driver, xvfb, base, value.sessionId);
    browser.first = browser.current = await browser.command('GET', '/window');
    return browser;
}
