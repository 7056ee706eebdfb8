// The drivetrain's helpers' own module under Node.js (helpers.js and its wasm): the primary ratio
// from its teeth as the form's hints give it, the ratios of a drivetrain with the figures behind
// them, the refusals as values; and what the Czech page says when the primary's helper cannot use
// what it was given, and a catalogue's text cut at its marks.
//   node --test tests/web/drivetrain.test.mjs   (OTACKY_WEB_BUILD_DIR: the web build)
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { primaryFailureText, textParts } from '../../web/page/ratios/ratio-words.js';
import { loadHelpersModule, loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';
import { TEETH_REFUSALS } from './teeth-refusals.mjs';

let helpers;
let otacky;
before(async () => {
    helpers = await loadHelpersModule();
    otacky = await loadModule();
});

const drivetrainOf = (pinion, sprocket, primary) => ({ pinion, sprocket, primary });
const LABELS = {
    'primary-pinion': 'Počet zubů pastorku na klikovém hřídeli [z]',
    'clutch-teeth': 'Počet zubů spojkového kola [z]',
};

describe('the primary ratio from its teeth', () => {
    it('is the clutch wheel over the pinion to the hundredth, as the hints write it', () => {
        // The form's hints: "9/34" = 3,78, "11/34" = 3,09, "14/34" = 2,43.
        for (const [pinion, clutch, separator, ratio] of [
            ['14', '34', ',', '2,43'],
            ['9', '34', ',', '3,78'],
            ['11', '34', ',', '3,09'],
            ['14', '34', '.', '2.43'],
            [' 9 ', '34', ',', '3,78'],
            ['17', '17', ',', '1'],
        ]) {
            assert.deepEqual(
                helpers.primaryRatioFromTeeth(pinion, clutch, separator),
                { kind: 'OK', text: ratio },
                `${pinion}/${clutch} with "${separator}"`,
            );
        }
    });

    it('put into the primary field, gives the engine speeds the calculator gives for the hints', () => {
        // 65 km/h in third on 1,7 m with 13/55: 6551,5 with 2,43, 10191,2 with 3,78, 8330,9 with 3,09.
        for (const [pinion, rpm] of [
            ['14', '6551,5'],
            ['9', '10191,2'],
            ['11', '8330,9'],
        ]) {
            const primary = helpers.primaryRatioFromTeeth(pinion, '34', ',').text;
            const setup = setupOf('3', '65', '1,7', '13', '55', primary);
            assert.equal(otacky.calculateEngineSpeed(setup, ',').text, rpm, pinion);
        }
    });

    it('refuses what is no whole number of teeth above zero, naming the input and what was typed', () => {
        for (const [pinion, clutch, where, typed] of [
            ['0', '34', 'primary-pinion', '0'],
            ['14', '0', 'clutch', '0'],
            ['14,5', '34', 'primary-pinion', '14,5'],
            ['14', '34,0001', 'clutch', '34,0001'],
            ['x', '34', 'primary-pinion', 'x'],
            ['-9', '34', 'primary-pinion', '-9'],
            ['14', '', 'clutch', ''],
            ['14', 'čtyřicet', 'clutch', 'čtyřicet'],
        ]) {
            const outcome = helpers.primaryRatioFromTeeth(pinion, clutch, ',');
            assert.equal(outcome.kind, 'EConvertError', `${pinion}/${clutch}`);
            assert.deepEqual(
                { problem: outcome.problem, where: outcome.where, typed: outcome.typed },
                { problem: 'UNUSABLE_INPUT', where, typed },
                `${pinion}/${clutch}`,
            );
        }
    });

    it('says why in the page words, naming the field as the page labels it', () => {
        const labelOf = (id) => LABELS[id];
        for (const [pinion, clutch, message] of TEETH_REFUSALS) {
            const outcome = helpers.primaryRatioFromTeeth(pinion, clutch, ',');
            assert.equal(primaryFailureText(outcome, labelOf), message);
        }
        assert.equal(
            primaryFailureText(
                { kind: 'EConvertError', problem: 'RESULT_OUT_OF_RANGE', where: 'primary-ratio' },
                labelOf,
            ),
            'Primární převod vychází mimo rozsah, který lze zapsat; zkontrolujte zadané hodnoty.',
        );
    });
});

describe('the ratios of a drivetrain', () => {
    it('are the primary, the secondary, the gearbox as published and the overall ratio of each gear', () => {
        const ratios = helpers.ratios(drivetrainOf('13', '55', '2,43'), ',');
        assert.equal(ratios.kind, 'OK');
        const shown = (figures) => figures.map((figure) => figure.shown);
        assert.deepEqual(
            {
                primary: ratios.primary.shown,
                secondary: ratios.secondary.shown,
                gearbox: shown(ratios.gearbox),
                overall: shown(ratios.overall),
            },
            {
                primary: '2,43',
                secondary: '4,23',
                gearbox: ['2,6989', '1,478571', '1'],
                overall: ['27,75', '15,2', '10,28'],
            },
        );
        assert.match(ratios.secondary.exact, /^4,230769230769/);
        assert.equal(
            helpers.ratios(drivetrainOf('13', '55', '2.43'), '.').overall[0].shown,
            '27.75',
        );
    });

    it('give, with the wheel turns a minute, the engine speed the calculator computes', () => {
        const number = (text) => Number(text.replace(',', '.'));
        for (const [speed, circumference, pinion, sprocket, primary] of [
            ['65', '1,7', '13', '55', '2,43'],
            ['80', '1,82', '17', '44', '3,09'],
            ['12,5', '1,664', '16', '41', '3,78'],
        ]) {
            const ratios = helpers.ratios(drivetrainOf(pinion, sprocket, primary), ',');
            const wheelTurns = ((number(speed) / 3.6) * 60) / number(circumference);
            for (const gear of [1, 2, 3]) {
                const setup = setupOf(
                    String(gear),
                    speed,
                    circumference,
                    pinion,
                    sprocket,
                    primary,
                );
                const rpm = number(otacky.calculateEngineSpeed(setup, ',').text);
                const exact = number(ratios.overall[gear - 1].exact);
                assert.ok(
                    Math.abs(wheelTurns * exact - rpm) <= 0.05,
                    `${speed} km/h in gear ${gear}: ${wheelTurns * exact} against ${rpm}`,
                );
                // What is shown is the figure behind it to the hundredth.
                assert.equal(
                    ratios.overall[gear - 1].shown,
                    otacky.numberToText(Math.round(exact * 100) / 100, ','),
                );
            }
        }
    });

    it('fail as the calculator does, as values', () => {
        for (const [pinion, sprocket, primary, kind] of [
            ['0', '55', '2,43', 'EZeroDivide'],
            ['0', '0', '2,43', 'EInvalidOp'],
            ['x', '55', '2,43', 'EConvertError'],
            ['13', '55', '2.43', 'EConvertError'],
        ]) {
            const outcome = helpers.ratios(drivetrainOf(pinion, sprocket, primary), ',');
            assert.equal(outcome.kind, kind, `${pinion}/${sprocket}/${primary}`);
            assert.equal(outcome.problem, '');
        }
    });
});

describe('a text cut at its marks', () => {
    it('keeps its pieces in order, each mark by its name', () => {
        for (const [text, parts] of [
            [
                'Převody: primární {primary}, sekundární {secondary}',
                ['Převody: primární ', { mark: 'primary' }, ', sekundární ', { mark: 'secondary' }],
            ],
            ['{primary}{secondary}', [{ mark: 'primary' }, { mark: 'secondary' }]],
            ['no marks', ['no marks']],
            ['{a b} {c}', ['{a b} ', { mark: 'c' }]],
        ]) {
            assert.deepEqual(textParts(text), parts, text);
        }
    });
});
