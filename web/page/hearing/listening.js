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
import { hearing as words, onDemand } from '#words';

import { siteFile } from '../site-file.js';
import { fill } from '../wording.js';

import {
    LEVEL_SCALE,
    READING_EVERY_SECONDS,
    TRACE_SECONDS,
    cannotListen,
    highestHeard,
    levelOf,
    listeningRange,
    microphoneMessage,
    pulsesOf,
    readingShown,
    traceOf,
    withinTrace,
} from './hearing-rules.js';
import { SoundRing } from './sound-ring.js';
import { listeningInputs } from '../state/page-state.js';

const SVG = 'http://www.w3.org/2000/svg';

// The reading module, once: its loader is a script of the site's own, beside its wasm (the single
// file has it inside already).
let hearingModule = null;
function loadHearing() {
    hearingModule ??= (
        typeof self.createHearing === 'function'
            ? Promise.resolve()
            : new Promise((resolve, reject) => {
                  const script = document.createElement('script');
                  script.src = siteFile('hearing.js');
                  script.onload = resolve;
                  script.onerror = () => reject(new Error('hearing.js did not load'));
                  document.head.append(script);
              })
    )
        .then(() => self.createHearing())
        .catch((error) => {
            hearingModule = null;
            throw error;
        });
    return hearingModule;
}

// What runs on the audio thread, at the microphone's own rate: the first channel's samples,
// handed over whenever the audio clock passes the next tenth of a second, with the time they end
// at on that clock. It names nothing of this file: its text is the worklet's module.
function soundCollector() {
    registerProcessor(
        'otacky-sound',
        class extends AudioWorkletProcessor {
            constructor(options) {
                super();
                this.every = options.processorOptions.everySeconds * sampleRate;
                this.next = this.every;
                this.chunk = new Float32Array(Math.ceil(this.every) + 256);
                this.length = 0;
            }

            process(inputs) {
                const channel = inputs[0][0];
                const frames = channel ? channel.length : 128;
                if (this.length + frames > this.chunk.length) this.length = 0;
                if (channel) this.chunk.set(channel, this.length);
                else this.chunk.fill(0, this.length, this.length + frames);
                this.length += frames;
                const end = currentFrame + frames;
                if (end >= this.next) {
                    while (this.next <= end) this.next += this.every;
                    const samples = this.chunk.slice(0, this.length);
                    this.port.postMessage({ samples, end: end / sampleRate }, [samples.buffer]);
                    this.length = 0;
                }
                return true;
            }
        },
    );
}
let collectorAddress = null;
// The worklet's module from this file's own text: a blob: address on the site; a page opened from
// disk has an opaque origin, whose blob: addresses a worklet may not load (Chromium), so a data:
// one there.
function collector() {
    const source = `(${soundCollector})();`;
    collectorAddress ??=
        location.protocol === 'file:'
            ? `data:text/javascript;charset=utf-8,${encodeURIComponent(source)}`
            : URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    return collectorAddress;
}

const element = (name, attributes = {}, namespace = null) => {
    const made = namespace
        ? document.createElementNS(namespace, name)
        : document.createElement(name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    return made;
};

// page: { loaded() (the calculation module once it has arrived, null before), state() (the page's
// state: the engine, the range chosen and the last press's gear, drivetrain and result are read
// from it), field(id) }.
export function attachListening(section, page) {
    const button = section.querySelector('#listen');
    const output = section.querySelector('#heard-rpm');
    const uncertaintyLine = section.querySelector('#heard-uncertainty');
    const status = section.querySelector('#hearing-status');
    const roadSpeed = section.querySelector('#heard-road-speed');
    const highestLine = section.querySelector('#heard-highest');
    const asLimit = section.querySelector('#heard-as-limit');
    const asLimitStatus = section.querySelector('#heard-as-limit-status');
    const plot = section.querySelector('#hearing-plot');
    const { level, levelState, trace, traceCaption } = addMeterAndTrace();
    let listening = null;
    // The listening going on or the last one: its highest may be put after it stopped.
    let latest = null;
    let readings = 0;

    // The level meter and the trace, which only a listening shows (their words come with it).
    function addMeterAndTrace() {
        const levelRow = element('p', { class: 'hearing-level' });
        const label = element('label', { for: 'heard-level' });
        label.textContent = words.level;
        const meter = element('meter', {
            id: 'heard-level',
            min: String(LEVEL_SCALE[0]),
            max: String(LEVEL_SCALE[1]),
            low: '-45',
            high: '-3',
            optimum: '-20',
            value: String(LEVEL_SCALE[0]),
            'aria-describedby': 'heard-level-state',
        });
        const state = element('span', { id: 'heard-level-state' });
        levelRow.append(label, ' ', meter, ' ', state);
        const figure = element('figure', { class: 'hearing-trace', id: 'hearing-trace-figure' });
        const svg = element(
            'svg',
            { id: 'hearing-trace', role: 'img', 'aria-labelledby': 'hearing-trace-caption' },
            SVG,
        );
        const caption = element('figcaption', { class: 'hints', id: 'hearing-trace-caption' });
        figure.append(svg, caption);
        section.querySelector('#heard-highest').before(levelRow, figure);
        levelRow.hidden = true;
        figure.hidden = true;
        return { level: meter, levelState: state, trace: svg, traceCaption: caption };
    }

    function say(text) {
        if (status.textContent !== text) status.textContent = text;
    }

    function chosenRange(limits) {
        const state = page.state();
        return listeningRange(limits, state.listening.range, calculatedRpm(state));
    }

    // The last press's result, read with the separator it was computed with.
    function calculatedRpm(state) {
        const otacky = page.loaded();
        const { result, separator } = listeningInputs(state);
        if (!otacky || result === null) return null;
        const read = otacky.readNumber(result, separator);
        return read.kind === 'OK' ? read.value : null;
    }

    async function start() {
        const missing = cannotListen({
            secure: window.isSecureContext,
            mediaDevices: Boolean(navigator.mediaDevices?.getUserMedia),
            audioContext: typeof AudioContext === 'function',
            audioWorklet: typeof AudioWorkletNode === 'function',
            webAssembly: typeof WebAssembly === 'object',
        });
        if (missing) return say(missing);
        button.disabled = true;
        say(words.starting);
        let stream;
        try {
            stream = await navigator.mediaDevices.getUserMedia({
                audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false },
            });
        } catch (error) {
            button.disabled = false;
            return say(microphoneMessage(error));
        }
        const stopTracks = () => {
            for (const track of stream.getTracks()) track.stop();
        };
        let hearing;
        try {
            hearing = await loadHearing();
        } catch (error) {
            console.error(error);
            stopTracks();
            button.disabled = false;
            return say(onDemand.hearing);
        }
        // At the microphone's own rate: Firefox refuses a stream into a context of another one.
        const context = new AudioContext();
        let node;
        try {
            await context.audioWorklet.addModule(collector());
            node = new AudioWorkletNode(context, 'otacky-sound', {
                numberOfOutputs: 1,
                outputChannelCount: [1],
                channelCount: 1,
                channelCountMode: 'explicit',
                processorOptions: { everySeconds: READING_EVERY_SECONDS },
            });
        } catch (error) {
            console.error(error);
            stopTracks();
            context.close().catch(() => {});
            button.disabled = false;
            return say(words.failed);
        }
        // Its output is silence; the destination only keeps it running in every engine.
        context.createMediaStreamSource(stream).connect(node).connect(context.destination);
        const limits = hearing.limits();
        listening = {
            stream,
            context,
            node,
            hearing,
            limits,
            ring: new SoundRing(context.sampleRate, 1),
            tracker: null,
            trackerFor: '',
            engine: page.state().fields.e,
            highest: 0,
            trace: [],
            wakeLock: null,
        };
        const current = listening;
        latest = current;
        section.dataset.sampleRate = String(context.sampleRate);
        node.port.onmessage = ({ data }) => {
            if (listening !== current) return;
            current.ring.append(data.samples);
            read(current, data.end);
        };
        button.disabled = false;
        button.textContent = words.stop;
        button.setAttribute('aria-pressed', 'true');
        say(words.listening);
        output.value = '';
        uncertaintyLine.textContent = '';
        highestLine.textContent = '';
        roadSpeed.textContent = '';
        asLimit.disabled = true;
        asLimitStatus.textContent = '';
        keepScreenOn(current);
        // A context may start suspended until the page is used; the click was that use.
        context.resume().catch(() => {});
    }

    // The screen stays on while listening, where the browser can keep it so (and may refuse).
    async function keepScreenOn(current) {
        try {
            const lock = (await navigator.wakeLock?.request('screen')) ?? null;
            if (listening === current) current.wakeLock = lock;
            else lock?.release().catch(() => {});
        } catch {
            // Without it the screen may dim, as it would anyway.
        }
    }

    // The tracker for the range and engine chosen now: made anew when either changes (the highest
    // kept across ranges, started anew for another engine, whose speeds those were not).
    function trackerOf(current, range) {
        const engine = page.state().fields.e;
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

    // A reading of the latest block, whose sound ends at `end` on the audio clock.
    function read(current, end) {
        const { range, note } = chosenRange(current.limits);
        const tracker = trackerOf(current, range);
        if (!tracker) return show({ kind: 'ERROR' }, current, end, note);
        const seconds = tracker.blockSeconds();
        // Until the ring holds a block, a reading would read the silence before the microphone.
        if (current.ring.heldSeconds() < seconds) return;
        const samples = current.ring.latest(Math.ceil(seconds * current.ring.sampleRate));
        show(tracker.hear(samples, current.ring.sampleRate, end), current, end, note);
    }

    function show(outcome, current, end, note) {
        const { shown, uncertainty, doubt } = readingShown(outcome);
        output.value = shown;
        if (uncertaintyLine.textContent !== uncertainty) uncertaintyLine.textContent = uncertainty;
        say(doubt || note);
        current.highest = highestHeard(current.highest, outcome);
        const highest = current.highest > 0 ? Math.round(current.highest) : null;
        highestLine.textContent = highest === null ? '' : fill(words.highest, { rpm: highest });
        asLimit.disabled = highest === null;
        roadSpeed.textContent = shown ? roadSpeedAt(shown) : '';
        showLevel(outcome);
        current.trace = withinTrace(current.trace, end);
        current.trace.push({ at: end, rpm: outcome.kind === 'OK' ? outcome.rpm : null });
        drawTrace(current.trace, end);
        draw(outcome);
        section.dataset.readings = String(++readings);
    }

    function showLevel(outcome) {
        if (outcome.kind === 'ERROR') return;
        const { state, value } = levelOf(outcome);
        level.parentElement.hidden = false;
        level.value = value;
        level.parentElement.dataset.state = state;
        const text = {
            clipped: words.levelClipped,
            quiet: words.levelQuiet,
            good: words.levelGood,
        }[state];
        if (levelState.textContent !== text) levelState.textContent = text;
    }

    // The sure readings of the last seconds as a line, broken where a reading was not sure.
    function drawTrace(readings, now) {
        const { runs, lowest, highest } = traceOf(readings, now);
        trace.parentElement.hidden = false;
        const width = 300;
        const height = 80;
        const x = (at) => ((at - (now - TRACE_SECONDS)) / TRACE_SECONDS) * width;
        const y = (rpm) => height * (1 - (rpm - lowest) / (highest - lowest));
        trace.setAttribute('viewBox', `0 0 ${width} ${height}`);
        trace.setAttribute('preserveAspectRatio', 'none');
        const path = element('path', { class: 'trace' }, SVG);
        path.setAttribute(
            'd',
            runs
                .map((run) =>
                    run
                        .map(
                            ({ at, rpm }, i) =>
                                `${i ? 'L' : 'M'}${x(at).toFixed(1)},${y(rpm).toFixed(1)}`,
                        )
                        .join(''),
                )
                .join(''),
        );
        trace.replaceChildren(path);
        const caption =
            lowest === null
                ? fill(words.traceEmpty, { seconds: TRACE_SECONDS })
                : fill(words.trace, {
                      seconds: TRACE_SECONDS,
                      lowest: Math.round(lowest),
                      highest: Math.round(highest),
                  });
        if (traceCaption.textContent !== caption) traceCaption.textContent = caption;
    }

    // The road speed the reading gives in the last press's gear with its drivetrain (the fields'
    // before a press), as the calculation computes it.
    function roadSpeedAt(rpm) {
        const otacky = page.loaded();
        if (!otacky) return '';
        const { texts, separator } = listeningInputs(page.state());
        const speed = otacky.roadSpeed(
            texts.g,
            rpm,
            texts.c,
            texts.z1,
            texts.z2,
            texts.p,
            separator,
        );
        return speed.kind === 'OK'
            ? fill(words.roadSpeed, { speed: speed.text })
            : words.noRoadSpeed;
    }

    // The periodicity over the lag, the found period and its multiples marked (the figure shows
    // from the first reading on).
    function draw(outcome) {
        plot.replaceChildren();
        const values = outcome.periodicity;
        if (!values || values.length < 2) return;
        plot.parentElement.hidden = false;
        const width = 300;
        const height = 80;
        const x = (i) => (i / (values.length - 1)) * width;
        const y = (value) => height * (1 - Math.max(0, Math.min(1, (value + 1) / 2)));
        const path = element('path', { class: 'periodicity' }, SVG);
        path.setAttribute(
            'd',
            Array.from(
                values,
                (value, i) => `${i ? 'L' : 'M'}${x(i).toFixed(1)},${y(value).toFixed(1)}`,
            ).join(''),
        );
        plot.setAttribute('viewBox', `0 0 ${width} ${height}`);
        // Stretched to the figure's width; the strokes keep their width.
        plot.setAttribute('preserveAspectRatio', 'none');
        plot.append(path);
        if (outcome.kind !== 'OK') return;
        // One revolution of the crankshaft (a twin's two pulses repeat after it too).
        const period = (outcome.periodicityRate * 60) / outcome.rpm;
        for (let multiple = 1; ; ++multiple) {
            const at = multiple * period - outcome.firstLag;
            if (at > values.length - 1) break;
            if (at < 0) continue;
            const mark = element(
                'line',
                { class: multiple === 1 ? 'period' : 'period multiple' },
                SVG,
            );
            mark.setAttribute('x1', x(at).toFixed(1));
            mark.setAttribute('x2', x(at).toFixed(1));
            mark.setAttribute('y1', '0');
            mark.setAttribute('y2', String(height));
            plot.append(mark);
        }
    }

    function stop() {
        if (!listening) return;
        const { stream, context, node, tracker, wakeLock } = listening;
        listening = null;
        node.port.onmessage = null;
        tracker?.delete();
        for (const track of stream.getTracks()) track.stop();
        context.close().catch(() => {});
        wakeLock?.release().catch(() => {});
        button.textContent = words.start;
        button.setAttribute('aria-pressed', 'false');
        output.value = '';
        uncertaintyLine.textContent = '';
        say(words.stopped);
        section.dataset.listening = 'false';
    }

    // The highest heard since listening started, not the reading of the moment: what a mechanic
    // revving the engine on a stand wants as its limit. It stays to be put after stopping too.
    asLimit.addEventListener('click', () => {
        if (!(latest?.highest > 0)) return;
        const rpm = Math.round(latest.highest);
        const limit = page.field('engine-limit');
        limit.value = String(rpm);
        limit.dispatchEvent(new Event('input', { bubbles: true }));
        limit.dispatchEvent(new Event('change', { bubbles: true }));
        asLimitStatus.textContent = fill(words.putAsLimit, { rpm });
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
