// The page's state as it is kept between visits (a reload, the page in another language, the
// installed app or a bookmark opened anew): the fields as typed, the last press as pressed, the
// chain's pair and the listening's range, with the separator they were typed with. What a stored
// state can hold is checked when it is read back, so that a damaged or older one gives nothing
// rather than a page that fails. No DOM: the store that writes it is page-store.js.
import { initialState } from './page-state.js';

// Under a versioned key: a later version that keeps other things reads this one or ignores it.
export const STATE_KEY = 'otacky-stav-1';

const isTexts = (value) =>
    value !== null &&
    typeof value === 'object' &&
    Object.values(value).every((text) => typeof text === 'string');

const isRecord = (value) =>
    value !== null &&
    typeof value === 'object' &&
    isTexts(value.texts) &&
    typeof value.result === 'string' &&
    typeof value.separator === 'string' &&
    (value.limit === null || typeof value.limit === 'number');

/**
 * What of `state` is kept, as JSON.
 * @param {import('./page-state.js').PageState} state
 * @returns {string}
 */
export function storedState(state) {
    return JSON.stringify({
        fields: state.fields,
        separator: state.separator,
        record: state.record,
        chainPairTyped: state.chainPairTyped,
        range: state.listening.range,
    });
}

/**
 * The state kept as `json` (null when there is none), read back on a page whose fields start as
 * `start`: null when it holds no state this page can use. Its texts are as they were typed, with
 * its `separator`: the page writes them with its own (see `inSeparator`).
 * @param {string|null} json
 * @param {import('./page-state.js').Texts} start
 * @returns {import('./page-state.js').PageState|null}
 */
export function readStoredState(json, start) {
    let kept;
    try {
        kept = JSON.parse(json ?? 'null');
    } catch {
        return null;
    }
    if (kept === null || typeof kept !== 'object' || !isTexts(kept.fields)) return null;
    if (typeof kept.separator !== 'string' || (kept.record !== null && !isRecord(kept.record)))
        return null;
    const state = initialState({ ...start, ...kept.fields }, kept.separator);
    return {
        ...state,
        record: kept.record && { ...kept.record, texts: { ...start, ...kept.record.texts } },
        chainPairTyped: kept.chainPairTyped === true,
        listening: { range: ['around', 'idle'].includes(kept.range) ? kept.range : 'whole' },
    };
}

/**
 * A kept state for a page whose separator is `to`: every text written with it by
 * `convert(texts, from, to)` (setup-fields.js's withSeparator, with the module's separators).
 * @param {import('./page-state.js').PageState} state
 * @param {string} to
 * @param {(texts: object, from: string, to: string) => object} convert
 */
export function inSeparator(state, to, convert) {
    const from = state.separator;
    // A state kept before the page knew its separator was typed with this one.
    if (from === to || from === '') return { ...state, separator: to };
    return {
        ...state,
        separator: to,
        fields: convert(state.fields, from, to),
        record: state.record && {
            ...state.record,
            texts: convert(state.record.texts, from, to),
            separator: to,
            result: convert({ r: state.record.result }, from, to).r,
        },
    };
}

/**
 * A kept state opened with a link: the link's texts win for its fields, and its press is the one
 * to compute; a kept press of other texts is no longer the page's. A link that is the kept press's
 * own (a reload, the page in another language) keeps everything.
 * @param {import('./page-state.js').PageState} state
 * @param {import('./page-state.js').Texts} linked
 */
export function withLink(state, linked) {
    const own =
        state.record &&
        Object.entries(linked).every(([key, text]) => state.record.texts[key] === text);
    if (own) return state;
    return {
        ...state,
        fields: { ...state.fields, ...linked },
        record: null,
        chainPairTyped: state.chainPairTyped || 'cz1' in linked,
    };
}
