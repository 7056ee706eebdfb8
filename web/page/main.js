// The calculator page: the fields, spin buttons, calculate button and error box, tied to the
// calculation module (its wasm asked for first and compiled from the start, its loader in the same
// app.js as this page's scripts), with the gearing section, the wheel's helpers and the saved
// setups under it. Every number rule and all the arithmetic are the module's. This file only ties
// the parts together; bundled into app.js at build time.
import { fields } from '#form';

import { compileEarly, createCalculationLoader } from './calculator/calculation.js';
import { numberFormatsReady } from './calculator/number-formats.js';
import { pageSeparator } from './calculator/page-separator.js';
import { writeStartTexts } from './calculator/start-texts.js';
import { attachStepper } from './calculator/stepper.js';
import { warmUp } from './calculator/warm-up.js';
import { createGearing } from './gearing/gearing.js';
import { attachLanguageLinks } from './languages.js';
import { registerServiceWorker } from './offline.js';
import { attachHearingOnDemand } from './hearing/hearing-on-demand.js';
import { createPress } from './press.js';
import { attachPrintSheet } from './print-sheet.js';
import { fillFields, readFields, withSeparator } from './setups/setup-fields.js';
import { attachShareButtons, readShareLink } from './setups/share-link.js';
import { attachSetupsOnDemand } from './setups/setups-on-demand.js';
import { attachCircumferenceHelp } from './wheel/circumference-help.js';
import { whenIdle } from './when-idle.js';
import { whenIdleAndFree, whenRiderMoves } from './when-rider-moves.js';

// The wasm compiles while the rest of the page is set up and painted.
compileEarly();
attachLanguageLinks(document.querySelector('nav.languages'));

const field = (id) => document.getElementById(id);
const readTexts = () => readFields(field);

for (const stepper of document.querySelectorAll('.stepper')) {
    attachStepper(stepper, field(stepper.dataset.field));
}

// A saved setup's or a link's texts for this page: typed with another decimal separator (on
// another device, or in another language), their numbers are written with the page's.
function inPageSeparator(otacky, setup) {
    if (!otacky) return setup.texts;
    return withSeparator(
        setup.texts,
        otacky.decimalSeparator(setup.separator),
        otacky.decimalSeparator(pageSeparator()),
    );
}

// The matrix's pinions and sprockets are the spin buttons' ranges; choosing a pair in it puts it
// into the fields and presses.
const stepRange = (id) => [Number(field(id).dataset.lowest), Number(field(id).dataset.highest)];
const gearing = createGearing(
    field('gearing'),
    { pinions: stepRange('UpDown2'), sprockets: stepRange('UpDown3') },
    (pinion, sprocket) => {
        field(fields.pinion).value = String(pinion);
        field(fields.sprocket).value = String(sprocket);
        press();
    },
    (setup, otacky) => inPageSeparator(otacky, setup),
);
new ResizeObserver(([entry]) => gearing.resize(entry.contentRect.width)).observe(
    field('speed-chart').parentElement,
);

// A link's texts into the fields, exactly as they are (a link that names no separator was typed
// with the page's).
function fillFromLink(otacky, shared) {
    writeStartTexts(otacky);
    fillFields(field, shared.separator === null ? shared.texts : inPageSeparator(otacky, shared));
}

// From the module's arrival a press computes (the start-up benchmark measures to this mark). A
// shared link's texts replace the initial ones and are computed at once, unless a press came
// first (the module then arrived for what the fields show). Once the initial texts are written
// too, the root element says the page is ready: the tests wait for that. The module's functions
// are warmed up and the section under the calculator drawn ahead from the rider's first move on.
let loaded = null;
function moduleArrived(otacky) {
    performance.mark('otacky-ready');
    loaded = otacky;
    const shared = readShareLink(location.hash);
    if (shared && !presses.pressed()) {
        fillFromLink(otacky, shared);
        presses.compute(otacky).drawn.catch((error) => console.error(error));
    }
    Promise.all([numberFormatsReady, savedSetups.started]).then(() =>
        whenIdle(() => {
            writeStartTexts(otacky);
            savedSetups.refresh();
            document.documentElement.dataset.ready = 'true';
            whenRiderMoves(() =>
                warmUp(otacky, whenIdleAndFree, () => presses.drawAhead(otacky, whenIdleAndFree)),
            );
            registerServiceWorker();
        }),
    );
}
const calculation = createCalculationLoader(moduleArrived);
const presses = createPress(field, calculation, gearing);
const press = () => presses.press();
field('Button1').addEventListener('click', press);
// The module is instantiated once its wasm is compiled (on the browser's own threads, from the
// start, see compileEarly): the work left on the page's thread is a moment's.
calculation().catch((failure) => console.error(failure));

// A link pasted into the address of the open page (only the fragment changes: the page is not
// loaded again) is opened as one opened from outside. The page's own links replace the address
// without this event, but one may do so before the event comes (a press's link is written when
// the page is idle): the link pasted is the event's, not the address's by then.
window.addEventListener('hashchange', async (event) => {
    const shared = readShareLink(new URL(event.newURL).hash);
    if (!shared) return;
    const otacky = await calculation().catch(() => null);
    if (otacky) fillFromLink(otacky, shared);
    press();
});

attachCircumferenceHelp(field, calculation, pageSeparator);
attachShareButtons(
    field('copy-link'),
    field('share-link'),
    field('share-status'),
    field('link-by-hand'),
    async () => {
        if ((await presses.press()) !== 'result') return false;
        presses.writeLink();
        return true;
    },
);

// The saved setup last opened, { name, texts } as its texts went into the fields; null when none.
let opened = null;
attachPrintSheet(
    { button: field('print-sheet'), title: field('sheet-title'), note: field('sheet-note') },
    gearing,
    presses,
    () => loaded,
    () => opened,
    readTexts,
);

// The rider's saved setups, their code fetched when he reaches for them. One opened fills the
// fields and is pressed; one compared is shown beside the fields' setup from a press made at once.
const savedSetups = attachSetupsOnDemand(field('setups'), {
    readTexts,
    separator: pageSeparator,
    shownTexts: (setup) => (loaded ? inPageSeparator(loaded, setup) : setup.texts),
    async open(setup) {
        const otacky = await calculation().catch(() => null);
        if (otacky) writeStartTexts(otacky);
        const texts = inPageSeparator(otacky, setup);
        fillFields(field, texts);
        opened = { name: setup.name, texts };
        press();
    },
    compare(setup) {
        gearing.compareWith(setup);
        press();
    },
    compared: () => gearing.comparedSetup(),
});
// Listening to the engine, its code fetched when the rider first presses "Poslouchat motor".
attachHearingOnDemand(field('hearing'), {
    loaded: () => loaded,
    record: () => presses.record(),
    separator: pageSeparator,
    field,
});
