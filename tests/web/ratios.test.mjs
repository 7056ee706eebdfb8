// The primary ratio from its teeth beside "Primární převod:" and the ratios under the gears table,
// in a real browser (OTACKY_BROWSER: chromium, firefox or webkit): their code and module come when
// the helper is first opened or a press first draws the ratios; the figures are exactly the
// module's (its own module loaded here under Node.js); "Dosadit primární převod" puts the ratio
// into the primary's field, which a press then computes with; what is no whole number of teeth
// says so and puts nothing in.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
    engine,
    openPage,
    openSite,
    pressCalculate,
    requestsOf,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadHelpersModule, loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';
import { TEETH_REFUSALS } from './teeth-refusals.mjs';

const PINION = 'Počet zubů pastorku na klikovém hřídeli [z]:';
const CLUTCH = 'Počet zubů spojkového kola [z]:';

let site;
let otacky;
let helpers;

before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    site = await openSite();
});

after(() => site?.close());

// The helper opened, once its code answers.
async function openHelper(page) {
    await page.click('#primary-help summary');
    await page.waitForFunction(() => document.getElementById('primary-help').dataset.ready);
}

// What the helper shows once it shows `expected` (or the wait gave up), with its button and the
// primary's field.
async function shown(page, expected) {
    await page
        .waitForFunction(
            (text) => document.getElementById('primary-figure').value === text,
            {},
            expected,
        )
        .catch(() => {});
    return page.evaluate(() => ({
        text: document.getElementById('primary-figure').value,
        usable: !document.getElementById('use-primary').disabled,
        primary: document.getElementById('Edit6').value,
    }));
}

// The ratios as the page shows them, once its caption reads `caption` (or the wait gave up): each
// figure shown and the figure behind it, in the order of the caption and the rows (a row a gear:
// its gearbox ratio and its overall ratio).
async function ratiosShown(page, caption) {
    await page
        .waitForFunction(
            (text) => document.querySelector('#ratio-table caption')?.textContent === text,
            {},
            caption,
        )
        .catch(() => {});
    return page.evaluate(() => {
        const table = document.getElementById('ratio-table');
        if (!table) return null;
        return {
            caption: table.caption.textContent,
            figures: [...table.querySelectorAll('.ratio')].map((figure) => ({
                shown: figure.textContent,
                exact: figure.dataset.exact,
                title: figure.title,
            })),
            rows: [...table.tBodies[0].rows].map((row) => row.cells[0].textContent),
            heads: [...table.tHead.rows[0].cells].map((cell) => cell.textContent),
        };
    });
}

// The module's ratios in the order the page shows them.
function expectedRatios(pinion, sprocket, primary) {
    const ratios = helpers.ratios({ pinion, sprocket, primary }, ',');
    const withTitle = ({ shown, exact }) => ({ shown, exact, title: exact });
    return {
        caption: `Převody: primární ${ratios.primary.shown}, sekundární ${ratios.secondary.shown}`,
        figures: [
            ratios.primary,
            ratios.secondary,
            ...[0, 1, 2].flatMap((i) => [ratios.gearbox[i], ratios.overall[i]]),
        ].map(withTitle),
        rows: ['1. rychlost', '2. rychlost', '3. rychlost'],
        heads: ['', 'Převodovka', 'Celkový převod'],
    };
}

describe(`the drivetrain's helpers in ${engine}`, () => {
    it('the primary from its teeth, as the hints have it, and the button puts it in', async () => {
        const page = await openPage(site.browser, site.url);
        // Nothing of it on a first visit before it is opened.
        const fetched = (await requestsOf(page)).filter((address) =>
            /ratio-help\.js|helpers\.(js|wasm)/.test(address),
        );
        assert.deepEqual(fetched, []);
        await openHelper(page);
        for (const [pinion, clutch] of [
            ['14', '34'],
            ['9', '34'],
            ['11', '34'],
        ]) {
            const ratio = helpers.primaryRatioFromTeeth(pinion, clutch, ',').text;
            await typeInto(page, PINION, pinion);
            await typeInto(page, CLUTCH, clutch);
            assert.deepEqual(
                await shown(page, `Primární převod ${ratio}`),
                { text: `Primární převod ${ratio}`, usable: true, primary: '2,43' },
                `${pinion}/${clutch}`,
            );
        }
        await page.click('#use-primary');
        await page.waitForFunction(() => document.getElementById('Edit6').value === '3,09');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit6');
        await pressCalculate(page);
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('3', '65', '1,7', '13', '55', '3,09'), ',').text,
        );
        await page.close();
    });

    it('says what is no whole number of teeth above zero, naming the field, and puts nothing in', async () => {
        const page = await openPage(site.browser, site.url);
        await openHelper(page);
        for (const [pinion, clutch, message] of TEETH_REFUSALS) {
            await typeInto(page, PINION, pinion);
            await typeInto(page, CLUTCH, clutch);
            assert.deepEqual(
                await shown(page, message),
                { text: message, usable: false, primary: '2,43' },
                `${pinion}/${clutch}`,
            );
        }
        await page.close();
    });

    it('the ratios under the gears table follow each press, with the figures behind them', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        const first = expectedRatios('13', '55', '2,43');
        assert.deepEqual(await ratiosShown(page, first.caption), first);
        await typeInto(page, 'Počet zubů rozety [z]:', '48');
        await typeInto(page, 'Primární převod:', '3,78');
        await pressCalculate(page);
        const second = expectedRatios('13', '48', '3,78');
        assert.deepEqual(await ratiosShown(page, second.caption), second);
        // A press that fails leaves them as they were, as it leaves the gears table.
        await typeInto(page, 'Počet zubů rozety [z]:', 'x');
        await pressCalculate(page);
        await page.keyboard.press('Escape');
        assert.deepEqual(await ratiosShown(page, second.caption), second);
        await page.close();
    });
});
