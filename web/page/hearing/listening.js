// "Otáčky podle zvuku" at work: the microphone (asked for only on "Poslouchat motor", with the
// browser's echo cancellation, noise suppression and automatic gain off, which would smooth the
// exhaust's pulses away), the reading module (hearing.js and its wasm, fetched on first use) and
// its tracker, one a listening, made anew when the range or the engine changes. The audio thread
// hands the sound over every tenth of a second of the audio clock, and each time the tracker reads
// the latest block of it; the speed it is sure of is shown as far as its uncertainty allows, with
// the level, the trace of the last seconds, what the reading rests on and the road speed it gives.
// Nothing is recorded, stored or sent: the samples live only in the ring of the latest seconds.
// Leaving or hiding the page stops listening, as "Přestat poslouchat" does; while listening, the
// screen stays on where the browser can keep it so.
import { hearing as words } from '#words';

import { openSound } from './audio-input.js';
import { fill } from '../wording.js';

import {
    READING_EVERY_SECONDS,
    cannotListen,
    highestHeard,
    listeningRange,
    pulsesOf,
    readingShown,
    withinTrace,
} from './hearing-rules.js';
import { SoundRing } from './sound-ring.js';
import { addMeterAndTrace, drawPeriodicity, drawTrace, showLevel } from './hearing-views.js';
import { listeningInputs } from '../state/page-state.js';
import { moduleSetup } from '../calculator/module-setup.js';

// The road speed the reading gives in the last press's gear with its drivetrain (the fields'
// before a press), as the calculation computes it.
function roadSpeedAt(page, rpm) {
    const otacky = page.loaded();
    if (!otacky) return '';
    const { texts, separator } = listeningInputs(page.store.state());
    const speed = otacky.roadSpeed(moduleSetup(texts), rpm, separator);
    return speed.kind === 'OK' ? fill(words.roadSpeed, { speed: speed.text }) : words.noRoadSpeed;
}

// The section's elements a listening writes to.
function partsOf(section) {
    const part = (id) => section.querySelector(`#${id}`);
    return {
        section,
        button: part('listen'),
        output: part('heard-rpm'),
        uncertaintyLine: part('heard-uncertainty'),
        status: part('hearing-status'),
        roadSpeed: part('heard-road-speed'),
        highestLine: part('heard-highest'),
        asLimit: part('heard-as-limit'),
        asLimitStatus: part('heard-as-limit-status'),
        plot: part('hearing-plot'),
        meterAndTrace: addMeterAndTrace(section),
    };
}

function say({ status }, text) {
    if (status.textContent !== text) status.textContent = text;
}

// The last press's result, read with the separator it was computed with.
function calculatedRpm(page, state) {
    const otacky = page.loaded();
    const { result, separator } = listeningInputs(state);
    if (!otacky || result === null) return null;
    const read = otacky.readNumber(result, separator);
    return read.kind === 'OK' ? read.value : null;
}

// The range chosen now, from the page's state.
function chosenRange(page, limits) {
    const state = page.store.state();
    return listeningRange(limits, state.listening.range, calculatedRpm(page, state));
}

// What the browser lacks for listening, in words, or null.
const missingForListening = () =>
    cannotListen({
        secure: window.isSecureContext,
        mediaDevices: Boolean(navigator.mediaDevices?.getUserMedia),
        audioContext: typeof AudioContext === 'function',
        audioWorklet: typeof AudioWorkletNode === 'function',
        webAssembly: typeof WebAssembly === 'object',
    });

// A listening of the sound opened (see openSound), for the engine `engine`.
const listeningOf = ({ stream, context, node, hearing }, engine) => ({
    stream,
    context,
    node,
    hearing,
    limits: hearing.limits(),
    ring: new SoundRing(context.sampleRate, 1),
    tracker: null,
    trackerFor: '',
    engine,
    highest: 0,
    trace: [],
    wakeLock: null,
});

// The section as a listening starts.
function showStarted(parts) {
    const { button, output, uncertaintyLine, highestLine, roadSpeed, asLimit, asLimitStatus } =
        parts;
    button.disabled = false;
    button.textContent = words.stop;
    button.setAttribute('aria-pressed', 'true');
    say(parts, words.listening);
    output.value = '';
    uncertaintyLine.textContent = '';
    highestLine.textContent = '';
    roadSpeed.textContent = '';
    asLimit.disabled = true;
    asLimitStatus.textContent = '';
}

// The section as a listening stops.
function showStopped(parts) {
    parts.button.textContent = words.start;
    parts.button.setAttribute('aria-pressed', 'false');
    parts.output.value = '';
    parts.uncertaintyLine.textContent = '';
    say(parts, words.stopped);
    parts.section.dataset.listening = 'false';
}

// The screen stays on while `current` listens (`listening()` the one going on), where the browser
// can keep it so (and may refuse).
async function keepScreenOn(current, listening) {
    try {
        const lock = (await navigator.wakeLock?.request('screen')) ?? null;
        if (listening() === current) current.wakeLock = lock;
        else lock?.release().catch(() => {});
    } catch {
        // Without it the screen may dim, as it would anyway.
    }
}

// The tracker for the range and engine chosen now: made anew when either changes (the highest
// kept across ranges, started anew for another engine, whose speeds those were not).
function trackerOf(current, range, engine) {
    const wanted = `${range.join('–')} ${engine}`;
    if (current.tracker && current.trackerFor === wanted) return current.tracker;
    current.tracker?.delete();
    current.tracker = null;
    current.trackerFor = wanted;
    if (engine !== current.engine) {
        current.engine = engine;
        current.highest = 0;
        current.trace = [];
    }
    const made = current.hearing.createTracker(...range, pulsesOf(current.limits, engine));
    if (made.kind !== 'OK') {
        console.error(made.message);
        return null;
    }
    current.tracker = made.tracker;
    current.ring.holdAtLeast(made.tracker.blockSeconds() + READING_EVERY_SECONDS);
    return current.tracker;
}

// A reading's outcome shown, with the highest, the road speed, the level, the trace and the
// periodicity; the section counts its readings (the tests wait for that).
function showReading(parts, page, outcome, current, end, note) {
    const { output, uncertaintyLine, highestLine, asLimit, roadSpeed, section } = parts;
    const { shown, uncertainty, doubt } = readingShown(outcome);
    output.value = shown;
    if (uncertaintyLine.textContent !== uncertainty) uncertaintyLine.textContent = uncertainty;
    say(parts, doubt || note);
    current.highest = highestHeard(current.highest, outcome);
    const highest = current.highest > 0 ? Math.round(current.highest) : null;
    highestLine.textContent = highest === null ? '' : fill(words.highest, { rpm: highest });
    asLimit.disabled = highest === null;
    // The page's state hears of a new highest only (other sections take it from there).
    if ((page.store.state().listening.highest ?? null) !== highest)
        page.store.dispatch({ type: 'heard', highest });
    roadSpeed.textContent = shown ? roadSpeedAt(page, shown) : '';
    showLevel(parts.meterAndTrace, outcome);
    current.trace = withinTrace(current.trace, end);
    current.trace.push({ at: end, rpm: outcome.kind === 'OK' ? outcome.rpm : null });
    drawTrace(parts.meterAndTrace, current.trace, end);
    drawPeriodicity(parts.plot, outcome);
    section.dataset.readings = String(Number(section.dataset.readings ?? 0) + 1);
}

// A reading of the latest block, whose sound ends at `end` on the audio clock.
function read(parts, page, current, end) {
    const { range, note } = chosenRange(page, current.limits);
    const tracker = trackerOf(current, range, page.store.state().fields.e);
    if (!tracker) return showReading(parts, page, { kind: 'ERROR' }, current, end, note);
    const seconds = tracker.blockSeconds();
    // Until the ring holds a block, a reading would read the silence before the microphone.
    if (current.ring.heldSeconds() < seconds) return;
    const samples = current.ring.latest(Math.ceil(seconds * current.ring.sampleRate));
    const outcome = tracker.hear(samples, current.ring.sampleRate, end);
    showReading(parts, page, outcome, current, end, note);
}

// A listening's sound closed.
function close({ stream, context, node, tracker, wakeLock }) {
    node.port.onmessage = null;
    tracker?.delete();
    for (const track of stream.getTracks()) track.stop();
    context.close().catch(() => {});
    wakeLock?.release().catch(() => {});
}

// page: { loaded() (the calculation module once it has arrived, null before), store (the page's
// state: the engine, the range chosen and the last press's gear, drivetrain and result are read
// from it, and the highest heard goes into it), field(id) }.
export function attachListening(section, page) {
    const parts = partsOf(section);
    let listening = null;
    // The listening going on or the last one: its highest may be put after it stopped.
    let latest = null;

    async function start() {
        const missing = missingForListening();
        if (missing) return say(parts, missing);
        parts.button.disabled = true;
        say(parts, words.starting);
        const opened = await openSound();
        if (opened.failed) {
            parts.button.disabled = false;
            return say(parts, opened.failed);
        }
        const current = listeningOf(opened, page.store.state().fields.e);
        listening = latest = current;
        section.dataset.sampleRate = String(opened.context.sampleRate);
        opened.node.port.onmessage = ({ data }) => {
            if (listening !== current) return;
            current.ring.append(data.samples);
            read(parts, page, current, data.end);
        };
        showStarted(parts);
        keepScreenOn(current, () => listening);
        // A context may start suspended until the page is used; the click was that use.
        opened.context.resume().catch(() => {});
    }

    function stop() {
        if (!listening) return;
        close(listening);
        listening = null;
        showStopped(parts);
    }

    // The highest heard since listening started, not the reading of the moment: what a mechanic
    // revving the engine on a stand wants as its limit. It stays to be put after stopping too.
    parts.asLimit.addEventListener('click', () => {
        if (!(latest?.highest > 0)) return;
        const rpm = Math.round(latest.highest);
        const limit = page.field('engine-limit');
        limit.value = String(rpm);
        limit.dispatchEvent(new Event('input', { bubbles: true }));
        limit.dispatchEvent(new Event('change', { bubbles: true }));
        parts.asLimitStatus.textContent = fill(words.putAsLimit, { rpm });
    });
    document.addEventListener('visibilitychange', () => {
        if (document.hidden) stop();
    });
    window.addEventListener('pagehide', stop);

    return {
        async toggle() {
            if (listening) return stop();
            await start();
            if (listening) section.dataset.listening = 'true';
        },
        stop,
    };
}
