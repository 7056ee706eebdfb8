// The primary ratio from its teeth, beside "Primární převod:": the teeth of the crankshaft's
// pinion and of the clutch wheel give the ratio as the module writes it, to the hundredth; one
// button puts it into the primary's field through the page's state, as a helper fills a field.
// What the module cannot use it says in the page's words, and the button stays disabled. The
// form's own hints above stay as they are.
import { drivetrain as words } from '#words';

import { fill } from '../wording.js';
import { pageLabel } from '../wheel/helper-failure.js';
import { primaryFailureText } from './ratio-words.js';

// The helper's controls, made once it is first opened.
function makeControls(place) {
    const box = document.createElement('div');
    box.className = 'help';
    box.dataset.unused = '';
    const input = (id, label) => {
        const text = document.createElement('label');
        text.htmlFor = id;
        text.textContent = label;
        const field = document.createElement('input');
        Object.assign(field, { id, type: 'text', autocomplete: 'off', spellcheck: false });
        field.inputMode = 'numeric';
        field.setAttribute('aria-describedby', 'primary-figure');
        box.append(text, field);
        return field;
    };
    const pinion = input('primary-pinion', words.pinion);
    const clutch = input('clutch-teeth', words.clutch);
    const output = document.createElement('output');
    output.id = 'primary-figure';
    output.htmlFor.add('primary-pinion', 'clutch-teeth');
    output.setAttribute('aria-live', 'polite');
    const button = document.createElement('button');
    Object.assign(button, { type: 'button', id: 'use-primary', disabled: true });
    button.textContent = words.usePrimary;
    box.append(output, button);
    place.append(box);
    return { box, pinion, clutch, output, button };
}

// place: the helper's <details>; helpers: its module; field(id): an element of the page; store:
// the page's state (state/page-store.js); separator(): the page's decimal separator. Its controls
// are made when it is first open (the part may come for the ratios before); the place has
// data-ready from then on.
export function attachPrimaryHelp(place, helpers, page) {
    const start = () => {
        if (!place.open || place.dataset.ready) return;
        place.dataset.ready = 'true';
        answer(place, helpers, page);
    };
    place.addEventListener('toggle', start);
    start();
}

// The helper's controls made, answering as the teeth are typed.
function answer(place, helpers, { field, store, separator }) {
    const { box, pinion, clutch, output, button } = makeControls(place);
    let taken = null;
    function show() {
        taken = null;
        button.disabled = true;
        const texts = [pinion.value, clutch.value];
        const unused = texts.some((text) => text.trim() === '');
        box.toggleAttribute('data-unused', unused);
        if (unused) {
            output.value = '';
            return;
        }
        const outcome = helpers.primaryRatioFromTeeth(...texts, separator());
        if (outcome.kind !== 'OK') {
            output.value = primaryFailureText(outcome, pageLabel);
            return;
        }
        output.value = fill(words.primary, { ratio: outcome.text });
        taken = outcome.text;
        button.disabled = false;
    }
    pinion.addEventListener('input', show);
    clutch.addEventListener('input', show);
    button.addEventListener('click', () => {
        if (taken === null) return;
        store.dispatch({ type: 'filled', texts: { p: taken }, by: 'helper' });
        field('Edit6').focus();
    });
    pinion.focus();
}
