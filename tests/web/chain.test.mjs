// The chain under the calculator, in a real browser (OTACKY_BROWSER: chromium, firefox or
// webkit): after a press, for the pair in the fields, the links it needs and how far the axle
// moves with the chain on the bike; for a cell of the matrix focused or pointed at, the same for
// its pair; and what a text that is no number, or a chain too short, gives. The numbers come from
// the module, loaded here under Node.js.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { engine, helperFailure, openPage, openSite, pressCalculate, typeInto } from './browser.mjs';
import { loadModule } from './site.mjs';
import { chainOf } from './module-setup.mjs';

const LINKS = 'Počet článků řetězu:';
const PINION = 'Počet zubů pastorku sekundárního převodu [z]:';
const HINT =
    'Po zadání počtu článků řetězu řekne výpočet, jaký řetěz potřebuje pastorek a rozeta z polí výše.';

let site;
let otacky;

before(async () => {
    otacky = await loadModule();
    site = await openSite();
});

after(() => site?.close());

const answer = (page) => page.$eval('#chain-answer', (p) => p.textContent);

describe(`the chain for another pair in ${engine}`, () => {
    it('has its fields there from the start, before any press', async () => {
        const page = await openPage(site.browser, site.url);
        assert.deepEqual(
            await page.$$eval(
                '#chain-links, #chain-pitch, #chain-pinion, #chain-sprocket',
                (fields) => fields.map((field) => field.getClientRects().length > 0),
            ),
            [true, true, true, true],
        );
        assert.equal(await page.$eval('#gearing', (section) => section.hidden), true);
        assert.equal(await answer(page), HINT);
        await page.close();
    });

    it('says what chain the pair in the fields needs and how far the axle moves', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        assert.equal(await answer(page), HINT);
        await typeInto(page, LINKS, '118');
        await typeInto(page, PINION, '14');
        await pressCalculate(page);
        const chain = otacky.chainLinks(chainOf('12,7', '118', '13', '55', '14', '55'), ',');
        assert.ok(chain.shift.startsWith('-'), 'a larger pinion pulls the axle forwards');
        assert.equal(
            await answer(page),
            'Pastorek 14 a rozeta 55: s řetězem o 118 článcích z motocyklu se zadní ' +
                `osa posune o ${chain.shift.slice(1)} mm dopředu. Nový řetěz bez přechodového článku: ${chain.links} článků.`,
        );
        await typeInto(page, PINION, '13');
        await pressCalculate(page);
        assert.equal(
            await answer(page),
            'Pastorek 13 a rozeta 55: s řetězem o 118 článcích z motocyklu zůstane ' +
                'zadní osa na místě. Nový řetěz bez přechodového článku: 118 článků.',
        );
        // An odd count is a chain with an offset link; a new one has an even count and none.
        await typeInto(page, LINKS, '121');
        await pressCalculate(page);
        assert.equal(
            await answer(page),
            'Pastorek 13 a rozeta 55: s řetězem o 121 článcích z motocyklu (lichý ' +
                'počet, tedy s přechodovým článkem) zůstane zadní osa na místě. Nový řetěz bez přechodového článku: 122 článků.',
        );
        await page.close();
    });

    it('a cell of the matrix focused says the chain of its pair', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await typeInto(page, LINKS, '118');
        await pressCalculate(page);
        await page.focus('#sprocket-matrix td[data-pinion="12"][data-sprocket="50"]');
        const chain = otacky.chainLinks(chainOf('12,7', '118', '13', '55', '12', '50'), ',');
        // 20,5 mm: just beyond what the adjusters take, and said so.
        const cellSentence =
            'Pastorek 12 a rozeta 50: s řetězem o 118 článcích z motocyklu se zadní osa posune ' +
            `o ${chain.shift} mm dozadu. Neobvyklý posun: napínáky řetězu posunou zadní kolo obvykle nejvýš o 20 mm. ` +
            `Nový řetěz bez přechodového článku: ${chain.links} článků.`;
        await page.waitForFunction(
            (text) => document.getElementById('matrix-chain').textContent === text,
            {},
            cellSentence,
        );
        await page.close();
    });

    it("the line under the matrix follows the pointer and the focus, and goes back to the press's own", async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await typeInto(page, LINKS, '118');
        await pressCalculate(page);
        const line = () => page.$eval('#matrix-chain', (p) => p.textContent);
        const own = await answer(page);
        assert.equal(await line(), own, 'after a press, the pair in the fields');
        const says = async (pinion, sprocket) => {
            const chain = otacky.chainLinks(
                chainOf('12,7', '118', '13', '55', pinion, sprocket),
                ',',
            );
            await page.waitForFunction(
                (z1, z2) =>
                    document
                        .getElementById('matrix-chain')
                        .textContent.startsWith(`Pastorek ${z1} a rozeta ${z2}:`),
                {},
                pinion,
                sprocket,
            );
            assert.ok((await line()).includes(`${chain.links} článků`), `${pinion}/${sprocket}`);
        };
        await page.hover('#sprocket-matrix td[data-pinion="15"][data-sprocket="60"]');
        await says('15', '60');
        await page.hover('#sprocket-matrix td[data-pinion="11"][data-sprocket="70"]');
        await says('11', '70');
        // Left by the pointer: the press's own sentence again, and after another press too.
        await page.hover('h1');
        await page.waitForFunction(
            (text) => document.getElementById('matrix-chain').textContent === text,
            {},
            own,
        );
        await pressCalculate(page);
        assert.equal(await line(), own);
        // The focus: a cell while it has it, the press's own when it leaves the matrix.
        await page.focus('#sprocket-matrix td[data-pinion="10"][data-sprocket="80"]');
        await says('10', '80');
        await page.keyboard.press('ArrowRight');
        await says('11', '80');
        await page.focus('#Edit1');
        await page.waitForFunction(
            (text) => document.getElementById('matrix-chain').textContent === text,
            {},
            own,
        );
        await page.close();
    });

    it('a text that is no number, no whole count, or a chain too short, says so in Czech and the press computes all the same', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        for (const links of ['sto', '30', '120,5', '-118']) {
            await typeInto(page, LINKS, links);
            await pressCalculate(page);
            const failure = otacky.chainLinks(chainOf('12,7', links, '13', '55', '13', '55'), ',');
            assert.equal(failure.kind, 'EConvertError');
            const message = await helperFailure(page, failure, ',', {
                pinion: '13',
                sprocket: '55',
            });
            assert.match(
                message,
                links === '30'
                    ? /^Řetěz o 30 článcích je na pastorek 13 a rozetu 55 příliš krátký\.$/
                    : /^Pole „Počet článků řetězu“: „/,
            );
            assert.equal(await answer(page), message, links);
            assert.equal(await page.$eval('#failure', (dialog) => dialog.open), false);
        }
        await page.close();
    });
});
