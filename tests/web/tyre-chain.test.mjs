// The helpers' commands (tyre, roll-out, chain, speedometer) through the web edition's modules
// under Node.js (the chain's in the calculation's, the others in the helpers'): every case of
// tests/golden/tyre_chain_cases.tsv, which the native core reproduces too, comes out of them with
// the same digits and failures; and the shape of what the functions return.
//   node --test tests/web/tyre-chain.test.mjs   (OTACKY_WEB_BUILD_DIR: the web build)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { readCases, unescape } from './case-file.mjs';
import { loadHelpersModule, loadModule } from './site.mjs';
import { chainOf } from './module-setup.mjs';

// How a failure's description names each problem the module gives.
const PROBLEMS = {
    UNUSABLE_INPUT: 'unusable',
    NOT_A_TYRE_SIZE: 'not a tyre size',
    CHAIN_TOO_SHORT: 'chain too short',
    RESULT_OUT_OF_RANGE: 'out of range',
};

// Each command's function, in its module, and the fields of its outcome, in the file's order.
const COMMANDS = {
    tyre: {
        texts: 1,
        run: ({ helpers }, texts, separator) => helpers.tyreCircumference(...texts, separator),
        fields: ['kind', 'text', 'free', 'rolling'],
    },
    rollout: {
        texts: 2,
        run: ({ helpers }, texts, separator) => helpers.rollOutCircumference(...texts, separator),
        fields: ['kind', 'text'],
    },
    chain: {
        texts: 6,
        run: ({ otacky }, texts, separator) => otacky.chainLinks(chainOf(...texts), separator),
        fields: ['kind', 'text', 'centre', 'links', 'shift'],
    },
    truespeed: {
        texts: 3,
        run: ({ helpers }, texts, separator) => helpers.trueSpeed(...texts, separator),
        fields: ['kind', 'text', 'error'],
    },
};

test('every case of the helpers (tyre, roll-out, chain, speedometer) comes out of the modules as out of the native core', async () => {
    const modules = { otacky: await loadModule(), helpers: await loadHelpersModule() };
    const lines = readCases('tyre_chain_cases.tsv');
    const mismatches = [];
    const seen = { tyre: 0, rollout: 0, chain: 0, truespeed: 0 };
    for (const [index, [command, separator, ...rest]] of lines.entries()) {
        const { texts, run, fields } = COMMANDS[command];
        ++seen[command];
        const expected = Object.fromEntries(
            fields.map((field, i) => [field, unescape(rest[texts + i] ?? '')]),
        );
        const actual = run(modules, rest.slice(0, texts).map(unescape), separator);
        const shown = Object.fromEntries(fields.map((field) => [field, actual[field]]));
        // A failure's description is made of what the page words it from.
        if (
            actual.kind !== 'OK' &&
            actual.text !== `${actual.where}: ${PROBLEMS[actual.problem]} [${actual.typed}]`
        )
            mismatches.push(
                `line ${index + 1}: ${JSON.stringify({ ...actual })} does not describe itself`,
            );
        if (JSON.stringify(shown) !== JSON.stringify(expected)) {
            mismatches.push(
                `line ${index + 1}: ${lines[index].join('\t')}\n  actual ${JSON.stringify(shown)}`,
            );
        }
    }
    assert.deepEqual(mismatches.slice(0, 10), []);
    // A cut-off file would prove less than it seems.
    for (const [command, count] of Object.entries(seen))
        assert.ok(count >= 500, `only ${count} ${command} cases`);
});

test("the modules read sizes, roll-outs, chains and speedometers with the browser's separator", async () => {
    const otacky = await loadModule();
    const helpers = await loadHelpersModule();
    assert.deepEqual(
        { ...helpers.tyreCircumference('3.00-16 4PR TT', ',') },
        { kind: 'OK', text: '1,703', free: '1,756', rolling: '1,703' },
    );
    assert.deepEqual(
        { ...helpers.tyreCircumference('90/90-16', '.') },
        { kind: 'OK', text: '1.732', free: '1.786', rolling: '1.732' },
    );
    const notASize = helpers.tyreCircumference('devadesát', ',');
    assert.deepEqual(
        { ...notASize },
        {
            kind: 'EConvertError',
            text: 'size: not a tyre size [devadesát]',
            problem: 'NOT_A_TYRE_SIZE',
            where: 'size',
            typed: 'devadesát',
            free: '',
            rolling: '',
        },
    );
    assert.deepEqual(
        { ...helpers.rollOutCircumference('10', '17,05', ',') },
        { kind: 'OK', text: '1,705' },
    );
    assert.deepEqual(
        { ...helpers.rollOutCircumference('0', '17', ',') },
        {
            kind: 'EConvertError',
            text: 'turns: unusable [0]',
            problem: 'UNUSABLE_INPUT',
            where: 'turns',
            typed: '0',
        },
    );
    assert.deepEqual(
        { ...helpers.rollOutCircumference('1E-300', '1E300', ',') },
        {
            kind: 'EConvertError',
            text: 'roll-out: out of range []',
            problem: 'RESULT_OUT_OF_RANGE',
            where: 'roll-out',
            typed: '',
        },
    );
    assert.deepEqual(
        { ...otacky.chainLinks(chainOf('12.7', '118', '13', '55', '14', '55'), '.') },
        { kind: 'OK', text: '120', centre: '526.6', links: '120', shift: '-2.9' },
    );
    const tooShort = otacky.chainLinks(chainOf('12,7', '30', '13', '55', '14', '55'), ',');
    assert.deepEqual(
        { ...tooShort },
        {
            kind: 'EConvertError',
            text: 'links: chain too short [30]',
            problem: 'CHAIN_TOO_SHORT',
            where: 'links',
            typed: '30',
            centre: '',
            links: '',
            shift: '',
        },
    );
    assert.deepEqual(
        { ...helpers.trueSpeed('60', '1.7', '1.8', '.') },
        {
            kind: 'OK',
            text: '63.5',
            error: '-5.6',
            rule: 'SHOWS_LESS',
            withinUpTo: '',
            dialUpTo: '',
        },
    );
    // Set for 2 m, now 1.7 m: a tenth over is allowed up to 4 × 1.7 / (2 − 1.87) = 52.3 km/h.
    assert.deepEqual(
        { ...helpers.trueSpeed('70', '2', '1.7', '.') },
        {
            kind: 'OK',
            text: '59.5',
            error: '17.6',
            rule: 'SHOWS_TOO_MUCH',
            withinUpTo: '52.3',
            dialUpTo: '61.5',
        },
    );
    assert.deepEqual(
        { ...helpers.trueSpeed('60', '0', '1,8', ',') },
        {
            kind: 'EConvertError',
            text: 'set-for: unusable [0]',
            problem: 'UNUSABLE_INPUT',
            where: 'set-for',
            typed: '0',
            error: '',
            rule: '',
            withinUpTo: '',
            dialUpTo: '',
        },
    );
});
