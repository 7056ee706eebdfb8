// An engine's sound whose speed is known, for the reading by ear's tests in JavaScript: a
// two-stroke's exhaust pulses, one a revolution, ringing two resonances of the exhaust, with a
// little noise; as samples and as a 16-bit WAV file (what Chromium's fake microphone plays).

// A seeded draw of noise, evenly from -0.5 to 0.5: the same numbers in every run.
export function seededNoise(seed) {
    let state = seed;
    return () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648 - 0.5;
}

// Samples of `seconds` at `rate` Hz of an engine at `rpm` (every other pulse at `everyOther`).
export function engineSamples({ rpm, rate = 48000, seconds = 1, everyOther = 1, noise = 0.02 }) {
    const samples = new Float32Array(Math.round(rate * seconds));
    const period = (60 / rpm) * rate;
    const resonances = [
        { frequency: 450, q: 4, gain: 1 },
        { frequency: 1300, q: 6, gain: 0.6 },
    ];
    const random = seededNoise(12345);
    for (const { frequency, q, gain } of resonances) {
        const radius = Math.exp((-Math.PI * frequency) / (q * rate));
        const angle = (2 * Math.PI * frequency) / rate;
        let y1 = 0;
        let y2 = 0;
        for (let n = 0; n < samples.length; ++n) {
            const pulse = Math.floor(n / period) !== Math.floor((n - 1) / period) || n === 0;
            const loudness = Math.floor(n / period) % 2 === 1 ? everyOther : 1;
            const y =
                2 * radius * Math.cos(angle) * y1 -
                radius * radius * y2 +
                (pulse ? gain * loudness : 0);
            y2 = y1;
            y1 = y;
            samples[n] += y * 0.05;
        }
    }
    for (let n = 0; n < samples.length; ++n) samples[n] += noise * random();
    return samples;
}

// The samples as a mono 16-bit PCM WAV file.
export function wavFile(samples, rate) {
    const bytes = Buffer.alloc(44 + samples.length * 2);
    bytes.write('RIFF', 0);
    bytes.writeUInt32LE(36 + samples.length * 2, 4);
    bytes.write('WAVEfmt ', 8);
    bytes.writeUInt32LE(16, 16);
    bytes.writeUInt16LE(1, 20);
    bytes.writeUInt16LE(1, 22);
    bytes.writeUInt32LE(rate, 24);
    bytes.writeUInt32LE(rate * 2, 28);
    bytes.writeUInt16LE(2, 32);
    bytes.writeUInt16LE(16, 34);
    bytes.write('data', 36);
    bytes.writeUInt32LE(samples.length * 2, 40);
    for (let n = 0; n < samples.length; ++n) {
        bytes.writeInt16LE(Math.round(Math.max(-1, Math.min(1, samples[n])) * 32767), 44 + 2 * n);
    }
    return bytes;
}
