// What a listening shows besides its figures: the level meter, the trace of the last seconds'
// sure readings and the periodicity the reading rests on, each drawn from what it is given.
import { hearing as words } from '#words';

import { fill } from '../wording.js';
import { LEVEL_SCALE, TRACE_SECONDS, levelOf, traceOf } from './hearing-rules.js';

const SVG = 'http://www.w3.org/2000/svg';

const element = (name, attributes = {}, namespace = null) => {
    const made = namespace
        ? document.createElementNS(namespace, name)
        : document.createElement(name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    return made;
};

// The level meter and the trace, which only a listening shows (their words come with it).
export function addMeterAndTrace(section) {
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

// The sound's level on the meter, and in words beside it.
export function showLevel({ level, levelState }, outcome) {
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
export function drawTrace({ trace, traceCaption }, readings, now) {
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

// The periodicity over the lag, the found period and its multiples marked (the figure shows
// from the first reading on).
export function drawPeriodicity(plot, outcome) {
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
        const mark = element('line', { class: multiple === 1 ? 'period' : 'period multiple' }, SVG);
        mark.setAttribute('x1', x(at).toFixed(1));
        mark.setAttribute('x2', x(at).toFixed(1));
        mark.setAttribute('y1', '0');
        mark.setAttribute('y2', String(height));
        plot.append(mark);
    }
}
