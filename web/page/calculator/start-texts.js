// The initial texts with a fraction are written with the page's separator, so that the first press
// works in any language; a field already edited is left alone. Once: when the page is first idle
// after the module and the number formats are ready, or before that at a press, a shared link or
// a saved setup opened.
import { pageSeparator } from './page-separator.js';
import { startText } from './window-rules.js';

let written = false;

export function writeStartTexts(otacky) {
    if (written) return;
    written = true;
    const used = otacky.decimalSeparator(pageSeparator());
    for (const input of document.querySelectorAll('input[data-decimal]')) {
        if (input.value === input.defaultValue) input.value = startText(input.defaultValue, used);
    }
}
