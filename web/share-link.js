// A link to a setup: its texts by key (the six field texts; the engine's limit, the tyre and the
// roll-out when typed; the chain on the bike when its links are), in the page address's fragment
// (#v=…&g=…&c=…&z1=…&z2=…&p=…&n=…&t=…&cl=…, form-encoded as URLSearchParams writes and reads it,
// so that a link written by another program, a space as "+", reads as meant), written after each
// successful press and read when the page opens. The texts are data only: they go into the fields
// as text, never as markup.
import { SETUP_KEYS } from './setup-fields.js';

const ALWAYS_WRITTEN = ['v', 'g', 'c', 'z1', 'z2', 'p'];
// The pitch and the pair the chain runs on say nothing without its links.
const CHAIN_KEYS = ['cp', 'cz1', 'cz2'];
const written = (key, texts) => ALWAYS_WRITTEN.includes(key) ||
    (texts[key] !== '' && (!CHAIN_KEYS.includes(key) || texts.cl !== ''));

// Replaces the current history entry's fragment rather than adding an entry.
export function writeShareLink(texts) {
    const parameters = new URLSearchParams(SETUP_KEYS.filter((key) => written(key, texts))
        .map((key) => [key, texts[key]]));
    history.replaceState(history.state, '', `#${parameters}`);
}

// The texts a page address carries, by key (the first of a repeated key); null when it carries
// none.
export function readShareLink(hash) {
    const parameters = new URLSearchParams(hash.replace(/^#/, ''));
    const texts = {};
    for (const key of SETUP_KEYS) {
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
