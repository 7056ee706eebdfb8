// A press of "Vypočítej otáčky motoru", whether by the button, a matrix cell, a saved setup opened
// or compared, a link opened, or before printing or sharing: the six field texts to the module,
// and the engine's limit read next (empty: no limit). A failure is shown in the error box and
// changes nothing; a press with no result (a gear other than 1, 2 or 3) changes nothing either and
// says why beside the gear field. A result becomes the record of the last press, and the result,
// the gears, the chart, the matrix, the chain's line and the link are all drawn from it. What a
// press comes to goes into the page's state (state/page-state.js), which keeps the record.
import { showFailure } from './calculator/failure-dialog.js';
import { pageSeparator } from './calculator/page-separator.js';
import { writeStartTexts } from './calculator/start-texts.js';
import { GEAR_NOTE, overLimit, pressOutcome } from './press-record.js';
import { readFields } from './setups/setup-fields.js';
import { writeShareLink } from './setups/share-link.js';
import { whenIdle } from './when-idle.js';
import { moduleSetup } from './calculator/module-setup.js';

// Once all a press shows is drawn (or drawing it failed, which only the console hears of), the
// count of presses on the page's root element goes up (the tests wait for it). `work()` resolves
// to what the press came to.
let done = 0;
async function counted(work) {
    let kind = 'failure';
    try {
        kind = await work();
    } catch (error) {
        console.error(error);
    } finally {
        document.documentElement.dataset.presses = String(++done);
    }
    return kind;
}

// What a computed press came to, once all it shows is drawn.
async function drawnKind({ kind, drawn }) {
    await drawn;
    return kind;
}

// The kind of the failure a press came to: the command's own, else the limit's reading.
const failedKind = (outcome) =>
    outcome.kind !== 'OK' && outcome.kind !== 'NONE' ? outcome.kind : 'EConvertError';

// The engine's limit as the module reads it: null when empty.
const readLimit = (otacky, texts, separator) =>
    texts.n === '' ? null : otacky.readNumber(texts.n, separator);

// The link to the record, in the address and in the field to copy it from by hand.
function shareLink(field, { texts, separator }) {
    writeShareLink(texts, separator);
    field('link-field').value = location.href;
}

// The result line: the result, and whether it is over the engine's limit, in words.
function showResult(field, otacky, { result, separator, limit }) {
    field('Label7').value = result;
    const rpm = otacky.readNumber(result, separator).value;
    field('result-over-limit').hidden = !overLimit(rpm, limit);
}

// The fields (`page`: field, gearing and store as createPress takes them) computed. Returns
// { kind, message } as pressOutcome gives them, and `drawn`, a promise that settles once all the
// press shows is drawn. With `now`, the section under the calculator is drawn before this
// returns, and with `quiet` a failure opens no error box (printing from the browser's menu can
// neither wait for a frame nor show a box). With `texts` and `restored`, a press kept from an
// earlier visit is computed, the fields left as they are.
function compute(
    { field, gearing, store },
    otacky,
    { now = false, quiet = false, texts: given = null, restored = false } = {},
) {
    writeStartTexts(otacky);
    const texts = given ?? readFields(field);
    const separator = pageSeparator();
    store.dispatch({ type: 'separator', separator });
    const outcome = otacky.calculateEngineSpeed(moduleSetup(texts), separator);
    const pressed = pressOutcome(texts, outcome, readLimit(otacky, texts, separator), separator);
    field('gear-note').textContent = pressed.kind === 'none' ? GEAR_NOTE : '';
    if (pressed.kind === 'failure' && !quiet) showFailure(field('failure'), pressed.message);
    if (pressed.kind !== 'result') {
        store.dispatch({
            type: 'failed',
            texts,
            kind: pressed.kind === 'none' ? 'none' : failedKind(outcome),
            message: pressed.message ?? '',
        });
        return { ...pressed, drawn: Promise.resolve() };
    }
    store.dispatch({ type: 'pressed', record: pressed.record, restored });
    showResult(field, otacky, store.state().record);
    const drawn = gearing.update(otacky, store.state(), { now });
    // The address is not on the screen: it is written once all the rest is drawn, when the
    // page is idle (on a slow phone, writing it takes as long as a frame).
    drawn.finally(() => whenIdle(() => shareLink(field, store.state().record))).catch(() => {});
    return { kind: pressed.kind, drawn };
}

// field(id): an element of the page; calculation(): the module, loaded once; gearing: the
// section under the calculator; store: the page's state.
export function createPress(field, calculation, gearing, store) {
    const page = { field, gearing, store };
    const typedTexts = () => readFields(field);
    const record = () => store.state().record;

    // A press before the module is ready waits for it and is computed then; when the module could
    // not be loaded, the press says so in the error box, and the next press loads it again.
    // Resolves to what the press came to: 'result', 'none' or 'failure'.
    let started = 0;
    function press() {
        ++started;
        return counted(async () => {
            const otacky = await calculation().catch((failure) => {
                console.error(failure);
                showFailure(field('failure'), failure.message);
                return null;
            });
            return otacky ? drawnKind(compute(page, otacky)) : 'failure';
        });
    }

    // Before the first press, when the page is idle (`schedule` runs each step in an idle
    // moment): the section under the calculator drawn ahead, unseen, for the texts in the fields,
    // so that the first press is as quick as the ones after it.
    function drawAhead(otacky, schedule = whenIdle) {
        if (started > 0) return;
        const separator = pageSeparator();
        const texts = typedTexts();
        const limit = readLimit(otacky, texts, separator);
        gearing.prepare(
            otacky,
            texts,
            separator,
            limit?.kind === 'OK' ? limit.value : null,
            schedule,
        );
    }

    return {
        press,
        // The press kept from an earlier visit, or a link's, computed as the page opens (`options`
        // as compute's): counted as any press.
        reopen: (otacky, options) => counted(() => drawnKind(compute(page, otacky, options))),
        compute: (otacky, options) => compute(page, otacky, options),
        typedTexts,
        drawAhead,
        pressed: () => started > 0,
        // The record of the last press that gave a result, null before one; and the link to it
        // written at once (a link copied must be the record's, not wait for an idle moment).
        record,
        writeLink() {
            if (record()) shareLink(field, record());
        },
    };
}
