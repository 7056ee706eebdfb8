// The fields and what follows them, drawn from the page's state: what the rider types goes into
// the state (an input event of any field of a setup), what the state puts into a field (the
// chain's pair following a press, a state read back from an earlier visit) is written into it,
// the engine limit's hint says what the field holds, the listening's range is the state's, and a line under the result says when the
// fields are no longer what it was pressed with (a helper's "Dosadit…" too).
import { calculator as words } from '#words';

import { SETUP_FIELDS, SETUP_KEYS } from '../setups/setup-fields.js';
import { changedSincePress } from './page-state.js';

// field(id): an element of the page; store: the page's state (page-store.js).
export function attachFieldViews(field, store) {
    const keyOf = Object.fromEntries(SETUP_KEYS.map((key) => [SETUP_FIELDS[key], key]));
    const typed = (event) => {
        const key = keyOf[event.target.id];
        if (key) store.dispatch({ type: 'typed', texts: { [key]: event.target.value } });
        if (event.target.name === 'hearing-range' && event.target.checked)
            store.dispatch({ type: 'range', range: event.target.value });
    };
    // A choice (the engine, the range) may announce itself by its change only.
    document.addEventListener('input', typed);
    document.addEventListener('change', typed);
    const ranges = [...document.querySelectorAll('input[name="hearing-range"]')];
    const limitHint = field('limit-hint');
    const emptyHint = limitHint.textContent;
    const stale = field('result-stale');
    // Only what the state changed is written: a field set by a script without an input event
    // keeps its text until the next press reads it.
    function draw(state, before = null) {
        for (const key of SETUP_KEYS) {
            const input = field(SETUP_FIELDS[key]);
            const text = state.fields[key];
            if (before && before.fields[key] === text) continue;
            if (input.value !== text) input.value = text;
        }
        const hint = state.fields.n === '' ? emptyHint : words.limitGiven;
        if (limitHint.textContent !== hint) limitHint.textContent = hint;
        stale.hidden = changedSincePress(state).length === 0;
        for (const range of ranges) range.checked = range.value === state.listening.range;
    }
    store.subscribe(draw);
    draw(store.state(), store.state());
}
