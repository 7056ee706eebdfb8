// A link to a setup: the six field texts in the page address's fragment
// (#v=…&g=…&c=…&z1=…&z2=…&p=…, percent-encoded), written after each successful press and read
// when the page opens. The texts are data only: they go into the fields as text, never as markup.

export const LINK_KEYS = ['v', 'g', 'c', 'z1', 'z2', 'p'];

// Replaces the current history entry's fragment rather than adding an entry.
export function writeShareLink(texts) {
    const fragment = LINK_KEYS.map((key) => `${key}=${encodeURIComponent(texts[key])}`).join('&');
    history.replaceState(history.state, '', `#${fragment}`);
}

// The texts a page address carries, by key; null when it carries none.
export function readShareLink(hash) {
    const texts = {};
    for (const part of hash.replace(/^#/, '').split('&')) {
        const equals = part.indexOf('=');
        const key = part.slice(0, equals);
        if (equals < 0 || !LINK_KEYS.includes(key)) continue;
        try {
            texts[key] = decodeURIComponent(part.slice(equals + 1));
        } catch {
            // A broken escape: keep that part as it stands.
            texts[key] = part.slice(equals + 1);
        }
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
