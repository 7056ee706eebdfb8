// The page's one state, held: events go in (`dispatch`), the sections that draw it hear each new
// state (`subscribe`), and what is kept between visits is written to the browser's local storage
// as it changes, at once (a page closed or switched to another language right after finds it
// there). A browser that refuses storage keeps the state for this page only.
import { nextState } from './page-state.js';
import { STATE_KEY, storedState } from './stored-state.js';

/**
 * @param {import('./page-state.js').PageState} initial
 */
export function createPageStore(initial) {
    let state = initial;
    let kept = storedState(initial);
    const listeners = [];

    function keep() {
        const json = storedState(state);
        if (json === kept) return;
        kept = json;
        try {
            localStorage.setItem(STATE_KEY, json);
        } catch {
            // Storage refused (a private window, full): the page still works, for this visit.
        }
    }

    return {
        /** @returns {import('./page-state.js').PageState} */
        state: () => state,
        /** @param {import('./page-state.js').PageEvent} event */
        dispatch(event) {
            const next = nextState(state, event);
            if (next === state) return state;
            const before = state;
            state = next;
            keep();
            for (const listener of listeners) listener(state, before);
            return state;
        },
        // A state that replaces this one outright (one read back from storage).
        replace(replaced) {
            const before = state;
            state = replaced;
            keep();
            for (const listener of listeners) listener(state, before);
        },
        subscribe(listener) {
            listeners.push(listener);
        },
    };
}

// The state kept by an earlier visit, as JSON; null when none or storage is refused.
export function keptState() {
    try {
        return localStorage.getItem(STATE_KEY);
    } catch {
        return null;
    }
}
