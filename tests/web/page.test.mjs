// The calculator page in a real browser (OTACKY_BROWSER: chromium, firefox or webkit), driven as a person
// would: fields found by their labels, typed into, the button pressed, what is shown read back.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import {
    afterPress,
    controlByLabel,
    engine,
    fieldTexts,
    nameSetup,
    openFailure,
    openPage,
    openSite,
    pressCalculate,
    requestsOf,
    resultText,
    sleep,
    typeInto,
} from './browser.mjs';
import { readFormCases } from './case-file.mjs';
import { siteDir } from './site.mjs';

const SPEED = 'Rychlost [km{h]:';
const GEAR = 'Zařazená rychlost:';
const CIRCUMFERENCE = 'Obvod kola [m]:';
const PINION = 'Počet zubů pastorku sekundárního převodu [z]:';
const SPROCKET = 'Počet zubů rozety [z]:';
const PRIMARY = 'Primární převod:';
const CAPTION = 'Výpočet otáček motoru pro Jawa 20,21,23';
// The fields' start texts, as the form has them.
const CZECH_START = Object.fromEntries(
    readFormCases('start_texts.tsv').filter(([id]) => id.startsWith('Edit')),
);

let site;
let url;
let browser;

before(async () => {
    site = await openSite();
    ({ url, browser } = site);
});

after(() => site?.close());

describe(`the calculator page in ${engine}`, () => {
    it('starts with the window’s texts, in the window’s order, from its own site only', async () => {
        const page = await openPage(browser, url);
        assert.equal(await page.title(), CAPTION);
        // (The note beside the gear field is the page's own, and empty until a press needs it.)
        const texts = await page.$$eval(
            'main h1, main label, main li, main p.hints:not(#gear-note), main button, ' +
                'main #Label15, main .credit',
            (elements) =>
                elements
                    .filter((e) => !e.closest('.stepper, .circumference-help'))
                    .map((e) => e.textContent),
        );
        assert.deepEqual(texts, [
            CAPTION,
            SPEED,
            PRIMARY,
            'Primární převod "9/34" = 3,78',
            'Primární převod "11/34" = 3,09',
            'Primární převod "14/34" = 2,43',
            'Při použití jiných variant "primárů" je nutné provést vlastní výpočet primárního převodu',
            GEAR,
            CIRCUMFERENCE,
            'Každý si změří obvod kola, na kterém měří rychlost a hodnotu zadá do programu',
            PINION,
            SPROCKET,
            'Vypočítej otáčky motoru',
            'Otáčky motoru:',
            'ot/min',
            'Pro jezdce a mechaniky Jawa 20, 21 a 23',
        ]);
        assert.deepEqual(await fieldTexts(page), CZECH_START);
        assert.equal(await resultText(page), '');
        // The number keypad on phones, but no filter and no browser validation; a tyre's size has
        // letters too, and so may the circumference a speedometer was set for. (A saved setup's
        // name is no number, nor is the link to copy by hand, and the file to read setups from no
        // text.)
        const fields = await page.$$eval(
            'input:not(#setup-name, #link-field, [type="file"], [type="radio"])',
            (all) =>
                all.map((f) => [f.type, f.inputMode, f.maxLength, f.pattern, f.required, f.id]),
        );
        const lettersToo = ['tyre-size', 'speedometer-set-for'];
        for (const [type, inputMode, ...rest] of fields) {
            const id = rest.pop();
            assert.deepEqual(
                [type, inputMode, ...rest],
                ['text', lettersToo.includes(id) ? '' : 'decimal', -1, '', false],
                id,
            );
        }
        assert.deepEqual(
            (await requestsOf(page)).filter((request) => !request.startsWith(url)),
            [],
        );
        await page.close();
    });

    it(
        'shows the page before the module arrives and computes a press made meanwhile',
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
            const slow = await startServer(
                siteDir,
                0,
                () => {},
                (path) => path === '/otacky.wasm' && arrived,
            );
            try {
                const page = await openPage(browser, slow.url, undefined, { waitForModule: false });
                const shown = await page.evaluate(() => ({
                    ready: document.documentElement.dataset.ready ?? null,
                    button: document.getElementById('Button1').getBoundingClientRect().height > 0,
                    labels: [...document.querySelectorAll('label')].filter(
                        (l) => l.offsetHeight > 0,
                    ).length,
                }));
                // The calculator's seven labels, the five of the circumference's helpers and the
                // speedometer's, the chain's four, the listening section's engine, its three ranges
                // and its reading, and the saved setups' name.
                assert.deepEqual(shown, { ready: null, button: true, labels: 22 });
                await page.click('#Button1');
                await sleep(300);
                assert.equal(await resultText(page), '', 'nothing to compute with yet');
                release();
                await page.waitForFunction(() => document.getElementById('Label7').value !== '');
                assert.equal(await resultText(page), '6551,5');
                await page.close();
            } finally {
                release();
                await stopServer(slow.server);
            }
        },
    );

    it('computes with the six texts and shows the result between its labels', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        assert.equal(await resultText(page), '6551,5');
        const output = await page.$eval('#Label7', (o) => [
            o.labels[0].textContent,
            o.getAttribute('aria-live'),
            o.nextElementSibling.textContent,
        ]);
        assert.deepEqual(output, ['Otáčky motoru:', 'polite', 'ot/min']);
        // Any text may be typed: 120 km/h is beyond the spin button's range but is computed.
        await typeInto(page, SPEED, '120');
        await pressCalculate(page);
        assert.equal(await resultText(page), '12095');
        await page.close();
    });

    it('spin buttons clamp, answer the arrow keys and start from a whole-number text', async () => {
        const page = await openPage(browser, url);
        const cases = [
            // label, text typed first, steps (+1 up arrow, -1 down arrow, "up"/"down" keys), texts after each
            [GEAR, '3', [+1, -1, -1, -1], ['3', '2', '1', '1']],
            [SPEED, '120', ['down'], ['99']],
            [SPEED, ' 7 ', ['up', 'up'], ['8', '9']],
            [PINION, '13,5', [+1], ['14']],
            [SPROCKET, 'abc', ['down'], ['54']],
            [SPROCKET, '79', [+1, +1], ['80', '80']],
        ];
        for (const [label, typed, steps, expected] of cases) {
            await typeInto(page, label, typed);
            const id = await controlByLabel(page, label);
            const seen = [];
            for (const step of steps) {
                if (typeof step === 'number') {
                    const arrow = await page.$(
                        `.stepper[data-field="${id}"] button[data-step="${step}"]`,
                    );
                    await arrow.click();
                } else {
                    await page.focus(`#${id}`);
                    await page.keyboard.press(step === 'up' ? 'ArrowUp' : 'ArrowDown');
                }
                seen.push(await page.$eval(`#${id}`, (f) => f.value));
            }
            assert.deepEqual(seen, expected, `${label} from "${typed}"`);
        }
        const names = await page.$$eval('.stepper button', (all) =>
            all.map((b) => b.getAttribute('aria-label')),
        );
        assert.deepEqual(names, [
            'Zvýšit rychlost jízdy',
            'Snížit rychlost jízdy',
            'Zvýšit zařazenou rychlost',
            'Snížit zařazenou rychlost',
            'Přidat zub pastorku',
            'Ubrat zub pastorku',
            'Přidat zub rozety',
            'Ubrat zub rozety',
        ]);
        await page.close();
    });

    it('holding an arrow repeats at a steady pace and stops at the end of the range', async () => {
        const page = await openPage(browser, url);
        await typeInto(page, SPEED, '0');
        // The field's changes with their times, watched from inside the page.
        await page.evaluate(() => {
            const field = document.getElementById('Edit1');
            window.steps = [];
            let last = field.value;
            setInterval(() => {
                if (field.value !== last)
                    window.steps.push([performance.now(), (last = field.value)]);
            }, 2);
        });
        const arrow = await (await page.$('[aria-label="Zvýšit rychlost jízdy"]')).boundingBox();
        await page.mouse.move(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
        await page.mouse.down();
        await sleep(1400);
        await page.mouse.up();
        await sleep(200);
        const steps = await page.evaluate(() => window.steps);
        const values = steps.map(([, value]) => Number(value));
        assert.deepEqual(
            values,
            values.map((_, i) => i + 1),
            'steps of one, in order',
        );
        assert.ok(values.length >= 8, `${values.length} steps in 1.4 s`);
        // No acceleration: the last repeats come no faster than the first ones.
        const gaps = steps.slice(2).map(([time], i) => time - steps[i + 1][0]);
        const mean = (list) => list.reduce((a, b) => a + b, 0) / list.length;
        assert.ok(mean(gaps.slice(-3)) >= 0.6 * mean(gaps.slice(0, 3)), `gaps ${gaps}`);

        await typeInto(page, SPEED, '98');
        await page.mouse.down();
        await sleep(800);
        await page.mouse.up();
        assert.equal(await page.$eval('#Edit1', (f) => f.value), '100');
        await page.close();
    });

    it('a failure opens the error box; closing it changes nothing and gives the focus back', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        const cases = [
            [CIRCUMFERENCE, 'abc', "'abc' is not a valid floating point value."],
            [CIRCUMFERENCE, 'á 1,7', "'á 1,7' is not a valid floating point value."],
            [CIRCUMFERENCE, '0', 'Floating point division by zero.'],
            [SPEED, '1E400', 'Floating point overflow.'],
            [PINION, '0', 'Floating point division by zero.'],
        ];
        for (const [label, text, message] of cases) {
            await typeInto(page, label, text);
            const before = await fieldTexts(page);
            await pressCalculate(page);
            assert.equal(await openFailure(page), message);
            const box = await page.$eval('dialog[open]', (d) => [
                d.getAttribute('role'),
                document.getElementById(d.getAttribute('aria-labelledby')).textContent,
                d.querySelectorAll('button').length,
                d.matches(':modal'),
            ]);
            assert.deepEqual(box, ['alertdialog', 'otacky', 1, true]);
            await page.click('#failure-ok');
            assert.equal(await openFailure(page), null);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
            assert.deepEqual(await fieldTexts(page), before);
            assert.equal(await resultText(page), '6551,5');
            await typeInto(page, label, CZECH_START[await controlByLabel(page, label)]);
        }
        await page.close();
    });

    it('the error box gives the focus back as it closes, before the next key is read', async () => {
        const page = await openPage(browser, url);
        await typeInto(page, SPEED, 'abc');
        // Each way of closing, with where the focus is in the same task as the closing.
        // The caret at the end of the circumference, the button pressed without moving the focus.
        const pressFromCircumference = async () => {
            await page.focus('#Edit3');
            await page.$eval('#Edit3', (f) => f.setSelectionRange(f.value.length, f.value.length));
            await afterPress(page, () =>
                page.evaluate(() => document.getElementById('Button1').click()),
            );
        };
        for (const way of ['OK', 'Escape']) {
            await pressFromCircumference();
            assert.equal(
                await openFailure(page),
                "'abc' is not a valid floating point value.",
                way,
            );
            const after = await page.evaluate((way) => {
                const dialog = document.getElementById('failure');
                if (way === 'OK') document.getElementById('failure-ok').click();
                else
                    dialog.dispatchEvent(
                        new KeyboardEvent('keydown', {
                            key: 'Escape',
                            bubbles: true,
                            cancelable: true,
                        }),
                    );
                return [document.activeElement.id, dialog.open];
            }, way);
            assert.deepEqual(after, ['Edit3', false], way);
        }
        // A key pressed at once goes to that field.
        await pressFromCircumference();
        await page.keyboard.press('Escape');
        await page.keyboard.type('5');
        assert.equal(await page.$eval('#Edit3', (f) => f.value), '1,75');
        await page.close();
    });

    it('a gear other than 1, 2 or 3 gives no result and no message', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        await typeInto(page, GEAR, '4');
        await typeInto(page, SPEED, 'abc');
        await pressCalculate(page);
        assert.equal(await openFailure(page), null);
        assert.equal(await resultText(page), '6551,5');
        await page.close();
    });

    it('reads the separator again when the browser’s languages change, fields untouched', async () => {
        const page = await openPage(browser, url);
        await page.evaluate(() => {
            Object.defineProperty(navigator, 'languages', { get: () => ['en-US', 'cs'] });
            window.dispatchEvent(new Event('languagechange'));
        });
        assert.deepEqual(await fieldTexts(page), CZECH_START);
        await pressCalculate(page);
        assert.equal(await openFailure(page), "'1,7' is not a valid floating point value.");
        await page.click('#failure-ok');
        await typeInto(page, CIRCUMFERENCE, '1.7');
        await typeInto(page, PRIMARY, '2.43');
        await pressCalculate(page);
        assert.equal(await resultText(page), '6551.5');
        await page.close();
    });

    it(
        'fits a phone: no sideways scrolling, nothing overlaps, large touch targets',
        {
            skip:
                engine === 'webkit' &&
                'MiniBrowser windows are at least 447 px wide and have no touch emulation',
        },
        async () => {
            const page = await openPage(browser, url, {
                width: 360,
                height: 740,
                hasTouch: true,
                isMobile: true,
            });
            await pressCalculate(page);
            const layout = await page.evaluate(() => {
                const named = (e) => e.id || e.getAttribute('aria-label') || e.textContent;
                const shown = [
                    ...document.querySelectorAll(
                        'main :is(h1, label, input, button, li, p, span, output)',
                    ),
                ]
                    .filter(
                        (e) =>
                            e.getClientRects().length > 0 &&
                            !e.querySelector('input, output, button'),
                    )
                    .map((e) => ({ name: named(e), rect: e.getBoundingClientRect() }));
                const overlaps = [];
                for (const [i, a] of shown.entries()) {
                    for (const b of shown.slice(i + 1)) {
                        const x =
                            Math.min(a.rect.right, b.rect.right) -
                            Math.max(a.rect.left, b.rect.left);
                        const y =
                            Math.min(a.rect.bottom, b.rect.bottom) -
                            Math.max(a.rect.top, b.rect.top);
                        if (x > 0.5 && y > 0.5) overlaps.push(`${a.name} / ${b.name}`);
                    }
                }
                const buttons = [...document.querySelectorAll('main button')];
                const small = buttons
                    .filter((b) => b.offsetWidth < 44 || b.offsetHeight < 44)
                    .map(named);
                return {
                    scrollWidth: document.documentElement.scrollWidth,
                    width: window.innerWidth,
                    overlaps,
                    small,
                    buttons: buttons.length,
                    shown: shown.length,
                };
            });
            assert.ok(layout.scrollWidth <= layout.width, `page is ${layout.scrollWidth} px wide`);
            assert.deepEqual(layout.overlaps, []);
            assert.deepEqual(layout.small, []);
            // Eight arrows, the command, and the circumference helpers' two.
            assert.equal(layout.buttons, 11);
            assert.ok(layout.shown > 25, `only ${layout.shown} elements compared`);
            await page.close();
        },
    );

    it('axe-core finds no accessibility violation at the start, after a result, with a limit and in the error box', async () => {
        const require = createRequire(import.meta.url);
        const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
        const page = await openPage(browser, url);
        // Evaluated by the test driver, which the page's content security policy does not restrict.
        await page.evaluate(axeSource);
        const violations = () =>
            page.evaluate(async () =>
                (await window.axe.run(document)).violations.map(
                    (v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`,
                ),
            );
        assert.deepEqual(await violations(), [], 'start');
        await pressCalculate(page);
        assert.deepEqual(await violations(), [], 'after a result');
        // The shift diagram, the column at the limit, cells over it, a previous setup.
        await typeInto(page, 'Nejvyšší otáčky motoru [ot/min]:', '6500');
        await typeInto(page, SPROCKET, '54');
        await pressCalculate(page);
        assert.deepEqual(await violations(), [], 'with a limit');
        // Saved setups listed, one compared, one being renamed.
        await page.evaluate(() => localStorage.clear());
        for (const name of ['Pérák', 'Kývačka']) {
            await nameSetup(page, name);
            await page.click('#save-setup');
        }
        await afterPress(page, () =>
            page.click('#setup-list li:first-child [data-action="compare"]'),
        );
        await page.click('#setup-list li:last-child [data-action="rename"]');
        assert.deepEqual(await violations(), [], 'saved setups');
        await page.keyboard.press('Escape');
        // A removed setup listed and unfolded; the question before saving over a name.
        await page.click('#setup-list li:last-child [data-action="delete"]');
        await page.click('#removed-title');
        await page.waitForFunction(() => document.getElementById('removed-setups').open);
        assert.deepEqual(await violations(), [], 'removed setups');
        await nameSetup(page, 'Pérák');
        await page.click('#save-setup');
        await page.waitForFunction(() => document.getElementById('ask').open);
        assert.deepEqual(await violations(), [], 'the question before saving over a setup');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.getElementById('ask').open);
        // The note beside the gear field, and an unusual tyre's.
        await typeInto(page, 'Zařazená rychlost:', '4');
        await pressCalculate(page);
        await typeInto(page, 'Rozměr pneumatiky:', '275-16');
        await page.waitForFunction(() =>
            document.getElementById('tyre-figures').value.includes('Neobvyklý'),
        );
        assert.deepEqual(await violations(), [], 'notes beside the fields');
        await typeInto(page, 'Zařazená rychlost:', '3');
        await typeInto(page, CIRCUMFERENCE, 'abc');
        await pressCalculate(page);
        assert.deepEqual(await violations(), [], 'error box open');
        await page.close();
    });
});
