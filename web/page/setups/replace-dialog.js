// Asks before a saved setup is saved over, in the page's own modal dialog: "Ponechat uloženou"
// keeps it and is the default (the focus starts on it; Escape keeps it too), "Přepsat" saves over
// it. Closing gives the focus back to where it was, before the next key is read.

// Resolves to true when the rider chose to save over the setup.
export function askToReplace(dialog, message) {
    dialog.querySelector('#replace-message').textContent = message;
    const focusBefore = document.activeElement;
    return new Promise((resolve) => {
        const finish = (event, replace) => {
            event.preventDefault();
            dialog.removeEventListener('submit', onSubmit);
            dialog.removeEventListener('keydown', onKey);
            dialog.removeEventListener('cancel', onCancel);
            dialog.close();
            focusBefore?.focus?.();
            resolve(replace);
        };
        const onSubmit = (event) => finish(event, event.submitter?.value === 'replace');
        const onKey = (event) => {
            if (event.key === 'Escape') finish(event, false);
        };
        const onCancel = (event) => finish(event, false);
        dialog.addEventListener('submit', onSubmit);
        dialog.addEventListener('keydown', onKey);
        dialog.addEventListener('cancel', onCancel);
        dialog.showModal();
        dialog.querySelector('#replace-keep').focus();
    });
}
