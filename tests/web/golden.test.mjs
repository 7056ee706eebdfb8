// The golden file replayed through the web edition's module under Node.js: the WebAssembly build
// of the calculation must give every case exactly as the x87 reference wrote it.
//   node --test tests/web/golden.test.mjs   (OTACKY_WEB_BUILD_DIR: the web build, default build/web)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { readCases, unescape } from './case-file.mjs';
import { loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const KINDS = { result: 'OK', none: 'NONE' };

test('every golden case comes out of the module exactly', async () => {
    const otacky = await loadModule();
    const lines = readCases('engine_speed_cases.tsv');
    const mismatches = [];
    for (const [index, columns] of lines.entries()) {
        const [separator, ...rest] = columns;
        const line = columns.join('\t');
        const fields = rest.slice(0, 6).map(unescape);
        const expected = { kind: KINDS[rest[6]] ?? rest[6], text: unescape(rest[7]) };
        const actual = otacky.calculateEngineSpeed(setupOf(...fields), separator);
        if (actual.kind !== expected.kind || actual.text !== expected.text) {
            mismatches.push(`line ${index + 1}: ${line}\n  actual ${actual.kind} "${actual.text}"`);
        }
    }
    assert.deepEqual(mismatches.slice(0, 10), []);
    // A cut-off file would prove less than it seems.
    assert.ok(lines.length >= 20000, `only ${lines.length} cases`);
});

test('texts cross as UTF-8 both ways, at any length, and the separator follows the desktop rule', async () => {
    const otacky = await loadModule();
    const initial = ['3', '65', '1,7', '13', '55', '2,43'];
    const long = 'ř'.repeat(100000);
    const cases = [
        // name, gear, speed, separator, expected outcome
        [
            'Czech letters in the message',
            '3',
            'žluťoučký',
            ',',
            ['EConvertError', "'žluťoučký' is not a valid floating point value"],
        ],
        [
            'a text of 100,000 characters',
            '3',
            long,
            ',',
            ['EConvertError', `'${long}' is not a valid floating point value`],
        ],
        [
            'a separator of two characters falls back to "."',
            '3',
            '65',
            ',,',
            ['EConvertError', "'1,7' is not a valid floating point value"],
        ],
        [
            'a separator beyond ASCII falls back to "."',
            '3',
            '65',
            '٫',
            ['EConvertError', "'1,7' is not a valid floating point value"],
        ],
        [
            'no separator falls back to "."',
            '3',
            '65',
            '',
            ['EConvertError', "'1,7' is not a valid floating point value"],
        ],
        ['no result for gear 4', '4', 'abc', ',', ['NONE', '']],
        ['speed 0 gives "0"', '3', '0', ',', ['OK', '0']],
    ];
    for (const [name, gear, speed, separator, [kind, text]] of cases) {
        const fields = [gear, speed, ...initial.slice(2)];
        assert.deepEqual(
            otacky.calculateEngineSpeed(setupOf(...fields), separator),
            { kind, text },
            name,
        );
    }
    assert.deepEqual(
        ['.', ',', ',,', '٫', ''].map((s) => otacky.decimalSeparator(s)),
        ['.', ',', '.', '.', '.'],
    );
});

// A point of a series against the single command's outcome for the texts it stands for; a text
// describing the difference, or null.
function pointMismatch(otacky, series, i, single, separator) {
    const kind = otacky.outcomeName(series.outcomes[i]);
    const text = kind === 'OK' ? otacky.numberToText(series.values[i], separator) : null;
    if (
        kind === single.kind &&
        (kind === 'OK' ? text === single.text : Number.isNaN(series.values[i]))
    ) {
        if (series.texts === undefined || series.texts.split('\n')[i] === (text ?? '')) return null;
    }
    return `series ${kind} ${text} "${series.texts?.split('\n')[i]}", single ${single.kind} ${single.text}`;
}

// The golden file's cases again, each as a series of one number (its text as the module reads it)
// beside a few more, for every series of the module: the engine speed along road speeds, the road
// speed along engine speeds (the speed text read as rpm), and the matrix of tooth counts around
// the case's own; outcome names, values, kinds and texts across the binding. And the case's speed
// text read as a number: as the commands read it, or failing as they fail.
test('the series give every golden case as the single commands do', async () => {
    const otacky = await loadModule();
    const lines = readCases('engine_speed_cases.tsv');
    const mismatches = [];
    for (const [index, columns] of lines.entries()) {
        const [separator, ...rest] = columns;
        const line = columns.join('\t');
        const [gear, speed, circumference, pinion, sprocket, primary] = rest
            .slice(0, 6)
            .map(unescape);
        // Each number of a series with the text it stands for: the case's own text for its own,
        // its number as the module reads it (a text beyond the Double range stands as an infinity).
        // So a number read is checked against the command on its text at every point.
        const around = (text, others) => {
            const read = otacky.readNumber(text, separator);
            const own = read.kind === 'EOverflow' ? Infinity : read.value;
            const numbers = [...(Number.isNaN(own) ? [] : [own]), ...others];
            return {
                numbers,
                texts: numbers.map((n, i) =>
                    i === 0 && !Number.isNaN(own) ? text : otacky.numberToText(n, separator),
                ),
            };
        };
        const speeds = around(speed, [0, 65, -1.5]);
        const setup = setupOf(gear, speed, circumference, pinion, sprocket, primary);
        for (const [name, series, command] of [
            [
                'engine speed',
                otacky.engineSpeedSeries,
                (atText) => otacky.calculateEngineSpeed({ ...setup, speed: atText }, separator),
            ],
            [
                'road speed',
                otacky.roadSpeedSeries,
                (atText) => otacky.roadSpeed(setup, atText, separator),
            ],
        ]) {
            const points = series(setup, speeds.numbers, separator);
            for (const [i, atText] of speeds.texts.entries()) {
                const single = command(atText);
                const mismatch = pointMismatch(otacky, points, i, single, separator);
                if (mismatch)
                    mismatches.push(`line ${index + 1}, ${name} at ${atText}: ${mismatch}`);
            }
        }
        const pinions = around(pinion, [13]);
        const sprockets = around(sprocket, [55, 0]);
        const matrix = otacky.engineSpeedMatrix(
            setupOf(gear, speed, circumference, '', '', primary),
            pinions.numbers,
            sprockets.numbers,
            separator,
        );
        for (const [row, sprocketText] of sprockets.texts.entries()) {
            for (const [column, pinionText] of pinions.texts.entries()) {
                const single = otacky.calculateEngineSpeed(
                    setupOf(gear, speed, circumference, pinionText, sprocketText, primary),
                    separator,
                );
                const mismatch = pointMismatch(
                    otacky,
                    matrix,
                    row * pinions.numbers.length + column,
                    single,
                    separator,
                );
                if (mismatch)
                    mismatches.push(
                        `line ${index + 1}, matrix at ${pinionText}/${sprocketText}: ${mismatch}`,
                    );
            }
        }
        // A text that does not read fails as the command fails on it.
        const read = otacky.readNumber(speed, separator);
        const asSpeed = otacky.calculateEngineSpeed(
            setupOf('3', speed, '1', '1', '1', '1'),
            separator,
        );
        if (
            read.kind !== 'OK' &&
            (read.kind !== asSpeed.kind || read.text !== asSpeed.text || !Number.isNaN(read.value))
        ) {
            mismatches.push(
                `line ${index + 1}, reading ${speed}: ${read.kind} ${read.text}, command ${asSpeed.kind} ${asSpeed.text}`,
            );
        }
    }
    assert.deepEqual(mismatches.slice(0, 10), []);
    assert.equal(
        otacky.engineSpeedSeries(setupOf('3', '', '1,7', '13', '55', '2,43'), [], ',').values
            .length,
        0,
    );
    assert.deepEqual(
        otacky.engineSpeedMatrix(setupOf('3', '65', '1,7', '', '', '2,43'), [], [55], ','),
        { values: new Float64Array(0), outcomes: new Uint8Array(0), texts: '' },
    );
});

test('the road speed at an engine speed crosses the binding as the engine speed does', async () => {
    const otacky = await loadModule();
    const drivetrain = ['1,7', '13', '55', '2,43'];
    const cases = [
        // name, gear, engine speed, separator, expected outcome
        ['the initial result back to 65 km/h', '3', '6551,5', ',', ['OK', '65']],
        ['first gear', '1', '6000', ',', ['OK', '22,1']],
        [
            'the English separator',
            '2',
            '6000.5',
            '.',
            ['EConvertError', "'1,7' is not a valid floating point value"],
        ],
        ['no result for gear 4', '4', 'abc', ',', ['NONE', '']],
        [
            'a text that does not convert',
            '3',
            'žluťoučký',
            ',',
            ['EConvertError', "'žluťoučký' is not a valid floating point value"],
        ],
        [
            'an engine speed beyond the Double range',
            '3',
            '1E400',
            ',',
            ['EOverflow', 'Floating point overflow'],
        ],
    ];
    for (const [name, gear, engineSpeed, separator, [kind, text]] of cases) {
        assert.deepEqual(
            otacky.roadSpeed(setupOf(gear, '', ...drivetrain), engineSpeed, separator),
            { kind, text },
            name,
        );
    }
    assert.deepEqual(otacky.roadSpeed(setupOf('3', '', '1,7', '13', '55', '0'), '6000', ','), {
        kind: 'EZeroDivide',
        text: 'Floating point division by zero',
    });
});
