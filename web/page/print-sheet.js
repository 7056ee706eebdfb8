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
import { fill } from './wording.js';

const PRINTED_CHART_WIDTH = 360;

// parts: { button, title, note }: the print button, the sheet's heading and the line that says
// the fields give no result; gearing: the gearing section; presses: the page's presses;
// loaded(): the module once it is loaded, else null; opened(): the saved setup last opened, { name,
// texts } as its texts went into the fields, or null; readTexts(): the texts in the fields.
export function attachPrintSheet(
    { button, title, note },
    gearing,
    presses,
    loaded,
    opened,
    readTexts,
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
        const otacky = loaded();
        if (otacky && !holdsRecord(presses.record(), readTexts())) {
            const { kind, message } = presses.compute(otacky, { now: true, quiet: true });
            if (kind !== 'result')
                note.textContent = noResultNote(kind === 'none' ? GEAR_NOTE : failureText(message));
        }
        title.textContent = sheetTitle(opened(), readTexts);
        gearing.printAt(PRINTED_CHART_WIDTH);
    });
    window.addEventListener('afterprint', () => gearing.printAt(null));
}

// What the sheet says when its fields give no result: why, and where the figures under them are
// from.
function noResultNote(reason) {
    return fill(words.noResult, { reason });
}

function sheetTitle(setup, readTexts) {
    const date = new Date().toLocaleDateString(language.locale);
    if (!setup) return fill(words.printed, { date });
    const texts = readTexts();
    const same = Object.entries(setup.texts).every(([key, text]) => texts[key] === text);
    return same
        ? fill(words.setup, { name: setup.name, date })
        : fill(words.changedSetup, { name: setup.name, date });
}
