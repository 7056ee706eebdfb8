// The gearing section's chart, drawn from a drawing of the section (see gearing.js): the engine
// speed against road speed for the current setup and the one beside it, the entered speed marked
// with the table's engine speeds. With a limit that every gear of the current setup reaches, the
// shift diagram: the speed axis then reaches the 3rd gear's speed at it (the one beside's too) and
// the entered speed. Without one, the chart is as high as the gear typed turns the engine a little
// past the speed typed, and says which lines go on above it. It is drawn to the width of its place
// on the page or, while printing, to the sheet's. Every number is the module's.
import { gearing as words } from '#words';

import { fill } from '../wording.js';
import { loadSpeedChart, speedChart } from './chart-on-demand.js';
import { chartCeiling, gearLines, leavingNote, speedsAtLimit } from './gear-lines.js';

// Road speeds for the chart's lines: one a km/h or, for a far larger range, this many evenly.
const MAX_POINTS = 200;

// Speeds to draw: 0 to xMax, one a km/h or, for a far larger range, MAX_POINTS evenly.
function chartSpeeds(xMax) {
    const step = xMax <= MAX_POINTS ? 1 : xMax / MAX_POINTS;
    return Float64Array.from({ length: Math.floor(xMax / step + 1e-9) + 1 }, (_, i) => i * step);
}

const key = (...parts) => parts.map(String).join('\u0000');

// The module's lines for a drawing, each asked for once among the last few drawings
// (`remembered`, see recent-results.js): { entered, ends, xMax, lines, drops }.
function chartLines(remembered, { otacky, texts, separator, limit, beside }) {
    const limitSpeeds = (setup) =>
        remembered(key('ends', setup.c, setup.z1, setup.z2, setup.p, limit, separator), () =>
            speedsAtLimit(otacky, setup, limit, separator),
        );
    const entered = otacky.readNumber(texts.v, separator).value;
    const ends = limitSpeeds(texts);
    const besideEnds = ends && beside && limitSpeeds(beside);
    const reach = Math.max(
        Number.isFinite(entered) ? entered : 0,
        ends?.[2] ?? 0,
        besideEnds?.[2] ?? 0,
    );
    const xMax = ends ? Math.ceil(reach / 10) * 10 : Math.max(100, reach);
    const speeds = chartSpeeds(xMax);
    const linesOf = (setup, name, setupEnds) => {
        const { lines, drops } = remembered(
            key(
                'lines',
                setup.c,
                setup.z1,
                setup.z2,
                setup.p,
                speeds.length,
                xMax,
                setupEnds,
                separator,
            ),
            () => gearLines(otacky, setup, '', speeds, setupEnds, separator),
        );
        return {
            lines: lines.map((line) => ({ ...line, setup: name })),
            drops: drops.map((drop) => ({ ...drop, setup: name })),
        };
    };
    const setups = [
        ...(beside ? [linesOf(beside, 'previous', besideEnds)] : []),
        linesOf(texts, 'current', ends),
    ];
    return { entered, ends, xMax, setups };
}

// What renderSpeedChart takes for a drawing at `width`.
function chartOf(remembered, drawing, width) {
    const { otacky, texts, separator, limit, rows } = drawing;
    const { entered, ends, xMax, setups } = chartLines(remembered, drawing);
    const write = (value) => otacky.numberToText(value, separator);
    const selected = otacky.selectedGear(texts.g, separator);
    return {
        width,
        lines: setups.flatMap((setup) => setup.lines),
        drops: setups
            .flatMap((setup) => setup.drops)
            .map((drop) => ({ ...drop, label: drop.setup === 'current' ? write(drop.rpm) : null })),
        limit: ends ? limit : null,
        ceiling: ends ? null : chartCeiling(otacky, texts, selected, entered, separator),
        xMax,
        marker: {
            speed: entered,
            labels: rows.filter((row) => row.kind === 'OK').map((row) => [row.value, row.text]),
        },
        write,
    };
}

// remembered: the section's recent results. Returns { draw(drawing), resize(width), printAt(width) }.
export function createChartView(section, remembered) {
    const chart = section.querySelector('#speed-chart');
    const legend = section.querySelector('#previous-legend');
    const previousName = legend.textContent;
    const note = section.querySelector('#chart-note');
    // The drawing drawn last; the width of the chart's place as the page last laid it out (0
    // before it was ever shown); while printing, the width drawn to for the sheet (null on screen).
    let drawn = null;
    let placeWidth = 0;
    let printWidth = null;

    function draw(drawing) {
        drawn = drawing;
        const render = speedChart();
        if (!render) {
            loadSpeedChart().then(() => drawn === drawing && redraw(), console.error);
            return;
        }
        // Known from the last layout, except when the section has only just been shown.
        if (placeWidth === 0)
            placeWidth = Math.floor(chart.parentElement.getBoundingClientRect().width);
        const { leaving } = render(
            chart,
            chartOf(remembered, drawing, Math.max(280, printWidth ?? placeWidth)),
        );
        legend.hidden = drawing.beside === null;
        legend.textContent = drawing.compared
            ? fill(words.comparedSetup, { name: drawing.compared.name })
            : previousName;
        const leavingText = leavingNote(leaving);
        note.hidden = leavingText === null;
        note.textContent = leavingText ?? '';
    }
    // A drawing ahead of the first press is not drawn again.
    const redraw = () => {
        if (drawn && !drawn.ahead && placeWidth > 0) draw(drawn);
    };

    return {
        draw,
        // The chart follows the width of its place on the page (the content width the browser
        // reports after a layout).
        resize(width) {
            if (Math.floor(width) === placeWidth) return;
            placeWidth = Math.floor(width);
            if (printWidth === null) redraw();
        },
        // Printing: the chart drawn to `width` (null: back to the screen's). On the sheet it is
        // scaled to its column; drawn narrow, its labels stay legible on paper.
        printAt(width) {
            printWidth = width;
            redraw();
        },
    };
}
