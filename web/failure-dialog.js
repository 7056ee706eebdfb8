// The error box: a failure's message in a modal dialog with one OK button. Closing it gives the
// focus back to where it was; nothing else on the page changes.

// The message as shown: a closing "." is added unless the message is empty or its last
// character sorts at or before "." (so "!" and ")" stay as they are).
export function failureText(message) {
    return message !== '' && message.charCodeAt(message.length - 1) > 0x2e ? `${message}.` : message;
}

// A box already open (a second press while the module could not be loaded) shows the new message.
export function showFailure(dialog, message) {
    dialog.querySelector('#failure-message').textContent = failureText(message);
    if (dialog.open) return;
    const focused = document.activeElement;
    dialog.addEventListener('close', () => focused?.focus(), { once: true });
    dialog.showModal();
}
