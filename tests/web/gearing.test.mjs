// Under the calculator: all three gears, the chart, the previous setup and the shared link, in a
// real browser (OTACKY_BROWSER: chromium, firefox or webkit). Expected engine speeds come from the
// same module, loaded here under Node.js.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
    afterPress,
    engine,
    fieldTexts,
    openFailure,
    openPage,
    openSite,
    pressCalculate,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const KEYS = { Edit1: 'v', Edit2: 'g', Edit3: 'c', Edit4: 'z1', Edit5: 'z2', Edit6: 'p' };
const START = { v: '65', g: '3', c: '1,7', z1: '13', z2: '55', p: '2,43' };

let site;
let url;
let browser;
let otacky;

before(async () => {
    otacky = await loadModule();
    site = await openSite();
    ({ url, browser } = site);
});

after(() => site?.close());

// The module's engine speed for `gear` with the other texts of `texts`.
const expected = (texts, gear) =>
    otacky.calculateEngineSpeed(
        setupOf(String(gear), texts.v, texts.c, texts.z1, texts.z2, texts.p),
        ',',
    );
const number = (text) => otacky.readNumber(text, ',').value;

async function currentTexts(page) {
    const byId = await fieldTexts(page);
    return Object.fromEntries(Object.entries(byId).map(([id, text]) => [KEYS[id], text]));
}

function tableRows(page) {
    return page.$$eval('#gear-table tbody tr', (rows) =>
        rows.map((row) => ({
            gear: row.cells[0].textContent,
            text: row.cells[1].textContent,
            atLimit: row.cells[2].hidden ? null : row.cells[2].textContent,
            difference: row.cells[3].hidden ? null : row.cells[3].textContent,
            current: row.getAttribute('aria-current') === 'true',
        })),
    );
}

// The chart's lines as [speed, rpm] points, read back through its axis scale.
function chartLines(page) {
    return page.$eval('#speed-chart', (svg) => {
        const [left, top, width, height] = svg.dataset.plot.split(' ').map(Number);
        const [xMax, yMin, yMax] = [svg.dataset.xMax, svg.dataset.yMin, svg.dataset.yMax].map(
            Number,
        );
        return [...svg.querySelectorAll('path.line')].map((path) => ({
            gear: Number(path.dataset.gear),
            setup: path.dataset.setup,
            pieces: path
                .getAttribute('d')
                .split('M')
                .filter(Boolean)
                .map((piece) =>
                    piece
                        .split('L')
                        .map((point) => point.trim().split(' ').map(Number))
                        .map(([x, y]) => [
                            ((x - left) / width) * xMax,
                            yMin + ((top + height - y) / height) * (yMax - yMin),
                        ]),
                ),
            pixel: (yMax - yMin) / height,
        }));
    });
}

describe(`the gearing under the calculator in ${engine}`, () => {
    it('shows every gear as the module computes it and highlights the gear in the field', async () => {
        const page = await openPage(browser, url);
        assert.equal(
            await page.$eval('#gearing', (section) => section.hidden),
            true,
            'hidden before a press',
        );
        for (const [gear, highlighted] of [
            ['3', '3. rychlost'],
            ['2,0', '2. rychlost'],
            ['1', '1. rychlost'],
        ]) {
            await typeInto(page, 'Zařazená rychlost:', gear);
            await pressCalculate(page);
            const texts = await currentTexts(page);
            const rows = await tableRows(page);
            assert.deepEqual(
                rows.map((row) => row.text),
                [1, 2, 3].map((g) => expected(texts, g).text),
                `gear ${gear}`,
            );
            assert.deepEqual(
                rows.filter((row) => row.current).map((row) => row.gear),
                [highlighted],
            );
            assert.equal(await page.$eval('#gear-note', (note) => note.textContent), '');
        }
        // A press with no result changes nothing the last press drew, as the window leaves its
        // result, even with a new sprocket in the field; beside the gear field it says why.
        const drawn = await page.$eval('#gearing', (section) => section.innerHTML);
        const result = await resultText(page);
        await typeInto(page, 'Počet zubů rozety [z]:', '58');
        await typeInto(page, 'Zařazená rychlost:', '4');
        await pressCalculate(page);
        assert.equal(await resultText(page), result);
        assert.equal(await page.$eval('#gearing', (section) => section.innerHTML), drawn);
        assert.equal(
            await page.$eval('#gear-note', (note) => note.textContent),
            'Zařazená rychlost musí být 1, 2 nebo 3.',
        );
        assert.equal(await openFailure(page), null);
        assert.equal(
            await page.evaluate(() => location.hash.includes('z2=55')),
            true,
            'the link is the last result’s',
        );
        await typeInto(page, 'Zařazená rychlost:', '1');
        await pressCalculate(page);
        assert.equal(await page.$eval('#gear-note', (note) => note.textContent), '');
        // A failed press changes none of it.
        const before = await page.$eval('#gearing', (section) => section.innerHTML);
        await typeInto(page, 'Obvod kola [m]:', 'abc');
        await pressCalculate(page);
        assert.notEqual(await openFailure(page), null);
        await page.click('#failure-ok');
        assert.equal(await page.$eval('#gearing', (section) => section.innerHTML), before);
        await page.close();
    });

    it('draws three lines, gear 3 through the result, with gaps where the module fails', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        let lines = await chartLines(page);
        assert.deepEqual(
            lines.map((line) => [line.gear, line.setup]),
            [
                [1, 'current'],
                [2, 'current'],
                [3, 'current'],
            ],
        );
        const third = lines[2];
        // Straight between its points at 60 and 70 km/h, the line passes through the result.
        const [at60, at70] = [60, 70].map((at) =>
            third.pieces[0].find(([speed]) => Math.abs(speed - at) < 1e-6),
        );
        const at65 = (at60[1] + at70[1]) / 2;
        assert.ok(Math.abs(at65 - 6551.5) <= third.pixel, `gear 3 at 65 km/h: ${at65}`);
        // A straight line: a point each 10 km/h, each on the module's value.
        for (const line of lines) {
            assert.deepEqual(
                line.pieces[0].map(([speed]) => Math.round(speed)),
                [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100],
            );
            for (const [speed, rpm] of line.pieces[0]) {
                const module = number(
                    otacky.calculateEngineSpeed(
                        setupOf(
                            String(line.gear),
                            String(Math.round(speed)),
                            '1,7',
                            '13',
                            '55',
                            '2,43',
                        ),
                        ',',
                    ).text,
                );
                assert.ok(
                    Math.abs(rpm - module) <= line.pixel,
                    `gear ${line.gear} at ${speed} km/h: ${rpm}`,
                );
            }
        }
        assert.equal(
            await page.$eval('#speed-chart', (svg) =>
                [
                    svg.getAttribute('role'),
                    document.getElementById(svg.getAttribute('aria-labelledby')).textContent !== '',
                ].join(),
            ),
            'img,true',
        );
        // Without a limit, as high as the engine turns a little past the speed typed in the gear
        // typed, not as the 1st gear's line at 100 km/h; the lines that go on above say so.
        const yMax = await page.$eval('#speed-chart', (svg) => Number(svg.dataset.yMax));
        assert.ok(yMax >= 7000 && yMax <= 8000, `the chart reaches ${yMax} rpm`);
        assert.equal(
            await page.$eval('#chart-note', (note) => (note.hidden ? null : note.textContent)),
            'Čáry 1., 2. a 3. rychlosti vedou dál nad horní okraj grafu.',
        );

        // A primary ratio so large that the tenths of rpm no longer fit 64 bits beyond some speed.
        await typeInto(page, 'Rychlost [km{h]:', '5');
        await typeInto(page, 'Primární převod:', '1E15');
        await pressCalculate(page);
        const texts = await currentTexts(page);
        lines = await chartLines(page);
        for (const line of lines.filter((l) => l.setup === 'current')) {
            const working = Array.from({ length: 101 }, (_, speed) => speed).filter(
                (speed) =>
                    otacky.calculateEngineSpeed(
                        setupOf(
                            String(line.gear),
                            String(speed),
                            texts.c,
                            texts.z1,
                            texts.z2,
                            texts.p,
                        ),
                        ',',
                    ).kind === 'OK',
            );
            assert.ok(working.length < 101, `gear ${line.gear} fails somewhere`);
            // Each run of whole km/h with a result is one piece, from its first speed to its last.
            const runs = working
                .filter((speed, i) => working[i - 1] !== speed - 1)
                .map((first) => [
                    first,
                    working.find((speed, i) => speed >= first && working[i + 1] !== speed + 1),
                ]);
            assert.deepEqual(
                line.pieces.map((piece) => [piece[0][0], piece.at(-1)[0]].map(Math.round)),
                runs,
                `gear ${line.gear}`,
            );
        }
        await page.close();
    });

    it('is drawn ahead, unseen and out of reach, once the rider first moves, before the first press, which has no previous setup', async () => {
        const page = await openPage(browser, url);
        // The rider's first move: the focus into a field.
        await page.focus('#Edit1');
        await page.waitForFunction(
            () => document.querySelectorAll('#speed-chart path.line').length === 3,
        );
        // The page is as long as without it.
        assert.deepEqual(
            await page.$eval('#gearing', (section) => {
                const height = document.documentElement.scrollHeight;
                section.style.display = 'none';
                const without = document.documentElement.scrollHeight;
                section.style.display = '';
                // It lies at the top of the page, where the pointer finds the page's heading.
                const { height: drawnHeight } = section.getBoundingClientRect();
                return {
                    hidden: section.hidden,
                    toScreenReader: section.getAttribute('aria-hidden') !== 'true',
                    longer: height - without,
                    drawnHeight,
                    underPointer: section.contains(document.elementFromPoint(20, 20)),
                };
            }),
            { hidden: true, toScreenReader: false, longer: 0, drawnHeight: 0, underPointer: false },
        );
        // The keyboard passes it by: from the command to the chain's fields, there from the start,
        // and from the last of them to the listening section's engine, then its range.
        await page.focus('#Button1');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'chain-links');
        await page.focus('#chain-sprocket');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'hearing-engine');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'hearing-whole');
        await typeInto(page, 'Počet zubů rozety [z]:', '54');
        await pressCalculate(page);
        const rows = await tableRows(page);
        assert.deepEqual(
            rows.map((row) => row.text),
            [1, 2, 3].map((gear) => expected({ ...START, z2: '54' }, gear).text),
        );
        assert.deepEqual(
            rows.map((row) => row.difference),
            [null, null, null],
        );
        assert.deepEqual(
            (await chartLines(page)).map((line) => line.setup),
            ['current', 'current', 'current'],
        );
        assert.equal(await page.$eval('#previous-legend', (item) => item.hidden), true);
        await page.close();
    });

    it('keeps the previous setup beside a changed one, dashed, with the differences', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        const setups = [
            ['55', null],
            ['54', '55'],
            ['54', '55'],
            ['53', '54'],
        ];
        for (const [sprocket, previous] of setups) {
            await typeInto(page, 'Počet zubů rozety [z]:', sprocket);
            await pressCalculate(page);
            const rows = await tableRows(page);
            const lines = await chartLines(page);
            const dashed = lines
                .filter((line) => line.setup === 'previous')
                .map((line) => line.gear);
            const legend = await page.$eval('#previous-legend', (item) =>
                item.hidden ? null : item.textContent,
            );
            if (previous === null) {
                assert.deepEqual(
                    [dashed, legend, rows.map((row) => row.difference)],
                    [[], null, [null, null, null]],
                );
                continue;
            }
            assert.deepEqual([dashed, legend], [[1, 2, 3], 'předchozí'], `sprocket ${sprocket}`);
            const texts = await currentTexts(page);
            for (const [i, row] of rows.entries()) {
                const now = number(expected(texts, i + 1).text);
                const before = number(expected({ ...texts, z2: previous }, i + 1).text);
                // A fall is written with the minus sign, never a hyphen.
                const [, rpm, percent] = row.difference
                    .match(/^([+\u2212]?[0-9,]+) ot\/min \(([+\u2212]?[0-9,]+)\u00a0%\)$/)
                    .map((text) => text.replace('\u2212', '-'));
                assert.equal(number(rpm), Math.round((now - before) * 10) / 10, row.difference);
                assert.equal(
                    number(percent),
                    Math.round(((now - before) / before) * 1000) / 10,
                    row.difference,
                );
            }
        }
        await page.close();
    });

    it('writes the six texts into the address and opens such an address with them', async () => {
        const page = await openPage(browser, url);
        const entries = await page.evaluate(() => history.length);
        await typeInto(page, 'Rychlost [km{h]:', '70');
        await pressCalculate(page);
        await pressCalculate(page);
        // The address is written after the result has been painted.
        // With the separator the numbers are typed with, for a browser in another language.
        await page.waitForFunction(
            () => location.hash === '#v=70&g=3&c=1%2C7&z1=13&z2=55&p=2%2C43&s=%2C',
        );
        assert.equal(
            await page.evaluate(() => history.length),
            entries,
            'the history entry is replaced',
        );
        await page.close();

        const odd = {
            v: 'žluťoučký kůň',
            g: ' 3 & 4 ',
            c: '#1,7#',
            z1: '100 %',
            z2: 'a=b&c',
            p: 'ř'.repeat(1000),
        };
        // A link written by another program, a space as "+" and a comma unescaped.
        const written = 'v=+65+&g=3&c=1,7&z1=13&z2=55&p=2%2C43';
        const cases = [
            [odd, odd],
            [written, { ...START, v: ' 65 ' }],
            [{ c: '2' }, { ...START, c: '2' }],
            [
                { v: '<img src=x onerror="window.pwned=1">', g: '<script>window.pwned=2</script>' },
                {
                    ...START,
                    v: '<img src=x onerror="window.pwned=1">',
                    g: '<script>window.pwned=2</script>',
                },
            ],
        ];
        for (const [linked, shown] of cases) {
            const fragment =
                typeof linked === 'string'
                    ? linked
                    : Object.entries(linked)
                          .map(([key, text]) => `${key}=${encodeURIComponent(text)}`)
                          .join('&');
            const opened = await openPage(browser, `${url}#${fragment}`);
            assert.deepEqual(await currentTexts(opened), shown);
            const markup = await opened.evaluate(() => [
                typeof window.pwned,
                document.querySelectorAll('img, main script').length,
            ]);
            assert.deepEqual(markup, ['undefined', 0]);
            await opened.close();
        }
    });

    it('writes a link that brings back exactly the texts that computed, "+" and blanks included', async () => {
        const page = await openPage(browser, url);
        const typed = { v: ' +65 ', g: '+3', c: ' 1,7', z1: '13 ', z2: '+55', p: '2,43 ' };
        const labels = {
            v: 'Rychlost [km{h]:',
            g: 'Zařazená rychlost:',
            c: 'Obvod kola [m]:',
            z1: 'Počet zubů pastorku sekundárního převodu [z]:',
            z2: 'Počet zubů rozety [z]:',
            p: 'Primární převod:',
        };
        for (const [key, text] of Object.entries(typed)) await typeInto(page, labels[key], text);
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash !== '');
        const link = await page.evaluate(() => location.href);
        await page.close();
        const opened = await openPage(browser, link);
        assert.deepEqual(await currentTexts(opened), typed);
        assert.equal(await opened.$eval('#Label7', (output) => output.value), '6551,5');
        await opened.close();
    });

    it('where the browser will not copy, shows the link selected in a field to copy by hand', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash !== '');
        await page.evaluate(() => {
            Object.defineProperty(navigator, 'clipboard', {
                value: {
                    writeText: () => Promise.reject(new DOMException('refused', 'NotAllowedError')),
                },
            });
        });
        await page.click('#copy-link');
        await page.waitForFunction(() => !document.getElementById('link-by-hand').hidden);
        assert.equal(
            await page.$eval('#share-status', (status) => status.textContent),
            'Odkaz se nepodařilo zkopírovat automaticky; zkopírujte ho z pole:',
        );
        assert.deepEqual(
            await page.evaluate(() => {
                const field = document.getElementById('link-field');
                return {
                    focused: document.activeElement === field,
                    link: field.value === location.href,
                    selected:
                        field.selectionStart === 0 && field.selectionEnd === field.value.length,
                    label: field.labels[0].textContent,
                };
            }),
            { focused: true, link: true, selected: true, label: 'Odkaz na tuto sestavu' },
        );
        // A later press changes the link; the field follows it.
        await typeInto(page, 'Rychlost [km{h]:', '70');
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash.startsWith('#v=70&'));
        await page.waitForFunction(
            () => document.getElementById('link-field').value === location.href,
        );
        await page.close();
    });

    it('copies the address and says so', async () => {
        const page = await openPage(browser, url);
        if (engine === 'chromium') {
            await browser
                .defaultBrowserContext()
                .overridePermissions(new URL(url).origin, [
                    'clipboard-read',
                    'clipboard-write',
                    'clipboard-sanitized-write',
                ]);
        }
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash !== '');
        // The clipboard is only for the page in front.
        await page.bringToFront();
        await page.click('#copy-link');
        await page.waitForFunction(
            () => document.getElementById('share-status').textContent !== '',
        );
        assert.equal(
            await page.$eval('#share-status', (status) => status.textContent),
            'Odkaz zkopírován.',
        );
        if (engine === 'chromium') {
            assert.equal(
                await page.evaluate(() => navigator.clipboard.readText()),
                `${url}#v=65&g=3&c=1%2C7&z1=13&z2=55&p=2%2C43&s=%2C`,
            );
        }
        await page.close();
    });

    it('copies a link to the fields as they are, pressing first, and none when they give no result', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash.includes('z2=55'));
        await page.evaluate(() => {
            Object.defineProperty(navigator, 'clipboard', {
                value: {
                    writeText: (text) => {
                        window.copied = text;
                        return Promise.resolve();
                    },
                },
            });
        });
        // Changed without a press: the copy presses, and the link, the result and the table agree.
        await typeInto(page, 'Počet zubů rozety [z]:', '62');
        await afterPress(page, () => page.click('#copy-link'));
        await page.waitForFunction(() => window.copied !== undefined);
        assert.match(await page.evaluate(() => window.copied), /[#&]z2=62&/);
        assert.equal(await page.evaluate(() => window.copied === location.href), true);
        const sixtyTwo = otacky.calculateEngineSpeed(
            setupOf('3', '65', '1,7', '13', '62', '2,43'),
            ',',
        ).text;
        assert.equal(await resultText(page), sixtyTwo);
        assert.equal((await tableRows(page))[2].text, sixtyTwo);
        // Fields that give no result: nothing copied, and the page says why.
        await page.evaluate(() => {
            delete window.copied;
        });
        await typeInto(page, 'Zařazená rychlost:', '4');
        await afterPress(page, () => page.click('#copy-link'));
        assert.equal(
            await page.$eval('#gear-note', (note) => note.textContent),
            'Zařazená rychlost musí být 1, 2 nebo 3.',
        );
        await typeInto(page, 'Zařazená rychlost:', '3');
        await typeInto(page, 'Obvod kola [m]:', 'abc');
        await afterPress(page, () => page.click('#copy-link'));
        assert.equal(await openFailure(page), "'abc' is not a valid floating point value.");
        await page.click('#failure-ok');
        assert.equal(await page.evaluate(() => window.copied ?? null), null);
        assert.equal(await page.$eval('#share-status', (status) => status.textContent), '');
        await page.close();
    });

    it('opens a link pasted into the address of the open page at once', async () => {
        const page = await openPage(browser, url);
        await pressCalculate(page);
        await afterPress(page, () =>
            page.evaluate(() => {
                location.hash = 'v=50&g=2&c=1%2C7&z1=13&z2=58&p=2%2C43&s=%2C';
            }),
        );
        assert.deepEqual(await currentTexts(page), {
            v: '50',
            g: '2',
            c: '1,7',
            z1: '13',
            z2: '58',
            p: '2,43',
        });
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('2', '50', '1,7', '13', '58', '2,43'), ',').text,
        );
        // The page writes its own link (as a press does when idle) after the paste and before the
        // event: the link pasted still wins.
        await afterPress(page, () =>
            page.evaluate(() => {
                location.hash = 'v=40&g=1&c=1%2C7&z1=13&z2=55&p=2%2C43&s=%2C';
                history.replaceState(
                    history.state,
                    '',
                    '#v=50&g=2&c=1%2C7&z1=13&z2=58&p=2%2C43&s=%2C',
                );
            }),
        );
        assert.deepEqual(await currentTexts(page), {
            v: '40',
            g: '1',
            c: '1,7',
            z1: '13',
            z2: '55',
            p: '2,43',
        });
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('1', '40', '1,7', '13', '55', '2,43'), ',').text,
        );
        await page.close();
    });
});
