// Under the calculator, after each press: the engine speed in all three gears (and, with the
// engine's limit, the road speed each reaches at it), the chart of engine speed against road speed
// (with a limit, the shift diagram), the previous setup beside the current one, and the engine
// speed for every pinion and sprocket, and the chain the pair in the fields (or a pair of the
// matrix) needs. A saved setup compared takes the previous setup's place while it is compared.
// Every number comes from the calculation module; this only chooses what to ask it and lays it
// out.
import { gearing as words } from '#words';

import { overLimit } from '../press-record.js';
import { besideTexts } from '../state/page-state.js';
import { fill } from '../wording.js';
import { afterPaint } from './after-paint.js';
import { GEARS, chartCeiling, gearLines, leavingNote, speedsAtLimit } from './gear-lines.js';
import { renderGearTable } from './gear-table.js';
import { renderSpeedChart } from './speed-chart.js';
import { createSprocketMatrix } from './sprocket-matrix.js';
import { answerFor, chainTexts } from './chain.js';
import { recentResults } from './recent-results.js';

// Road speeds for the chart's lines: one a km/h or, for a far larger range, this many evenly.
const MAX_POINTS = 200;

// Speeds to draw: 0 to xMax, one a km/h or, for a far larger range, MAX_POINTS evenly.
function chartSpeeds(xMax) {
    const step = xMax <= MAX_POINTS ? 1 : xMax / MAX_POINTS;
    return Float64Array.from({ length: Math.floor(xMax / step + 1e-9) + 1 }, (_, i) => i * step);
}

// section: the gearing section; ranges: { pinions, sprockets } as [lowest, highest] each;
// choosePair(pinion, sprocket): a matrix cell was chosen; textsOfSetup(setup, otacky, separator):
// a saved setup's texts as the page's separator writes them. What it draws is the page's state of
// an update: the record of the last press, and the setup beside it (the saved setup compared,
// else the press before with another drivetrain).
export function createGearing(section, ranges, choosePair, textsOfSetup) {
    // The texts of the press drawn, and of the setup beside it, as of the last update.
    let current = null;
    let besideNow = null;
    let compared = null;
    const beside = () => besideNow;
    // The module, separator, limit and engine speeds of the last update, for drawing the chart
    // after it and at another width; the width the chart is drawn to, as the page last laid it out
    // (0 before it was ever shown).
    let drawnWith = null;
    let chartWidth = 0;
    // While printing, the width the chart is drawn to for the sheet; null on screen.
    let printWidth = null;
    const matrix = createSprocketMatrix(
        section.querySelector('#sprocket-matrix'),
        ranges,
        choosePair,
    );
    // The module's answers for the current setup, the one beside it and the matrix, for the two
    // or three presses before: every number is still the module's, computed once.
    const remembered = recentResults(8);
    const key = (...parts) => parts.map(String).join('\u0000');
    const limitSpeeds = (otacky, setup, limit, separator) =>
        remembered(key('ends', setup.c, setup.z1, setup.z2, setup.p, limit, separator), () =>
            speedsAtLimit(otacky, setup, limit, separator),
        );
    // A setup's lines and drops, named `setupName`.
    const linesOf = (otacky, setup, setupName, speeds, ends, separator) => {
        const { lines, drops } = remembered(
            key(
                'lines',
                setup.c,
                setup.z1,
                setup.z2,
                setup.p,
                speeds.length,
                speeds.at(-1),
                ends,
                separator,
            ),
            () => gearLines(otacky, setup, '', speeds, ends, separator),
        );
        return {
            lines: lines.map((line) => ({ ...line, setup: setupName })),
            drops: drops.map((drop) => ({ ...drop, setup: setupName })),
        };
    };

    // "+136,2 ot/min (+2,1 %)": the change from the previous setup's engine speed, as the module
    // computes and writes it (a no-break space keeps the percentage whole on a narrow screen).
    function difference({ difference: rpm, percent }) {
        if (rpm === null || rpm === '') return '—';
        return percent === ''
            ? fill(words.difference, { rpm })
            : fill(words.differencePercent, { rpm, percent });
    }

    // The gears table, at the entered speed, from one call to the module, each engine speed over
    // the limit marked; returns its rows.
    function renderTable(otacky, texts, separator, limit) {
        const other = beside();
        const rows = otacky.gearTable(
            texts.v,
            texts.c,
            texts.z1,
            texts.z2,
            texts.p,
            other && { c: other.c, z1: other.z1, z2: other.z2, p: other.p },
            texts.n === '' ? null : texts.n,
            separator,
        );
        const shown = (text) => (text === '' ? '—' : text);
        renderGearTable(
            section.querySelector('#gear-table'),
            GEARS.map((gear, i) => ({
                gear,
                text: rows[i].kind === 'OK' ? rows[i].text : '—',
                over: rows[i].kind === 'OK' && overLimit(rows[i].value, limit),
                atLimit: texts.n === '' ? null : shown(rows[i].atLimit),
                difference: other ? difference(rows[i]) : null,
            })),
            otacky.selectedGear(texts.g, separator),
        );
        return rows;
    }

    // The chart, at the entered speed marked with the engine speeds of the table (`now`, its rows).
    // With a limit that every gear of the current setup reaches, the shift diagram: the speed axis
    // then reaches the 3rd gear's speed at it (the previous setup's too) and the entered speed.
    // Without one, the chart is as high as the gear typed turns the engine a little past the speed
    // typed, and says which lines go on above it.
    function renderChart(otacky, texts, separator, limit, now) {
        const chart = section.querySelector('#speed-chart');
        // Known from the last layout, except when the section has only just been shown.
        if (chartWidth === 0)
            chartWidth = Math.floor(chart.parentElement.getBoundingClientRect().width);
        const entered = otacky.readNumber(texts.v, separator).value;
        const ends = limitSpeeds(otacky, texts, limit, separator);
        const other = beside();
        const previousEnds = ends && other && limitSpeeds(otacky, other, limit, separator);
        const reach = Math.max(
            Number.isFinite(entered) ? entered : 0,
            ends?.[2] ?? 0,
            previousEnds?.[2] ?? 0,
        );
        const xMax = ends ? Math.ceil(reach / 10) * 10 : Math.max(100, reach);
        const speeds = chartSpeeds(xMax);
        const setups = [
            ...(other ? [linesOf(otacky, other, 'previous', speeds, previousEnds, separator)] : []),
            linesOf(otacky, texts, 'current', speeds, ends, separator),
        ];
        const drops = setups
            .flatMap((setup) => setup.drops)
            .map((drop) => ({
                ...drop,
                label: drop.setup === 'current' ? otacky.numberToText(drop.rpm, separator) : null,
            }));
        const drawn = renderSpeedChart(chart, {
            width: Math.max(280, printWidth ?? chartWidth),
            lines: setups.flatMap((setup) => setup.lines),
            drops,
            limit: ends ? limit : null,
            ceiling: ends
                ? null
                : chartCeiling(
                      otacky,
                      texts,
                      otacky.selectedGear(texts.g, separator),
                      entered,
                      separator,
                  ),
            xMax,
            marker: {
                speed: entered,
                labels: now.filter((row) => row.kind === 'OK').map((row) => [row.value, row.text]),
            },
            write: (value) => otacky.numberToText(value, separator),
        });
        section.querySelector('#previous-legend').hidden = other === null;
        const note = leavingNote(drawn.leaving);
        const chartNote = section.querySelector('#chart-note');
        chartNote.hidden = note === null;
        chartNote.textContent = note ?? '';
    }

    // The matrix at the entered speed and gear, the pair in the fields highlighted when both are
    // whole numbers in the ranges.
    function renderMatrix(otacky, texts, separator, limit) {
        const { values, texts: shown } = remembered(
            key('matrix', texts.g, texts.v, texts.c, texts.p, separator),
            () => {
                const computed = otacky.engineSpeedMatrix(
                    texts.g,
                    texts.v,
                    texts.c,
                    matrix.pinions,
                    matrix.sprockets,
                    texts.p,
                    separator,
                );
                return { values: computed.values, texts: computed.texts.split('\n') };
            },
        );
        const pinion = otacky.readNumber(texts.z1, separator).value;
        const sprocket = otacky.readNumber(texts.z2, separator).value;
        const named = matrix.pinions.includes(pinion) && matrix.sprockets.includes(sprocket);
        matrix.render({ values, texts: shown, limit, pair: named ? [pinion, sprocket] : null });
        section.querySelector('#matrix-limit-note').hidden = limit === null;
    }

    // The chain the pair in the fields needs, from the chain on the bike as the press found its
    // fields; without a number of links, the hint that asks for it.
    // (The chain's fields are above the section, there from the start.)
    const chainAnswer = document.getElementById('chain-answer');
    const chainHint = chainAnswer.textContent;
    function renderChain(otacky, texts, separator) {
        chainAnswer.textContent =
            answerFor(otacky, chainTexts(texts), texts.z1, texts.z2, separator) ?? chainHint;
    }

    // Under the matrix: the chain of the cell under the pointer or with the focus, whichever came
    // to a cell last; when both have left the matrix, the press's own sentence (the chain of the
    // pair in the fields, if any).
    const matrixTable = section.querySelector('#sprocket-matrix');
    const matrixChain = section.querySelector('#matrix-chain');
    const cellOf = (target) => target?.closest?.('td[data-pinion]') ?? null;
    let pointed = null;
    let focused = null;
    let latest = null;
    function showMatrixLine() {
        if (!drawnWith || !current) return;
        const cell = latest === focused ? (focused ?? pointed) : (pointed ?? focused);
        const [pinion, sprocket] = cell
            ? [cell.dataset.pinion, cell.dataset.sprocket]
            : [current.z1, current.z2];
        matrixChain.textContent =
            answerFor(
                drawnWith.otacky,
                chainTexts(current),
                pinion,
                sprocket,
                drawnWith.separator,
            ) ?? '';
    }
    // Where the pointer last moved to: a page that scrolls under a pointer left still (the
    // keyboard moving the focus, say) sends it over other cells, which is no move of the rider's.
    let pointerAt = '';
    const positionOf = (event) => `${event.clientX} ${event.clientY}`;
    document.addEventListener(
        'mousemove',
        (event) => {
            pointerAt = positionOf(event);
        },
        { passive: true },
    );
    matrixTable.addEventListener('mouseover', (event) => {
        pointed = cellOf(event.target);
        if (positionOf(event) !== pointerAt) latest = pointed;
        showMatrixLine();
    });
    matrixTable.addEventListener('mouseleave', () => {
        pointed = null;
        showMatrixLine();
    });
    matrixTable.addEventListener('focusin', (event) => {
        focused = latest = cellOf(event.target);
        showMatrixLine();
    });
    matrixTable.addEventListener('focusout', (event) => {
        // Moving to another cell: its focusin follows.
        if (cellOf(event.relatedTarget) && matrixTable.contains(event.relatedTarget)) return;
        focused = null;
        showMatrixLine();
    });

    // What the differences are taken against: the drivetrain beside the current one, as typed.
    const comparedNote = section.querySelector('#compared-with');
    function describeBeside() {
        const other = beside();
        comparedNote.hidden = other === null;
        if (other) {
            const whose = compared
                ? fill(words.comparedSetup, { name: compared.name })
                : words.comparedPress;
            comparedNote.textContent = fill(words.comparedWith, {
                whose,
                pinion: other.z1,
                sprocket: other.z2,
                primary: other.p,
                circumference: other.c,
            });
        }
    }

    // What the setup beside the current one is called, in the chart's legend and the table's head.
    const legend = section.querySelector('#previous-legend');
    const differenceHead = section.querySelector('#gear-table thead').rows[0].cells[3];
    const previousNames = [legend.textContent, differenceHead.textContent];
    function nameBeside() {
        [legend.textContent, differenceHead.textContent] = compared
            ? [
                  fill(words.comparedSetup, { name: compared.name }),
                  fill(words.differenceFromSetup, { name: compared.name }),
              ]
            : previousNames;
    }

    // Everything the section shows, for `texts`; returns the gears table's rows.
    function drawAll(otacky, texts, separator, limit) {
        nameBeside();
        const rows = renderTable(otacky, texts, separator, limit);
        renderMatrix(otacky, texts, separator, limit);
        renderChain(otacky, texts, separator);
        showMatrixLine();
        describeBeside();
        // Last: the first time, measuring its width lays out the section once, with the table and
        // matrix already in it (the chart's own box is laid out by itself).
        renderChart(otacky, texts, separator, limit, rows);
        return rows;
    }

    // The table, chart and matrix of the latest update, drawn once the frame with the press's
    // result has been painted: a slow phone shows the answer at once and the rest a frame later,
    // and the press's own frame does not wait for the section to be laid out and painted again.
    // Updates in between are drawn once. The section first appears then. Should drawing fail, the
    // promise is rejected all the same, so that the press ends; the next update draws afresh.
    let drawing = null;
    function drawLatest() {
        section.hidden = false;
        section.classList.remove('drawn-ahead');
        const { otacky, separator, limit } = drawnWith;
        drawnWith.now = drawAll(otacky, current, separator, limit);
    }
    function drawChartSoon() {
        drawing ??= new Promise((resolve, reject) =>
            afterPaint(() => {
                // Drawn at once (for printing) since this was asked for.
                if (drawing === null) {
                    resolve();
                    return;
                }
                drawing = null;
                try {
                    drawLatest();
                    resolve();
                } catch (error) {
                    reject(error);
                }
            }),
        );
        return drawing;
    }

    function redrawChart() {
        if (drawnWith?.now && chartWidth > 0) {
            renderChart(
                drawnWith.otacky,
                current,
                drawnWith.separator,
                drawnWith.limit,
                drawnWith.now,
            );
        }
    }

    return {
        // After a press that gave a result, from the page's state (its record: texts, the field
        // texts by key, limit the engine's limit as the module reads texts.n, null when it is
        // empty, and separator). Resolves once the section is drawn; with `now`, it is drawn
        // before this returns.
        update(otacky, state, { now = false } = {}) {
            const { texts, limit, separator } = state.record;
            current = texts;
            compared = state.compared;
            besideNow = besideTexts(state, (setup) => textsOfSetup(setup, otacky, separator));
            drawnWith = { otacky, separator, limit, now: null };
            if (!now) return drawChartSoon();
            // A frame asked for before finds it drawn.
            drawing = null;
            drawLatest();
            return Promise.resolve();
        },
        // Before the first press, while nothing shows the section: drawn for `texts` (as update's)
        // and laid out unseen, a part in each idle moment (`whenIdle(work)`), so that the first
        // press finds the browser's work on it done and changes only what differs. It is no
        // press: the next update has no previous setup. A press meanwhile ends it.
        prepare(otacky, texts, separator, limit, whenIdle) {
            const steps = [
                () => section.classList.add('drawn-ahead'),
                ...[...section.children].map((part) => () => part.classList.add('laid-out')),
                // Texts a press would refuse may reach it: what fails only the console hears of.
                () => {
                    try {
                        drawAll(otacky, texts, separator, limit);
                    } catch (error) {
                        console.error(error);
                    }
                },
            ];
            const next = () => {
                if (current || !section.hidden) return;
                steps.shift()();
                if (steps.length > 0) whenIdle(next);
            };
            whenIdle(next);
        },
        // The chart follows the width of its place on the page (the content width the browser
        // reports after a layout).
        resize(width) {
            if (Math.floor(width) === chartWidth) return;
            chartWidth = Math.floor(width);
            if (printWidth === null) redrawChart();
        },
        // Printing: the chart drawn to `width` (null: back to the screen's). On the sheet it is
        // scaled to its column; drawn narrow, its labels stay legible on paper.
        printAt(width) {
            printWidth = width;
            redrawChart();
        },
    };
}
