// The gearing sheet: the page as printed (the stylesheet's print rules lay it out on one A4 page),
// headed with the setup's name and the date, its chart drawn to the sheet's column. The sheet
// shows the fields as they are: "Vytisknout" and Ctrl+P press first and print only a press that
// gave a result (one that fails says why, in the error box or beside the gear field). Printing
// from the browser's own menu cannot wait: the fields are computed at once, and when they give no
// result the sheet says so. The heading is written as printing starts (a date format is slow to
// set up the first time: a press would wait for it).
import { language, sheet as words } from '#words';

import { failureText } from './calculator/window-rules.js';
import { GEAR_NOTE, holdsRecord } from './press-record.js';
import { PRESSED_KEYS } from './state/page-state.js';
import { fill } from './wording.js';

const PRINTED_CHART_WIDTH = 360;

// Why the fields give no result, in the page's words: a text that is no number named with its
// field's label (`labelOf(key)`), the other faults of the calculation by their kind. A fault the
// page has no words for keeps the module's message.
export function failureReason(failed, labelOf) {
    if (failed.kind === 'none') return GEAR_NOTE;
    if (failed.kind === 'EConvertError') {
        const key = PRESSED_KEYS.find(
            (k) => failed.typed !== '' && failed.texts[k] === failed.typed,
        );
        if (key) return fill(words.notANumber, { typed: failed.typed, field: labelOf(key) });
    }
    return words[failed.kind] ?? failureText(failed.message);
}

// parts: { button, title, note }: the print button, the sheet's heading and the line that says
// the fields give no result; gearing: the gearing section; presses: the page's presses;
// loaded(): the module once it is loaded, else null; store: the page's state; labelOf(key): a
// field's label, as the page shows it.
export function attachPrintSheet(
    { button, title, note },
    gearing,
    presses,
    loaded,
    store,
    labelOf,
) {
    async function pressAndPrint() {
        if ((await presses.press()) === 'result') window.print();
    }
    button.addEventListener('click', pressAndPrint);
    document.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'p') {
            event.preventDefault();
            pressAndPrint();
        }
    });
    window.addEventListener('beforeprint', () => {
        note.textContent = '';
        delete document.documentElement.dataset.sheetResult;
        const otacky = loaded();
        if (otacky && !holdsRecord(presses.record(), presses.typedTexts())) {
            const { kind } = presses.compute(otacky, { now: true, quiet: true });
            if (kind !== 'result') {
                note.textContent = fill(words.noResult, {
                    reason: failureReason(store.state().failed, labelOf),
                });
                document.documentElement.dataset.sheetResult = 'none';
            }
        }
        title.textContent = sheetTitle(store.state().opened, presses.typedTexts());
        gearing.printAt(PRINTED_CHART_WIDTH);
    });
    window.addEventListener('afterprint', () => {
        delete document.documentElement.dataset.sheetResult;
        gearing.printAt(null);
    });
}

function sheetTitle(opened, fields) {
    const date = new Date().toLocaleDateString(language.locale);
    if (!opened) return fill(words.printed, { date });
    const same = Object.entries(opened.texts).every(([key, text]) => fields[key] === text);
    return same
        ? fill(words.setup, { name: opened.name, date })
        : fill(words.changedSetup, { name: opened.name, date });
}
