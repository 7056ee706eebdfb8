// A link to a setup: its texts by key (the six field texts; the engine's limit, the tyre, the
// roll-out and the speedometer when typed; the chain on the bike when its links are) and the
// decimal separator they were typed with, in the page address's fragment
// (#v=…&g=…&c=…&z1=…&z2=…&p=…&n=…&t=…&cl=…&s=…, form-encoded as URLSearchParams writes and reads
// it, so that a link written by another program, a space as "+", reads as meant), written after
// each successful press and read when the page opens. A page in another language writes the
// numbers with its own separator; a link without one (made before links carried it) opens as
// typed. The texts are data only: they go into the fields as text, never as markup.
import { links as words } from '#words';

import { DEFAULT_ENGINE, SETUP_KEYS, engineOf } from './setup-fields.js';

const ALWAYS_WRITTEN = ['v', 'g', 'c', 'z1', 'z2', 'p'];
// The pitch and the pair the chain runs on say nothing without its links.
const CHAIN_KEYS = ['cp', 'cz1', 'cz2'];
// The engine only when it is not the Jawa's single two-stroke, which a link without it means.
const written = (key, texts) =>
    ALWAYS_WRITTEN.includes(key) ||
    (key === 'e'
        ? engineOf(texts.e) !== DEFAULT_ENGINE
        : texts[key] !== '' && (!CHAIN_KEYS.includes(key) || texts.cl !== ''));

const SEPARATOR_KEY = 's';

// The fragment of a link to `texts` typed with `separator`.
export function shareFragment(texts, separator) {
    const parameters = new URLSearchParams(
        SETUP_KEYS.filter((key) => written(key, texts)).map((key) => [key, texts[key]]),
    );
    parameters.append(SEPARATOR_KEY, separator);
    return `#${parameters}`;
}

// Replaces the current history entry's fragment rather than adding an entry.
export function writeShareLink(texts, separator) {
    history.replaceState(history.state, '', shareFragment(texts, separator));
}

// What a page address carries: { texts, separator }, the texts by key (the first of a repeated
// key; the engine always, the single two-stroke where the link names none or one unknown), the
// separator null when the link names none; null when it carries no texts.
export function readShareLink(hash) {
    const parameters = new URLSearchParams(hash.replace(/^#/, ''));
    const texts = {};
    for (const key of SETUP_KEYS) {
        if (parameters.has(key)) texts[key] = parameters.get(key);
    }
    if (Object.keys(texts).length === 0) return null;
    texts.e = engineOf(texts.e);
    return { texts, separator: parameters.get(SEPARATOR_KEY) };
}

// "Kopírovat odkaz" and "Sdílet" press first, so that the link is to the fields as they are, and
// give nothing when that press gave no result (it says why itself). "Kopírovat odkaz" copies the
// address and says so; where the browser does not let it (no clipboard, permission refused), the
// link is shown selected in a field for the rider to copy himself. A page opened from a file gives
// a link to that file, which opens on this computer only: it says so. "Sdílet" opens the system's
// share sheet where the browser has one. pressFirst() resolves to true when the press gave a result
// and its link is in the address.
export function attachShareButtons(copyButton, shareButton, status, byHand, pressFirst) {
    const copied = location.protocol === 'file:' ? words.copiedFromFile : words.copied;
    copyButton.addEventListener('click', async () => {
        byHand.hidden = true;
        status.textContent = '';
        if (!(await pressFirst())) return;
        try {
            await navigator.clipboard.writeText(location.href);
            status.textContent = copied;
        } catch {
            status.textContent = words.copyByHand;
            byHand.hidden = false;
            const field = byHand.querySelector('input');
            field.value = location.href;
            field.focus();
            field.select();
        }
    });
    if (typeof navigator.share === 'function') {
        shareButton.hidden = false;
        shareButton.addEventListener('click', async () => {
            if (!(await pressFirst())) return;
            navigator.share({ title: document.title, url: location.href }).catch(() => {});
        });
    }
}
