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
import { attachUnusualOnDemand } from './calculator/unusual-on-demand.js';
import { warmUp } from './calculator/warm-up.js';
import { attachGearSpeedsOnDemand } from './gearing/gear-speeds-on-demand.js';
import { createGearing } from './gearing/gearing.js';
import { loadHelpers } from './helpers-module.js';
import { attachLanguageLinks } from './languages.js';
import { registerServiceWorker } from './offline.js';
import { attachHearingOnDemand } from './hearing/hearing-on-demand.js';
import { createPress } from './press.js';
import { attachPrintSheet } from './print-sheet.js';
import { attachRatioHelpOnDemand } from './ratios/ratio-help-on-demand.js';
import { SETUP_FIELDS, fillFields, readFields, withSeparator } from './setups/setup-fields.js';
import { attachShareButtons, readShareLink } from './setups/share-link.js';
import { attachSetupsOnDemand } from './setups/setups-on-demand.js';
import { pageLabel } from './wheel/helper-failure.js';
import { attachHelpersOnDemand } from './wheel/helpers-on-demand.js';
import { whenIdle } from './when-idle.js';
import { whenIdleAndFree, whenRiderMoves } from './when-rider-moves.js';
import { attachFieldViews } from './state/field-views.js';
import { initialState } from './state/page-state.js';
import { createPageStore, keptState } from './state/page-store.js';
import { inSeparator, readStoredState, withLink } from './state/stored-state.js';

// The wasm compiles while the rest of the page is set up and painted.
compileEarly();
attachLanguageLinks(document.querySelector('nav.languages'));

const field = (id) => document.getElementById(id);
const readTexts = () => readFields(field);

// The page's one state: the fields as typed, the last press, the setups opened and compared, the
// chain's pair and the listening's range. The separator is the page's once it is first read.
const store = createPageStore(initialState(readTexts(), ''));
attachFieldViews(field, store);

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

// A link's texts as this page writes them (a link that names no separator was typed with the
// page's).
const linkTexts = (otacky, shared) =>
    shared.separator === null ? shared.texts : inPageSeparator(otacky, shared);

// The start texts written with the page's separator, and the state told.
function writeStart(otacky) {
    writeStartTexts(otacky);
    store.dispatch({ type: 'separator', separator: pageSeparator() });
    store.dispatch({ type: 'typed', texts: readTexts() });
}

// A link's texts into the fields, exactly as they are.
function fillFromLink(otacky, shared) {
    writeStart(otacky);
    fillFields(field, linkTexts(otacky, shared));
}

// What the rider did last, on this page or another language's, in this tab or an earlier visit:
// the fields as typed and the last press as pressed, computed again. A link wins for its fields
// (and its press is computed) unless it is the kept press's own (a reload, the page in another
// language).
function openKeptState(otacky) {
    const shared = readShareLink(location.hash);
    const kept = readStoredState(keptState(), readTexts());
    if (!shared && !kept) return Promise.resolve();
    writeStart(otacky);
    const convert = (texts, from, to) =>
        withSeparator(texts, otacky.decimalSeparator(from), otacky.decimalSeparator(to));
    let state = kept ? inSeparator(kept, pageSeparator(), convert) : store.state();
    if (shared) state = withLink(state, linkTexts(otacky, shared));
    fillFields(field, state.fields);
    store.replace({ ...store.state(), ...state, fields: store.state().fields });
    if (!state.record && !shared) return Promise.resolve();
    const texts = state.record ? state.record.texts : readTexts();
    return presses.reopen(otacky, { texts, restored: Boolean(state.record) });
}

// From the module's arrival a press computes (the start-up benchmark measures to this mark). A
// shared link's texts replace the initial ones and are computed at once, unless a press came
// first (the module then arrived for what the fields show). Once that press is drawn and the
// initial texts are written too, the root element says the page is ready: the tests wait for
// that. The module's functions are warmed up, the section under the calculator drawn ahead and
// the ratios' code fetched from the rider's first move on: the first press is then as quick as
// the ones after it.
let loaded = null;
function moduleArrived(otacky) {
    performance.mark('otacky-ready');
    loaded = otacky;
    const reopened = presses.pressed() ? Promise.resolve() : openKeptState(otacky);
    Promise.all([numberFormatsReady, savedSetups.started, reopened]).then(() =>
        whenIdle(() => {
            writeStart(otacky);
            savedSetups.refresh();
            document.documentElement.dataset.ready = 'true';
            whenRiderMoves(() =>
                warmUp(otacky, whenIdleAndFree, () => {
                    presses.drawAhead(otacky, whenIdleAndFree);
                    whenIdleAndFree(loadRatioHelp);
                }),
            );
            registerServiceWorker();
        }),
    );
}
const calculation = createCalculationLoader(moduleArrived);
const presses = createPress(field, calculation, gearing, store);
const press = () => presses.press();
field('Button1').addEventListener('click', press);
// Enter in a field of the calculator (a phone's "Go" key) presses, as Enter in the setup's name
// saves; the desktop windows' fields do not.
for (const id of [...Object.values(fields), 'engine-limit']) {
    field(id).addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing || event.repeat) return;
        event.preventDefault();
        press();
    });
}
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

// The circumference's helpers, their code and the helpers' module fetched when the rider reaches
// for them. The helpers' module has one loader for every part that uses it.
attachHelpersOnDemand(
    document.querySelector('.circumference-help'),
    field,
    { calculation, helpers: loadHelpers },
    pageSeparator,
);
// The lines beside the calculator's fields that say a figure is unusual, their code fetched at
// the first input into a field.
attachUnusualOnDemand(field, store, calculation, pageSeparator);

// The primary ratio from its teeth and the ratios under the gears table, their code fetched when
// the rider opens the one, or ahead of the first press that draws the other.
const loadRatioHelp = attachRatioHelpOnDemand(field('primary-help'), store, loadHelpers);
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

// A field's label as the page shows it, without its colon: the sheet names a field by it.
const labelOf = (key) => pageLabel(SETUP_FIELDS[key]);
attachPrintSheet(
    { button: field('print-sheet'), title: field('sheet-title'), note: field('sheet-note') },
    gearing,
    presses,
    () => loaded,
    store,
    labelOf,
);

// The rider's saved setups, their code fetched when he reaches for them. One opened fills the
// fields and is pressed; one compared is shown beside the fields' setup from a press made at once.
const savedSetups = attachSetupsOnDemand(field('setups'), {
    // What is saved is the fields as the state has them, not as another section's elements show.
    readTexts: () => ({ ...store.state().fields }),
    separator: pageSeparator,
    shownTexts: (setup) => (loaded ? inPageSeparator(loaded, setup) : setup.texts),
    async open(setup) {
        const otacky = await calculation().catch(() => null);
        if (otacky) writeStart(otacky);
        const texts = inPageSeparator(otacky, setup);
        fillFields(field, texts);
        store.dispatch({ type: 'opened', name: setup.name, texts });
        press();
    },
    compare(setup) {
        store.dispatch({ type: 'compared', setup });
        press();
    },
    compared: () => store.state().compared,
});
// What the sections whose code comes later read: the module once loaded, the page's state, the
// page's elements, the helpers' module's loader.
const later = { loaded: () => loaded, store, field, helpers: loadHelpers };
// Listening to the engine, its code fetched when the rider first presses "Poslouchat motor".
attachHearingOnDemand(field('hearing'), later);
// The road speed in each gear at an engine speed the rider chooses, its code fetched when he first
// opens the section.
attachGearSpeedsOnDemand(field('gear-speeds'), later);
