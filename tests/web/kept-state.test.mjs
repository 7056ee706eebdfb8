// The page's one state in a real browser (OTACKY_BROWSER: chromium, firefox or webkit): Enter in a
// calculator field presses; a reload, the page in another language and the page opened anew keep
// the fields as typed and the last press as pressed, and a link still wins for its fields; what a
// helper puts into a field says the result is not the fields' until the next press; the limit's
// hint follows its field; the chain's pair is the pressed pair until the rider gives his own. The
// numbers come from the modules, loaded here under Node.js.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
    afterPress,
    engine,
    fieldTexts,
    openPage,
    openSite,
    pressCalculate,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadHelpersModule, loadModule } from './site.mjs';
import { chainOf, setupOf } from './module-setup.mjs';

const SPEED = 'Rychlost [km{h]:';
const PINION = 'Počet zubů pastorku sekundárního převodu [z]:';
const SPROCKET = 'Počet zubů rozety [z]:';
const LIMIT = 'Nejvyšší otáčky motoru [ot/min]:';

let site;
let otacky;
let helpers;
before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    site = await openSite();
});
after(() => site?.close());

const engineSpeed = (v, z1, z2) =>
    otacky.calculateEngineSpeed(setupOf('3', v, '1,7', z1, z2, '2,43'), ',').text;
const staleShown = (page) => page.$eval('#result-stale', (line) => !line.hidden);
const text = (page, id) => page.$eval(`#${id}`, (element) => element.value ?? element.textContent);
// Waits until the page opened has computed the press it keeps.
const keptPressDrawn = (page) =>
    page.waitForFunction(() => document.getElementById('Label7').value !== '');

describe(`the page's one state in ${engine}`, () => {
    it('Enter in a calculator field presses, in each of them and in the limit', async () => {
        const page = await openPage(site.browser, site.url);
        const cases = [
            { label: SPEED, text: '80', result: engineSpeed('80', '13', '55') },
            { label: PINION, text: '14', result: engineSpeed('80', '14', '55') },
            { label: SPROCKET, text: '52', result: engineSpeed('80', '14', '52') },
            { label: LIMIT, text: '6000', result: engineSpeed('80', '14', '52') },
        ];
        for (const { label, text: typed, result } of cases) {
            await typeInto(page, label, typed);
            await afterPress(page, () => page.keyboard.press('Enter'));
            assert.equal(await resultText(page), result, label);
            assert.equal(
                await page.evaluate(() => document.querySelector('dialog[open]')),
                null,
                label,
            );
        }
        // Over the limit, the row says so after the engine speed.
        assert.equal(
            await page.$eval(
                '#gear-table tbody tr:nth-child(3) td',
                (cell) => cell.textContent.split(' ')[0],
            ),
            engineSpeed('80', '14', '52'),
        );
        await page.close();
    });

    it('keeps the fields as typed and the last press as pressed: reloaded, in another language, opened anew', async () => {
        const page = await openPage(site.browser, site.url);
        await typeInto(page, SPROCKET, '52');
        await pressCalculate(page);
        // The link is written once the press is drawn, when the page is idle.
        await page.waitForFunction(() => location.hash !== '');
        const link = await page.evaluate(() => location.hash);
        await typeInto(page, PINION, '14');
        await typeInto(page, LIMIT, '6500');
        await typeInto(page, 'Počet článků řetězu:', '118');
        const typed = { ...(await fieldTexts(page)), limit: '6500', links: '118' };
        const shown = async (opened, what) => {
            assert.deepEqual(
                {
                    ...(await fieldTexts(opened)),
                    limit: await text(opened, 'engine-limit'),
                    links: await text(opened, 'chain-links'),
                },
                typed,
                what,
            );
            assert.equal(await resultText(opened), engineSpeed('65', '13', '52'), what);
            assert.equal(await staleShown(opened), true, what);
        };
        await page.reload();
        await page.waitForSelector('html[data-ready]');
        await keptPressDrawn(page);
        await shown(page, 'reloaded');
        assert.equal(await page.evaluate(() => location.hash), link);

        await page.evaluate(() => document.querySelector('nav.languages a[hreflang="en"]').click());
        await page.waitForFunction(
            () => document.documentElement.lang === 'en' && document.documentElement.dataset.ready,
        );
        await keptPressDrawn(page);
        await shown(page, 'in English');

        const anew = await openPage(site.browser, site.url);
        await keptPressDrawn(anew);
        await shown(anew, 'opened anew at the bare address');

        // A link of other texts wins for its fields, and is pressed.
        const linked = await openPage(
            site.browser,
            `${site.url}#v=80&g=3&c=1,7&z1=15&z2=55&p=2,43&s=,`,
        );
        await keptPressDrawn(linked);
        assert.deepEqual(await fieldTexts(linked), {
            Edit1: '80',
            Edit6: '2,43',
            Edit2: '3',
            Edit3: '1,7',
            Edit4: '15',
            Edit5: '55',
        });
        assert.equal(await resultText(linked), engineSpeed('80', '15', '55'));
        assert.equal(await text(linked, 'engine-limit'), '6500');
        assert.equal(await staleShown(linked), false);
        await linked.close();
        await anew.close();
        await page.close();
    });

    it("says the result is not the fields' once a helper puts a circumference in, until the next press", async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        assert.equal(await staleShown(page), false);
        await typeInto(page, 'Rozměr pneumatiky:', '3.00-16');
        await page.waitForFunction(() => !document.getElementById('use-tyre').disabled);
        await page.click('#use-tyre');
        const rolling = helpers.tyreCircumference('3.00-16', ',').text;
        await page.waitForFunction(
            (c) => document.getElementById('Edit3').value === c,
            {},
            rolling,
        );
        assert.equal(await staleShown(page), true);
        assert.equal(
            await text(page, 'result-stale'),
            'Výsledek a vše pod ním patří k dříve zadaným hodnotám; přepočítá je „Vypočítej otáčky motoru“.',
        );
        await pressCalculate(page);
        assert.equal(await staleShown(page), false);
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('3', '65', rolling, '13', '55', '2,43'), ',').text,
        );
        await page.close();
    });

    it("words the limit's hint after what its field holds", async () => {
        const page = await openPage(site.browser, site.url);
        // The limit is under the calculator, shown after a press.
        await pressCalculate(page);
        const hint = () => text(page, 'limit-hint');
        const cases = [
            ['6500', 'Vyplněno: tabulka, graf i matice počítají s těmito nejvyššími otáčkami.'],
            ['', 'Nevyplněno: bez omezení'],
            ['7000', 'Vyplněno: tabulka, graf i matice počítají s těmito nejvyššími otáčkami.'],
        ];
        assert.equal(await hint(), 'Nevyplněno: bez omezení');
        for (const [typed, expected] of cases) {
            await typeInto(page, LIMIT, typed);
            assert.equal(await hint(), expected, typed || 'emptied');
        }
        await page.close();
    });

    it("runs the chain on the pressed pair until the rider gives the chain's own", async () => {
        const page = await openPage(site.browser, site.url);
        await typeInto(page, PINION, '18');
        await typeInto(page, SPROCKET, '44');
        await pressCalculate(page);
        assert.deepEqual(
            [await text(page, 'chain-pinion'), await text(page, 'chain-sprocket')],
            ['18', '44'],
        );
        await typeInto(page, 'Počet článků řetězu:', '120');
        await pressCalculate(page);
        assert.equal(
            await text(page, 'chain-answer'),
            'Pastorek 18 a rozeta 44: s řetězem o 120 článcích z ' +
                'motocyklu zůstane zadní osa na místě. Nový řetěz bez přechodového článku: 120 článků.',
        );
        // With the links given, the chain is the bike's: another pair moves the axle.
        await typeInto(page, SPROCKET, '46');
        await pressCalculate(page);
        assert.deepEqual(
            [await text(page, 'chain-pinion'), await text(page, 'chain-sprocket')],
            ['18', '44'],
        );
        const chain = otacky.chainLinks(chainOf('12,7', '120', '18', '44', '18', '46'), ',');
        assert.ok(chain.shift.startsWith('-'), 'a larger sprocket pulls the axle forwards');
        assert.match(
            await text(page, 'chain-answer'),
            new RegExp(`posune o ${chain.shift.slice(1)} mm dopředu`),
        );
        await page.close();
    });
});
