// Why a helper cannot answer, in the page's words: its command (the chain's in the calculation's
// module; the tyre's, the roll-out's and the speedometer's in the helpers') says what went wrong and
// where (an input by its name, or a result), with the text typed there; this names the field as the
// page labels it, says what it takes and gives an example.
import { fields } from '#form';
import { helpers as words } from '#words';

import { failureText } from '../calculator/window-rules.js';
import { fill } from '../wording.js';

// The commands' inputs: [the field each is typed into, what it takes, a number it takes (written
// with "," where the separator goes)]. The chain's:
const INPUTS = {
    pitch: ['chain-pitch', 'pitch', '12,7'],
    links: ['chain-links', 'links', '118'],
    pinion: ['chain-pinion', 'teeth', '13'],
    sprocket: ['chain-sprocket', 'teeth', '55'],
    'new-pinion': [fields.pinion, 'teeth', '13'],
    'new-sprocket': [fields.sprocket, 'teeth', '55'],
    // The roll-out's and the speedometer's:
    turns: ['roll-out-turns', 'turns', '10'],
    distance: ['roll-out-distance', 'distance', '17,05'],
    indicated: ['speedometer-shows', 'indicated', '60'],
    'set-for': ['speedometer-set-for', 'setFor', '1,7'],
    now: [fields.circumference, 'circumference', '1,7'],
};
const RESULTS = {
    'roll-out': 'rollOut',
    chain: 'chain',
    'true-speed': 'trueSpeed',
    'dial-error': 'dialError',
};

// A field's label as the page shows it, without its closing colon.
export const pageLabel = (id) =>
    document.querySelector(`label[for="${id}"]`).textContent.trim().replace(/\s*:$/, '');

// The message for a failed `outcome` of a helper's command; `decimal` is the modules' separator,
// `pair` the pinion and sprocket the chain on the bike runs on (for a chain too short), and
// `labelOf(id)` a field's label.
export function helperFailureText(outcome, decimal, pair = null, labelOf = pageLabel) {
    const example = (text) => text.replace(',', decimal);
    const input = INPUTS[outcome.where];
    let text = outcome.text;
    if (outcome.problem === 'UNUSABLE_INPUT' && input) {
        const [field, expected, number] = input;
        text = fill(words.unusable, {
            field: labelOf(field),
            typed: outcome.typed,
            expected: words.expected[expected],
            example: example(number),
        });
    } else if (outcome.problem === 'NOT_A_TYRE_SIZE') {
        // A tyre size keeps its point in any language, as the sidewall has it.
        text = fill(words.notATyreSize, { typed: outcome.typed, example: '2.75-16' });
    } else if (outcome.problem === 'CHAIN_TOO_SHORT' && pair) {
        text = fill(words.chainTooShort, { links: outcome.typed, ...pair });
    } else if (outcome.problem === 'RESULT_OUT_OF_RANGE' && RESULTS[outcome.where]) {
        text = fill(words.outOfRange, { result: words.results[RESULTS[outcome.where]] });
    }
    return failureText(text);
}
