// The calculator page: the fields, spin buttons, calculate button and error box, tied to the
// calculation module (its wasm asked for first and compiled from the start, its loader in the same
// app.js as this page's scripts). Every number rule and all the arithmetic are the module's; this
// page only moves texts in and out. Bundled into app.js at build time.
import { browserDecimalSeparator } from './separator.js';
import { attachStepper } from './stepper.js';
import { showFailure } from './failure-dialog.js';
import { compileEarly, createCalculationLoader } from './calculation.js';
import { createGearing } from './gearing.js';
import { attachShareButtons, readShareLink, writeShareLink } from './share-link.js';
import { attachCircumferenceHelp } from './circumference-help.js';
import { chainTexts } from './chain.js';
import { fillFields, readFields, withSeparator } from './setup-fields.js';
import { attachSavedSetups } from './saved-setups.js';

// The wasm compiles while the rest of the page is set up and painted.
compileEarly();

const field = (id) => document.getElementById(id);

// The separator as the browser's language has it, read when first needed and again after the
// languages change, as the desktop reads the regional settings again; field texts are left as
// they are.
let browserSeparator = null;
const pageSeparator = () => (browserSeparator ??= browserDecimalSeparator());
window.addEventListener('languagechange', () => {
    browserSeparator = null;
});
// Settles once reading it is quick. The browser's first number format takes it tens of
// milliseconds to set up, which would hold up the start or the first press: a worker does that on
// another thread while the page loads. A page opened from a file has no workers: there, or should
// the worker not be made, fail or not answer within a few seconds, the page sets it up itself
// when idle.
const WORKER_PATIENCE_MS = 3000;
const numberFormatsReady = new Promise((resolve) => {
    if (!location.protocol.startsWith('http')) {
        resolve();
        return;
    }
    setTimeout(resolve, WORKER_PATIENCE_MS);
    try {
        const worker = new Worker('number-format-worker.js');
        worker.onmessage = worker.onerror = () => {
            worker.terminate();
            resolve();
        };
    } catch (error) {
        console.error(error);
        resolve();
    }
});

for (const stepper of document.querySelectorAll('.stepper')) {
    attachStepper(stepper, field(stepper.dataset.field));
}

// The matrix's pinions and sprockets are the spin buttons' ranges; choosing a pair in it puts it
// into the fields and computes, as a press does.
const stepRange = (id) => [Number(field(id).dataset.lowest), Number(field(id).dataset.highest)];
const gearing = createGearing(field('gearing'), { pinions: stepRange('UpDown2'), sprockets: stepRange('UpDown3') },
    (pinion, sprocket) => {
        field('Edit4').value = String(pinion);
        field('Edit5').value = String(sprocket);
        field('Button1').click();
    });
attachShareButtons(field('copy-link'), field('share-link'), field('share-status'), field('link-by-hand'));
// The gearing sheet: the page as printed (the stylesheet's print rules lay it out on one A4 page),
// headed with the setup's name and the date, its chart drawn to the sheet's column.
const PRINTED_CHART_WIDTH = 360;
field('print-sheet').addEventListener('click', () => window.print());
window.addEventListener('beforeprint', () => {
    writeSheetTitle();
    gearing.printAt(PRINTED_CHART_WIDTH);
});
window.addEventListener('afterprint', () => gearing.printAt(null));

// The saved setup last opened, { name, texts } as its texts went into the fields; null when none.
// The heading is written as printing starts (a date format is slow to set up the first time: a
// press would wait for it).
let opened = null;
function writeSheetTitle() {
    const date = new Date().toLocaleDateString('cs-CZ');
    let title = `Vytištěno ${date}`;
    if (opened) {
        const texts = readFields(field);
        const same = Object.entries(opened.texts).every(([key, text]) => texts[key] === text);
        title = same ? `Sestava „${opened.name}“, vytištěno ${date}`
            : `Podle sestavy „${opened.name}“, upraveno; vytištěno ${date}`;
    }
    field('sheet-title').textContent = title;
}
new ResizeObserver(([entry]) => gearing.resize(entry.contentRect.width))
    .observe(field('speed-chart').parentElement);

// Everything typed, by key, and the chain on the bike as the gearing section takes it.
function typedTexts() {
    const texts = readFields(field);
    texts.chain = chainTexts(texts);
    return texts;
}

// The engine's limit as the module reads it: null when empty.
const readLimit = (otacky, texts, separator) => (texts.n === '' ? null : otacky.readNumber(texts.n, separator));

// The calculate command: the six field texts to the module; a result replaces the shown one, no
// result changes nothing, a failure is shown in the error box. The engine's limit is read next
// (empty: no limit); a text that does not convert is a failure too, and then nothing changes.
// Unless it failed, the gears, the chart, the matrix and the link follow; the returned promise
// settles once they are drawn.
function calculate(otacky) {
    writeStartTexts(otacky);
    const separator = pageSeparator();
    const texts = typedTexts();
    const outcome = otacky.calculateEngineSpeed(texts.g, texts.v, texts.c, texts.z1, texts.z2, texts.p,
        separator);
    const limit = readLimit(otacky, texts, separator);
    const failure = [outcome, limit].find((read) => read && read.kind !== 'OK' && read.kind !== 'NONE');
    if (failure) {
        showFailure(field('failure'), failure.text);
        return;
    }
    if (outcome.kind === 'OK') field('Label7').value = outcome.text;
    const drawn = gearing.update(otacky, texts, separator, limit && limit.value);
    // The address is not on the screen: it is written once all the rest is drawn, when the page
    // is idle (on a slow phone, writing it takes as long as a frame).
    if (outcome.kind === 'OK') drawn.finally(() => whenIdle(() => shareLink(texts, separator))).catch(() => {});
    return drawn;
}

// The link to the setup pressed, in the address and in the field to copy it from by hand.
function shareLink(texts, separator) {
    writeShareLink(texts, separator);
    field('link-field').value = location.href;
}

// A press before the module is ready waits for it and is computed then; when the module could not
// be loaded, the press says so in the error box, and the next press loads it again. Once all a
// press shows is drawn (or drawing it failed, which only the console hears of), the count of
// presses on the page's root element goes up (the tests wait for it).
let pressesStarted = 0;
let pressesDone = 0;
field('Button1').addEventListener('click', async () => {
    ++pressesStarted;
    try {
        const otacky = await calculation().catch((failure) => {
            console.error(failure);
            showFailure(field('failure'), failure.message);
            return null;
        });
        if (otacky) await calculate(otacky);
    } catch (error) {
        console.error(error);
    } finally {
        document.documentElement.dataset.presses = String(++pressesDone);
    }
});

// The initial texts with a fraction are written with the page's separator, so that the first press
// works in any language; a field already edited is left alone. Once, when the page is first idle
// after the module and the number formats are ready, or before that at a press or a shared link.
let startTextsWritten = false;
function writeStartTexts(otacky) {
    if (startTextsWritten) return;
    startTextsWritten = true;
    const used = otacky.decimalSeparator(pageSeparator());
    for (const input of document.querySelectorAll('input[data-decimal]')) {
        if (input.value === input.defaultValue) input.value = input.defaultValue.replace(',', used);
    }
}

const whenIdle = window.requestIdleCallback ?? ((work) => setTimeout(work, 50));

// From the module's arrival a press computes (the start-up benchmark measures to this mark). A
// shared link's texts replace the initial ones, exactly as they are, and are computed at once,
// unless a press came first (the module then arrived for what the fields show). Once the initial
// texts are written too, the root element says the page is ready: the tests wait for that.
function moduleArrived(otacky) {
    performance.mark('otacky-ready');
    const shared = readShareLink(location.hash);
    if (shared && pressesStarted === 0) {
        writeStartTexts(otacky);
        fillFields(field, shared.separator === null ? shared.texts : inPageSeparator(otacky, shared));
        calculate(otacky)?.catch((error) => console.error(error));
    }
    numberFormatsReady.then(() => whenIdle(() => {
        writeStartTexts(otacky);
        document.documentElement.dataset.ready = 'true';
        // The browser compiles the module's functions on their first call: make those calls while
        // the page is idle, a few at a time, so that the first press is as quick as the ones after.
        warmUp(otacky, () => drawAhead(otacky));
        registerServiceWorker();
    }));
}
const calculation = createCalculationLoader(moduleArrived);
// The module is instantiated once its wasm is compiled (on the browser's own threads, from the
// start, see compileEarly): the work left on the page's thread is a moment's.
calculation().catch((failure) => console.error(failure));
attachCircumferenceHelp(field, calculation, pageSeparator);

// A saved setup's or a link's texts for this page: typed with another decimal separator (on
// another device, or in another language), their numbers are written with the page's.
function inPageSeparator(otacky, setup) {
    if (!otacky) return setup.texts;
    return withSeparator(setup.texts, otacky.decimalSeparator(setup.separator),
        otacky.decimalSeparator(pageSeparator()));
}

// The rider's saved setups. One opened fills the fields and is computed; one compared is shown
// beside the fields' setup from a press made at once.
attachSavedSetups(field('setups'), {
    readTexts: () => readFields(field),
    separator: pageSeparator,
    async open(setup) {
        const otacky = await calculation().catch(() => null);
        if (otacky) writeStartTexts(otacky);
        const texts = inPageSeparator(otacky, setup);
        fillFields(field, texts);
        opened = { name: setup.name, texts };
        field('Button1').click();
    },
    async compare(setup) {
        const otacky = await calculation().catch(() => null);
        gearing.compareWith(setup && { name: setup.name, texts: inPageSeparator(otacky, setup) });
        field('Button1').click();
    },
});

// Before the first press, when the page is idle: the section under the calculator drawn ahead,
// unseen, for the texts in the fields, so that the first press is as quick as the ones after it.
function drawAhead(otacky) {
    if (pressesStarted > 0) return;
    const separator = pageSeparator();
    const texts = typedTexts();
    const limit = readLimit(otacky, texts, separator);
    gearing.prepare(otacky, texts, separator, limit?.kind === 'OK' ? limit.value : null, whenIdle);
}

// Every kind of call a press makes, on the initial texts, their answers unused; one kind in each
// idle moment, so that none of them holds up anything else; then `then()`.
function warmUp(otacky, then) {
    const texts = ['65', '1,7', '13', '55', '2,43'];
    const calls = [
        () => otacky.calculateEngineSpeed('3', ...texts, ','),
        () => otacky.calculateEngineSpeed('3', 'x', ...texts.slice(1), ','),
        () => otacky.engineSpeedSeries('1', [0, 65, 100], ...texts.slice(1), ','),
        () => otacky.roadSpeedSeries('1', [6000], ...texts.slice(1), ','),
        () => otacky.gearTable('65', ...texts.slice(1), { c: '1,7', z1: '13', z2: '54', p: '2,43' }, '6000', ','),
        () => otacky.engineSpeedMatrix('3', '65', '1,7', [13], [55], '2,43', ','),
        () => otacky.readNumber('6000', ','),
        () => otacky.selectedGear('2', ','),
        () => otacky.numberToText(otacky.fieldValue('6551,5', ','), ','),
        () => otacky.decimalSeparator(pageSeparator()),
    ];
    const next = () => {
        calls.shift()();
        whenIdle(calls.length > 0 ? next : then);
    };
    whenIdle(next);
}

// Offline use after the first visit; a page opened from a file cannot have a service worker. Its
// filling the cache waits until the page has loaded and can compute, so as not to compete with
// the first visit.
function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
    const register = () => navigator.serviceWorker.register('sw.js');
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
}
