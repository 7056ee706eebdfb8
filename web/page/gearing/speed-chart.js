// The chart of engine speed against road speed: one line per gear, a previous setup's lines
// dashed and fainter, the entered speed marked with its engine speeds; with an engine's limit, the
// rpm axis ends at it and the upshifts' drops are drawn, labelled with the engine speed after the
// shift. An SVG drawn to the width it is given; numbers on it are written by the calculation
// module (`write`).
import { gearing as words } from '#words';

import { fill } from '../wording.js';

const SVG = 'http://www.w3.org/2000/svg';
const MARGIN = { left: 64, right: 16, top: 16, bottom: 48 };

function element(name, attributes = {}, text = null) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
    if (text !== null) node.textContent = text;
    return node;
}

// Round values (1, 2 or 5 times a power of ten apart), about `count` steps covering low..high.
function ticks(low, high, count) {
    const rough = (high - low) / count || 1;
    const power = 10 ** Math.floor(Math.log10(rough));
    const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough);
    const values = [];
    // From the step at or below low to the step at or above high.
    const first = Math.floor(low / step + 1e-9);
    const last = Math.ceil(high / step - 1e-9);
    for (let i = first; i <= last; ++i) values.push(i * step);
    return values;
}

// The rpm axis's values: round ones covering the lines (up to `ceiling` when there is one), or, with
// a limit, round ones up to it (none so close below it that their labels would touch) and the limit
// itself on top.
function rpmTicks(lines, limit, ceiling) {
    let lowest = 0;
    let highest = 1;
    for (const { rpms } of lines) {
        for (const rpm of rpms) {
            if (rpm < lowest) lowest = rpm;
            if (rpm > highest) highest = rpm;
        }
    }
    if (limit === null) return ticks(lowest, ceiling ?? highest, 5);
    const round = ticks(Math.min(lowest, 0), limit, 5);
    const step = round[1] - round[0];
    return [...round.filter((value) => value <= limit - 0.4 * step), limit];
}

// lines: [{ gear, setup: 'current' | 'previous', speeds, rpms }] (two equally long arrays of
// numbers; an rpm of NaN is a gap); drops: [{ gear, setup, speed, rpm, label }] (label: text or
// null); limit: the rpm axis's end, or null; ceiling: without a limit, the engine speed the axis
// reaches up to (null: as high as the lines); marker: { speed, labels: [[rpm, text]] } or null;
// write(number) gives its text. Returns { leaving }: without a limit, the gears of the current
// lines that go on above the chart.
export function renderSpeedChart(
    svg,
    { width, lines, drops, limit, ceiling = null, xMax, marker, write },
) {
    const height = Math.round(Math.min(420, Math.max(240, width * 0.6)));
    const plot = {
        left: MARGIN.left,
        top: MARGIN.top,
        width: width - MARGIN.left - MARGIN.right,
        height: height - MARGIN.top - MARGIN.bottom,
    };
    const yTicks = rpmTicks(lines, limit, ceiling);
    const yMin = yTicks[0];
    const yMax = yTicks.at(-1);
    const x = (speed) => plot.left + (speed / xMax) * plot.width;
    const y = (rpm) => plot.top + plot.height - ((rpm - yMin) / (yMax - yMin)) * plot.height;

    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('width', width);
    svg.setAttribute('height', height);
    // The scale, for anyone reading values back from the coordinates.
    Object.assign(svg.dataset, {
        xMax,
        yMin,
        yMax,
        plot: [plot.left, plot.top, plot.width, plot.height].join(' '),
    });

    // The axes change far less often than the lines: kept while the scale stays the same, so that
    // a press mostly changes the lines' paths and the browser lays out no text again.
    const xTicks = ticks(0, xMax, Math.max(2, Math.floor(plot.width / 70))).filter(
        (v) => v <= xMax,
    );
    const scale = [width, height, xMax, limit, ...yTicks, '|', ...xTicks].join(' ');
    if (svg.dataset.scale !== scale) {
        svg.dataset.scale = scale;
        svg.replaceChildren(
            element('title', { id: 'chart-title' }, words.chartTitle),
            grid({ plot, height, x, y, xTicks, yTicks, limit, write }),
            element('g', { class: 'lines', 'clip-path': 'url(#chart-plot)' }),
        );
    }

    drawShapes(svg.querySelector('g.lines'), shapesOf(lines, drops, limit, x, y));

    svg.querySelector('g.labels')?.remove();
    const labels = element('g', { class: 'labels' });
    for (const drop of drops.filter((d) => d.label !== null)) {
        labels.append(
            element(
                'text',
                { x: x(drop.speed) + 5, y: y(drop.rpm) + 14, class: 'drop-label' },
                drop.label,
            ),
        );
    }
    labels.append(...lineLabels(lines, x, y, yMin, yMax));
    if (marker && marker.speed >= 0 && marker.speed <= xMax) {
        labels.append(markerOf(marker, plot, x, y, yMin, yMax));
    }
    svg.append(labels);
    // With a limit the lines end at it (just past it, by the rounding of the speeds they end at).
    const leaving =
        limit !== null
            ? []
            : lines
                  .filter((line) => line.setup === 'current' && line.rpms.some((rpm) => rpm > yMax))
                  .map((line) => line.gear);
    return { leaving };
}

// The lines' and drops' paths, the previous setup's first, so that the current ones are drawn
// over them.
function shapesOf(lines, drops, limit, x, y) {
    const shapes = [];
    for (const setup of ['previous', 'current']) {
        for (const line of lines.filter((l) => l.setup === setup)) {
            shapes.push({ kind: 'line', ...line, d: pathData(line, x, y) });
        }
        for (const drop of drops.filter((d) => d.setup === setup)) {
            const at = x(drop.speed).toFixed(2);
            shapes.push({
                kind: 'drop',
                ...drop,
                d: `M${at} ${y(limit).toFixed(2)}L${at} ${y(drop.rpm).toFixed(2)}`,
            });
        }
    }
    return shapes;
}

// The shapes into `group`, its path elements reused.
function drawShapes(group, shapes) {
    while (group.children.length > shapes.length) group.lastElementChild.remove();
    while (group.children.length < shapes.length) group.append(element('path'));
    for (const [i, shape] of shapes.entries()) {
        const path = group.children[i];
        path.setAttribute('d', shape.d);
        path.setAttribute('class', `${shape.kind} gear-${shape.gear} ${shape.setup}`);
        path.dataset.gear = shape.gear;
        path.dataset.setup = shape.setup;
    }
}

// Each current line named at its end on the chart (its last point within it), so that the gears
// can be told apart without colour, on paper too.
function lineLabels(lines, x, y, yMin, yMax) {
    const named = [];
    for (const line of lines.filter((l) => l.setup === 'current')) {
        let last = line.speeds.length - 1;
        while (last >= 0 && !(line.rpms[last] >= yMin && line.rpms[last] <= yMax)) --last;
        if (last < 0) continue;
        named.push(
            element(
                'text',
                {
                    x: x(line.speeds[last]) - 4,
                    y: y(line.rpms[last]) + 4,
                    'text-anchor': 'end',
                    class: `line-label gear-${line.gear}`,
                },
                fill(words.lineLabel, { gear: line.gear }),
            ),
        );
    }
    return named;
}

// The entered speed's mark: a vertical line, and its engine speeds on the chart.
function markerOf(marker, plot, x, y, yMin, yMax) {
    const at = element('g', { class: 'marker' });
    at.append(
        element('line', {
            x1: x(marker.speed),
            x2: x(marker.speed),
            y1: plot.top,
            y2: plot.top + plot.height,
        }),
    );
    const right = x(marker.speed) > plot.left + plot.width * 0.7;
    // Only engine speeds on the chart: above a limit a gear's line has ended.
    for (const [rpm, text] of marker.labels.filter(([rpm]) => rpm >= yMin && rpm <= yMax)) {
        at.append(element('circle', { cx: x(marker.speed), cy: y(rpm), r: 3.5 }));
        at.append(
            element(
                'text',
                {
                    x: x(marker.speed) + (right ? -6 : 6),
                    y: y(rpm) - 6,
                    'text-anchor': right ? 'end' : 'start',
                },
                text,
            ),
        );
    }
    return at;
}

// The grid lines, tick values, axis titles and the plot's outline the lines are clipped to (with
// room for a line's width at the edges).
function grid({ plot, height, x, y, xTicks, yTicks, limit, write }) {
    const group = element('g', { class: 'grid' });
    const clip = element('clipPath', { id: 'chart-plot' });
    clip.append(
        element('rect', {
            x: plot.left - 3,
            y: plot.top - 3,
            width: plot.width + 6,
            height: plot.height + 6,
        }),
    );
    group.append(clip);
    for (const value of yTicks) {
        group.append(
            element('line', {
                x1: plot.left,
                x2: plot.left + plot.width,
                y1: y(value),
                y2: y(value),
                class: value === limit ? 'limit' : '',
            }),
        );
        group.append(
            element('text', { x: plot.left - 6, y: y(value), class: 'tick-y' }, write(value)),
        );
    }
    for (const value of xTicks) {
        group.append(
            element('line', {
                x1: x(value),
                x2: x(value),
                y1: plot.top,
                y2: plot.top + plot.height,
            }),
        );
        group.append(
            element(
                'text',
                { x: x(value), y: plot.top + plot.height + 16, class: 'tick-x' },
                write(value),
            ),
        );
    }
    group.append(
        element(
            'text',
            { x: plot.left + plot.width / 2, y: height - 6, class: 'axis-title' },
            words.speedAxis,
        ),
    );
    group.append(
        element(
            'text',
            {
                class: 'axis-title',
                transform: `translate(14 ${plot.top + plot.height / 2}) rotate(-90)`,
            },
            words.rpmAxis,
        ),
    );
    return group;
}

// One path for a line: a move to each piece's first point, a line to each further one; an rpm of
// NaN ends a piece.
function pathData({ speeds, rpms }, x, y) {
    const parts = [];
    let drawing = false;
    for (let i = 0; i < speeds.length; ++i) {
        if (Number.isNaN(rpms[i])) {
            drawing = false;
            continue;
        }
        parts.push(`${drawing ? 'L' : 'M'}${x(speeds[i]).toFixed(2)} ${y(rpms[i]).toFixed(2)}`);
        drawing = true;
    }
    return parts.join('');
}
