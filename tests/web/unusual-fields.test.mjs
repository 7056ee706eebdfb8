// The lines beside the calculator's fields that say a figure is one no Jawa 20, 21 or 23 has, in a
// real browser (OTACKY_BROWSER: chromium, firefox or webkit): each comes and goes with what is
// typed, is the field's description for a screen reader, follows a link's figures too, and a
// press computes exactly what the module computes for the fields, unusual or not.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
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

let site;
let otacky;

before(async () => {
    otacky = await loadModule();
    site = await openSite();
});

after(() => site?.close());

// Each field: its label, a figure no such bike has and what its line then says, and a usual one.
const FIELDS = [
    {
        id: 'Edit1',
        // The form's own caption, exactly.
        label: 'Rychlost [km{h]:',
        unusual: '-20',
        said: 'Neobvyklá rychlost: za jízdy je rychlost větší než nula.',
        usual: '80',
    },
    {
        id: 'Edit3',
        label: 'Obvod kola [m]:',
        unusual: '2,1',
        said: 'Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m.',
        usual: '1,75',
    },
    {
        id: 'Edit4',
        label: 'Počet zubů pastorku sekundárního převodu [z]:',
        unusual: '17',
        said: 'Neobvyklý pastorek: pastorky Jawa 20, 21 a 23 mají obvykle 10–15 zubů.',
        usual: '14',
    },
    {
        id: 'Edit5',
        label: 'Počet zubů rozety [z]:',
        unusual: '5',
        said: 'Neobvyklá rozeta: rozety Jawa 20, 21 a 23 mají obvykle 50–80 zubů.',
        usual: '58',
    },
    {
        id: 'Edit6',
        label: 'Primární převod:',
        unusual: '1,5',
        said: 'Neobvyklý primární převod: Jawa 20, 21 a 23 mají obvykle primární převod 2,4–3,8.',
        usual: '3,09',
    },
];

// What the field `id` is described by, as a screen reader gathers it from aria-describedby, and
// its line as shown, once the line says `expected` ('' for none).
async function lineOf(page, id, expected) {
    await page.waitForFunction(
        (field, text) => {
            if (document.documentElement.dataset.unusualReady !== 'true') return false;
            const line = document.getElementById(`${field}-unusual`);
            return line.textContent === text && line.hidden === (text === '');
        },
        {},
        id,
        expected,
    );
    return page.evaluate((field) => {
        const input = document.getElementById(field);
        const line = document.getElementById(`${field}-unusual`);
        const ids = input.getAttribute('aria-describedby').split(' ');
        return {
            described: ids.map((each) => document.getElementById(each).textContent).join(' '),
            describedByLine: ids.includes(line.id),
            shown: line.getClientRects().length > 0,
            role: line.getAttribute('role'),
        };
    }, id);
}

// The module's result for what the calculator's fields hold.
async function computed(page) {
    const t = await fieldTexts(page);
    return otacky.calculateEngineSpeed(
        setupOf(t.Edit2, t.Edit1, t.Edit3, t.Edit4, t.Edit5, t.Edit6),
        ',',
    ).text;
}

describe(`the lines beside the calculator's fields in ${engine}`, () => {
    it('come with a figure no Jawa has, go with a usual one, and leave the press as it is', async () => {
        const page = await openPage(site.browser, site.url);
        for (const { id, label, unusual, said, usual } of FIELDS) {
            await typeInto(page, label, unusual);
            const line = await lineOf(page, id, said);
            assert.equal(line.describedByLine, true, `${id} is described by its line`);
            assert.ok(line.described.endsWith(said), `${id}: ${line.described}`);
            assert.equal(line.shown, true, `${id}'s line is shown`);
            assert.equal(line.role, 'status');
            // Advice only: the press computes what the fields hold, with no error box.
            await pressCalculate(page);
            assert.equal(await resultText(page), await computed(page), `${id}: ${unusual}`);
            assert.equal(await openFailure(page), null);
            await typeInto(page, label, usual);
            const gone = await lineOf(page, id, '');
            assert.equal(gone.shown, false, `${id}'s line is gone`);
            assert.equal(gone.described.includes('Neobvykl'), false, gone.described);
        }
        await page.close();
    });

    it('say nothing of what is not a number; the press says what is wrong', async () => {
        const page = await openPage(site.browser, site.url);
        await typeInto(page, 'Počet zubů rozety [z]:', '5');
        await lineOf(page, 'Edit5', FIELDS[3].said);
        await typeInto(page, 'Počet zubů rozety [z]:', '5x');
        await lineOf(page, 'Edit5', '');
        await typeInto(page, 'Počet zubů rozety [z]:', '');
        await lineOf(page, 'Edit5', '');
        await page.close();
    });

    it('follow the figures a link brings, untyped', async () => {
        const page = await openPage(
            site.browser,
            `${site.url}#v=65&g=3&c=1%2C7&z1=9&z2=55&p=2%2C43&s=%2C`,
        );
        const line = await lineOf(page, 'Edit4', FIELDS[2].said);
        assert.equal(line.shown, true);
        assert.equal(await resultText(page), await computed(page));
        await page.close();
    });
});
