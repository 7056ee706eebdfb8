// The engine's limit and the pinion and sprocket matrix under the calculator, in a real browser
// (OTACKY_BROWSER: chromium, firefox or webkit). Expected numbers come from the same module,
// loaded here under Node.js; the chart is read back through its axis scale.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { failureText } from '../../web/page/calculator/window-rules.js';
import {
    afterPress,
    engine,
    openFailure,
    openPage,
    openSite,
    pressCalculate,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const LIMIT = 'Nejvyšší otáčky motoru [ot/min]:';
const SPROCKET = 'Počet zubů rozety [z]:';
const FIELDS = {
    v: 'Edit1',
    g: 'Edit2',
    c: 'Edit3',
    z1: 'Edit4',
    z2: 'Edit5',
    p: 'Edit6',
    n: 'engine-limit',
};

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

const number = (text) => otacky.readNumber(text, ',').value;

// The field texts by their keys in a link.
function texts(page) {
    return page.evaluate(
        (fields) =>
            Object.fromEntries(
                Object.entries(fields).map(([key, id]) => [key, document.getElementById(id).value]),
            ),
        FIELDS,
    );
}

// A page that has computed once with the initial texts, so that the section under it is shown.
async function pressedPage(viewport) {
    const page = await openPage(browser, url, viewport);
    await pressCalculate(page);
    return page;
}

function speedsAtLimit(page) {
    return page.$$eval('#gear-table tbody tr', (rows) =>
        rows.map((row) => (row.cells[2].hidden ? null : row.cells[2].textContent)),
    );
}

// The chart as numbers: its lines' and drops' points, [speed, rpm], read back through the axis
// scale, the rpm axis's tick texts, and the labels at the drops.
function chart(page) {
    return page.$eval('#speed-chart', (svg) => {
        const [left, top, width, height] = svg.dataset.plot.split(' ').map(Number);
        const [xMax, yMin, yMax] = [svg.dataset.xMax, svg.dataset.yMin, svg.dataset.yMax].map(
            Number,
        );
        const points = (path) =>
            path
                .getAttribute('d')
                .split('M')
                .filter(Boolean)
                .flatMap((piece) => piece.split('L'))
                .map((point) => point.trim().split(' ').map(Number))
                .map(([x, y]) => [
                    ((x - left) / width) * xMax,
                    yMin + ((top + height - y) / height) * (yMax - yMin),
                ]);
        const shapes = (kind) =>
            [...svg.querySelectorAll(`path.${kind}`)].map((path) => ({
                gear: Number(path.dataset.gear),
                setup: path.dataset.setup,
                points: points(path),
            }));
        return {
            xMax,
            yMax,
            lines: shapes('line'),
            drops: shapes('drop'),
            rpmTicks: [...svg.querySelectorAll('.tick-y')].map((text) => text.textContent),
            dropLabels: [...svg.querySelectorAll('.drop-label')].map((text) => text.textContent),
            pixel: { speed: xMax / width, rpm: (yMax - yMin) / height },
        };
    });
}

// The module's road speed in each gear at `limit` for the setup of `t`, as a number.
const atLimit = (t, limit) =>
    [1, 2, 3].map(
        (gear) =>
            otacky.roadSpeedSeries(setupOf(String(gear), '', t.c, t.z1, t.z2, t.p), [limit], ',')
                .values[0],
    );
const engineSpeedAt = (t, gear, speed) =>
    otacky.engineSpeedSeries(setupOf(String(gear), '', t.c, t.z1, t.z2, t.p), [speed], ',')
        .values[0];

function matrixCells(page) {
    return page.$$eval('#sprocket-matrix td', (cells) =>
        cells.map((cell) => ({
            pinion: cell.dataset.pinion,
            sprocket: cell.dataset.sprocket,
            text: cell.firstChild.textContent,
            over: cell.classList.contains('over'),
            // What a screen reader gets from the note after the text, and whether it can be seen.
            spoken: [...cell.children]
                .filter((note) => getComputedStyle(note).display !== 'none')
                .map((note) => note.textContent)
                .join(''),
            noteSeen: [...cell.children].some(
                (note) =>
                    note.getBoundingClientRect().width > 1 ||
                    note.getBoundingClientRect().height > 1,
            ),
            current: cell.getAttribute('aria-current') === 'true',
        })),
    );
}

const currentPair = async (page) =>
    (await matrixCells(page))
        .filter((cell) => cell.current)
        .map((cell) => `${cell.pinion}/${cell.sprocket}`);

describe(`the engine's limit and the sprocket matrix in ${engine}`, () => {
    it('gives each gear its road speed at the limit as the module does, and no column without one', async () => {
        const page = await pressedPage();
        assert.deepEqual(await speedsAtLimit(page), [null, null, null], 'empty: no limit');
        for (const limit of ['6500', '7000,5', ' 5E3 ', '-100', '0']) {
            await typeInto(page, LIMIT, limit);
            await pressCalculate(page);
            const t = await texts(page);
            assert.deepEqual(
                await speedsAtLimit(page),
                [1, 2, 3].map((gear) => {
                    const outcome = otacky.roadSpeed(
                        setupOf(String(gear), '', t.c, t.z1, t.z2, t.p),
                        limit,
                        ',',
                    );
                    return outcome.kind === 'OK' ? outcome.text : '—';
                }),
                `limit ${limit}`,
            );
            assert.equal(
                await page.$eval('#gear-table thead th:nth-child(3)', (th) =>
                    th.hidden ? null : th.textContent,
                ),
                'Rych\u00adlost při nej\u00advyšších otáč\u00adkách [km/h]',
            );
        }
        await typeInto(page, LIMIT, '');
        await pressCalculate(page);
        assert.deepEqual(await speedsAtLimit(page), [null, null, null]);
        await page.close();
    });

    it('draws the shift diagram: the axis ends at the limit, lines end there, drops to the next gear', async () => {
        const page = await pressedPage();
        for (const [limit, sprocket] of [
            ['6500', '55'],
            ['6500', '54'],
            ['4321', '54'],
        ]) {
            await typeInto(page, LIMIT, limit);
            await typeInto(page, SPROCKET, sprocket);
            await pressCalculate(page);
            const t = await texts(page);
            const drawn = await chart(page);
            const ends = atLimit(t, number(limit));
            assert.equal(drawn.yMax, number(limit));
            assert.equal(drawn.rpmTicks.at(-1), limit, 'the top tick is the limit');
            const step = number(drawn.rpmTicks[1]) - number(drawn.rpmTicks[0]);
            for (const tick of drawn.rpmTicks.slice(0, -1)) {
                assert.ok(
                    number(tick) % step === 0 &&
                        [1, 2, 5].includes(step / 10 ** Math.floor(Math.log10(step))),
                    `round tick ${tick}`,
                );
            }
            assert.ok(
                drawn.xMax >= ends[2] && drawn.xMax >= number(t.v),
                `speed axis to ${drawn.xMax}`,
            );
            for (const line of drawn.lines.filter((l) => l.setup === 'current')) {
                const [speed, rpm] = line.points.at(-1);
                assert.ok(
                    Math.abs(speed - ends[line.gear - 1]) <= drawn.pixel.speed,
                    `gear ${line.gear} ends at ${speed}`,
                );
                assert.ok(
                    Math.abs(rpm - number(limit)) <= 2 * drawn.pixel.rpm,
                    `gear ${line.gear} ends at ${rpm} rpm`,
                );
                assert.ok(
                    line.points.every(([, r]) => r <= number(limit) + 2 * drawn.pixel.rpm),
                    `gear ${line.gear} stays under`,
                );
            }
            const drops = drawn.drops.filter((d) => d.setup === 'current');
            assert.deepEqual(
                drops.map((d) => d.gear),
                [2, 3],
            );
            for (const drop of drops) {
                const at = ends[drop.gear - 2];
                const after = engineSpeedAt(t, drop.gear, at);
                const [[x1, top], [x2, bottom]] = drop.points;
                assert.ok(
                    Math.abs(x1 - at) <= drawn.pixel.speed &&
                        Math.abs(x2 - at) <= drawn.pixel.speed,
                    `drop at ${x1}`,
                );
                assert.ok(Math.abs(top - number(limit)) <= drawn.pixel.rpm, `drop from ${top}`);
                assert.ok(
                    Math.abs(bottom - after) <= drawn.pixel.rpm,
                    `drop to ${bottom}, not ${after}`,
                );
            }
            assert.deepEqual(
                drawn.dropLabels,
                drops.map((d) =>
                    otacky.numberToText(engineSpeedAt(t, d.gear, ends[d.gear - 2]), ','),
                ),
            );
            // The previous setup (sprocket 55) follows the same rules.
            const previous = drawn.lines.filter((l) => l.setup === 'previous');
            if (sprocket === '54') {
                const before = atLimit({ ...t, z2: '55' }, number(limit));
                assert.deepEqual(
                    previous.map((line) => line.gear),
                    [1, 2, 3],
                );
                for (const line of previous) {
                    assert.ok(
                        Math.abs(line.points.at(-1)[0] - before[line.gear - 1]) <=
                            drawn.pixel.speed,
                    );
                }
                assert.deepEqual(
                    drawn.drops.filter((d) => d.setup === 'previous').map((d) => d.gear),
                    [2, 3],
                );
            }
        }
        // Without a limit the lines run the whole axis again, and there are no drops.
        await typeInto(page, LIMIT, '');
        await pressCalculate(page);
        const drawn = await chart(page);
        assert.deepEqual([drawn.xMax, drawn.drops.length], [100, 0]);
        assert.ok(
            drawn.lines.every((line) => Math.abs(line.points.at(-1)[0] - 100) <= drawn.pixel.speed),
        );
        await page.close();
    });

    it("says in words that a result is over the limit, beside it and in its gear's row", async () => {
        const page = await pressedPage();
        const marks = () =>
            page.evaluate(() => ({
                result: document.getElementById('result-over-limit').hidden
                    ? null
                    : document.getElementById('result-over-limit').textContent,
                rows: [...document.querySelectorAll('#gear-table tbody tr')].map(
                    (row) => row.cells[1].querySelector('.over-limit')?.textContent ?? null,
                ),
                chartNote: document.getElementById('chart-note').hidden
                    ? null
                    : document.getElementById('chart-note').textContent,
            }));
        // 6908,8 with 58 teeth against 6000: over, and so are the 1st and 2nd gears.
        await typeInto(page, SPROCKET, '58');
        await typeInto(page, LIMIT, '6000');
        await pressCalculate(page);
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('3', '65', '1,7', '13', '58', '2,43'), ',').text,
        );
        assert.deepEqual(await marks(), {
            result: 'nad limitem',
            rows: [' nad limitem', ' nad limitem', ' nad limitem'],
            chartNote: null,
        });
        // Under it: no words; the lower gears still over it.
        await typeInto(page, LIMIT, '7000');
        await pressCalculate(page);
        assert.deepEqual(await marks(), {
            result: null,
            rows: [' nad limitem', ' nad limitem', null],
            chartNote: null,
        });
        // Without a limit nothing is over it.
        await typeInto(page, LIMIT, '');
        await pressCalculate(page);
        assert.deepEqual((await marks()).rows, [null, null, null]);
        assert.equal((await marks()).result, null);
        await page.close();
    });

    it('shows the error box for a limit that does not convert and changes nothing', async () => {
        const page = await pressedPage();
        await typeInto(page, LIMIT, '6500');
        await pressCalculate(page);
        const shown = await page.$eval('#gearing', (section) => section.innerHTML);
        const result = await resultText(page);
        for (const limit of ['abc', '6 500', '1E400']) {
            await typeInto(page, LIMIT, limit);
            await typeInto(page, SPROCKET, '60');
            await pressCalculate(page);
            assert.equal(
                await openFailure(page),
                failureText(otacky.readNumber(limit, ',').text),
                `limit ${limit}`,
            );
            await page.click('#failure-ok');
            assert.deepEqual(
                [
                    await resultText(page),
                    await page.$eval('#gearing', (section) => section.innerHTML),
                ],
                [result, shown],
                'nothing changed',
            );
            assert.equal((await texts(page)).n, limit, 'nothing typed is lost');
        }
        // A failing calculator field is reported before the limit.
        await typeInto(page, 'Obvod kola [m]:', 'x');
        await pressCalculate(page);
        assert.equal(
            await openFailure(page),
            failureText(
                otacky.calculateEngineSpeed(setupOf('3', '65', 'x', '13', '60', '2,43'), ',').text,
            ),
        );
        await page.close();
    });

    it('fills the matrix with the module’s engine speeds, marks those over the limit, highlights the fields’ pair', async () => {
        const page = await pressedPage();
        const cases = [
            { set: {}, pair: ['13/55'] },
            { set: { n: '6000', g: '2', v: '40' }, pair: ['13/55'] },
            { set: { z1: '11', z2: '54,0', n: '9000' }, pair: ['11/54'] },
            { set: { z1: '13,5' }, pair: [] },
            { set: { z1: '16' }, pair: [] },
            { set: { z1: '15', z2: '80', n: '' }, pair: ['15/80'] },
            // No result: the matrix stays as the last press with one drew it.
            { set: { g: '4' }, pair: ['15/80'] },
        ];
        let recorded = null;
        for (const { set, pair } of cases) {
            for (const [key, text] of Object.entries(set)) {
                await page.$eval(
                    `#${FIELDS[key]}`,
                    (field, value) => {
                        field.value = value;
                    },
                    text,
                );
            }
            await pressCalculate(page);
            const typed = await texts(page);
            if (otacky.selectedGear(typed.g, ',') !== 0) recorded = typed;
            const t = recorded;
            const cells = await matrixCells(page);
            assert.equal(cells.length, 6 * 31);
            const limit = t.n === '' ? null : number(t.n);
            for (const cell of cells) {
                const outcome = otacky.calculateEngineSpeed(
                    setupOf(t.g, t.v, t.c, cell.pinion, cell.sprocket, t.p),
                    ',',
                );
                const text = outcome.kind === 'OK' ? outcome.text : '—';
                const over =
                    limit !== null && outcome.kind === 'OK' && number(outcome.text) > limit;
                assert.deepEqual(
                    [cell.text, cell.over, cell.spoken, cell.noteSeen],
                    [text, over, over ? ' nad limitem' : '', false],
                    `${JSON.stringify(set)}: ${cell.pinion}/${cell.sprocket}`,
                );
            }
            assert.deepEqual(await currentPair(page), pair, JSON.stringify(set));
        }
        const headers = await page.$$eval(
            '#sprocket-matrix th[scope=col], #sprocket-matrix tbody th[scope=row]',
            (all) => all.map((th) => th.textContent),
        );
        assert.deepEqual(headers, [
            'Rozeta [z]',
            '10',
            '11',
            '12',
            '13',
            '14',
            '15',
            ...Array.from({ length: 31 }, (_, i) => String(50 + i)),
        ]);
        await page.close();
    });

    it('puts a chosen cell’s pair into the fields and computes, by click and by keyboard', async () => {
        const page = await pressedPage();
        await afterPress(page, () =>
            page.click('#sprocket-matrix td[data-pinion="14"][data-sprocket="60"]'),
        );
        let t = await texts(page);
        assert.deepEqual([t.z1, t.z2], ['14', '60']);
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('3', '65', '1,7', '14', '60', '2,43'), ',').text,
        );
        assert.deepEqual(await currentPair(page), ['14/60']);

        // The focus stays in the table: the arrows move it, Enter and Space choose.
        await page.focus('#sprocket-matrix td[data-pinion="14"][data-sprocket="60"]');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowRight');
        await afterPress(page, () => page.keyboard.press('Enter'));
        t = await texts(page);
        assert.deepEqual([t.z1, t.z2], ['15', '61']);
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('3', '65', '1,7', '15', '61', '2,43'), ',').text,
        );
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowUp');
        await afterPress(page, () => page.keyboard.press(' '));
        t = await texts(page);
        assert.deepEqual([t.z1, t.z2], ['15', '60'], 'no move past the last column');
        const focused = () =>
            page.evaluate(() => [
                document.activeElement.dataset.pinion,
                document.activeElement.dataset.sprocket,
                document.querySelectorAll('#sprocket-matrix [tabindex="0"]').length,
            ]);
        assert.deepEqual(await focused(), ['15', '60', 1]);
        // Home, End, PageUp and PageDown, as in a data grid; with Ctrl, to the grid's corners.
        const keys = [
            [['Home'], ['10', '60']],
            [['End'], ['15', '60']],
            [['PageDown'], ['15', '65']],
            [['PageUp'], ['15', '60']],
            [
                ['Control', 'Home'],
                ['10', '50'],
            ],
            [
                ['Control', 'End'],
                ['15', '80'],
            ],
        ];
        for (const [chord, cell] of keys) {
            for (const key of chord.slice(0, -1)) await page.keyboard.down(key);
            await page.keyboard.press(chord.at(-1));
            for (const key of chord.slice(0, -1)) await page.keyboard.up(key);
            assert.deepEqual(await focused(), [...cell, 1], chord.join('+'));
        }
        await page.close();
    });

    it('carries the limit in the link and brings it back', async () => {
        const page = await pressedPage();
        await typeInto(page, LIMIT, '6500,5');
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash.includes('&n=6500%2C5&'));
        await typeInto(page, LIMIT, '');
        await pressCalculate(page);
        await page.waitForFunction(() => !location.hash.includes('n='));
        await page.close();

        const opened = await openPage(
            browser,
            `${url}#v=65&g=3&c=1%2C7&z1=13&z2=55&p=2%2C43&n=6500`,
        );
        await opened.waitForFunction(
            () => document.getElementById('gear-table').tBodies[0].rows.length === 3,
        );
        assert.equal((await texts(opened)).n, '6500');
        assert.deepEqual(
            await speedsAtLimit(opened),
            [1, 2, 3].map(
                (gear) =>
                    otacky.roadSpeed(
                        setupOf(String(gear), '', '1,7', '13', '55', '2,43'),
                        '6500',
                        ',',
                    ).text,
            ),
        );
        await opened.close();
    });

    // In WebKit at the narrowest window MiniBrowser opens (447 px), which has the phone's layout too.
    it("fits the largest figures into the matrix's cells on a phone, each large enough to touch", async () => {
        const page = await pressedPage({ width: 360, height: 740 });
        // 1st gear: five digits and a decimal in every cell, bold where the fields' pair is, and
        // every cell over the limit.
        await typeInto(page, 'Zařazená rychlost:', '1');
        await typeInto(page, LIMIT, '6000');
        await pressCalculate(page);
        const cells = await page.$$eval('#sprocket-matrix td', (all) =>
            all.map((cell) => {
                const text = document.createRange();
                text.selectNodeContents(cell.firstChild);
                const inside = text.getBoundingClientRect();
                const box = cell.getBoundingClientRect();
                return {
                    text: cell.firstChild.data,
                    out: inside.left < box.left || inside.right > box.right,
                    width: box.width,
                    height: box.height,
                    current: cell.hasAttribute('aria-current'),
                };
            }),
        );
        const expected = otacky
            .engineSpeedMatrix(
                setupOf('1', '65', '1,7', '', '', '2,43'),
                [10, 11, 12, 13, 14, 15],
                Array.from({ length: 31 }, (_, i) => 50 + i),
                ',',
            )
            .texts.split('\n');
        assert.deepEqual(
            cells.map((cell) => cell.text),
            expected,
        );
        assert.ok(
            expected.every((text) => /^\d{5}(,\d)?$/.test(text)),
            'five digits in every cell',
        );
        assert.deepEqual(
            cells.filter((cell) => cell.out).map((cell) => cell.text),
            [],
            'texts out of their cells',
        );
        assert.equal(cells.filter((cell) => cell.current).length, 1);
        const smallest = {
            width: Math.min(...cells.map((cell) => cell.width)),
            height: Math.min(...cells.map((cell) => cell.height)),
        };
        assert.ok(smallest.width >= 44 && smallest.height >= 32, JSON.stringify(smallest));
        const [width, shown] = await page.evaluate(() => [
            document.documentElement.scrollWidth,
            document.documentElement.clientWidth,
        ]);
        assert.ok(width <= shown, `${width} px in ${shown}`);
        // The keyboard as before: an arrow moves to the next cell, Enter chooses it.
        await page.focus('#sprocket-matrix td[data-pinion="13"][data-sprocket="55"]');
        await page.keyboard.press('ArrowLeft');
        await afterPress(page, () => page.keyboard.press('Enter'));
        assert.equal(await page.$eval('#Edit4', (field) => field.value), '12');
        await page.close();
    });

    it(
        'fits a 360 px phone without scrolling sideways, with a limit and a previous setup',
        { skip: engine === 'webkit' ? 'MiniBrowser’s window is at least 447 px wide' : false },
        async () => {
            const page = await pressedPage({ width: 360, height: 740 });
            await typeInto(page, LIMIT, '6500');
            await typeInto(page, SPROCKET, '54');
            await pressCalculate(page);
            // The document is no wider than the window less a scroll bar it may have.
            const [width, shown] = await page.evaluate(() => [
                document.documentElement.scrollWidth,
                document.documentElement.clientWidth,
            ]);
            assert.ok(width <= shown && shown <= 360 && shown > 300, `${width} px in ${shown}`);
            await page.close();
        },
    );
});
