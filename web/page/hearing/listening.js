// "Otáčky podle zvuku" at work: the microphone (asked for only on "Poslouchat motor", with the
// browser's echo cancellation, noise suppression and automatic gain off, which would smooth the
// exhaust's pulses away), the reading module (hearing.js and its wasm, fetched on first use), a
// reading of the last half second five times a second, what it rests on drawn, and the road speed
// it gives. Nothing is recorded, stored or sent: the samples live only in the analyser's buffer.
// Leaving or hiding the page stops listening, as "Přestat poslouchat" does.
import { hearing as words, onDemand } from '#words';

import { siteFile } from '../site-file.js';
import { fill } from '../wording.js';

import {
    READING_EVERY_MS,
    blockLength,
    cannotListen,
    highestHeld,
    listeningRange,
    microphoneMessage,
    readingShown,
} from './hearing-rules.js';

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

// page: { loaded() (the calculation module once it has arrived, null before), record() (the last
// press's, null before one), separator() (the page's decimal separator), field(id) }.
export function attachListening(section, page) {
    const button = section.querySelector('#listen');
    const output = section.querySelector('#heard-rpm');
    const status = section.querySelector('#hearing-status');
    const roadSpeed = section.querySelector('#heard-road-speed');
    const highestLine = section.querySelector('#heard-highest');
    const asLimit = section.querySelector('#heard-as-limit');
    const plot = section.querySelector('#hearing-plot');
    let listening = null;
    let readings = 0;

    function say(text) {
        if (status.textContent !== text) status.textContent = text;
    }

    function chosenRange() {
        const choice = section.querySelector('input[name="hearing-range"]:checked')?.value;
        const record = page.record();
        const calculated = record ? calculatedRpm(record) : null;
        return listeningRange(choice, calculated);
    }

    function calculatedRpm(record) {
        const otacky = page.loaded();
        if (!otacky) return null;
        const read = otacky.readNumber(record.result, page.separator());
        return read.kind === 'OK' ? read.value : null;
    }

    async function start() {
        const missing = cannotListen({
            secure: window.isSecureContext,
            mediaDevices: Boolean(navigator.mediaDevices?.getUserMedia),
            audioContext: typeof AudioContext === 'function',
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
        let hearing;
        try {
            hearing = await loadHearing();
        } catch (error) {
            console.error(error);
            for (const track of stream.getTracks()) track.stop();
            button.disabled = false;
            return say(onDemand.hearing);
        }
        const context = new AudioContext();
        const analyser = context.createAnalyser();
        analyser.fftSize = 32768;
        context.createMediaStreamSource(stream).connect(analyser);
        const samples = new Float32Array(analyser.fftSize);
        listening = { stream, context, timer: 0, highest: null };
        const current = listening;
        button.disabled = false;
        button.textContent = words.stop;
        button.setAttribute('aria-pressed', 'true');
        say(words.listening);
        output.value = '';
        highestLine.textContent = '';
        roadSpeed.textContent = '';
        current.timer = setInterval(() => {
            if (listening !== current || context.state !== 'running') return;
            analyser.getFloatTimeDomainData(samples);
            const { range, note } = chosenRange();
            const length = Math.min(
                samples.length,
                blockLength(context.sampleRate, hearing.shortestBlockSeconds(...range)),
            );
            // Until the analyser holds a block of sound, the reading would see the silence before.
            if (context.currentTime * context.sampleRate < length) return;
            const outcome = hearing.hearEngineSpeed(
                samples.subarray(samples.length - length),
                context.sampleRate,
                ...range,
            );
            show(outcome, current, note);
        }, READING_EVERY_MS);
        // A context may start suspended until the page is used; the click was that use.
        context.resume().catch(() => {});
    }

    function show(outcome, current, note) {
        const { shown, doubt } = readingShown(outcome);
        output.value = shown;
        say(doubt || note);
        current.highest = highestHeld(current.highest, outcome);
        highestLine.textContent =
            current.highest === null
                ? ''
                : fill(words.highest, { rpm: Math.round(current.highest) });
        asLimit.disabled = shown === '';
        roadSpeed.textContent = shown ? roadSpeedAt(shown) : '';
        draw(outcome);
        section.dataset.readings = String(++readings);
    }

    // The road speed the reading gives in the engaged gear with the fields' drivetrain, as the
    // calculation computes it.
    function roadSpeedAt(rpm) {
        const otacky = page.loaded();
        if (!otacky) return '';
        const text = (id) => page.field(id).value;
        const speed = otacky.roadSpeed(
            text('Edit2'),
            rpm,
            text('Edit3'),
            text('Edit4'),
            text('Edit5'),
            text('Edit6'),
            page.separator(),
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
        const path = document.createElementNS(SVG, 'path');
        path.setAttribute(
            'd',
            Array.from(
                values,
                (value, i) => `${i ? 'L' : 'M'}${x(i).toFixed(1)},${y(value).toFixed(1)}`,
            ).join(''),
        );
        path.setAttribute('class', 'periodicity');
        plot.setAttribute('viewBox', `0 0 ${width} ${height}`);
        // Stretched to the figure's width; the strokes keep their width.
        plot.setAttribute('preserveAspectRatio', 'none');
        plot.append(path);
        if (outcome.kind !== 'OK') return;
        const period = (outcome.periodicityRate * 60) / outcome.rpm;
        for (let multiple = 1; ; ++multiple) {
            const at = multiple * period - outcome.firstLag;
            if (at > values.length - 1) break;
            if (at < 0) continue;
            const mark = document.createElementNS(SVG, 'line');
            mark.setAttribute('x1', x(at).toFixed(1));
            mark.setAttribute('x2', x(at).toFixed(1));
            mark.setAttribute('y1', '0');
            mark.setAttribute('y2', String(height));
            mark.setAttribute('class', multiple === 1 ? 'period' : 'period multiple');
            plot.append(mark);
        }
    }

    function stop() {
        if (!listening) return;
        const { stream, context, timer } = listening;
        listening = null;
        clearInterval(timer);
        for (const track of stream.getTracks()) track.stop();
        context.close().catch(() => {});
        button.textContent = words.start;
        button.setAttribute('aria-pressed', 'false');
        output.value = '';
        asLimit.disabled = true;
        say(words.stopped);
        section.dataset.listening = 'false';
    }

    asLimit.addEventListener('click', () => {
        const limit = page.field('engine-limit');
        limit.value = output.value;
        limit.dispatchEvent(new Event('input', { bubbles: true }));
        limit.dispatchEvent(new Event('change', { bubbles: true }));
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
