// What the lines beside the calculator's fields say of figures no Jawa 20, 21 or 23 has, under
// Node.js with the module's own reading of the texts: one table of cases for each field (inside,
// at the edges, outside, not a number, empty), in the Czech words, with either separator.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { usual } from '../../web/site/built-form.mjs';
import { unusualFigure } from '../../web/page/calculator/unusual-figures.js';
import { loadModule } from './site.mjs';

let otacky;
before(async () => {
    otacky = await loadModule();
});

const SPEED = 'Neobvyklá rychlost: za jízdy je rychlost větší než nula.';
const CIRCUMFERENCE = 'Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m.';
const PINION = 'Neobvyklý pastorek: pastorky Jawa 20, 21 a 23 mají obvykle 10–15 zubů.';
const SPROCKET = 'Neobvyklá rozeta: rozety Jawa 20, 21 a 23 mají obvykle 50–80 zubů.';
const PRIMARY = 'Neobvyklý primární převod: Jawa 20, 21 a 23 mají obvykle primární převod 2,4–3,8.';

// Each field's cases: [name, text typed, what its line says (null: nothing)].
const CASES = {
    speed: [
        ['65 km/h', '65', null],
        ['just above zero', '0,1', null],
        ['over the spin button’s 100', '120', null],
        ['standing, 0', '0', SPEED],
        ['negative', '-5', SPEED],
        ['a word', 'rychle', null],
        ['empty', '', null],
    ],
    circumference: [
        ['1,7 m', '1,7', null],
        ['the lowest, 1,6', '1,6', null],
        ['the highest, 1,8', '1,8', null],
        ['just under', '1,599', CIRCUMFERENCE],
        ['just over', '1,801', CIRCUMFERENCE],
        ['millimetres typed', '1700', CIRCUMFERENCE],
        ['zero', '0', CIRCUMFERENCE],
        ['the other separator, no number here', '1.7', null],
        ['empty', '', null],
    ],
    pinion: [
        ['13 teeth', '13', null],
        ['the lowest, 10', '10', null],
        ['the highest, 15', '15', null],
        ['9', '9', PINION],
        ['16', '16', PINION],
        ['negative', '-13', PINION],
        ['not a number', '13z', null],
        ['empty', '', null],
    ],
    sprocket: [
        ['55 teeth', '55', null],
        ['the lowest, 50', '50', null],
        ['the highest, 80', '80', null],
        ['49', '49', SPROCKET],
        ['81', '81', SPROCKET],
        ['a half typed, 5', '5', SPROCKET],
        ['not a number', 'x', null],
        ['empty', '', null],
    ],
    primary: [
        ['14/34, 2,43', '2,43', null],
        ['9/34, 3,78', '3,78', null],
        ['the lowest, 2,4', '2,4', null],
        ['the highest, 3,8', '3,8', null],
        ['2,39', '2,39', PRIMARY],
        ['3,81', '3,81', PRIMARY],
        ['teeth typed as a fraction', '34/14', null],
        ['empty', '', null],
    ],
};

describe('the lines beside the calculator’s fields', () => {
    const said = (input, text, separator) =>
        unusualFigure(input, otacky.readNumber(text, separator), (value) =>
            otacky.numberToText(value, separator),
        );

    it('say a figure is unusual outside what the form gives as usual, and only then', () => {
        assert.deepEqual(Object.keys(CASES).sort(), Object.keys(usual).sort());
        for (const [input, cases] of Object.entries(CASES)) {
            for (const [name, text, line] of cases)
                assert.equal(said(input, text, ','), line, `${input}: ${name} (“${text}”)`);
        }
    });

    it('write the usual figures with the page’s separator', () => {
        const cases = [
            ['primary', '2.2', '.', PRIMARY.replace('2,4–3,8', '2.4–3.8')],
            ['circumference', '2', '.', CIRCUMFERENCE.replace('1,6–1,8', '1.6–1.8')],
            ['primary', '2.43', '.', null],
            ['speed', '-0.5', '.', SPEED],
        ];
        for (const [input, text, separator, line] of cases)
            assert.equal(
                said(input, text, separator),
                line,
                `${input} “${text}” with ${separator}`,
            );
    });

    it('say nothing of a field the form gives nothing usual for', () => {
        assert.equal(said('gear', '7', ','), null);
    });
});
