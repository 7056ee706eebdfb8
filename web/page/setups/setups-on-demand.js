// "Uložené sestavy" without its code on a first visit: the section's controls are in the page, and
// the code that runs them (saved-setups.js, a file of its own on the site) arrives when the rider
// first reaches for the section (a pointer over it or pressed there, or the focus in it), when
// another tab stores a setup, or at once when this browser has stored setups or removed ones to
// list. The last click or Enter made before it has arrived is carried out once it has (with the
// fields as they are then: the code is on its way for a moment only). Should it not arrive (a
// dropped connection), the status line says so, nothing stored or typed changes, and the next
// reach asks again.
import { onDemand } from '#words';

import { REMOVED_KEY } from './removed-setups.js';
import { STORAGE_KEY } from './setup-store.js';

const KEYS = [STORAGE_KEY, REMOVED_KEY];

// Whether this browser holds setups or removed ones (where it refuses storage, it holds none).
function anythingStored() {
    try {
        return KEYS.some((key) => localStorage.getItem(key) !== null);
    } catch {
        return false;
    }
}

// A browser keeps a module that failed to arrive as failed: a later attempt asks for it under
// another address (the service worker ignores the query).
let attempts = 0;
const importSetups = () =>
    attempts++ === 0 ? import('./saved-setups.js') : import(`./saved-setups.js?${attempts}`);

// section and page as attachSavedSetups takes them. Returns { started, refresh() }: started settles
// once the code asked for at the start (stored setups) has arrived or failed, at once when none
// was asked for; refresh() is the list's, once there is one. The section is aria-busy while the
// code is on its way, and has data-ready once the code runs it.
export function attachSetupsOnDemand(section, page) {
    const status = section.querySelector('#setups-status');
    let attached = null;
    let loading = null;
    // The control clicked (or the save button, for Enter in the name) before the code arrived.
    let pending = null;

    function load() {
        if (loading) return loading;
        section.setAttribute('aria-busy', 'true');
        loading = importSetups().then(
            ({ attachSavedSetups }) => {
                section.removeAttribute('aria-busy');
                attached = attachSavedSetups(section, page);
                section.dataset.ready = 'true';
                if (status.textContent === onDemand.setups) status.textContent = '';
                const clicked = pending;
                pending = null;
                clicked?.click();
            },
            (error) => {
                console.error(error);
                section.removeAttribute('aria-busy');
                loading = null;
                pending = null;
                status.textContent = onDemand.setups;
            },
        );
        return loading;
    }

    // True while the code has not arrived: it is asked for.
    const reach = () => {
        if (attached) return false;
        load();
        return true;
    };
    section.addEventListener('pointerover', reach, true);
    section.addEventListener('pointerdown', reach, true);
    section.addEventListener('focusin', reach, true);
    section.addEventListener(
        'click',
        (event) => {
            const control = event.target.closest('button, summary');
            if (!reach() || !control) return;
            event.preventDefault();
            event.stopPropagation();
            pending = control;
        },
        true,
    );
    section.addEventListener(
        'keydown',
        (event) => {
            if (!reach() || event.key !== 'Enter' || event.target.id !== 'setup-name') return;
            event.preventDefault();
            pending = section.querySelector('#save-setup');
        },
        true,
    );
    window.addEventListener('storage', (event) => {
        if (!attached && (event.key === null || KEYS.includes(event.key))) load();
    });

    const started = anythingStored() ? load() : Promise.resolve();
    return {
        started,
        refresh: () => attached?.refresh(),
    };
}
