// The latest sound of a listening, as the audio thread hands it over in chunks: a ring of samples
// that keeps at least the last `seconds` and gives the latest of them in one piece. It holds as
// many seconds at 96 kHz as at 48 kHz (an AnalyserNode tops at 32 768 samples, 0.34 s at 96 kHz),
// and nothing older: the samples live nowhere else and are never stored or sent.
export class SoundRing {
    constructor(sampleRate, seconds) {
        this.sampleRate = sampleRate;
        this.samples = new Float32Array(Math.ceil(sampleRate * seconds));
        // Samples ever written; the latest ends at written % length.
        this.written = 0;
    }

    // Room for at least `seconds`, the samples held kept.
    holdAtLeast(seconds) {
        const wanted = Math.ceil(this.sampleRate * seconds);
        if (wanted <= this.samples.length) return;
        const held = this.latest(Math.min(this.written, this.samples.length));
        this.samples = new Float32Array(wanted);
        this.samples.set(held);
        this.written = held.length;
    }

    append(chunk) {
        const length = this.samples.length;
        // More than the ring holds: only its end matters.
        const from = Math.max(0, chunk.length - length);
        for (let i = from; i < chunk.length;) {
            const at = this.written % length;
            const count = Math.min(chunk.length - i, length - at);
            this.samples.set(chunk.subarray(i, i + count), at);
            this.written += count;
            i += count;
        }
    }

    // The seconds of sound held (up to the ring's length).
    heldSeconds() {
        return Math.min(this.written, this.samples.length) / this.sampleRate;
    }

    // The latest `count` samples (at most those held), oldest first, in a new array.
    latest(count) {
        const length = this.samples.length;
        const n = Math.min(count, this.written, length);
        const end = this.written % length;
        const out = new Float32Array(n);
        if (n <= end) {
            out.set(this.samples.subarray(end - n, end));
        } else {
            out.set(this.samples.subarray(length - (n - end)), 0);
            out.set(this.samples.subarray(0, end), n - end);
        }
        return out;
    }
}
