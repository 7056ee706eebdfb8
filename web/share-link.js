// A link to a setup: the six field texts, and the engine's limit when one is typed, in the page
// address's fragment (#v=…&g=…&c=…&z1=…&z2=…&p=…&n=…, form-encoded as URLSearchParams writes and reads it, so that a
// link written by another program, a space as "+", reads as meant), written after each successful
// press and read when the page opens. The texts are data only: they go into the fields as text,
// never as markup.

export const LINK_KEYS = ['v', 'g', 'c', 'z1', 'z2', 'p', 'n'];

// Replaces the current history entry's fragment rather than adding an entry.
export function writeShareLink(texts) {
    const parameters = new URLSearchParams(LINK_KEYS.filter((key) => key !== 'n' || texts.n)
        .map((key) => [key, texts[key]]));
    history.replaceState(history.state, '', `#${parameters}`);
}

// The texts a page address carries, by key (the first of a repeated key); null when it carries
// none.
export function readShareLink(hash) {
    const parameters = new URLSearchParams(hash.replace(/^#/, ''));
    const texts = {};
    for (const key of LINK_KEYS) {
        if (parameters.has(key)) texts[key] = parameters.get(key);
    }
    return Object.keys(texts).length > 0 ? texts : null;
}

// "Kopírovat odkaz" copies the address and says so; "Sdílet" opens the system's share sheet where
// the browser has one.
export function attachShareButtons(copyButton, shareButton, status) {
    copyButton.addEventListener('click', async () => {
        try {
            await navigator.clipboard.writeText(location.href);
            status.textContent = 'Odkaz zkopírován.';
        } catch {
            status.textContent = 'Odkaz se nepodařilo zkopírovat.';
        }
    });
    if (typeof navigator.share === 'function') {
        shareButton.hidden = false;
        shareButton.addEventListener('click', () => {
            navigator.share({ title: document.title, url: location.href }).catch(() => {});
        });
    }
}
