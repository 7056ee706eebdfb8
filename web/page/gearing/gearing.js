// Under the calculator, after each press: the engine speed in all three gears (and, with the
// engine's limit, the road speed each reaches at it), the chart of engine speed against road speed
// (with a limit, the shift diagram), the setup beside the current one, and the engine speed for
// every pinion and sprocket, and the chain the pair in the fields (or a pair of the matrix) needs.
// A saved setup compared takes the previous setup's place while it is compared. Every number comes
// from the calculation module; this only chooses what to ask it. Each part is drawn by a view of
// its own from one drawing of the section:
//   { otacky, texts, separator, limit, beside, compared, rows, ahead }
// the module, the record's texts and separator and limit (a number, or null), the texts of the
// setup beside (or null), the saved setup compared (or null), the gears table's rows once the
// table is drawn, and whether it is drawn ahead of the first press.
import { besideTexts } from '../state/page-state.js';
import { afterPaint } from './after-paint.js';
import { createBesideView } from './beside-view.js';
import { answerFor, chainTexts } from './chain.js';
import { createChartView } from './chart-view.js';
import { loadSpeedChart } from './chart-on-demand.js';
import { loadSprocketMatrix } from './matrix-on-demand.js';
import { createMatrixView } from './matrix-view.js';
import { recentResults } from './recent-results.js';
import { createTableView } from './table-view.js';

// The chain the pair in the fields needs, from the chain on the bike as the press found its
// fields; without a number of links, the hint that asks for it. (The chain's fields are above the
// section, there from the start.)
function createChainView(answer) {
    const hint = answer.textContent;
    return ({ otacky, texts, separator }) => {
        answer.textContent =
            answerFor(otacky, chainTexts(texts), texts.z1, texts.z2, separator) ?? hint;
    };
}

// What the keyboard can reach in the section drawn ahead.
const TAB_STOPS =
    'a[href], button, input, select, textarea, summary, [tabindex]:not([tabindex="-1"])';

// The section drawn ahead is out of reach: hidden from a screen reader, and each place the
// keyboard could reach in it inert. Not the section itself: an inert section would restyle every
// cell in it when it shows, at the first press.
function outOfReach(section) {
    section.setAttribute('aria-hidden', 'true');
    for (const element of section.querySelectorAll(TAB_STOPS)) element.inert = true;
}

function withinReach(section) {
    section.removeAttribute('aria-hidden');
    for (const element of section.querySelectorAll('[inert]')) element.inert = false;
}

// Before the first press, while nothing shows the section: `draw` called for a drawing ahead and
// the section laid out unseen, a part in each idle moment (`whenIdle(work)`), so that the first
// press finds the browser's work on it done and changes only what differs. Stops once `pressed()`.
function drawAheadUnseen(section, draw, pressed, whenIdle) {
    const parts = [...section.children];
    const steps = [
        () => {
            outOfReach(section);
            for (const part of parts) part.classList.add('later');
            section.classList.add('drawn-ahead');
        },
        ...parts.map((part) => () => part.classList.remove('later')),
        // Texts a press would refuse may reach it: what fails only the console hears of.
        () => {
            try {
                draw();
            } catch (error) {
                console.error(error);
            }
            outOfReach(section);
        },
    ];
    const next = () => {
        if (pressed() || !section.hidden) return;
        steps.shift()();
        if (steps.length > 0) whenIdle(next);
    };
    whenIdle(next);
}

// The section's views; returns { drawAll(drawing), chart }.
function createViews(section, ranges, choosePair) {
    // The module's answers for the current setup, the one beside it and the matrix, for the two
    // or three presses before: every number is still the module's, computed once.
    const remembered = recentResults(8);
    const table = createTableView(section);
    const others = [
        createMatrixView(section, ranges, choosePair, remembered),
        createChainView(document.getElementById('chain-answer')),
        createBesideView(section),
    ];
    const chart = createChartView(section, remembered);
    function drawAll(drawing) {
        drawing.rows = table(drawing);
        for (const view of others) view(drawing);
        // Last: the first time, measuring its width lays out the section once, with the table and
        // matrix already in it (the chart's own box is laid out by itself).
        chart.draw(drawing);
    }
    return { drawAll, chart };
}

// section: the gearing section; ranges: { pinions, sprockets } as [lowest, highest] each;
// choosePair(pinion, sprocket): a matrix cell was chosen; textsOfSetup(setup, otacky, separator):
// a saved setup's texts as the page's separator writes them.
export function createGearing(section, ranges, choosePair, textsOfSetup) {
    const { drawAll, chart } = createViews(section, ranges, choosePair);

    // The drawing of the latest update, drawn once the frame with the press's result has been
    // painted: a slow phone shows the answer at once and the rest a frame later, and the press's
    // own frame does not wait for the section to be laid out and painted again. Updates in
    // between are drawn once. The section first appears then. Should drawing fail, the promise
    // is rejected all the same, so that the press ends; the next update draws afresh.
    let latest = null;
    let drawing = null;
    function drawLatest() {
        section.hidden = false;
        withinReach(section);
        // Parts a press reached before they were laid out ahead keep their class, now unused.
        section.classList.remove('drawn-ahead');
        drawAll(latest);
    }
    const drawSoon = () =>
        (drawing ??= Promise.all([loadSpeedChart(), loadSprocketMatrix()])
            .catch(console.error)
            .then(() => new Promise(afterPaint))
            .then(() => {
                // Drawn at once (for printing) since this was asked for.
                if (drawing === null) return;
                drawing = null;
                drawLatest();
            }));

    return {
        // After a press that gave a result, from the page's state (its record: texts, the field
        // texts by key, limit the engine's limit as the module reads texts.n, null when it is
        // empty, and separator). Resolves once the section is drawn; with `now`, it is drawn
        // before this returns.
        update(otacky, state, { now = false } = {}) {
            const { texts, limit, separator } = state.record;
            const beside = besideTexts(state, (setup) => textsOfSetup(setup, otacky, separator));
            latest = { otacky, texts, separator, limit, beside, compared: state.compared };
            if (!now) return drawSoon();
            // A frame asked for before finds it drawn.
            drawing = null;
            drawLatest();
            return Promise.resolve();
        },
        // Before the first press: drawn ahead for `texts` (as update's), unseen. It is no press:
        // the next update has no setup beside. A press meanwhile ends it.
        prepare(otacky, texts, separator, limit, whenIdle) {
            loadSpeedChart().catch(console.error);
            loadSprocketMatrix().catch(console.error);
            const ahead = {
                otacky,
                texts,
                separator,
                limit,
                beside: null,
                compared: null,
                ahead: true,
            };
            drawAheadUnseen(
                section,
                () => drawAll(ahead),
                () => latest !== null,
                whenIdle,
            );
        },
        resize: chart.resize,
        printAt: chart.printAt,
    };
}
