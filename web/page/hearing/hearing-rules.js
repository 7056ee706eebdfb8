// The rules of "Otáčky podle zvuku" that know no DOM: the range listened in, what a reading shows,
// the held highest reading, and the messages for a microphone that cannot be used.
import { hearing as words } from '#words';

import { fill } from '../wording.js';

export const WHOLE_RANGE = [900, 12000];
export const IDLE_RANGE = [900, 3000];
// The reading's limits (the module refuses a range beyond them).
const LOWEST = 300;
const HIGHEST = 15000;
// How far around the calculated speed "Kolem vypočtených otáček" listens.
const AROUND = 0.3;
// The block read each time, in seconds: long enough for a few revolutions at idle, short enough
// to follow a blip of the throttle.
export const BLOCK_SECONDS = 0.5;
// How often the reading is renewed, in milliseconds (at least four times a second).
export const READING_EVERY_MS = 200;

// The range [lowest, highest] in rpm for the choice ('whole', 'idle' or 'around') and the last
// press's result in rpm (null without one): { range, note }, note saying why the whole range is
// listened in instead of around a result there is none of.
export function listeningRange(choice, calculatedRpm) {
    if (choice === 'idle') return { range: IDLE_RANGE, note: '' };
    if (choice !== 'around') return { range: WHOLE_RANGE, note: '' };
    if (!(calculatedRpm > 0)) {
        return {
            range: WHOLE_RANGE,
            note: words.notCalculated,
        };
    }
    const lowest = Math.max(LOWEST, calculatedRpm * (1 - AROUND));
    const highest = Math.min(HIGHEST, calculatedRpm * (1 + AROUND));
    if (!(lowest < highest)) return { range: WHOLE_RANGE, note: '' };
    return { range: [lowest, highest], note: '' };
}

// The samples a block takes at `sampleRate`: BLOCK_SECONDS, or more where the range's slowest
// speed needs it (`shortest`, the module's shortest block in seconds).
export const blockLength = (sampleRate, shortest) =>
    Math.ceil(Math.max(BLOCK_SECONDS, shortest) * sampleRate);

const whole = (rpm) => String(Math.round(rpm));

const DOUBTS = {
    TOO_SHORT: () => words.tooShort,
    NO_PULSES: () => words.noPulses,
    OUTSIDE_RANGE: () => words.outsideRange,
    TWO_CANDIDATES: (outcome) =>
        fill(words.twoCandidates, {
            lower: whole(Math.min(outcome.rpm, outcome.otherRpm)),
            higher: whole(Math.max(outcome.rpm, outcome.otherRpm)),
        }),
};

// What a reading (the module's outcome) shows: { shown, doubt } with shown the speed as a whole
// number while the reading is sure (empty otherwise) and doubt the line saying why it is not.
export function readingShown(outcome) {
    if (outcome.kind === 'OK') return { shown: whole(outcome.rpm), doubt: '' };
    const doubt = DOUBTS[outcome.doubt] ?? (() => words.unreadable);
    return { shown: '', doubt: doubt(outcome) };
}

// The highest sure reading so far (null before one).
export const highestHeld = (highest, outcome) =>
    outcome.kind === 'OK' && (highest === null || outcome.rpm > highest) ? outcome.rpm : highest;

// Why this page cannot listen here, or null: what the browser has of what is needed.
export function cannotListen({ secure, mediaDevices, audioContext, webAssembly }) {
    if (!secure) {
        return words.notSecure;
    }
    if (!mediaDevices || !audioContext || !webAssembly) {
        return words.unsupported;
    }
    return null;
}

// The message for a microphone the browser did not give (getUserMedia's failure).
export function microphoneMessage(error) {
    switch (error?.name) {
        case 'NotAllowedError':
        case 'SecurityError':
            return words.refused;
        case 'NotFoundError':
        case 'OverconstrainedError':
            return words.noMicrophone;
        case 'NotReadableError':
        case 'AbortError':
            return words.busy;
        default:
            return words.failed;
    }
}
