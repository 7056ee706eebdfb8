// What the browser tests share: the engine under test, a page on the served site in a given
// language, and the ways a person works the page (find a field by its label, type, press).
import { launchBrowser } from '../../tools/lib/browsers.mjs';
import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import { helperFailureText } from '../../web/page/wheel/helper-failure.js';
import { siteDir } from './site.mjs';

// CTest runs each browser test file once per engine: chromium, firefox or webkit.
export const engine = process.env.OTACKY_BROWSER ?? 'chromium';

export { launchBrowser };

// The built site served and the engine's browser in Czech, for a test file's tests: { url,
// browser, close() }.
export async function openSite() {
    const { server, url } = await startServer(siteDir);
    const browser = await launchBrowser(engine, 'cs');
    return {
        url,
        browser,
        async close() {
            await browser.close();
            await stopServer(server);
        },
    };
}

// Opens `url` in a new page and, unless told otherwise, waits until the calculation module is
// loaded (otherwise only until the document is parsed and the page's scripts have run). Every
// request the page makes is kept in page.requests where the engine's driver can watch them.
export async function openPage(
    browser,
    url,
    viewport = { width: 1280, height: 800 },
    { waitForModule = true } = {},
) {
    const page = await browser.newPage();
    // The page keeps what the rider did last for the next page opened: each test's page starts
    // anew, so what one leaves is taken away as it closes, from a file of the site that runs no
    // script (the page's own may still be finishing what the test last did, a held key's repeat).
    const close = page.close.bind(page);
    page.close = async () => {
        try {
            const origin = await page.evaluate(() => location.origin);
            if (origin.startsWith('http')) await page.goto(`${origin}/manifest.webmanifest`);
            await page.evaluate(() => localStorage.removeItem('otacky-stav-1'));
        } catch {
            // A page that no longer answers keeps nothing the next test could read, or fails it.
        }
        return close();
    };
    if (page.on) {
        page.requests = [];
        page.on('request', (request) => page.requests.push(request.url()));
    }
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    if (waitForModule) await page.waitForSelector('html[data-ready]');
    return page;
}

// The addresses the page fetched: as the driver saw them, or, where it cannot watch (WebDriver),
// as the page's own resource timing lists them.
export async function requestsOf(page) {
    return (
        page.requests ??
        page.evaluate(() => [
            location.href,
            ...performance.getEntriesByType('resource').map((entry) => entry.name),
        ])
    );
}

// The id of the control whose <label> reads `text` exactly.
export function controlByLabel(page, text) {
    return page.evaluate((labelText) => {
        const label = [...document.querySelectorAll('label')].find(
            (l) => l.textContent === labelText,
        );
        if (!label) throw new Error(`no label "${labelText}"`);
        return label.control.id;
    }, text);
}

// Replaces the text of the field labelled `label` by typing `text`, as a user would.
export async function typeInto(page, label, text) {
    const id = await controlByLabel(page, label);
    await page.focus(`#${id}`);
    await page.$eval(`#${id}`, (field) => field.select());
    await page.keyboard.press('Backspace');
    if (text !== '') await page.keyboard.type(text);
}

// Types `name` into "Název sestavy:". The saved setups' code arrives when the rider first reaches
// for them: this waits until it runs the section, so that a click on its buttons is handled at once.
export async function nameSetup(page, name) {
    await typeInto(page, 'Název sestavy:', name);
    await page.waitForSelector('#setups[data-ready]');
}

// The calculator's six field texts by id (not the helpers' fields under the circumference).
export function fieldTexts(page) {
    return page.$$eval('main .row > .field > input', (fields) =>
        Object.fromEntries(fields.map((f) => [f.id, f.value])),
    );
}

export const resultText = (page) => page.$eval('#Label7', (output) => output.value);

export { afterPress, pressCalculate } from '../../tools/lib/press.mjs';

// The open error box's message, or null when none is open.
export function openFailure(page) {
    return page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        return dialog && dialog.querySelector('#failure-message').textContent;
    });
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What `page` says when a helper cannot use what it was given: the module's failed `outcome`
// worded as the page words it (`decimal`: the module's separator; `pair`: the pinion and sprocket
// the chain on the bike runs on), each field named by its label on the page.
export async function helperFailure(page, outcome, decimal = ',', pair = null) {
    const labels = await page.$$eval('label[for]', (all) =>
        Object.fromEntries(
            all.map((label) => [label.htmlFor, label.textContent.trim().replace(/\s*:$/, '')]),
        ),
    );
    return helperFailureText(outcome, decimal, pair, (id) => labels[id]);
}
