// Under the calculator, after each press: the engine speed in all three gears, the chart of
// engine speed against road speed, and the previous setup beside the current one. Every engine
// speed comes from the calculation module; this only chooses what to ask it and lays it out.
import { afterPaint } from './after-paint.js';
import { renderGearTable } from './gear-table.js';
import { renderSpeedChart } from './speed-chart.js';

const GEARS = [1, 2, 3];
// A line of straight pieces needs no more points than this even on a wide screen (more would
// only slow a press down); up to it there is one a km/h, beyond it they are spread evenly.
const MAX_POINTS = 200;

// The drivetrain a press computed with, as typed; a different one becomes "the previous setup".
const setupOf = (texts) => [texts.c, texts.z1, texts.z2, texts.p];
const sameSetup = (a, b) => setupOf(a).every((text, i) => text === setupOf(b)[i]);

export function createGearing(section) {
    let current = null;
    let previous = null;
    // The module, separator and engine speeds of the last update, for drawing the chart after it
    // and at another width; the width the chart is drawn to, as the page last laid it out (0
    // before it was ever shown).
    let drawnWith = null;
    let chartWidth = 0;

    // Speeds to draw: 0 to the larger of 100 km/h and the entered speed, one a km/h or, for a far
    // larger range, MAX_POINTS evenly; plus the entered speed itself.
    function chartSpeeds(entered, xMax) {
        const step = xMax <= MAX_POINTS ? 1 : xMax / MAX_POINTS;
        const speeds = [];
        for (let i = 0; i * step <= xMax; ++i) speeds.push(i * step);
        if (entered >= 0 && entered <= xMax && !speeds.includes(entered)) {
            speeds.push(entered);
            speeds.sort((a, b) => a - b);
        }
        return Float64Array.from(speeds);
    }

    // The three gears' lines for a setup, one call to the module each; NaN (no result, or a
    // failure at that speed) is a gap.
    function lines(otacky, setup, setupName, speeds, separator) {
        return GEARS.map((gear) => ({
            gear, setup: setupName, speeds,
            rpms: otacky.engineSpeedSeries(String(gear), speeds, setup.c, setup.z1, setup.z2, setup.p,
                separator).values,
        }));
    }

    // "+136,2 ot/min (+2,1 %)": the change from the previous setup's engine speed.
    function difference(otacky, now, before, separator) {
        if (now.kind !== 'OK' || before.kind !== 'OK') return '—';
        const a = otacky.fieldValue(now.text, separator);
        const b = otacky.fieldValue(before.text, separator);
        const rpm = Math.round((a - b) * 10) / 10;
        const rpmText = `${rpm > 0 ? '+' : ''}${otacky.numberToText(rpm, separator)} ot/min`;
        if (b === 0) return rpmText;
        const percent = Math.round(((a - b) / Math.abs(b)) * 1000) / 10;
        const percentText = percent.toFixed(1).replace('.', otacky.decimalSeparator(separator));
        return `${rpmText} (${percent > 0 ? '+' : ''}${percentText} %)`;
    }

    // The gears table: part of the answer to a press, drawn with it.
    function renderTable(otacky, texts, separator) {
        const outcomes = (setup) => GEARS.map((gear) => otacky.calculateEngineSpeed(String(gear), texts.v,
            setup.c, setup.z1, setup.z2, setup.p, separator));
        const now = outcomes(current);
        const before = previous && outcomes(previous);
        renderGearTable(section.querySelector('#gear-table'), GEARS.map((gear, i) => ({
            gear, text: now[i].kind === 'OK' ? now[i].text : '—',
            difference: before && difference(otacky, now[i], before[i], separator),
        })), otacky.selectedGear(texts.g, separator), before !== null);
        return now;
    }

    // The chart, at the entered speed marked with the engine speeds of the table (`now`).
    function renderChart(otacky, texts, separator, now) {
        const chart = section.querySelector('#speed-chart');
        // Known from the last layout, except when the section has only just been shown.
        if (chartWidth === 0) chartWidth = Math.floor(chart.parentElement.getBoundingClientRect().width);
        const entered = otacky.fieldValue(texts.v, separator);
        const xMax = Math.max(100, Number.isFinite(entered) ? entered : 0);
        const speeds = chartSpeeds(entered, xMax);
        renderSpeedChart(chart, {
            width: Math.max(280, chartWidth),
            lines: [...(previous ? lines(otacky, previous, 'previous', speeds, separator) : []),
                ...lines(otacky, current, 'current', speeds, separator)],
            xMax,
            marker: { speed: entered, labels: now.filter((o) => o.kind === 'OK')
                .map((o) => [otacky.fieldValue(o.text, separator), o.text]) },
            write: (value) => otacky.numberToText(value, separator),
        });
        section.querySelector('#previous-legend').hidden = previous === null;
    }

    // The chart of the latest update, drawn once the frame with the press's result has been
    // painted (a slow phone shows the answer at once, the chart a frame later); updates in between
    // are drawn once. The section first appears then, table and chart together.
    let drawing = null;
    function drawChartSoon() {
        drawing ??= new Promise((resolve) => afterPaint(() => {
            drawing = null;
            const { otacky, separator } = drawnWith;
            if (section.hidden) {
                section.hidden = false;
                drawnWith.now = renderTable(otacky, current, separator);
            }
            renderChart(otacky, current, separator, drawnWith.now);
            resolve();
        }));
        return drawing;
    }

    return {
        // After a press that did not fail: texts are the six field texts ({ v, g, c, z1, z2, p }).
        // A shown table is drawn at once; resolves when the chart is drawn too.
        update(otacky, texts, separator) {
            if (current && !sameSetup(current, texts)) previous = current;
            current = { ...texts };
            const now = section.hidden ? null : renderTable(otacky, current, separator);
            drawnWith = { otacky, separator, now };
            return drawChartSoon();
        },
        // The chart follows the width of its place on the page (the content width the browser
        // reports after a layout).
        resize(width) {
            if (Math.floor(width) === chartWidth) return;
            chartWidth = Math.floor(width);
            if (drawnWith?.now && chartWidth > 0) {
                renderChart(drawnWith.otacky, current, drawnWith.separator, drawnWith.now);
            }
        },
    };
}
