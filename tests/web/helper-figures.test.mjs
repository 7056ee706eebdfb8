// The helpers' figures no Jawa 20, 21 or 23 has, under Node.js through the modules' own figures:
// one table of cases for the tyre, the roll-out, the speedometer and the chain, and the helpers'
// numbers typed with either separator; and what the Czech page says when a helper cannot use what
// it was given.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { chainAnswer } from '../../web/page/gearing/chain.js';
import { helperFailureText } from '../../web/page/wheel/helper-failure.js';
import {
    eitherSeparator,
    unusualAxleShift,
    unusualCircumference,
} from '../../web/page/wheel/helper-figures.js';
import { loadHelpersModule, loadModule } from './site.mjs';
import { chainOf } from './module-setup.mjs';

let otacky;
let helpers;
before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
});

const CIRCUMFERENCE_NOTE = 'Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m.';
const SHIFT_NOTE = 'Neobvyklý posun: napínáky řetězu posunou zadní kolo obvykle nejvýš o 20 mm.';
const metres = (text) => otacky.readNumber(text, ',').value;
const write = (value) => otacky.numberToText(value, ',');

describe('the helpers', () => {
    it('say what no Jawa 20, 21 or 23 has, and only that', () => {
        const cases = [
            {
                name: 'tyre 2.50-16',
                figure: () => helpers.tyreCircumference('2.50-16', ',').rolling,
                note: null,
            },
            {
                name: 'tyre 3.50-16',
                figure: () => helpers.tyreCircumference('3.50-16', ',').rolling,
                note: null,
            },
            {
                name: 'tyre 100/90-16',
                figure: () => helpers.tyreCircumference('100/90-16', ',').rolling,
                note: null,
            },
            {
                name: 'tyre "275-16", 2.75 mistyped',
                figure: () => helpers.tyreCircumference('275-16', ',').rolling,
                note: CIRCUMFERENCE_NOTE,
            },
            {
                name: 'tyre 3.00-18, another bike’s',
                figure: () => helpers.tyreCircumference('3.00-18', ',').rolling,
                note: CIRCUMFERENCE_NOTE,
            },
            {
                name: 'roll-out: 10 turns over 17,05 m',
                figure: () => helpers.rollOutCircumference('10', '17,05', ',').text,
                note: null,
            },
            {
                name: 'roll-out: 10 turns over "17000" m, millimetres typed',
                figure: () => helpers.rollOutCircumference('10', '17000', ',').text,
                note: CIRCUMFERENCE_NOTE,
            },
            { name: 'speedometer set for 1,2 m', figure: () => '1,2', note: CIRCUMFERENCE_NOTE },
        ];
        for (const { name, figure, note } of cases) {
            assert.equal(unusualCircumference(metres(figure()), write), note, name);
        }
        const shifts = [
            {
                name: '13/55 to 13/54 with 118 links',
                shift: otacky.chainLinks(chainOf('12,7', '118', '13', '55', '13', '54'), ',').shift,
                note: null,
            },
            {
                name: '13/55 to 14/80 with 112 links',
                shift: otacky.chainLinks(chainOf('12,7', '112', '13', '55', '14', '80'), ',').shift,
                note: SHIFT_NOTE,
            },
            { name: 'just within, forwards', shift: '-20', note: null },
            { name: 'just beyond, backwards', shift: '20,1', note: SHIFT_NOTE },
        ];
        for (const { name, shift, note } of shifts)
            assert.equal(unusualAxleShift(metres(shift)), note, name);
        assert.equal(unusualCircumference(Number.NaN, write), null, 'no figure');
    });

    it('put what is unusual about the axle’s move into the chain’s answer', () => {
        const outcome = otacky.chainLinks(chainOf('12,7', '112', '13', '55', '14', '80'), ',');
        assert.equal(
            chainAnswer(outcome, '14', '80', '112', { unusual: SHIFT_NOTE }),
            `Pastorek 14 a rozeta 80: s řetězem o 112 článcích z motocyklu se zadní osa posune o 98 mm dopředu. ${SHIFT_NOTE} ` +
                `Nový řetěz bez přechodového článku: ${outcome.links} článků.`,
        );
    });

    it('read a number typed with either separator', () => {
        const cases = [
            ['16.64', ',', '16,64'],
            ['16,64', ',', '16,64'],
            ['16,64', '.', '16.64'],
            ['17', ',', '17'],
            ['1.2.3', ',', '1,2,3'],
        ];
        for (const [typed, used, read] of cases)
            assert.equal(eitherSeparator(typed, used), read, `${typed} with ${used}`);
        // Read so, the roll-out takes "16.64" in a Czech browser.
        assert.equal(
            helpers.rollOutCircumference('10', eitherSeparator('16.64', ','), ',').kind,
            'OK',
        );
    });

    it('say in Czech what they cannot use, naming the field as the page labels it', () => {
        // The Czech page's labels, as its form and its own words have them.
        const labels = {
            'chain-pitch': 'Rozteč řetězu [mm]',
            'chain-links': 'Počet článků řetězu',
            'chain-pinion': 'Řetěz běží na pastorku [z]',
            'chain-sprocket': 'a na rozetě [z]',
            Edit3: 'Obvod kola [m]',
            Edit4: 'Počet zubů pastorku sekundárního převodu [z]',
            Edit5: 'Počet zubů rozety [z]',
            'roll-out-turns': 'Počet otáček kola při odvalení',
            'roll-out-distance': 'na vzdálenost [m]',
            'speedometer-shows': 'Tachometr ukazuje [km/h]',
            'speedometer-set-for': 'Tachometr seřízen na obvod [m]',
        };
        const pair = { pinion: '13', sprocket: '55' };
        const chain = (...texts) => otacky.chainLinks(chainOf(...texts), ',');
        const cases = [
            // A tyre size keeps its point with either separator, as the sidewall has it.
            [
                helpers.tyreCircumference('90/90', '.'),
                '.',
                '„90/90“ není rozměr pneumatiky, jaký je na její bočnici, například 2.75-16 nebo 90/90-16.',
            ],
            [
                helpers.tyreCircumference('90/90', ','),
                ',',
                '„90/90“ není rozměr pneumatiky, jaký je na její bočnici, například 2.75-16 nebo 90/90-16.',
            ],
            [
                helpers.rollOutCircumference('deset', '17', ','),
                ',',
                'Pole „Počet otáček kola při odvalení“: „deset“ nelze použít; zadejte počet otáček kola větší než nula, například 10.',
            ],
            [
                helpers.rollOutCircumference('10', '1.7', ','),
                ',',
                'Pole „na vzdálenost [m]“: „1.7“ nelze použít; zadejte vzdálenost v metrech větší než nula, například 17,05.',
            ],
            [
                helpers.rollOutCircumference('10', '0', '.'),
                '.',
                'Pole „na vzdálenost [m]“: „0“ nelze použít; zadejte vzdálenost v metrech větší než nula, například 17.05.',
            ],
            [
                helpers.rollOutCircumference('1E300', '1E-300', ','),
                ',',
                'Obvod z odvalení vychází mimo rozsah, který lze zapsat; zkontrolujte zadané hodnoty.',
            ],
            [
                helpers.trueSpeed('-1', '1,7', '1,8', ','),
                ',',
                'Pole „Tachometr ukazuje [km/h]“: „-1“ nelze použít; zadejte rychlost z tachometru, nula nebo víc, například 60.',
            ],
            [
                helpers.trueSpeed('60', '0', '1,8', ','),
                ',',
                'Pole „Tachometr seřízen na obvod [m]“: „0“ nelze použít; zadejte obvod kola v metrech větší než nula nebo ' +
                    'rozměr pneumatiky, například 1,7.',
            ],
            [
                helpers.trueSpeed('60', '1,7', '-1,8', ','),
                ',',
                'Pole „Obvod kola [m]“: „-1,8“ nelze použít; zadejte obvod kola v metrech větší než nula, například 1,7.',
            ],
            [
                helpers.trueSpeed('1E300', '1E-300', '1', ','),
                ',',
                'Skutečná rychlost vychází mimo rozsah, který lze zapsat; zkontrolujte zadané hodnoty.',
            ],
            [
                chain('0', '118', '13', '55', '14', '55'),
                ',',
                'Pole „Rozteč řetězu [mm]“: „0“ nelze použít; zadejte rozteč v milimetrech větší než nula, například 12,7.',
            ],
            [
                chain('12,7', '120,5', '13', '55', '14', '55'),
                ',',
                'Pole „Počet článků řetězu“: „120,5“ nelze použít; zadejte celý počet článků větší než nula, například 118.',
            ],
            [
                chain('12,7', '118', '-13', '55', '14', '55'),
                ',',
                'Pole „Řetěz běží na pastorku [z]“: „-13“ nelze použít; zadejte počet zubů větší než nula, například 13.',
            ],
            [
                chain('12,7', '118', '13', '', '14', '55'),
                ',',
                'Pole „a na rozetě [z]“: „“ nelze použít; zadejte počet zubů větší než nula, například 55.',
            ],
            [
                chain('12,7', '118', '13', '55', 'x', '55'),
                ',',
                'Pole „Počet zubů pastorku sekundárního převodu [z]“: „x“ nelze použít; zadejte počet zubů větší než nula, ' +
                    'například 13.',
            ],
            [
                chain('12,7', '118', '13', '55', '14', '0'),
                ',',
                'Pole „Počet zubů rozety [z]“: „0“ nelze použít; zadejte počet zubů větší než nula, například 55.',
            ],
            [
                chain('12,7', '30', '13', '55', '14', '55'),
                ',',
                'Řetěz o 30 článcích je na pastorek 13 a rozetu 55 příliš krátký.',
            ],
            [
                chain('1E300', '118', '13', '55', '14', '55'),
                ',',
                'Délka řetězu nebo posun osy vychází mimo rozsah, který lze zapsat; zkontrolujte zadané hodnoty.',
            ],
        ];
        for (const [outcome, decimal, message] of cases) {
            assert.equal(
                helperFailureText(outcome, decimal, pair, (id) => labels[id]),
                message,
                outcome.text,
            );
        }
    });
});
