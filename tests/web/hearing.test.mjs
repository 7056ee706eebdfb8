// The reading by ear through its own module under Node.js (a Float32Array in, a plain object out,
// refused arguments as values), its tracker fed an engine block by block as the page feeds it, and
// the section's rules that know no DOM: the range listened in (the module's limits), the speed
// rounded to its uncertainty, the reason for every doubt in every language, the level meter, the
// trace, the highest heard, the ring of the latest sound, the engine a link or a setup carries,
// and the microphone's messages.
//   node --test tests/web/hearing.test.mjs   (OTACKY_WEB_BUILD_DIR: the web build)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import {
    DOUBT_NAMES,
    READING_EVERY_SECONDS,
    TRACE_SECONDS,
    cannotListen,
    highestHeard,
    levelOf,
    listeningRange,
    microphoneMessage,
    pulsesOf,
    readingShown,
    roundedReading,
    traceOf,
    withinTrace,
} from '../../web/page/hearing/hearing-rules.js';
import { SoundRing } from '../../web/page/hearing/sound-ring.js';
import {
    DEFAULT_ENGINE,
    ENGINES,
    SETUP_KEYS,
    engineOf,
    fillFields,
} from '../../web/page/setups/setup-fields.js';
import { readSetup } from '../../web/page/setups/setup-store.js';
import { readShareLink, shareFragment } from '../../web/page/setups/share-link.js';
import { LANGUAGES } from '../../web/site/catalogues.mjs';
import { engineSamples, seededNoise } from './engine-sound.mjs';
import { siteDir } from './site.mjs';

const loadHearing = () =>
    createRequire(import.meta.url)(`${siteDir}/hearing.js`)({
        wasmBinary: readFileSync(`${siteDir}/hearing.wasm`),
    });
const limits = (await loadHearing()).limits();
const catalogues = Object.fromEntries(
    await Promise.all(
        LANGUAGES.map(async (code) => [
            code,
            await import(new URL(`../../web/page/words/${code}.js`, import.meta.url)),
        ]),
    ),
);

test('the module reads an engine within 1 % and says why it is not sure of noise or of an engine outside the range', async () => {
    const hearing = await loadHearing();
    for (const [rpm, rate] of [
        [1200, 48000],
        [4500, 44100],
        [9000, 16000],
    ]) {
        const outcome = hearing.hearEngineSpeed(
            engineSamples({ rpm, rate, seconds: 0.5 }),
            rate,
            ...limits.wholeRange,
            1,
        );
        assert.equal(outcome.kind, 'OK', `${rpm} rpm at ${rate} Hz: ${JSON.stringify(outcome)}`);
        assert.ok(Math.abs(outcome.rpm - rpm) <= 0.01 * rpm, `${rpm} rpm read as ${outcome.rpm}`);
        assert.ok(outcome.clarity > 0.4 && outcome.clarity <= 1);
        assert.ok(outcome.periodicity instanceof Float32Array && outcome.periodicity.length > 10);
        assert.ok(outcome.periodicityRate > 0 && outcome.firstLag > 0);
    }
    const random = seededNoise(20270102);
    const noise = engineSamples({ rpm: 3000, seconds: 0.5, noise: 0.5 }).map(() => random());
    assert.deepEqual(
        (({ kind, doubt }) => ({ kind, doubt }))(
            hearing.hearEngineSpeed(noise, 48000, ...limits.wholeRange, 1),
        ),
        { kind: 'UNSURE', doubt: 'NO_PULSES' },
    );
    const fast = hearing.hearEngineSpeed(
        engineSamples({ rpm: 6000, seconds: 0.5 }),
        48000,
        ...limits.idleRange,
        1,
    );
    assert.equal(fast.doubt, 'OUTSIDE_RANGE');
    const short = hearing.hearEngineSpeed(new Float32Array(1000), 48000, ...limits.wholeRange, 1);
    assert.equal(short.doubt, 'TOO_SHORT');
    assert.ok(Math.abs(hearing.shortestBlockSeconds(900, 3000, 1) - 0.2) < 1e-9);
});

test('the module answers a sample rate or a range it cannot read with an error value, not an exception', async () => {
    const hearing = await loadHearing();
    for (const [rate, lowest, highest] of [
        [4000, 900, 12000],
        [48000, 3000, 900],
        [48000, NaN, 3000],
    ]) {
        const outcome = hearing.hearEngineSpeed(new Float32Array(24000), rate, lowest, highest, 1);
        assert.equal(outcome.kind, 'ERROR');
        assert.match(outcome.message, /sample rate|range/);
    }
});

test('the range: the whole one, idle, or ±30 % around the last result (the whole one without a result), all from the module', () => {
    assert.deepEqual(limits.wholeRange, [900, 12000]);
    assert.deepEqual(limits.idleRange, [900, 3000]);
    assert.deepEqual(listeningRange(limits, 'whole', 4000), { range: [900, 12000], note: '' });
    assert.deepEqual(listeningRange(limits, 'idle', 4000), { range: [900, 3000], note: '' });
    assert.deepEqual(listeningRange(limits, 'around', 5000), { range: [3500, 6500], note: '' });
    // Clipped to what the reading reads.
    assert.deepEqual(listeningRange(limits, 'around', 13000).range, [9100, 15000]);
    assert.deepEqual(listeningRange(limits, 'around', 350).range, [300, 455]);
    const none = listeningRange(limits, 'around', null);
    assert.deepEqual(none.range, [900, 12000]);
    assert.match(none.note, /ještě nejsou vypočtené/);
    // The note names the module's range, written as each language writes numbers.
    assert.match(none.note, /900–12\u00a0000 ot\/min/);
    const other = { ...limits, wholeRange: [1000, 14000] };
    for (const code of LANGUAGES) {
        const { hearing, language } = catalogues[code];
        const note = listeningRange(other, 'around', null, hearing, language.code).note;
        assert.match(note, /1000–14[\u00a0 .,]000/, `${code}: ${note}`);
        assert.doesNotMatch(note, /\{/);
    }
});

test("the range choices the page offers name the module's ranges in every language", () => {
    const spaced = (rpm) =>
        String(rpm).replace(/(\d)(\d{3})$/, (all, a, b) =>
            rpm >= 10000 ? `${a}[ .,\u00a0]?${b}` : all,
        );
    for (const code of LANGUAGES) {
        const { page } = catalogues[code];
        assert.match(
            page.hearingWhole,
            new RegExp(`${spaced(limits.wholeRange[0])}–${spaced(limits.wholeRange[1])}`),
            code,
        );
        assert.match(
            page.hearingIdle,
            new RegExp(`${spaced(limits.idleRange[0])}–${spaced(limits.idleRange[1])}`),
            code,
        );
    }
});

test('a reading shows a whole number while sure, and otherwise an empty output and why', () => {
    assert.deepEqual(readingShown({ kind: 'OK', rpm: 4512.6 }), {
        shown: '4513',
        uncertainty: '± 1',
        doubt: '',
    });
    assert.deepEqual(readingShown({ kind: 'OK', rpm: 4512.6, uncertaintyRpm: 20 }), {
        shown: '4510',
        uncertainty: '± 20',
        doubt: '',
    });
    const cases = [
        [{ kind: 'UNSURE', doubt: 'NO_PULSES' }, /^nejisté: .*pravidelné pulsy/],
        [{ kind: 'UNSURE', doubt: 'OUTSIDE_RANGE' }, /^nejisté: .*mimo zvolený rozsah/],
        [{ kind: 'UNSURE', doubt: 'TOO_SHORT' }, /^nejisté: /],
        [
            { kind: 'UNSURE', doubt: 'TWO_CANDIDATES', rpm: 1650.2, otherRpm: 3300.4 },
            /^nejisté: může to být 1650 nebo 3300 ot\/min/,
        ],
        [
            { kind: 'UNSURE', doubt: 'TWO_ENGINES', rpm: 4100, otherRpm: 2930.4 },
            /^nejisté: jsou slyšet dva motory, 2930 a 4100 ot\/min/,
        ],
        [{ kind: 'UNSURE', doubt: 'SETTLING', rpm: 3000 }, /^ověřuji…$/],
        [{ kind: 'ERROR', message: 'x' }, /^nejisté: /],
    ];
    for (const [outcome, doubt] of cases) {
        const shown = readingShown(outcome);
        assert.equal(shown.shown, '');
        assert.equal(shown.uncertainty, '');
        assert.match(shown.doubt, doubt);
    }
});

test('the speed is rounded to what its uncertainty allows', () => {
    const cases = [
        // [rpm, uncertainty, shown, ±]
        [4512.6, 20, '4510', '20'],
        [4512.6, 5, '4513', '5'],
        [4512.6, 23.4, '4510', '20'],
        [4517.6, 27, '4520', '30'],
        [4512.6, 9.6, '4510', '10'],
        [4512.6, 0, '4513', '1'],
        [4512.6, 0.3, '4513', '1'],
        [4512.6, undefined, '4513', '1'],
        [4512.6, NaN, '4513', '1'],
        [4550, 150, '4600', '200'],
        [1234.4, 1.4, '1234', '1'],
        [11960, 120, '12000', '100'],
    ];
    for (const [rpm, uncertaintyRpm, shown, uncertainty] of cases) {
        assert.deepEqual(
            roundedReading(rpm, uncertaintyRpm),
            { rpm: shown, uncertainty },
            `${rpm} ± ${uncertaintyRpm}`,
        );
    }
});

test('every doubt has its own message in every language, with both speeds where there are two', () => {
    const outcome = (doubt) => ({ kind: 'UNSURE', doubt, rpm: 4100.2, otherRpm: 2050.4 });
    assert.deepEqual(DOUBT_NAMES, [
        'TOO_SHORT',
        'TOO_QUIET',
        'CLIPPED',
        'NO_PULSES',
        'OUTSIDE_RANGE',
        'TWO_CANDIDATES',
        'TWO_ENGINES',
        'SPARK_CUT',
        'SETTLING',
        'UNSTEADY',
    ]);
    for (const code of LANGUAGES) {
        const { hearing } = catalogues[code];
        const messages = DOUBT_NAMES.map((doubt) => readingShown(outcome(doubt), hearing).doubt);
        const unreadable = readingShown({ kind: 'ERROR', message: 'x' }, hearing).doubt;
        for (const [i, message] of messages.entries()) {
            assert.ok(message.length > 3, `${code} ${DOUBT_NAMES[i]}`);
            assert.doesNotMatch(message, /[{}]/, `${code} ${DOUBT_NAMES[i]}: ${message}`);
            assert.notEqual(
                message,
                unreadable,
                `${code} ${DOUBT_NAMES[i]} says only that it cannot read`,
            );
        }
        assert.equal(new Set(messages).size, messages.length, `${code}: two doubts say the same`);
        for (const doubt of ['TWO_CANDIDATES', 'TWO_ENGINES']) {
            assert.match(
                readingShown(outcome(doubt), hearing).doubt,
                /2050\D.*\D4100\b/,
                `${code} ${doubt}`,
            );
        }
        // The tracker's verdict is what is said, whatever figures come with it.
        assert.equal(
            readingShown({ kind: 'UNSURE', doubt: 'SETTLING', rpm: 0 }, hearing).doubt,
            hearing.settling,
        );
        assert.equal(
            readingShown({ kind: 'UNSURE', doubt: 'SOMETHING_NEW' }, hearing).doubt,
            unreadable,
        );
        assert.equal(
            readingShown({ kind: 'OK', rpm: 3000, uncertaintyRpm: 20 }, hearing).uncertainty,
            '± 20',
        );
    }
    assert.match(readingShown(outcome('TWO_ENGINES'), catalogues.cs.hearing).doubt, /dva motory/);
});

test('the level meter says when the sound is too quiet or clipped', () => {
    const cases = [
        [
            { kind: 'OK', levelDb: -20, clipped: false, doubt: '' },
            { state: 'good', value: -20 },
        ],
        [
            { kind: 'UNSURE', levelDb: -75, clipped: false, doubt: 'TOO_QUIET' },
            { state: 'quiet', value: -60 },
        ],
        [
            { kind: 'UNSURE', levelDb: -0.1, clipped: true, doubt: 'CLIPPED' },
            { state: 'clipped', value: -0.1 },
        ],
        // Clipped peaks in a sound the tracker still reads.
        [
            { kind: 'OK', levelDb: -3, clipped: true, doubt: '' },
            { state: 'clipped', value: -3 },
        ],
        [
            { kind: 'UNSURE', levelDb: -50, clipped: false, doubt: 'NO_PULSES' },
            { state: 'good', value: -50 },
        ],
        [
            { kind: 'UNSURE', levelDb: -120, clipped: false, doubt: 'TOO_QUIET' },
            { state: 'quiet', value: -60 },
        ],
        [
            { kind: 'UNSURE', levelDb: NaN, doubt: 'TOO_SHORT' },
            { state: 'good', value: -60 },
        ],
    ];
    for (const [outcome, level] of cases)
        assert.deepEqual(levelOf(outcome), level, JSON.stringify(outcome));
});

test('the trace holds the last five seconds of readings, sure ones as lines broken by unsure ones', () => {
    assert.equal(TRACE_SECONDS, 5);
    const readings = [
        { at: 1.0, rpm: 3000 },
        { at: 4.9, rpm: 3010 },
        { at: 5.0, rpm: 3020 },
        { at: 5.1, rpm: null },
        { at: 5.2, rpm: 3100 },
        { at: 9.9, rpm: 3050 },
        { at: 10.0, rpm: 2990 },
    ];
    assert.deepEqual(
        withinTrace(readings, 10).map((r) => r.at),
        [5.0, 5.1, 5.2, 9.9, 10.0],
    );
    assert.deepEqual(
        withinTrace(readings, 5.05).map((r) => r.at),
        [1.0, 4.9, 5.0],
    );
    const { runs, lowest, highest } = traceOf(readings, 10);
    assert.deepEqual(
        runs.map((run) => run.map((r) => r.rpm)),
        [[3020], [3100, 3050, 2990]],
    );
    // A steady engine is not magnified: the span is at least 10 % of the middle speed.
    assert.ok(
        Math.abs(lowest - 2892.75) < 1e-9 && Math.abs(highest - 3197.25) < 1e-9,
        `${lowest}–${highest}`,
    );
    const wide = traceOf(
        [
            { at: 1, rpm: 2000 },
            { at: 2, rpm: 6000 },
        ],
        2,
    );
    assert.deepEqual([wide.lowest, wide.highest], [2000, 6000]);
    assert.deepEqual(traceOf([{ at: 1, rpm: null }], 2), { runs: [], lowest: null, highest: null });
    assert.deepEqual(traceOf([], 0), { runs: [], lowest: null, highest: null });
});

test("the highest heard is the tracker's confirmed one, kept over the trackers of a listening", () => {
    assert.equal(highestHeard(0, { kind: 'UNSURE', highestRpm: 0 }), 0);
    assert.equal(highestHeard(0, { kind: 'OK', rpm: 3000, highestRpm: 3000 }), 3000);
    // Not the reading of the moment: a blip the readings around it did not confirm.
    assert.equal(highestHeard(3000, { kind: 'OK', rpm: 5200, highestRpm: 4100 }), 4100);
    assert.equal(highestHeard(5000, { kind: 'OK', rpm: 3000, highestRpm: 3000 }), 5000);
    assert.equal(highestHeard(5000, { kind: 'UNSURE', rpm: 9000, highestRpm: 5000 }), 5000);
    assert.equal(highestHeard(5000, { kind: 'ERROR', message: 'x' }), 5000);
});

test('the ring keeps the latest sound in one piece across its end', () => {
    const ring = new SoundRing(10, 1);
    const counting = (from, count) => Float32Array.from({ length: count }, (_, i) => from + i);
    const numbers = (count, from) => Array.from(counting(from, count));
    assert.equal(ring.heldSeconds(), 0);
    assert.deepEqual([...ring.latest(5)], []);
    ring.append(counting(0, 4));
    assert.deepEqual([...ring.latest(10)], [0, 1, 2, 3]);
    ring.append(counting(4, 8));
    assert.equal(ring.heldSeconds(), 1);
    assert.deepEqual([...ring.latest(10)], numbers(10, 2));
    assert.deepEqual([...ring.latest(3)], [9, 10, 11]);
    // A chunk longer than the ring: only its end.
    ring.append(counting(100, 25));
    assert.deepEqual([...ring.latest(10)], numbers(10, 115));
    // Grown for a longer block, the sound held stays.
    ring.holdAtLeast(2);
    assert.equal(ring.samples.length, 20);
    assert.deepEqual([...ring.latest(20)], numbers(10, 115));
    ring.append(counting(125, 15));
    assert.deepEqual([...ring.latest(20)], numbers(20, 120));
    ring.holdAtLeast(1);
    assert.equal(ring.samples.length, 20);
    // As many seconds at 96 kHz as at 48 kHz.
    for (const rate of [48000, 88200, 96000]) {
        const held = new SoundRing(rate, 0.9);
        for (let i = 0; i < 12; ++i)
            held.append(new Float32Array(Math.round(rate * READING_EVERY_SECONDS)));
        assert.ok(Math.abs(held.heldSeconds() - 0.9) < 1e-4, `${rate} Hz`);
    }
});

// The tracker fed as the page feeds it: the latest block of sound every tenth of a second.
function follow(tracker, samples, rate) {
    const outcomes = [];
    const block = Math.ceil(tracker.blockSeconds() * rate);
    const step = Math.round(rate * READING_EVERY_SECONDS);
    for (let end = step; end <= samples.length; end += step) {
        if (end < block) continue;
        outcomes.push({
            seconds: end / rate,
            ...tracker.hear(samples.subarray(end - block, end), rate, end / rate),
        });
    }
    return outcomes;
}

test('a tracker fed an engine block by block is sure within 0.7 s of sound and stays within 1 %', async () => {
    const hearing = await loadHearing();
    for (const [rpm, rate] of [
        [1200, 48000],
        [4500, 44100],
        [9000, 96000],
        [6000, 88200],
        [2500, 16000],
    ]) {
        const made = hearing.createTracker(
            ...limits.wholeRange,
            limits.pulsesPerRevolution.singleTwoStroke,
        );
        assert.equal(made.kind, 'OK');
        const outcomes = follow(made.tracker, engineSamples({ rpm, rate, seconds: 3 }), rate);
        const first = outcomes.findIndex((outcome) => outcome.kind === 'OK');
        assert.ok(
            first >= 0 && outcomes[first].seconds <= 0.7 + 1e-9,
            `${rpm} rpm at ${rate} Hz: sure at ${outcomes[first]?.seconds} s`,
        );
        for (const outcome of outcomes.slice(first)) {
            assert.equal(
                outcome.kind,
                'OK',
                `${rpm} rpm at ${rate} Hz, ${outcome.seconds} s: ${outcome.doubt}`,
            );
            assert.ok(
                Math.abs(outcome.rpm - rpm) <= 0.01 * rpm,
                `${rpm} rpm read as ${outcome.rpm}`,
            );
            assert.ok(outcome.uncertaintyRpm >= 0 && outcome.uncertaintyRpm < 0.05 * rpm);
            // The highest is taken once two readings in a row agree on it.
            assert.ok(
                outcome.highestRpm === 0 || Math.abs(outcome.highestRpm - rpm) <= 0.01 * rpm,
                `highest ${outcome.highestRpm}`,
            );
            assert.ok(Number.isFinite(outcome.levelDb) && outcome.clipped === false);
        }
        assert.ok(Math.abs(outcomes.at(-1).highestRpm - rpm) <= 0.01 * rpm);
        made.tracker.delete();
    }
});

test('with two pulses a revolution the tracker reads half the pulse rate, with half one a revolution twice it', async () => {
    const hearing = await loadHearing();
    for (const [engine, pulseRpm, crankshaftRpm] of [
        ['twinTwoStroke', 6000, 3000],
        ['fourCylinderFourStroke', 8000, 4000],
        ['singleFourStroke', 2000, 4000],
        ['singleTwoStroke', 6000, 6000],
    ]) {
        const made = hearing.createTracker(...limits.wholeRange, pulsesOf(limits, engine));
        const outcomes = follow(
            made.tracker,
            engineSamples({ rpm: pulseRpm, seconds: 2, noise: 0.2 }),
            48000,
        );
        const sure = outcomes.filter((outcome) => outcome.kind === 'OK');
        assert.ok(
            sure.length >= outcomes.length / 2,
            `${engine}: sure in ${sure.length} of ${outcomes.length}`,
        );
        for (const outcome of sure) {
            assert.ok(
                Math.abs(outcome.rpm - crankshaftRpm) <= 0.01 * crankshaftRpm,
                `${engine}: ${outcome.rpm}`,
            );
        }
        made.tracker.delete();
    }
});

test('createTracker refuses a range or an engine it cannot read with an error value', async () => {
    const hearing = await loadHearing();
    for (const [lowest, highest, pulses] of [
        [3000, 900, 1],
        [100, 3000, 1],
        [900, 20000, 1],
        [NaN, 3000, 1],
        [900, 3000, 3],
    ]) {
        const made = hearing.createTracker(lowest, highest, pulses);
        assert.equal(made.kind, 'ERROR', `${lowest}–${highest}, ${pulses}`);
        assert.equal(typeof made.message, 'string');
        assert.equal(made.tracker, undefined);
    }
    const made = hearing.createTracker(...limits.idleRange, 1);
    assert.equal(made.tracker.hear(new Float32Array(48000), 4000, 1).kind, 'ERROR');
    made.tracker.delete();
});

test("the engine: the module's pulses for each choice, carried by a link and a setup, the single two-stroke where they name none", () => {
    assert.deepEqual(ENGINES, Object.keys(limits.pulsesPerRevolution));
    assert.equal(DEFAULT_ENGINE, 'singleTwoStroke');
    assert.deepEqual(
        ENGINES.map((engine) => pulsesOf(limits, engine)),
        [1, 2, 0.5, 2],
    );
    assert.equal(pulsesOf(limits, 'steamEngine'), 1);
    assert.ok(SETUP_KEYS.includes('e'));
    const cases = [
        // [what a link or a setup says, the engine]
        [undefined, 'singleTwoStroke'],
        ['', 'singleTwoStroke'],
        ['twinTwoStroke', 'twinTwoStroke'],
        ['singleFourStroke', 'singleFourStroke'],
        ['fourCylinderFourStroke', 'fourCylinderFourStroke'],
        ['<img src=x>', 'singleTwoStroke'],
        ['TWINTWOSTROKE', 'singleTwoStroke'],
    ];
    const texts = {
        ...Object.fromEntries(SETUP_KEYS.map((key) => [key, ''])),
        v: '65',
        g: '3',
        c: '1,7',
        z1: '13',
        z2: '55',
        p: '2,43',
    };
    for (const [said, engine] of cases) {
        assert.equal(engineOf(said), engine);
        const link =
            said === undefined
                ? '#v=65&g=3&s=%2C'
                : `#v=65&g=3&e=${encodeURIComponent(said)}&s=%2C`;
        assert.equal(readShareLink(link).texts.e, engine, link);
        const setup = {
            name: 'X',
            separator: ',',
            texts: said === undefined ? { v: '65' } : { v: '65', e: said },
        };
        if (said === undefined || said === '' || ENGINES.includes(said))
            assert.equal(readSetup(setup).texts.e, engine);
    }
    // An old link opens as the single two-stroke even where the page had another chosen.
    const fields = { 'hearing-engine': { value: 'twinTwoStroke', dispatchEvent() {} } };
    fillFields(
        (id) => fields[id] ?? { value: '', dispatchEvent() {} },
        readShareLink('#v=65&s=%2C').texts,
    );
    assert.equal(fields['hearing-engine'].value, 'singleTwoStroke');
    // The link names the engine only when it is not the Jawa's own, as links before it did not.
    assert.equal(
        shareFragment({ ...texts, e: 'singleTwoStroke' }, ','),
        '#v=65&g=3&c=1%2C7&z1=13&z2=55&p=2%2C43&s=%2C',
    );
    assert.equal(
        shareFragment({ ...texts, e: 'twinTwoStroke' }, ','),
        '#v=65&g=3&c=1%2C7&z1=13&z2=55&p=2%2C43&e=twinTwoStroke&s=%2C',
    );
    assert.equal(
        readShareLink(shareFragment({ ...texts, e: 'singleFourStroke' }, ',')).texts.e,
        'singleFourStroke',
    );
});

test('a clear Czech message for each reason the page cannot listen', () => {
    const all = {
        secure: true,
        mediaDevices: true,
        audioContext: true,
        audioWorklet: true,
        webAssembly: true,
    };
    assert.equal(cannotListen(all), null);
    assert.match(cannotListen({ ...all, secure: false }), /zabezpečené stránce/);
    assert.match(cannotListen({ ...all, mediaDevices: false }), /neumí poslouchat/);
    assert.match(cannotListen({ ...all, audioContext: false }), /neumí poslouchat/);
    assert.match(cannotListen({ ...all, audioWorklet: false }), /neumí poslouchat/);
    assert.match(microphoneMessage({ name: 'NotAllowedError' }), /nedovolil použít mikrofon/);
    assert.match(microphoneMessage({ name: 'NotFoundError' }), /Nenašel se žádný mikrofon/);
    assert.match(microphoneMessage({ name: 'NotReadableError' }), /jiný program/);
    assert.match(microphoneMessage(new Error('?')), /nepodařilo spustit/);
});
