// The pages in Slovak, Polish, German and English, each in a browser of its language: its own
// words from its catalogue (the window's captions, the helpers' answers and failures, the lines
// beside the fields on unusual figures, the gears table, the printed sheet), the calculator's own failure message as the form has it, the same
// result as the module gives, the links to the other pages (for the rider and for search engines),
// axe-core; one site: a link and the saved setups shared between pages, the root page's offer of
// the browser's language, and a page visited kept offline by the service worker.
//   node --test tests/web/languages.test.mjs   (OTACKY_WEB_BUILD_DIR: the web build)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';

import { fill } from '../../web/page/wording.js';
import {
    launchBrowser,
    openFailure,
    openPage,
    pressCalculate,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadHelpersModule, loadModule, siteDir } from './site.mjs';
import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import { setupOf } from './module-setup.mjs';

const LANGUAGES = ['sk', 'pl', 'de', 'en'];
const catalogue = (code) => import(`../../web/page/words/${code}.js`);
const axeSource = readFileSync(
    createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
    'utf8',
);

let otacky;
let helpers;
let server;
let url;
before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    ({ server, url } = await startServer(siteDir));
});
after(() => stopServer(server));

// The decimal separator a browser in `code` writes numbers with.
const separatorOf = (code) => new Intl.NumberFormat(code).format(1.5).replace(/\d/g, '');
const textOf = (page, selector) => page.$eval(selector, (element) => element.textContent);

for (const code of LANGUAGES) {
    describe(`the ${code} page in a browser in ${code}`, () => {
        let browser;
        let words;
        before(async () => {
            browser = await launchBrowser('chromium', code);
            words = await catalogue(code);
        });
        after(() => browser.close());

        it('is in its language, with the window’s captions from its catalogue and the form’s start texts', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            assert.equal(await page.evaluate(() => document.documentElement.lang), code);
            assert.equal(await page.title(), words.form.TForm1);
            assert.equal(
                await page.$eval('meta[name="description"]', (meta) => meta.content),
                words.page.description,
            );
            // The primary ratios' hints are written with the browser's separator.
            const separator = separatorOf(code);
            for (const [control, caption] of Object.entries(words.form).filter(
                ([name]) => name !== 'TForm1',
            )) {
                assert.equal(
                    await textOf(page, `#${control}`),
                    caption.replace(/(\d),(\d)/g, `$1${separator}$2`),
                    control,
                );
            }
            // The spin buttons' ranges and the start texts are the form's, in every language.
            assert.deepEqual(
                await page.$eval('#UpDown2', (stepper) => [
                    stepper.dataset.lowest,
                    stepper.dataset.highest,
                ]),
                ['10', '15'],
            );
            assert.equal(await page.$eval('#Edit1', (field) => field.value), '65');
            await page.close();
        });

        it('gives the module’s result, and the calculator’s own failure message', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            const separator = separatorOf(code);
            await pressCalculate(page);
            assert.equal(
                await resultText(page),
                otacky.calculateEngineSpeed(
                    setupOf('3', '65', `1${separator}7`, '13', '55', `2${separator}43`),
                    separator,
                ).text,
            );
            assert.deepEqual(
                await page.$$eval('#gear-table tbody th', (cells) =>
                    cells.map((cell) => cell.textContent),
                ),
                words.gearing.gears,
            );
            await typeInto(page, words.form.Label1, 'abc');
            await page.click('#Button1');
            await page.waitForSelector('#failure[open]');
            assert.equal(await openFailure(page), "'abc' is not a valid floating point value.");
            await page.close();
        });

        it('words the helpers’ answers and what they cannot use', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            const separator = separatorOf(code);
            const shown = (id, text) =>
                page.waitForFunction(
                    (output, expected) => document.getElementById(output).value === expected,
                    {},
                    id,
                    text,
                );
            const tyre = helpers.tyreCircumference('90/90-16', separator);
            await typeInto(page, words.page.tyreSize, '90/90-16');
            await shown('tyre-figures', fill(words.helperAnswers.tyre, tyre));
            await typeInto(page, `${words.page.turns}:`, '0');
            await typeInto(page, `${words.page.distance}:`, '17');
            await shown(
                'roll-out-figure',
                `${fill(words.helpers.unusable, {
                    field: words.page.turns,
                    typed: '0',
                    expected: words.helpers.expected.turns,
                    example: '10',
                })}.`,
            );
            // A chain too short for its own sprockets, and the pair in the fields' answer.
            await typeInto(page, `${words.page.links}:`, '30');
            await pressCalculate(page);
            assert.equal(
                await textOf(page, '#chain-answer'),
                `${fill(words.helpers.chainTooShort, { links: '30', pinion: '13', sprocket: '55' })}.`,
            );
            await page.close();
        });

        it('says in its words beside the calculator’s fields what no Jawa has', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            const separator = separatorOf(code);
            const write = (value) => otacky.numberToText(value, separator);
            const cases = [
                ['Edit1', '0', words.unusualFigures.speed],
                [
                    'Edit3',
                    '3',
                    fill(words.helpers.unusualCircumference, {
                        lowest: write(1.6),
                        highest: write(1.8),
                    }),
                ],
                ['Edit4', '9', fill(words.unusualFigures.pinion, { lowest: '10', highest: '15' })],
                [
                    'Edit5',
                    '90',
                    fill(words.unusualFigures.sprocket, { lowest: '50', highest: '80' }),
                ],
                [
                    'Edit6',
                    `1${separator}5`,
                    fill(words.unusualFigures.primary, { lowest: write(2.4), highest: write(3.8) }),
                ],
            ];
            for (const [id, typed, said] of cases) {
                await typeInto(page, await textOf(page, `label[for="${id}"]`), typed);
                await page.waitForFunction(
                    (line, expected) => document.getElementById(line)?.textContent === expected,
                    {},
                    `${id}-unusual`,
                    said,
                );
            }
            await page.close();
        });

        it('heads the printed sheet in its language', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            await pressCalculate(page);
            await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            const date = await page.evaluate(
                (locale) => new Date().toLocaleDateString(locale),
                words.language.locale,
            );
            assert.equal(await textOf(page, '#sheet-title'), fill(words.sheet.printed, { date }));
            await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
            await page.close();
        });

        it('links to the other pages, for the rider and for search engines, and the rider’s link takes the figures along', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            const alternates = await page.$$eval('link[rel="alternate"]', (links) =>
                links.map((link) => [link.hreflang, link.getAttribute('href')]),
            );
            assert.deepEqual(
                alternates.map(([language]) => language),
                ['cs', 'sk', 'pl', 'de', 'en', 'x-default'],
            );
            const root = alternates[0][1];
            assert.match(root, /^https:\/\/.+\/$/);
            assert.deepEqual(
                alternates.map(([, href]) => href),
                [root, `${root}sk/`, `${root}pl/`, `${root}de/`, `${root}en/`, root],
            );
            const others = ['cs', ...LANGUAGES].filter((other) => other !== code);
            const names = await Promise.all(
                others.map(async (other) => (await catalogue(other)).language.name),
            );
            assert.deepEqual(
                await page.$$eval('nav.languages a', (links) =>
                    links.map((link) => [link.hreflang, link.lang, link.textContent, link.href]),
                ),
                others.map((other, i) => [
                    other,
                    other,
                    names[i],
                    other === 'cs' ? url : `${url}${other}/`,
                ]),
            );
            // Only the root page offers a language.
            assert.equal(await page.$('#language-offer'), null);

            // A press on this page, and the switch to another: the same setup, the same result.
            await typeInto(page, words.form.Label5, '58');
            await pressCalculate(page);
            const result = await resultText(page);
            const other = others.at(-1);
            await Promise.all([
                page.waitForNavigation(),
                page.click(`nav.languages a[hreflang="${other}"]`),
            ]);
            await page.waitForSelector('html[data-ready]');
            assert.equal(await page.evaluate(() => document.documentElement.lang), other);
            await page.waitForFunction(() => document.getElementById('Label7').value !== '');
            const mine = separatorOf(code);
            const theirs = separatorOf(other);
            assert.equal((await resultText(page)).replace(theirs, mine), result);
            assert.equal(await page.$eval('#Edit5', (field) => field.value), '58');
            await page.close();
        });

        it('has no accessibility violation that axe-core finds, after a result with a limit too', async () => {
            const page = await openPage(browser, `${url}${code}/`);
            await page.evaluate(axeSource);
            const violations = () =>
                page.evaluate(async () =>
                    (await window.axe.run(document)).violations.map(
                        (v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`,
                    ),
                );
            assert.deepEqual(await violations(), [], 'start');
            await typeInto(page, `${words.page.limit} [${words.form.Label15}]:`, '6500');
            await typeInto(page, words.form.Label5, '54');
            await pressCalculate(page);
            await pressCalculate(page);
            assert.deepEqual(await violations(), [], 'after a result');
            await page.close();
        });
    });
}

describe('one site in five languages', () => {
    it('the root page offers the page in the browser’s language, worded in it, and never goes there by itself', async () => {
        for (const [browserLanguage, offered] of [
            ['pl', 'pl'],
            ['de-AT', 'de'],
            ['en-GB', 'en'],
            ['cs', null],
            ['fr', null],
        ]) {
            const browser = await launchBrowser('chromium', browserLanguage);
            try {
                const page = await openPage(browser, url);
                const shown = await page.$$eval('#language-offer a:not([hidden])', (links) =>
                    links.map((link) => [link.hreflang, link.lang, link.textContent]),
                );
                const expected = offered
                    ? [[offered, offered, (await catalogue(offered)).language.offer]]
                    : [];
                assert.deepEqual(shown, expected, browserLanguage);
                assert.equal(await page.evaluate(() => location.pathname), '/', browserLanguage);
            } finally {
                await browser.close();
            }
        }
    });

    it('a setup saved on one page is listed on the others', async () => {
        const browser = await launchBrowser('chromium', 'de');
        try {
            const words = await catalogue('de');
            const page = await openPage(browser, `${url}de/`);
            await typeInto(page, words.page.setupName, 'Ogar 200');
            await page.waitForSelector('#setups[data-ready]');
            await page.click('#save-setup');
            await page.waitForFunction(
                () => document.querySelector('#setup-list .setup-name')?.textContent === 'Ogar 200',
            );
            for (const other of ['', 'pl/']) {
                const there = await openPage(browser, `${url}${other}`);
                await there.hover('#setups');
                await there.waitForFunction(
                    () =>
                        document.querySelector('#setup-list .setup-name')?.textContent ===
                        'Ogar 200',
                );
                await there.close();
            }
        } finally {
            await browser.close();
        }
    });

    it('the service worker keeps a page visited after the first one, for offline use', async () => {
        const copy = await startServer(siteDir);
        const browser = await launchBrowser('chromium', 'en');
        try {
            const page = await openPage(browser, copy.url);
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            await page.goto(`${copy.url}en/`);
            await page.waitForSelector('html[data-ready]');
            // Kept once fetched through the worker; then the site goes away.
            await page.waitForFunction(
                async () =>
                    (await caches.match(new URL('app.js', location.href).href)) !== undefined,
            );
            await stopServer(copy.server);
            await page.reload();
            await page.waitForSelector('html[data-ready]');
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
            await pressCalculate(page);
            assert.equal(
                await resultText(page),
                otacky.calculateEngineSpeed(setupOf('3', '65', '1.7', '13', '55', '2.43'), '.')
                    .text,
            );
        } finally {
            await browser.close();
            await stopServer(copy.server).catch(() => {});
        }
    });
});

// Where each heading of the gears table and the matrix's corner breaks its lines: each line's last
// character before a break, read from where the browser lays each character out.
function headingBreaks() {
    const headings = [
        ...document.querySelectorAll('#gear-table thead th, #sprocket-matrix th.corner'),
    ];
    return headings.map((heading) => {
        const breaks = [];
        let lineTop = null;
        let before = '';
        const walker = document.createTreeWalker(heading, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            for (let at = 0; at < node.data.length; ++at) {
                const range = document.createRange();
                range.setStart(node, at);
                range.setEnd(node, at + 1);
                // A character's own box: the last one, after a line it may close with a hyphen.
                const box = [...range.getClientRects()].filter((rect) => rect.width > 0).at(-1);
                const character = node.data[at];
                if (box && character !== ' ') {
                    if (lineTop !== null && box.top > lineTop + 2) breaks.push(before);
                    lineTop = box.top;
                }
                before = character;
            }
        }
        const overflows = heading.scrollWidth > heading.clientWidth;
        return { heading: heading.textContent, hidden: heading.hidden, breaks, overflows };
    });
}

describe('every page on a phone', () => {
    it('breaks the gears table’s and the matrix’s headings only between words or at a hyphen, within the phone’s width', async () => {
        const browser = await launchBrowser('chromium', 'cs');
        try {
            for (const code of ['cs', ...LANGUAGES]) {
                for (const width of [320, 360]) {
                    const page = await openPage(browser, code === 'cs' ? url : `${url}${code}/`, {
                        width,
                        height: 740,
                        hasTouch: true,
                        isMobile: true,
                    });
                    // Every column shown: a change beside the previous press, and a limit.
                    await pressCalculate(page);
                    await page.$eval('#Edit5', (field) => {
                        field.value = '54';
                    });
                    await pressCalculate(page);
                    await page.$eval('#engine-limit', (field) => {
                        field.value = '6500';
                    });
                    await pressCalculate(page);
                    const headings = await page.evaluate(headingBreaks);
                    assert.equal(headings.length, 5, code);
                    for (const { heading, hidden, breaks, overflows } of headings) {
                        const where = `${code} at ${width} px: ${heading}`;
                        assert.equal(hidden, false, where);
                        // The matrix's corner is narrower than its name and may run under the first pinion's
                        // column, which has no text there.
                        if (heading !== headings.at(-1).heading)
                            assert.equal(overflows, false, where);
                        for (const last of breaks) assert.match(last, /^[ \u00ad/-]$/, where);
                    }
                    assert.equal(
                        await page.evaluate(() => document.documentElement.scrollWidth),
                        width,
                        code,
                    );
                    await page.close();
                }
            }
        } finally {
            await browser.close();
        }
    });
});
