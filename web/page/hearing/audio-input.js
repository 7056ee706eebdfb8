// The sound a listening reads: the microphone (with the browser's echo cancellation, noise
// suppression and automatic gain off, which would smooth the exhaust's pulses away), an audio
// context at its own rate and the worklet that hands its samples over every tenth of a second of
// the audio clock; and the reading module (hearing.js and its wasm, fetched on first use).
import { hearing as words, onDemand } from '#words';

import { moduleLoader } from '../module-loader.js';
import { READING_EVERY_SECONDS, microphoneMessage } from './hearing-rules.js';

// The reading module, once (hearing.js and its wasm).
const loadHearing = moduleLoader('hearing.js', 'createHearing');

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

// Opens the microphone, the reading module and the worklet. Returns { stream, context, node,
// hearing }, or { failed }: what to say when one of them could not be had (what was opened is
// closed again).
export async function openSound() {
    let stream;
    try {
        stream = await navigator.mediaDevices.getUserMedia({
            audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false },
        });
    } catch (error) {
        return { failed: microphoneMessage(error) };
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
        return { failed: onDemand.hearing };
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
        return { failed: words.failed };
    }
    // Its output is silence; the destination only keeps it running in every engine.
    context.createMediaStreamSource(stream).connect(node).connect(context.destination);
    return { stream, context, node, hearing };
}
