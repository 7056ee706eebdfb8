// The circumference from a tyre's size or a roll-out, beside "Obvod kola [m]", in a real browser
// (OTACKY_BROWSER: chromium, firefox or webkit): the figures show as the texts are typed, exactly
// as the module gives them (loaded here under Node.js); one button puts the figure into the
// circumference field, which a press then computes with; what is not a size or a number says so
// and changes nothing.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { failureText } from '../../web/failure-dialog.js';
import { engine, openPage, openSite, pressCalculate, resultText, typeInto } from './browser.mjs';
import { loadModule } from './site.mjs';

const SIZE = 'Rozměr pneumatiky:';
const TURNS = 'Otáčky kola při odvalení:';
const DISTANCE = 'na vzdálenost [m]:';

let site;
let otacky;

before(async () => {
    otacky = await loadModule();
    site = await openSite();
});

after(() => site?.close());

// What the helper under the circumference shows, once it shows `expected` (or the wait gave up).
async function shown(page, output, expected) {
    await page.waitForFunction((id, text) => document.getElementById(id).value === text, {}, output, expected)
        .catch(() => {});
    return page.evaluate((id, button) => ({
        text: document.getElementById(id).value,
        usable: !document.getElementById(button).disabled,
        circumference: document.getElementById('Edit3').value,
    }), output, output === 'tyre-figures' ? 'use-tyre' : 'use-roll-out');
}

describe(`the circumference helpers in ${engine}`, () => {
    it('a tyre size shows both circumferences as typed, and the button puts the rolling one in', async () => {
        const page = await openPage(site.browser, site.url);
        const sizes = ['2.75-16', '3,00 x 16 4PR TT', '90/90-16', '120/70 ZR17'];
        for (const size of sizes) {
            const { free, rolling } = otacky.tyreCircumference(size, ',');
            const expected = `Volný obvod ${free} m, valivý ${rolling} m`;
            await typeInto(page, SIZE, size);
            assert.deepEqual(await shown(page, 'tyre-figures', expected), { text: expected, usable: true, circumference: '1,7' }, size);
        }
        await page.click('#use-tyre');
        const rolling = otacky.tyreCircumference('120/70 ZR17', ',').rolling;
        assert.equal(await page.$eval('#Edit3', (field) => field.value), rolling);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit3');
        await pressCalculate(page);
        assert.equal(await resultText(page), otacky.calculateEngineSpeed('3', '65', rolling, '13', '55', '2,43', ',').text);
        await page.close();
    });

    it('what is not a size says so, and the button changes nothing', async () => {
        const page = await openPage(site.browser, site.url);
        const message = failureText(otacky.tyreCircumference('90/90', ',').text);
        await typeInto(page, SIZE, '90/90');
        assert.deepEqual(await shown(page, 'tyre-figures', message), { text: message, usable: false, circumference: '1,7' });
        await page.$eval('#use-tyre', (button) => button.click());
        assert.equal(await page.$eval('#Edit3', (field) => field.value), '1,7');
        // Emptied, it shows nothing.
        await typeInto(page, SIZE, '');
        assert.deepEqual(await shown(page, 'tyre-figures', ''), { text: '', usable: false, circumference: '1,7' });
        await page.close();
    });

    it('a roll-out gives the circumference over the turns, from the keyboard too', async () => {
        const page = await openPage(site.browser, site.url);
        await typeInto(page, TURNS, '10');
        assert.deepEqual(await shown(page, 'roll-out-figure', ''), { text: '', usable: false, circumference: '1,7' });
        await typeInto(page, DISTANCE, '17,05');
        const expected = `Obvod ${otacky.rollOutCircumference('10', '17,05', ',').text} m`;
        assert.deepEqual(await shown(page, 'roll-out-figure', expected), { text: expected, usable: true, circumference: '1,7' });
        await page.focus('#use-roll-out');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('Edit3').value === '1,705');
        // A distance that is not a number, and no turns at all.
        await typeInto(page, DISTANCE, 'x');
        const notANumber = failureText(otacky.rollOutCircumference('10', 'x', ',').text);
        assert.deepEqual(await shown(page, 'roll-out-figure', notANumber), { text: notANumber, usable: false, circumference: '1,705' });
        await typeInto(page, DISTANCE, '17');
        await typeInto(page, TURNS, '0');
        const zero = failureText(otacky.rollOutCircumference('0', '17', ',').text);
        assert.deepEqual(await shown(page, 'roll-out-figure', zero), { text: zero, usable: false, circumference: '1,705' });
        await page.close();
    });
});
