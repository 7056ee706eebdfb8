// A question before something the rider may not mean (saving over a setup, taking a figure no
// Jawa has), in the page's own modal dialog: the answer that keeps things as they are is the
// default (the focus starts on it; Escape gives it too), the other goes ahead. Closing gives the
// focus back to where it was, before the next key is read.

// dialog: the page's question dialog; title, message: what it asks; keep, take: its two buttons'
// texts. Resolves to true when the rider chose to go ahead.
export function ask(dialog, { title, message, keep, take }) {
    dialog.querySelector('#ask-title').textContent = title;
    dialog.querySelector('#ask-message').textContent = message;
    const keepButton = dialog.querySelector('#ask-keep');
    keepButton.textContent = keep;
    dialog.querySelector('#ask-take').textContent = take;
    const focusBefore = document.activeElement;
    return new Promise((resolve) => {
        const finish = (event, goAhead) => {
            event.preventDefault();
            dialog.removeEventListener('submit', onSubmit);
            dialog.removeEventListener('keydown', onKey);
            dialog.removeEventListener('cancel', onCancel);
            dialog.close();
            focusBefore?.focus?.();
            resolve(goAhead);
        };
        const onSubmit = (event) => finish(event, event.submitter?.value === 'take');
        const onKey = (event) => {
            if (event.key === 'Escape') finish(event, false);
        };
        const onCancel = (event) => finish(event, false);
        dialog.addEventListener('submit', onSubmit);
        dialog.addEventListener('keydown', onKey);
        dialog.addEventListener('cancel', onCancel);
        dialog.showModal();
        keepButton.focus();
    });
}
