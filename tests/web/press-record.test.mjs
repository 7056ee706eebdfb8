// What a press comes to and the record everything under the calculator is drawn from, under
// Node.js with the module's own outcomes: a failure, no result, or a result with its texts, limit
// and separator; whether the fields still hold a record; what is over the limit.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { GEAR_NOTE, holdsRecord, overLimit, pressOutcome } from '../../web/page/press-record.js';
import { loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

let otacky;
before(async () => {
    otacky = await loadModule();
});

const START = { v: '65', g: '3', c: '1,7', z1: '13', z2: '55', p: '2,43', n: '' };

// The press of `texts` as the page makes it, separator ",".
function pressOf(texts) {
    const outcome = otacky.calculateEngineSpeed(
        setupOf(texts.g, texts.v, texts.c, texts.z1, texts.z2, texts.p),
        ',',
    );
    const limit = texts.n === '' ? null : otacky.readNumber(texts.n, ',');
    return pressOutcome(texts, outcome, limit, ',');
}

describe('a press', () => {
    it('comes to a failure, no result or a result, the first failure deciding', () => {
        const cases = [
            { name: 'the start texts', texts: START, kind: 'result' },
            { name: 'with a limit', texts: { ...START, n: '6000' }, kind: 'result' },
            { name: 'gear 4', texts: { ...START, g: '4' }, kind: 'none' },
            {
                name: 'gear 4 and a bad speed (never read)',
                texts: { ...START, g: '4', v: 'abc' },
                kind: 'none',
            },
            {
                name: 'a bad circumference',
                texts: { ...START, c: 'abc' },
                kind: 'failure',
                message: "'abc' is not a valid floating point value",
            },
            {
                name: 'a bad limit',
                texts: { ...START, n: '6 000' },
                kind: 'failure',
                message: "'6 000' is not a valid floating point value",
            },
            {
                name: 'the command before the limit',
                texts: { ...START, c: '0', n: 'x' },
                kind: 'failure',
                message: 'Floating point division by zero',
            },
            {
                name: 'gear 4 with a bad limit',
                texts: { ...START, g: '4', n: 'x' },
                kind: 'failure',
                message: "'x' is not a valid floating point value",
            },
        ];
        for (const { name, texts, kind, message } of cases) {
            const pressed = pressOf(texts);
            assert.equal(pressed.kind, kind, name);
            if (message) assert.equal(pressed.message, message, name);
        }
        assert.equal(GEAR_NOTE, 'Zařazená rychlost musí být 1, 2 nebo 3.');
    });

    it('with a result records its texts, result, limit and separator, apart from the fields', () => {
        const texts = { ...START, n: '6000' };
        const { record } = pressOf(texts);
        assert.deepEqual(record, {
            texts: { ...START, n: '6000' },
            result: '6551,5',
            limit: 6000,
            separator: ',',
        });
        texts.z2 = '58';
        assert.equal(record.texts.z2, '55', 'a later edit of the fields does not reach the record');
        assert.equal(pressOf(START).record.limit, null);
    });

    it('is held by the fields while they hold its texts, to the letter', () => {
        const { record } = pressOf(START);
        assert.equal(holdsRecord(record, { ...START }), true);
        assert.equal(
            holdsRecord(record, { ...START, chain: { links: '' } }),
            true,
            'the chain object is the record’s own reading',
        );
        for (const [key, text] of [
            ['z2', '62'],
            ['c', '1,70'],
            ['v', ' 65'],
            ['n', '6000'],
        ]) {
            assert.equal(
                holdsRecord(record, { ...START, [key]: text }),
                false,
                `${key} = "${text}"`,
            );
        }
        assert.equal(holdsRecord(null, START), false, 'no press yet');
    });

    it('is over the limit only above it, and never without one', () => {
        const cases = [
            [6908.8, 6000, true],
            [6000, 6000, false],
            [5999.9, 6000, false],
            [6908.8, null, false],
            [Number.NaN, 6000, false],
            [-1, -2, true],
        ];
        for (const [rpm, limit, over] of cases)
            assert.equal(overLimit(rpm, limit), over, `${rpm} against ${limit}`);
    });
});
