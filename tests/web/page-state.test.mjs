// The page's one state under Node.js: what each event makes of it, what is kept between visits
// and read back, and what the sections read from it (the chain's pair, the fields changed since
// the press, the setup beside the press, the listening's inputs, the sheet's reason).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { failureReason } from '../../web/page/print-sheet.js';
import { withSeparator } from '../../web/page/setups/setup-fields.js';
import {
    besideTexts,
    changedSincePress,
    initialState,
    listeningInputs,
    nextState,
} from '../../web/page/state/page-state.js';
import {
    inSeparator,
    readStoredState,
    storedState,
    withLink,
} from '../../web/page/state/stored-state.js';

const START = {
    v: '65',
    g: '3',
    c: '1,7',
    z1: '13',
    z2: '55',
    p: '2,43',
    n: '',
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
const start = () => initialState(START, ',');
const pressed = (texts, result = '6551,5') => ({
    type: 'pressed',
    record: { texts: { ...START, ...texts }, result, limit: null, separator: ',' },
});
const run = (events, state = start()) => events.reduce(nextState, state);

describe("the chain's pair", () => {
    it('is the pressed pair until the rider changes the chain there', () => {
        const cases = [
            {
                name: 'the first press takes its pair',
                events: [pressed({ z1: '18', z2: '44' })],
                pair: ['18', '44'],
            },
            {
                name: 'each press while no links are typed',
                events: [pressed({}), pressed({ z1: '18', z2: '44' })],
                pair: ['18', '44'],
            },
            {
                name: 'the first press with links already typed',
                events: [
                    { type: 'typed', texts: { cl: '120' } },
                    pressed({ z1: '18', z2: '44', cl: '120' }),
                ],
                pair: ['18', '44'],
            },
            {
                name: "links typed after a press: the bike's pair stays",
                events: [
                    pressed({ z1: '18', z2: '44' }),
                    pressed({ z1: '18', z2: '46', cl: '120', cz1: '18', cz2: '44' }),
                ],
                pair: ['18', '44'],
            },
            {
                name: 'typed there by the rider',
                events: [
                    { type: 'typed', texts: { cz1: '16' } },
                    pressed({ z1: '18', z2: '44', cz1: '16' }),
                ],
                pair: ['16', '55'],
            },
            {
                name: 'opened from a link that carries it',
                events: [
                    { type: 'filled', by: 'link', texts: { cl: '118', cz1: '13', cz2: '55' } },
                    pressed({ z1: '18', z2: '44', cl: '118' }),
                ],
                pair: ['13', '55'],
            },
            {
                name: "a cell of the matrix is no chain of the rider's",
                events: [
                    { type: 'filled', by: 'matrix', texts: { z1: '12', z2: '50' } },
                    pressed({ z1: '12', z2: '50' }),
                ],
                pair: ['12', '50'],
            },
            {
                name: 'a press that fails changes nothing',
                events: [
                    {
                        type: 'failed',
                        texts: { ...START, c: 'x', z1: '18' },
                        kind: 'EConvertError',
                        message: "'x' is not a valid floating point value",
                    },
                ],
                pair: ['13', '55'],
            },
        ];
        for (const { name, events, pair } of cases) {
            const state = run(events);
            assert.deepEqual([state.fields.cz1, state.fields.cz2], pair, name);
            if (state.record)
                assert.deepEqual([state.record.texts.cz1, state.record.texts.cz2], pair, name);
        }
    });
});

describe('the fields against the press', () => {
    it("names the fields whose texts are not the last press's", () => {
        const cases = [
            {
                name: 'before a press',
                events: [{ type: 'typed', texts: { z1: '14' } }],
                changed: [],
            },
            { name: 'just pressed', events: [pressed({})], changed: [] },
            {
                name: 'a field typed since',
                events: [pressed({}), { type: 'typed', texts: { z2: '52' } }],
                changed: ['z2'],
            },
            {
                name: "a helper's circumference",
                events: [pressed({}), { type: 'filled', by: 'helper', texts: { c: '1,765' } }],
                changed: ['c'],
            },
            {
                name: "the listening's limit",
                events: [pressed({}), { type: 'filled', by: 'listening', texts: { n: '6800' } }],
                changed: ['n'],
            },
            {
                name: 'typed back as pressed',
                events: [
                    pressed({}),
                    { type: 'typed', texts: { c: '1,8' } },
                    { type: 'typed', texts: { c: '1,7' } },
                ],
                changed: [],
            },
            {
                name: "a helper's field alone is no press's",
                events: [pressed({}), { type: 'typed', texts: { t: '3.00-16' } }],
                changed: [],
            },
            {
                name: 'pressed again',
                events: [
                    pressed({}),
                    { type: 'filled', by: 'helper', texts: { c: '1,765' } },
                    pressed({ c: '1,765' }),
                ],
                changed: [],
            },
        ];
        for (const { name, events, changed } of cases)
            assert.deepEqual(changedSincePress(run(events)), changed, name);
    });

    it('keeps the press before beside the last one when its drivetrain was another, or the setup compared', () => {
        const setup = { name: 'Pérák', separator: '.', texts: { ...START, z2: '58', c: '1.75' } };
        const textsOf = (s) => withSeparator(s.texts, s.separator, ',');
        const cases = [
            { name: 'one press', events: [pressed({})], beside: null },
            {
                name: 'another speed is the same drivetrain',
                events: [pressed({}), pressed({ v: '80' })],
                beside: null,
            },
            {
                name: 'another sprocket',
                events: [pressed({}), pressed({ z2: '52' })],
                beside: '55',
            },
            {
                name: 'a failure between',
                events: [
                    pressed({}),
                    {
                        type: 'failed',
                        texts: { ...START, c: 'x' },
                        kind: 'EConvertError',
                        message: '',
                    },
                    pressed({ z2: '52' }),
                ],
                beside: '55',
            },
            {
                name: 'a saved setup compared',
                events: [pressed({}), { type: 'compared', setup }, pressed({ z2: '52' })],
                beside: '58',
                circumference: '1,75',
            },
            {
                name: 'compared no more',
                events: [
                    pressed({}),
                    { type: 'compared', setup },
                    pressed({ z2: '52' }),
                    { type: 'compared', setup: null },
                ],
                beside: '55',
            },
        ];
        for (const { name, events, beside, circumference } of cases) {
            const texts = besideTexts(run(events), textsOf);
            assert.equal(texts?.z2 ?? null, beside, name);
            if (circumference) assert.equal(texts.c, circumference, name);
        }
    });
});

describe('the listening', () => {
    it('reads its gear, drivetrain, result and range from the state', () => {
        const cases = [
            {
                name: "before a press: the fields, with the page's separator",
                events: [{ type: 'typed', texts: { g: '2' } }],
                gear: '2',
                separator: ',',
                result: null,
            },
            {
                name: 'the last press, not a gear typed since',
                events: [pressed({ g: '2' }, '9000,1'), { type: 'typed', texts: { g: '1' } }],
                gear: '2',
                separator: ',',
                result: '9000,1',
            },
            {
                name: "the press's separator, not the page's of the moment",
                events: [pressed({}), { type: 'separator', separator: '.' }],
                gear: '3',
                separator: ',',
                result: '6551,5',
            },
        ];
        for (const { name, events, gear, separator, result } of cases) {
            const inputs = listeningInputs(run(events));
            assert.deepEqual(
                [inputs.texts.g, inputs.separator, inputs.result],
                [gear, separator, result],
                name,
            );
        }
        const ranges = [
            ['around', 'around'],
            ['idle', 'idle'],
            ['whole', 'whole'],
            ['loud', 'whole'],
        ];
        for (const [chosen, range] of ranges)
            assert.equal(run([{ type: 'range', range: chosen }]).listening.range, range, chosen);
    });
});

describe('the state kept between visits', () => {
    const typedAndPressed = run([
        pressed({ z1: '18', z2: '44' }),
        { type: 'typed', texts: { z1: '15', n: '6500' } },
        { type: 'range', range: 'around' },
    ]);

    it('brings back the fields as typed and the last press as pressed', () => {
        const read = readStoredState(storedState(typedAndPressed), START);
        assert.deepEqual(read.fields, typedAndPressed.fields);
        assert.deepEqual(read.record, typedAndPressed.record);
        assert.equal(read.listening.range, 'around');
        assert.equal(read.chainPairTyped, false);
    });

    it('gives nothing for what is no state of this page', () => {
        const cases = [
            ['nothing kept', null],
            ['no JSON', '{"fields":'],
            ['a number', '7'],
            ['no fields', '{"separator":","}'],
            ['a field no text', '{"fields":{"v":65},"separator":",","record":null}'],
            [
                'a record without result',
                '{"fields":{},"separator":",","record":{"texts":{},"separator":","}}',
            ],
        ];
        for (const [name, json] of cases) assert.equal(readStoredState(json, START), null, name);
    });

    it("writes a kept state with the page's separator", () => {
        const swap = (texts, from, to) => withSeparator(texts, from, to);
        const english = inSeparator(typedAndPressed, '.', swap);
        assert.deepEqual(
            [english.fields.c, english.fields.p, english.record.texts.c, english.record.result],
            ['1.7', '2.43', '1.7', '6551.5'],
        );
        assert.equal(inSeparator({ ...typedAndPressed, separator: '' }, '.', swap).fields.c, '1,7');
    });

    it("lets a link win for its fields, unless it is the kept press's own", () => {
        const own = withLink(typedAndPressed, {
            v: '65',
            g: '3',
            c: '1,7',
            z1: '18',
            z2: '44',
            p: '2,43',
            e: 'singleTwoStroke',
        });
        assert.equal(own, typedAndPressed);
        const other = withLink(typedAndPressed, { v: '80', z1: '14', cl: '118', cz1: '14' });
        assert.deepEqual(
            [other.fields.v, other.fields.z1, other.fields.n, other.record, other.chainPairTyped],
            ['80', '14', '6500', null, true],
        );
    });
});

describe('the sheet of a press that failed', () => {
    it("says why in the page's words, naming the field", () => {
        const labelOf = (key) =>
            ({ c: 'Obvod kola [m]', n: 'Nejvyšší otáčky motoru [ot/min]' })[key];
        const failed = (texts, kind, message) =>
            run([{ type: 'failed', texts: { ...START, ...texts }, kind, message }]).failed;
        const cases = [
            {
                name: 'a circumference with the other separator',
                failed: failed(
                    { c: '1.742' },
                    'EConvertError',
                    "'1.742' is not a valid floating point value",
                ),
                reason: '„1.742“ v poli Obvod kola [m] není číslo.',
            },
            {
                name: 'the limit',
                failed: failed(
                    { n: '6 000' },
                    'EConvertError',
                    "'6 000' is not a valid floating point value",
                ),
                reason: '„6 000“ v poli Nejvyšší otáčky motoru [ot/min] není číslo.',
            },
            {
                name: 'a division by zero',
                failed: failed({ c: '0' }, 'EZeroDivide', 'Floating point division by zero'),
                reason: 'Výpočet dělí nulou.',
            },
            {
                name: 'gear 4',
                failed: failed({ g: '4' }, 'none', ''),
                reason: 'Zařazená rychlost musí být 1, 2 nebo 3.',
            },
        ];
        for (const { name, failed: press, reason } of cases) {
            assert.equal(failureReason(press, labelOf), reason, name);
            assert.doesNotMatch(failureReason(press, labelOf), /floating point/, name);
        }
    });
});
