// The page's one state and the pure transitions between its states: what the rider typed, the
// record of the last press, the press before it and the setup compared, the setup opened, the
// chain's pair, and the listening's settings and the highest it heard. Every section is drawn
// from it; none keeps what another needs. No DOM, no words, no module: each transition is
// (state, event) → state, and a state is never changed in place.

/**
 * Texts by a setup's short key (`v g c z1 z2 p n o t rt rd si ss cl cp cz1 cz2 e`, see
 * setup-fields.js), as typed.
 * @typedef {Record<string, string>} Texts
 */

/**
 * A press that gave a result: what it was pressed with and what came of it.
 * @typedef {object} PressRecord
 * @property {Texts} texts every field's text at the press
 * @property {string} result the engine speed as the module wrote it
 * @property {number|null} limit the engine's limit as the module read it; null for none
 * @property {string} separator the decimal separator it was computed with
 */

/**
 * A press that gave no result: its texts and why (a module's outcome kind and message, or
 * `none` for a gear other than 1, 2 or 3).
 * @typedef {object} FailedPress
 * @property {Texts} texts
 * @property {string} kind 'none', 'EConvertError', 'EZeroDivide', 'EInvalidOp' or 'EOverflow'
 * @property {string} message the module's message ('' for none)
 * @property {string} typed the text the module could not read ('' when the fault is no text's)
 */

/**
 * A saved setup as the list holds it.
 * @typedef {{ name: string, separator: string, texts: Texts }} SavedSetup
 */

/**
 * @typedef {object} ListeningSettings
 * @property {'whole'|'around'|'idle'} range the range the reading by ear looks in
 * @property {number|null} [highest] the highest engine speed heard since listening started, in
 *   whole rpm (none before; not kept between visits)
 */

/**
 * @typedef {object} PageState
 * @property {Texts} fields every field's text as typed
 * @property {string} separator the page's decimal separator, as last read
 * @property {PressRecord|null} record the last press that gave a result
 * @property {FailedPress|null} failed the last press, when it gave none (cleared by a result)
 * @property {Texts|null} previous the texts of the press before, with another drivetrain
 * @property {SavedSetup|null} compared the saved setup compared with the fields
 * @property {{ name: string, texts: Texts }|null} opened the saved setup last opened, its texts
 *   as they went into the fields
 * @property {boolean} chainPairTyped whether the chain's pair is the rider's own (typed there,
 *   or from a setup or link); until then it is the pressed pair
 * @property {ListeningSettings} listening
 */

// The calculator's fields and the engine's limit: what a press reads.
export const PRESSED_KEYS = ['v', 'g', 'c', 'z1', 'z2', 'p', 'n'];
const CHAIN_PAIR = ['cz1', 'cz2'];
const RANGES = ['whole', 'around', 'idle'];

const drivetrainOf = (texts) => [texts.c, texts.z1, texts.z2, texts.p];
const sameDrivetrain = (a, b) => drivetrainOf(a).every((text, i) => text === drivetrainOf(b)[i]);

/**
 * The state of a page opened with `fields` in its fields and `separator` its separator.
 * @param {Texts} fields
 * @param {string} separator
 * @returns {PageState}
 */
export function initialState(fields, separator) {
    return {
        fields: { ...fields },
        separator,
        record: null,
        failed: null,
        previous: null,
        compared: null,
        opened: null,
        chainPairTyped: false,
        listening: { range: 'whole' },
    };
}

// Texts put into the fields by the rider (`typed`), a helper, a link or a setup (`filled`): a
// chain's pair given there is the rider's own from then on.
function withTexts(state, texts) {
    const chainPairTyped =
        state.chainPairTyped ||
        CHAIN_PAIR.some((key) => key in texts && texts[key] !== state.fields[key]);
    return { ...state, fields: { ...state.fields, ...texts }, chainPairTyped };
}

// A press that gave a result. The press before it stays beside it when its drivetrain was
// another. The chain's pair is the pressed pair until the rider gives one there: at the first
// press, and at any press while no links are typed (the links typed, it is the bike's and stays).
function withResult(state, record) {
    const previous =
        state.record && !sameDrivetrain(state.record.texts, record.texts)
            ? { ...state.record.texts }
            : state.previous;
    const follows =
        !state.chainPairTyped && (state.record === null || (record.texts.cl ?? '').trim() === '');
    const pair = follows ? { cz1: record.texts.z1, cz2: record.texts.z2 } : {};
    const texts = { ...record.texts, ...pair };
    return {
        ...state,
        fields: { ...state.fields, ...pair },
        record: { ...record, texts },
        failed: null,
        previous,
    };
}

/**
 * @typedef {{ type: 'typed', texts: Texts }
 *   | { type: 'filled', texts: Texts, by: 'helper'|'link'|'setup'|'matrix'|'listening' }
 *   | { type: 'pressed', record: PressRecord, restored?: boolean }
 *   | { type: 'failed', texts: Texts, kind: string, message: string }
 *   | { type: 'opened', name: string, texts: Texts }
 *   | { type: 'compared', setup: SavedSetup|null }
 *   | { type: 'separator', separator: string }
 *   | { type: 'range', range: string }
 *   | { type: 'heard', highest: number|null }} PageEvent
 */

/**
 * The state after `event`.
 * @param {PageState} state
 * @param {PageEvent} event
 * @returns {PageState}
 */
export function nextState(state, event) {
    switch (event.type) {
        case 'typed':
            return withTexts(state, event.texts);
        case 'filled': {
            const filled = withTexts(state, event.texts);
            // A setup's or a link's chain is the rider's; a helper's or a cell's pair is not.
            const given = (event.by === 'link' || event.by === 'setup') && 'cz1' in event.texts;
            return given ? { ...filled, chainPairTyped: true } : filled;
        }
        case 'pressed':
            // A press read back from an earlier visit is computed as pressed, the fields kept.
            return withResult(
                event.restored ? state : withTexts(state, event.record.texts),
                event.record,
            );
        case 'failed':
            return {
                ...withTexts(state, event.texts),
                failed: {
                    texts: { ...state.fields, ...event.texts },
                    kind: event.kind,
                    message: event.message,
                    typed: typedIn(event.message),
                },
            };
        case 'opened': {
            const opened = nextState(state, { type: 'filled', texts: event.texts, by: 'setup' });
            return { ...opened, opened: { name: event.name, texts: { ...event.texts } } };
        }
        case 'compared':
            return { ...state, compared: event.setup };
        case 'separator':
            return { ...state, separator: event.separator };
        case 'range':
            return RANGES.includes(event.range)
                ? { ...state, listening: { ...state.listening, range: event.range } }
                : state;
        case 'heard':
            return { ...state, listening: { ...state.listening, highest: event.highest } };
        default:
            throw new Error(`no such event: ${event.type}`);
    }
}

// The text a conversion failure names ("'1.742' is not a valid floating point value"), or ''.
function typedIn(message) {
    const quoted = /^'(.*)' is not a valid/su.exec(message);
    return quoted ? quoted[1] : '';
}

/**
 * The keys of the fields a press reads whose texts are not the last press's: empty when the
 * result shown is the fields' (or when there is none).
 * @param {PageState} state
 * @returns {string[]}
 */
export function changedSincePress(state) {
    if (!state.record) return [];
    return PRESSED_KEYS.filter((key) => state.fields[key] !== state.record.texts[key]);
}

/**
 * The setup shown beside the fields' press: the saved setup compared, else the press before.
 * `textsOf(setup)` gives a saved setup's texts as the page writes them.
 * @param {PageState} state
 * @param {(setup: SavedSetup) => Texts} textsOf
 * @returns {Texts|null}
 */
export function besideTexts(state, textsOf) {
    return state.compared ? textsOf(state.compared) : state.previous;
}

/**
 * The texts the listening computes with: the last press's, with its separator; before a press,
 * the fields' with the page's.
 * @param {PageState} state
 * @returns {{ texts: Texts, separator: string, result: string|null }}
 */
export function listeningInputs(state) {
    return state.record
        ? {
              texts: state.record.texts,
              separator: state.record.separator,
              result: state.record.result,
          }
        : { texts: state.fields, separator: state.separator, result: null };
}
