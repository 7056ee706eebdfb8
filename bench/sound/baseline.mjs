// A textbook baseline for the reading by ear: pitchy's McLeod pitch method on the same cases, a
// 0.5-s block every 0.1 s, sure when its clarity reaches pitchy's own threshold (0.9), its pitch
// taken as pulses per second and kept only inside the case's range. Scores each case: the share of
// blocks read sure and within 1 % of the truth, and the share read sure and more than 3 % off.
//   node bench/sound/baseline.mjs [--recordings FOLDER] [--cases FOLDER]...
// --recordings: the folder tests/recordings/prepare fills (default: the ci build's), scored
// against tests/recordings/rates.tsv at 1 and 2 pulses per revolution over 900–12000 rpm;
// --cases: a folder of WAV files with cases.tsv (file, family, sample_rate,
// pulses_per_revolution, lowest_rpm, highest_rpm) and truth.tsv (file, end_seconds, lowest_rpm,
// highest_rpm, other_rpm: a row every 0.1 s, the crank's speed over the last 0.5 s).
// Install its package first: npm ci --prefix bench/sound
import { readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { PitchDetector } from 'pitchy';

const repository = new URL('../../', import.meta.url).pathname;
const blockSeconds = 0.5;
const stepSeconds = 0.1;
const clarityNeeded = 0.9;
const rightWithin = 0.01;
const wrongBeyond = 0.03;
const wholeRange = { lowest: 900, highest: 12000 };

// A WAV file's samples as one channel (the channels' mean) and its sample rate: 16-bit PCM or
// 32-bit float.
function readWave(path) {
    const bytes = readFileSync(path);
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.toString('latin1', 0, 4) !== 'RIFF' || bytes.toString('latin1', 8, 12) !== 'WAVE') {
        throw new Error(`${path} is no WAV file`);
    }
    let format;
    for (let at = 12; at + 8 <= bytes.length;) {
        const id = bytes.toString('latin1', at, at + 4);
        const size = view.getUint32(at + 4, true);
        if (id === 'fmt ') {
            format = {
                code: view.getUint16(at + 8, true),
                channels: view.getUint16(at + 10, true),
                rate: view.getUint32(at + 12, true),
                bits: view.getUint16(at + 22, true),
            };
            // WAVE_FORMAT_EXTENSIBLE: the real code is the first two bytes of the sub-format.
            if (format.code === 0xfffe) format.code = view.getUint16(at + 32, true);
        } else if (id === 'data') {
            if (!format) throw new Error(`${path}: samples before their format`);
            const { code, channels, rate, bits } = format;
            const float = code === 3 && bits === 32;
            if (!float && !(code === 1 && bits === 16)) {
                throw new Error(`${path}: neither 16-bit PCM nor 32-bit float`);
            }
            const width = bits / 8;
            const frames = Math.floor(Math.min(size, bytes.length - at - 8) / (width * channels));
            const samples = new Float32Array(frames);
            for (let i = 0; i < frames; i++) {
                let sum = 0;
                for (let c = 0; c < channels; c++) {
                    const p = at + 8 + (i * channels + c) * width;
                    sum += float ? view.getFloat32(p, true) : view.getInt16(p, true) / 32768;
                }
                samples[i] = sum / channels;
            }
            return { samples, rate };
        }
        at += 8 + size + (size & 1);
    }
    throw new Error(`${path} holds no samples`);
}

// A tab-separated table with a header line, as objects; lines starting with "#" skipped.
function readTable(path) {
    const lines = readFileSync(path, 'utf8')
        .split('\n')
        .filter((line) => line !== '' && !line.startsWith('#'));
    const names = lines[0].split('\t');
    return lines.slice(1).map((line) => {
        const values = line.split('\t');
        return Object.fromEntries(names.map((name, i) => [name, values[i] ?? '']));
    });
}

// pitchy's reading of the block that ends at endSeconds: rpm, or null when not sure or outside
// the range.
function makeReader(rate) {
    const length = Math.round(blockSeconds * rate);
    const detector = PitchDetector.forFloat32Array(length);
    detector.clarityThreshold = clarityNeeded;
    return (samples, endSeconds, ppr, range) => {
        const end = Math.round(endSeconds * rate);
        if (end < length || end > samples.length) return null;
        const [hz, clarity] = detector.findPitch(samples.subarray(end - length, end), rate);
        if (!(clarity >= clarityNeeded) || !(hz > 0)) return null;
        const rpm = (hz * 60) / ppr;
        return rpm >= range.lowest && rpm <= range.highest ? rpm : null;
    };
}

// How far a reading is from the truth: 0 inside one of its intervals, else the relative distance
// to the nearer end of the nearest.
function error(rpm, intervals) {
    let best = Infinity;
    for (const [lowest, highest] of intervals) {
        const off = rpm < lowest ? lowest / rpm - 1 : rpm > highest ? rpm / highest - 1 : 0;
        best = Math.min(best, Math.abs(off));
    }
    return best;
}

const scores = [];
function score(name, family, readings) {
    const blocks = readings.length;
    const sure = readings.filter((r) => r.rpm !== null);
    const right = sure.filter((r) => r.error <= rightWithin).length;
    const wrong = sure.filter((r) => r.error > wrongBeyond).length;
    scores.push({ name, family, blocks, sure: sure.length, right, wrong });
}

function looped(samples, seconds, rate) {
    const out = new Float32Array(Math.max(samples.length, Math.ceil(seconds * rate)));
    for (let i = 0; i < out.length; i++) out[i] = samples[i % samples.length];
    return out;
}

function scoreRecordings(folder) {
    for (const row of readTable(join(repository, 'tests/recordings/rates.tsv'))) {
        const [pkg, path] = row.file.split(':');
        const file = join(folder, pkg, path.slice(path.lastIndexOf('/') + 1));
        if (!existsSync(file)) {
            throw new Error(`${file} is missing: tests/recordings/prepare ${folder} makes it`);
        }
        const { samples: loop, rate } = readWave(file);
        const samples = looped(loop, 3, rate);
        const pulsesPerMinute = row.rates_per_minute.split(',').map(Number);
        const read = makeReader(rate);
        for (const ppr of [1, 2]) {
            // The rates the loop repeats at, as crank speeds at these pulses per revolution.
            const truth = pulsesPerMinute.map((p) => [p / ppr, p / ppr]);
            const readings = [];
            for (let end = blockSeconds; end <= samples.length / rate; end += stepSeconds) {
                const rpm = read(samples, end, ppr, wholeRange);
                readings.push({ rpm, error: rpm === null ? 0 : error(rpm, truth) });
            }
            score(
                `${pkg}/${path.slice(path.lastIndexOf('/') + 1)} ppr ${ppr}`,
                'recordings',
                readings,
            );
        }
    }
}

function scoreCases(folder) {
    const truth = new Map();
    for (const row of readTable(join(folder, 'truth.tsv'))) {
        if (!truth.has(row.file)) truth.set(row.file, []);
        truth.get(row.file).push(row);
    }
    for (const c of readTable(join(folder, 'cases.tsv'))) {
        const { samples, rate } = readWave(join(folder, c.file));
        if (Number(c.sample_rate) !== rate) {
            throw new Error(`${c.file}: cases.tsv says ${c.sample_rate} Hz, the file ${rate} Hz`);
        }
        const ppr = Number(c.pulses_per_revolution);
        const range = { lowest: Number(c.lowest_rpm), highest: Number(c.highest_rpm) };
        const read = makeReader(rate);
        const readings = (truth.get(c.file) ?? []).map((t) => {
            const rpm = read(samples, Number(t.end_seconds), ppr, range);
            // No engine to hear (no truth): any sure reading is wrong.
            const intervals = [];
            if (Number(t.lowest_rpm) > 0) {
                intervals.push([Number(t.lowest_rpm), Number(t.highest_rpm)]);
            }
            if (Number(t.other_rpm) > 0) intervals.push([Number(t.other_rpm), Number(t.other_rpm)]);
            return {
                rpm,
                error: rpm === null ? 0 : intervals.length ? error(rpm, intervals) : Infinity,
            };
        });
        score(c.file, c.family, readings);
    }
}

const args = process.argv.slice(2);
let recordings = join(repository, 'build/ci/tests/calculation/recordings');
const caseFolders = [];
for (let i = 0; i < args.length; i += 2) {
    if (args[i] === '--recordings') recordings = args[i + 1];
    else if (args[i] === '--cases') caseFolders.push(args[i + 1]);
    else
        throw new Error(
            `unknown argument ${args[i]}: see the comment at the top of ${import.meta.url}`,
        );
}
scoreRecordings(recordings);
for (const folder of caseFolders) scoreCases(folder);

const percent = (part, whole) => (whole ? ((100 * part) / whole).toFixed(1) : '-').padStart(6);
const width = Math.max(...scores.map((s) => s.name.length), 'case'.length);
const line = (name, s) =>
    `${name.padEnd(width)} ${String(s.blocks).padStart(6)} ${percent(s.sure, s.blocks)} ` +
    `${percent(s.right, s.blocks)} ${percent(s.wrong, s.blocks)}`;
console.log(
    `pitchy ${clarityNeeded} (McLeod): % of blocks read sure, sure within 1 %, sure and > 3 % off`,
);
console.log(`${'case'.padEnd(width)} blocks   sure  right  wrong`);
const families = new Map();
for (const s of scores) {
    console.log(line(s.name, s));
    const total = families.get(s.family) ?? { blocks: 0, sure: 0, right: 0, wrong: 0 };
    for (const key of ['blocks', 'sure', 'right', 'wrong']) total[key] += s[key];
    families.set(s.family, total);
}
console.log('');
for (const [family, total] of families) console.log(line(`all of ${family}`, total));
