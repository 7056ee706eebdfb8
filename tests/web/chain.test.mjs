// The chain under the calculator, in a real browser (OTACKY_BROWSER: chromium, firefox or
// webkit): after a press, for the pair in the fields, the links it needs and how far the axle
// moves with the chain on the bike; for a cell of the matrix focused or pointed at, the same for
// its pair; and what a text that is no number, or a chain too short, gives. The numbers come from
// the module, loaded here under Node.js.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { failureText } from '../../web/failure-dialog.js';
import { engine, openPage, openSite, pressCalculate, typeInto } from './browser.mjs';
import { loadModule } from './site.mjs';

const LINKS = 'Počet článků řetězu:';
const PINION = 'Počet zubů pastorku sekundárního převodu [z]:';
const HINT = 'Po zadání počtu článků řetězu řekne výpočet, jaký řetěz potřebuje pastorek a rozeta z polí výše.';

let site;
let otacky;

before(async () => {
    otacky = await loadModule();
    site = await openSite();
});

after(() => site?.close());

const answer = (page) => page.$eval('#chain-answer', (p) => p.textContent);

describe(`the chain for another pair in ${engine}`, () => {
    it('says what chain the pair in the fields needs and how far the axle moves', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        assert.equal(await answer(page), HINT);
        await typeInto(page, LINKS, '118');
        await typeInto(page, PINION, '14');
        await pressCalculate(page);
        const chain = otacky.chainLinks('12,7', '118', '13', '55', '14', '55', ',');
        assert.ok(chain.shift.startsWith('-'), 'a larger pinion pulls the axle forwards');
        assert.equal(await answer(page), `Pastorek 14 a rozeta 55 potřebují řetěz o ${chain.links} článcích; ` +
            `s řetězem o 118 článcích se zadní osa posune o ${chain.shift.slice(1)} mm dopředu.`);
        await typeInto(page, PINION, '13');
        await pressCalculate(page);
        assert.equal(await answer(page), 'Pastorek 13 a rozeta 55 potřebují řetěz o 118 článcích; ' +
            's řetězem o 118 článcích zůstane zadní osa na místě.');
        await page.close();
    });

    it('a cell of the matrix focused says the chain of its pair', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await typeInto(page, LINKS, '118');
        await pressCalculate(page);
        await page.focus('#sprocket-matrix td[data-pinion="12"][data-sprocket="50"]');
        const chain = otacky.chainLinks('12,7', '118', '13', '55', '12', '50', ',');
        await page.waitForFunction(() => document.getElementById('matrix-chain').textContent !== '');
        assert.equal(await page.$eval('#matrix-chain', (p) => p.textContent),
            `Pastorek 12 a rozeta 50 potřebují řetěz o ${chain.links} článcích; ` +
            `s řetězem o 118 článcích se zadní osa posune o ${chain.shift} mm dozadu.`);
        await page.close();
    });

    it('a text that is no number, or a chain too short, says so and the press computes all the same', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        for (const links of ['sto', '30']) {
            await typeInto(page, LINKS, links);
            await pressCalculate(page);
            const failure = otacky.chainLinks('12,7', links, '13', '55', '13', '55', ',');
            assert.equal(failure.kind, 'EConvertError');
            assert.equal(await answer(page), failureText(failure.text), links);
            assert.equal(await page.$eval('#failure', (dialog) => dialog.open), false);
        }
        await page.close();
    });
});
