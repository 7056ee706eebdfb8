// The calculator page: the fields, spin buttons, calculate button and error box, tied to the
// calculation module (otacky.js, loaded before this script). Every number rule and all the
// arithmetic are the module's; this page only moves texts in and out.
import { browserDecimalSeparator } from './separator.js';
import { attachStepper } from './stepper.js';
import { showFailure } from './failure-dialog.js';

const calculation = createOtacky();
const field = (id) => document.getElementById(id);

// The separator as the browser's language has it; read again when the languages change, as the
// desktop reads the regional settings again. Field texts are left as they are.
let separator = browserDecimalSeparator();
window.addEventListener('languagechange', () => {
    separator = browserDecimalSeparator();
});

for (const stepper of document.querySelectorAll('.stepper')) {
    attachStepper(stepper, field(stepper.dataset.field));
}

// The calculate command: the six field texts to the module; a result replaces the shown one, no
// result changes nothing, a failure is shown in the error box.
async function button1Click() {
    const otacky = await calculation;
    const outcome = otacky.calculateEngineSpeed(
        field('Edit2').value, field('Edit1').value, field('Edit3').value,
        field('Edit4').value, field('Edit5').value, field('Edit6').value, separator);
    if (outcome.kind === 'OK') {
        field('Label7').value = outcome.text;
    } else if (outcome.kind !== 'NONE') {
        showFailure(field('failure'), outcome.text);
    }
}
field('Button1').addEventListener('click', button1Click);

// The initial texts with a fraction are written with the page's separator, so that the first press
// works in any language; a field already edited is left alone.
calculation.then((otacky) => {
    const used = otacky.decimalSeparator(separator);
    for (const input of document.querySelectorAll('input[data-decimal]')) {
        if (input.value === input.defaultValue) input.value = input.defaultValue.replace(',', used);
    }
    // From here a press computes; the tests and the start-up benchmark wait for this.
    performance.mark('otacky-ready');
    document.documentElement.dataset.ready = 'true';
});

// Offline use after the first visit; a page opened from a file cannot have a service worker.
if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js');
}
