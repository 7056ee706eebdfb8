// The initial texts with a fraction are written with the page's separator, so that the first press
// works in any language; a field already edited is left alone. The hints' and placeholders' numbers
// too, their words kept, so that the page shows one separator. Once: when the page is first idle
// after the module and the number formats are ready, or before that at a press, a shared link or
// a saved setup opened.
import { pageSeparator } from './page-separator.js';
import { startText } from './window-rules.js';

let written = false;

// The decimal numbers in a text written with `used`: "3,78" as "3.78"; "9/34" and "2.75-16" as
// they are.
const numbersWith = (used, text) => text.replace(/(\d),(\d)/g, `$1${used}$2`);

export function writeStartTexts(otacky) {
    if (written) return;
    written = true;
    const used = otacky.decimalSeparator(pageSeparator());
    for (const input of document.querySelectorAll('input[data-decimal]')) {
        if (input.value === input.defaultValue) input.value = startText(input.defaultValue, used);
    }
    if (used === ',') return;
    for (const hint of document.querySelectorAll('[data-decimal-hint]'))
        hint.textContent = numbersWith(used, hint.textContent);
    for (const input of document.querySelectorAll('input[placeholder]'))
        input.placeholder = numbersWith(used, input.placeholder);
}
