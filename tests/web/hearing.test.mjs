// The reading by ear through its own module under Node.js (a Float32Array in, a plain object out,
// refused arguments as values), and the section's rules that know no DOM: the range listened in,
// what a reading shows, the held highest, and the microphone's messages.
//   node --test tests/web/hearing.test.mjs   (OTACKY_WEB_BUILD_DIR: the web build)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import {
    IDLE_RANGE,
    WHOLE_RANGE,
    cannotListen,
    highestHeld,
    listeningRange,
    microphoneMessage,
    readingShown,
} from '../../web/page/hearing/hearing-rules.js';
import { engineSamples } from './engine-sound.mjs';
import { siteDir } from './site.mjs';

const loadHearing = () =>
    createRequire(import.meta.url)(`${siteDir}/hearing.js`)({
        wasmBinary: readFileSync(`${siteDir}/hearing.wasm`),
    });

test('the module reads an engine within 1 % and says why it is not sure of noise or of an engine outside the range', async () => {
    const hearing = await loadHearing();
    for (const [rpm, rate] of [[1200, 48000], [4500, 44100], [9000, 16000]]) {
        const outcome = hearing.hearEngineSpeed(engineSamples({ rpm, rate, seconds: 0.5 }), rate, ...WHOLE_RANGE);
        assert.equal(outcome.kind, 'OK', `${rpm} rpm at ${rate} Hz: ${JSON.stringify(outcome)}`);
        assert.ok(Math.abs(outcome.rpm - rpm) <= 0.01 * rpm, `${rpm} rpm read as ${outcome.rpm}`);
        assert.ok(outcome.clarity > 0.4 && outcome.clarity <= 1);
        assert.ok(outcome.periodicity instanceof Float32Array && outcome.periodicity.length > 10);
        assert.ok(outcome.periodicityRate > 0 && outcome.firstLag > 0);
    }
    const noise = engineSamples({ rpm: 3000, seconds: 0.5, noise: 0.5 }).map(() => Math.random() - 0.5);
    assert.deepEqual(
        (({ kind, doubt }) => ({ kind, doubt }))(hearing.hearEngineSpeed(noise, 48000, ...WHOLE_RANGE)),
        { kind: 'UNSURE', doubt: 'NO_PULSES' },
    );
    const fast = hearing.hearEngineSpeed(engineSamples({ rpm: 6000, seconds: 0.5 }), 48000, ...IDLE_RANGE);
    assert.equal(fast.doubt, 'OUTSIDE_RANGE');
    const short = hearing.hearEngineSpeed(new Float32Array(1000), 48000, ...WHOLE_RANGE);
    assert.equal(short.doubt, 'TOO_SHORT');
    assert.ok(Math.abs(hearing.shortestBlockSeconds(900, 3000) - 0.2) < 1e-9);
});

test('the module answers a sample rate or a range it cannot read with an error value, not an exception', async () => {
    const hearing = await loadHearing();
    for (const [rate, lowest, highest] of [[4000, 900, 12000], [48000, 3000, 900], [48000, NaN, 3000]]) {
        const outcome = hearing.hearEngineSpeed(new Float32Array(24000), rate, lowest, highest);
        assert.equal(outcome.kind, 'ERROR');
        assert.match(outcome.message, /sample rate|range/);
    }
});

test('the range: the whole one, idle, or ±30 % around the last result (the whole one without a result)', () => {
    assert.deepEqual(listeningRange('whole', 4000), { range: [900, 12000], note: '' });
    assert.deepEqual(listeningRange('idle', 4000), { range: [900, 3000], note: '' });
    assert.deepEqual(listeningRange('around', 5000), { range: [3500, 6500], note: '' });
    // Clipped to what the reading reads.
    assert.deepEqual(listeningRange('around', 13000).range, [9100, 15000]);
    const none = listeningRange('around', null);
    assert.deepEqual(none.range, [900, 12000]);
    assert.match(none.note, /ještě nejsou vypočtené/);
});

test('a reading shows a whole number while sure, and otherwise an empty output and why', () => {
    assert.deepEqual(readingShown({ kind: 'OK', rpm: 4512.6 }), { shown: '4513', doubt: '' });
    const cases = [
        [{ kind: 'UNSURE', doubt: 'NO_PULSES' }, /^nejisté: .*pravidelné pulsy/],
        [{ kind: 'UNSURE', doubt: 'OUTSIDE_RANGE' }, /^nejisté: .*mimo zvolený rozsah/],
        [{ kind: 'UNSURE', doubt: 'TOO_SHORT' }, /^nejisté: /],
        [{ kind: 'UNSURE', doubt: 'TWO_CANDIDATES', rpm: 1650.2, otherRpm: 3300.4 }, /^nejisté: může to být 1650 nebo 3300 ot\/min/],
        [{ kind: 'ERROR', message: 'x' }, /^nejisté: /],
    ];
    for (const [outcome, doubt] of cases) {
        const shown = readingShown(outcome);
        assert.equal(shown.shown, '');
        assert.match(shown.doubt, doubt);
    }
    assert.equal(highestHeld(null, { kind: 'UNSURE' }), null);
    assert.equal(highestHeld(null, { kind: 'OK', rpm: 3000 }), 3000);
    assert.equal(highestHeld(5000, { kind: 'OK', rpm: 3000 }), 5000);
    assert.equal(highestHeld(5000, { kind: 'UNSURE', rpm: 9000 }), 5000);
});

test('a clear Czech message for each reason the page cannot listen', () => {
    const all = { secure: true, mediaDevices: true, audioContext: true, webAssembly: true };
    assert.equal(cannotListen(all), null);
    assert.match(cannotListen({ ...all, secure: false }), /zabezpečené stránce/);
    assert.match(cannotListen({ ...all, mediaDevices: false }), /neumí poslouchat/);
    assert.match(cannotListen({ ...all, audioContext: false }), /neumí poslouchat/);
    assert.match(microphoneMessage({ name: 'NotAllowedError' }), /nedovolil použít mikrofon/);
    assert.match(microphoneMessage({ name: 'NotFoundError' }), /Nenašel se žádný mikrofon/);
    assert.match(microphoneMessage({ name: 'NotReadableError' }), /jiný program/);
    assert.match(microphoneMessage(new Error('?')), /nepodařilo spustit/);
});
