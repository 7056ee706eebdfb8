// The road speed in each gear at an engine speed the rider chooses, under Node.js through the
// modules: which engine speed a button takes from the page's state, and what the section shows for
// a state (the rows as the module's road speed gives them, the speedometer's reading where the
// speedometer helper knows the circumference it was set for, and what it says of a text that is no
// engine speed).
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { gearSpeedsShown, takenEngineSpeed } from '../../web/page/gearing/gear-speeds-rules.js';
import { initialState, nextState } from '../../web/page/state/page-state.js';
import { inSeparator, readStoredState, storedState } from '../../web/page/state/stored-state.js';
import { loadHelpersModule, loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

let otacky;
let helpers;
before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
});

const FIELDS = {
    v: '65',
    g: '3',
    c: '1,7',
    z1: '13',
    z2: '55',
    p: '2,43',
    n: '',
    o: '',
    t: '',
    rt: '',
    rd: '',
    si: '',
    ss: '',
    cl: '',
    cp: '12,7',
    cz1: '13',
    cz2: '55',
    e: 'singleTwoStroke',
};
const LABEL = 'Zvolené otáčky motoru [ot/min]';

// The state after a press of `pressed` (over the start fields) and then `typed`, typed with
// `separator`.
function stateOf({ pressed = {}, typed = {}, separator = ',' } = {}) {
    const start = initialState(FIELDS, separator);
    const record = { texts: { ...FIELDS, ...pressed }, result: '', limit: null, separator };
    const afterPress = nextState(start, { type: 'pressed', record });
    return nextState(afterPress, { type: 'typed', texts: typed });
}

describe('the engine speed a button takes', () => {
    it("is the limit's field as it holds it, or the highest heard, and none without one", () => {
        const heard = (highest) => nextState(stateOf(), { type: 'heard', highest });
        const cases = [
            {
                name: 'a limit typed',
                state: stateOf({ typed: { n: '6500' } }),
                source: 'limit',
                taken: '6500',
            },
            {
                name: 'a limit with blanks around it',
                state: stateOf({ typed: { n: ' 6500 ' } }),
                source: 'limit',
                taken: '6500',
            },
            {
                name: 'a limit with a decimal',
                state: stateOf({ typed: { n: '6500,5' } }),
                source: 'limit',
                taken: '6500,5',
            },
            { name: 'no limit', state: stateOf(), source: 'limit', taken: null },
            {
                name: 'blanks only in the limit',
                state: stateOf({ typed: { n: '  ' } }),
                source: 'limit',
                taken: null,
            },
            { name: 'the highest heard', state: heard(6012), source: 'heard', taken: '6012' },
            { name: 'nothing heard yet', state: stateOf(), source: 'heard', taken: null },
            {
                name: 'a listening started anew',
                state: nextState(heard(6012), { type: 'heard', highest: null }),
                source: 'heard',
                taken: null,
            },
            {
                name: 'the limit, with something heard',
                state: heard(6012),
                source: 'limit',
                taken: null,
            },
        ];
        for (const { name, state, source, taken } of cases) {
            assert.equal(takenEngineSpeed(state, source), taken, name);
        }
    });
});

describe("the section's inputs between visits", () => {
    it("keep the engine speed typed, in the page's separator, and not the highest heard", () => {
        const heard = nextState(stateOf({ typed: { o: '6000,5' } }), {
            type: 'heard',
            highest: 6012,
        });
        const kept = readStoredState(storedState(heard), FIELDS);
        assert.equal(kept.fields.o, '6000,5');
        assert.equal(kept.listening.highest ?? null, null);
        const swap = (texts, from, to) =>
            Object.fromEntries(Object.entries(texts).map(([k, t]) => [k, t.replaceAll(from, to)]));
        assert.equal(inSeparator(kept, '.', swap).fields.o, '6000.5');
    });
});

describe('the speed in each gear', () => {
    // The module's road speed in `gear` with the pressed drivetrain on a wheel of `circumference`.
    const roadSpeed = (gear, circumference, rpm, texts = FIELDS, separator = ',') =>
        otacky.roadSpeed(
            setupOf(gear, '', circumference, texts.z1, texts.z2, texts.p),
            rpm,
            separator,
        ).text;
    const gearsAt = (rpm, circumference, texts, separator) =>
        ['1', '2', '3'].map((gear) => roadSpeed(gear, circumference, rpm, texts, separator));

    it("shows the module's road speed in every gear, and the dial's where the speedometer's circumference is known", () => {
        const rolling = helpers.tyreCircumference('2.75-16', ',').rolling;
        const cases = [
            {
                name: 'no speedometer',
                state: stateOf({ typed: { o: '6000' } }),
                speeds: gearsAt('6000', '1,7'),
                dials: null,
            },
            {
                name: 'blanks around the engine speed',
                state: stateOf({ typed: { o: ' 6000 ' } }),
                speeds: gearsAt('6000', '1,7'),
                dials: null,
            },
            {
                name: 'set for 1,75 m',
                state: stateOf({ typed: { o: '6000', ss: '1,75' } }),
                speeds: gearsAt('6000', '1,7'),
                dials: gearsAt('6000', '1,75'),
            },
            {
                name: 'set for 1.75 m, typed with a point as the helper reads it',
                state: stateOf({ typed: { o: '6000', ss: '1.75' } }),
                speeds: gearsAt('6000', '1,7'),
                dials: gearsAt('6000', '1,75'),
            },
            {
                name: 'set for a tyre size',
                state: stateOf({ typed: { o: '5500', ss: '2.75-16' } }),
                speeds: gearsAt('5500', '1,7'),
                dials: gearsAt('5500', rolling),
            },
            {
                name: 'set for what is no circumference',
                state: stateOf({ typed: { o: '6000', ss: 'Jawa' } }),
                speeds: gearsAt('6000', '1,7'),
                dials: null,
            },
            {
                name: 'set for no circumference at all',
                state: stateOf({ typed: { o: '6000', ss: '0' } }),
                speeds: gearsAt('6000', '1,7'),
                dials: null,
            },
            {
                name: 'the pressed drivetrain, not the fields typed since',
                state: stateOf({
                    pressed: { z2: '50', c: '1,75' },
                    typed: { o: '6000', z2: '60', c: '1,6' },
                }),
                speeds: gearsAt('6000', '1,75', { ...FIELDS, z2: '50' }),
                dials: null,
            },
            {
                name: 'an English page',
                state: stateOf({
                    pressed: { c: '1.7', p: '2.43' },
                    typed: { o: '6000.5', ss: '1.8' },
                    separator: '.',
                }),
                speeds: gearsAt('6000.5', '1.7', { ...FIELDS, p: '2.43' }, '.'),
                dials: gearsAt('6000.5', '1.8', { ...FIELDS, p: '2.43' }, '.'),
            },
        ];
        for (const { name, state, speeds, dials } of cases) {
            const shown = gearSpeedsShown(otacky, helpers, state, LABEL);
            assert.deepEqual(
                shown.rows,
                speeds.map((speed, i) => ({
                    gear: i + 1,
                    name: `${i + 1}.\u00a0rychlost`,
                    speed,
                    dial: dials ? dials[i] : null,
                })),
                name,
            );
            assert.equal(shown.dial, dials !== null, name);
            assert.equal(shown.note, '', name);
            assert.equal(shown.selected, 3, name);
            assert.ok(
                speeds.every((speed) => /^\d+[,.]\d$|^\d+$/.test(speed)),
                name,
            );
        }
    });

    it('writes the engine speed in the caption as the module writes numbers', () => {
        const cases = [
            { typed: '6000', separator: ',', caption: 'Rychlost jízdy při 6000\u00a0ot/min' },
            { typed: '06000', separator: ',', caption: 'Rychlost jízdy při 6000\u00a0ot/min' },
            { typed: '6000,50', separator: ',', caption: 'Rychlost jízdy při 6000,5\u00a0ot/min' },
            { typed: '6000.5', separator: '.', caption: 'Rychlost jízdy při 6000.5\u00a0ot/min' },
        ];
        for (const { typed, separator, caption } of cases) {
            const state = stateOf({ typed: { o: typed }, separator });
            assert.equal(gearSpeedsShown(otacky, helpers, state, LABEL).caption, caption, typed);
        }
    });

    it("the dial's reading is the true speed the speedometer helper gives back for it", () => {
        // Read on the dial and put into the speedometer helper, each reading gives the road speed
        // again (to the tenth either way round).
        const state = stateOf({ typed: { o: '6000', ss: '1,75' } });
        for (const { speed, dial } of gearSpeedsShown(otacky, helpers, state, LABEL).rows) {
            const back = helpers.trueSpeed(dial, '1,75', '1,7', ',');
            const value = (text) => otacky.readNumber(text, ',').value;
            assert.ok(
                Math.abs(value(back.text) - value(speed)) <= 0.1 + 1e-9,
                `${dial} → ${back.text}`,
            );
        }
    });

    it('shows nothing without a press or an engine speed, and says what is no engine speed', () => {
        const notPressed = nextState(initialState(FIELDS, ','), {
            type: 'typed',
            texts: { o: '6000' },
        });
        const cases = [
            { name: 'no press yet', state: notPressed, note: '' },
            { name: 'nothing typed', state: stateOf(), note: '' },
            { name: 'blanks only', state: stateOf({ typed: { o: '   ' } }), note: '' },
            {
                name: 'a word',
                state: stateOf({ typed: { o: 'hodně' } }),
                note: 'Pole „Zvolené otáčky motoru [ot/min]“: „hodně“ nelze použít; zadejte otáčky motoru, například 6000.',
            },
            {
                name: "the other separator than the page's",
                state: stateOf({ typed: { o: '6000.5' } }),
                note: 'Pole „Zvolené otáčky motoru [ot/min]“: „6000.5“ nelze použít; zadejte otáčky motoru, například 6000.',
            },
        ];
        for (const { name, state, note } of cases) {
            const shown = gearSpeedsShown(otacky, helpers, state, LABEL);
            assert.equal(shown.rows, null, name);
            assert.equal(shown.note, note, name);
        }
    });

    it('says so where the module gives no road speed', () => {
        const shown = gearSpeedsShown(otacky, helpers, stateOf({ typed: { o: '1e308' } }), LABEL);
        assert.equal(
            otacky.roadSpeed(setupOf('1', '', '1,7', '13', '55', '2,43'), '1e308', ',').kind,
            'EInvalidOp',
        );
        assert.deepEqual(
            shown.rows.map((row) => row.speed),
            ['—', '—', '—'],
        );
        assert.equal(shown.note, 'Při těchto otáčkách rychlost jízdy spočítat nejde.');
    });
});
