// The rules of "Otáčky podle zvuku" that know no DOM: the range listened in, what a reading shows
// (the speed rounded to what its uncertainty allows, and the true reason when it is not sure), the
// level meter, the trace of the last seconds, the highest heard, the engine's pulses, and the
// messages for a microphone that cannot be used. The speed limits and the ranges are the reading
// module's (limits()), never copied here: what the page says and what the module reads agree.
import { hearing as pageWords, language as pageLanguage } from '#words';

import { fill } from '../wording.js';

// How far around the calculated speed "Kolem vypočtených otáček" listens.
const AROUND = 0.3;
// How often a reading is made, in seconds of the audio clock.
export const READING_EVERY_SECONDS = 0.1;
// How many seconds of readings the trace shows.
export const TRACE_SECONDS = 5;

// Numbers as the language writes them, grouped from five digits on ("12 000", "3000"). Not by
// useGrouping: 'min2', which older engines (Node.js 18 among them) take for grouping always.
const numberText = (value, code) => {
    const whole = Math.round(value);
    return Math.abs(whole) < 10000
        ? String(whole)
        : new Intl.NumberFormat(code, { maximumFractionDigits: 0 }).format(whole);
};

// The range [lowest, highest] in rpm for the choice ('whole', 'idle' or 'around') and the last
// press's result in rpm (null without one), within the module's `limits`: { range, note }, note
// saying why the whole range is listened in instead of around a result there is none of.
export function listeningRange(
    limits,
    choice,
    calculatedRpm,
    words = pageWords,
    code = pageLanguage.code,
) {
    const whole = limits.wholeRange;
    if (choice === 'idle') return { range: limits.idleRange, note: '' };
    if (choice !== 'around') return { range: whole, note: '' };
    if (!(calculatedRpm > 0)) {
        return {
            range: whole,
            note: fill(words.notCalculated, {
                lowest: numberText(whole[0], code),
                highest: numberText(whole[1], code),
            }),
        };
    }
    const lowest = Math.max(limits.lowestRpm, calculatedRpm * (1 - AROUND));
    const highest = Math.min(limits.highestRpm, calculatedRpm * (1 + AROUND));
    if (!(lowest < highest)) return { range: whole, note: '' };
    return { range: [lowest, highest], note: '' };
}

// The engine's exhaust pulses per crankshaft revolution, from the module's limits, for the choice
// (a key of limits.pulsesPerRevolution); an unknown one is the single two-stroke of the Jawa.
export const pulsesOf = (limits, engine) =>
    limits.pulsesPerRevolution[engine] ?? limits.pulsesPerRevolution.singleTwoStroke;

// A sure speed as a mechanic may trust it: the uncertainty to one significant figure (at least
// 1 rpm), and the speed to the same place: ±20 → tens, ±5 → units. { rpm, uncertainty } as texts.
export function roundedReading(rpm, uncertaintyRpm) {
    const u = Number.isFinite(uncertaintyRpm) && uncertaintyRpm > 0 ? uncertaintyRpm : 0;
    const place = u >= 1 ? 10 ** Math.floor(Math.log10(u)) : 1;
    const uncertainty = Math.max(1, Math.round(u / place) * place);
    // 9.6 rounds to 10: the place follows the uncertainty as shown.
    const step = 10 ** Math.floor(Math.log10(uncertainty));
    return {
        rpm: String(Math.round(rpm / step) * step),
        uncertainty: String(uncertainty),
    };
}

const whole = (rpm) => String(Math.round(rpm));

// The line for each reason the module gives for a reading it is not sure of.
const DOUBTS = {
    TOO_SHORT: (words) => words.tooShort,
    TOO_QUIET: (words) => words.tooQuiet,
    CLIPPED: (words) => words.clipped,
    NO_PULSES: (words) => words.noPulses,
    OUTSIDE_RANGE: (words) => words.outsideRange,
    TWO_CANDIDATES: (words, outcome) =>
        fill(words.twoCandidates, {
            lower: whole(Math.min(outcome.rpm, outcome.otherRpm)),
            higher: whole(Math.max(outcome.rpm, outcome.otherRpm)),
        }),
    TWO_ENGINES: (words, outcome) =>
        fill(words.twoEngines, {
            first: whole(Math.min(outcome.rpm, outcome.otherRpm)),
            second: whole(Math.max(outcome.rpm, outcome.otherRpm)),
        }),
    SPARK_CUT: (words) => words.sparkCut,
    SETTLING: (words) => words.settling,
    UNSTEADY: (words) => words.unsteady,
};
export const DOUBT_NAMES = Object.keys(DOUBTS);

// What a reading (the tracker's outcome) shows: { shown, uncertainty, doubt } with shown the speed
// as a whole number while the reading is sure (empty otherwise), uncertainty its "± 20" (empty
// with it) and doubt the line saying why it is not sure.
export function readingShown(outcome, words = pageWords) {
    if (outcome.kind === 'OK') {
        const { rpm, uncertainty } = roundedReading(outcome.rpm, outcome.uncertaintyRpm);
        return {
            shown: rpm,
            uncertainty: fill(words.uncertainty, { rpm: uncertainty }),
            doubt: '',
        };
    }
    const doubt = (outcome.kind === 'UNSURE' && DOUBTS[outcome.doubt]) || ((w) => w.unreadable);
    return { shown: '', uncertainty: '', doubt: doubt(words, outcome) };
}

// The level meter's state for a reading: 'clipped', 'quiet' (the module finds it too quiet to
// read) or 'good'; and its value in dB below full scale, within the meter's scale.
export const LEVEL_SCALE = [-60, 0];
export function levelOf(outcome) {
    const value = Number.isFinite(outcome.levelDb) ? outcome.levelDb : LEVEL_SCALE[0];
    const state =
        outcome.clipped || outcome.doubt === 'CLIPPED'
            ? 'clipped'
            : outcome.doubt === 'TOO_QUIET'
              ? 'quiet'
              : 'good';
    return { state, value: Math.min(LEVEL_SCALE[1], Math.max(LEVEL_SCALE[0], value)) };
}

// The trace's readings: the last ones, { at (seconds on the audio clock), rpm (null when not
// sure) }, those older than TRACE_SECONDS before `now` dropped.
export const withinTrace = (readings, now) =>
    readings.filter((reading) => reading.at >= now - TRACE_SECONDS && reading.at <= now);

// The trace as runs of sure readings (an unsure one breaks the line) and the speeds its height
// spans: { runs: [[{ at, rpm }, …], …], lowest, highest }, the span at least 10 % of the middle
// speed, so that a steady engine draws a steady line, not its last rpm magnified.
export function traceOf(readings, now) {
    const runs = [];
    let run = null;
    for (const reading of withinTrace(readings, now)) {
        if (reading.rpm === null) {
            run = null;
            continue;
        }
        if (!run) runs.push((run = []));
        run.push(reading);
    }
    const speeds = runs.flat().map((reading) => reading.rpm);
    if (speeds.length === 0) return { runs, lowest: null, highest: null };
    const low = Math.min(...speeds);
    const high = Math.max(...speeds);
    const middle = (low + high) / 2;
    const half = Math.max((high - low) / 2, middle * 0.05);
    return { runs, lowest: middle - half, highest: middle + half };
}

// The highest speed heard since listening started: the tracker's highest confirmed, kept across
// the trackers of one listening (`before`, 0 before any). 0 when none is confirmed yet.
export const highestHeard = (before, outcome) =>
    Math.max(before, outcome.kind === 'ERROR' ? 0 : (outcome.highestRpm ?? 0));

// Why this page cannot listen here, or null: what the browser has of what is needed.
export function cannotListen({ secure, mediaDevices, audioContext, audioWorklet, webAssembly }) {
    if (!secure) {
        return pageWords.notSecure;
    }
    if (!mediaDevices || !audioContext || !audioWorklet || !webAssembly) {
        return pageWords.unsupported;
    }
    return null;
}

// The message for a microphone the browser did not give (getUserMedia's failure).
export function microphoneMessage(error) {
    switch (error?.name) {
        case 'NotAllowedError':
        case 'SecurityError':
            return pageWords.refused;
        case 'NotFoundError':
        case 'OverconstrainedError':
            return pageWords.noMicrophone;
        case 'NotReadableError':
        case 'AbortError':
            return pageWords.busy;
        default:
            return pageWords.failed;
    }
}
