// The error box: a failure's message in a modal dialog with one OK button. Closing it gives the
// focus back to where it was; nothing else on the page changes.
import { failureText } from './window-rules.js';

// Where the focus goes back to, per box.
const focusBefore = new WeakMap();

// OK and Escape close the box here, and the focus is back before the next key is read. The
// browser's own closing would give the 'close' event later, as a task of its own: a key typed at
// once (by a fast hand or a screen reader) would go to the field the focus was then taken from.
function closeAndRefocus(dialog, event) {
    event.preventDefault();
    dialog.close();
    focusBefore.get(dialog)?.focus();
}

function attachClosing(dialog) {
    dialog.addEventListener('submit', (event) => closeAndRefocus(dialog, event));
    dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') closeAndRefocus(dialog, event);
    });
    // Other ways of closing (a phone's back gesture) give the focus back when it was left nowhere.
    dialog.addEventListener('close', () => {
        const active = document.activeElement;
        if (!active || active === document.body) focusBefore.get(dialog)?.focus();
    });
}

// A box already open (a second press while the module could not be loaded) shows the new message.
export function showFailure(dialog, message) {
    dialog.querySelector('#failure-message').textContent = failureText(message);
    if (dialog.open) return;
    if (!focusBefore.has(dialog)) attachClosing(dialog);
    focusBefore.set(dialog, document.activeElement);
    dialog.showModal();
}
