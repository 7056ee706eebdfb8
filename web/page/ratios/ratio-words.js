// The drivetrain's helpers' words that know no DOM: why the primary's helper cannot answer, in the
// page's words (the module says what went wrong and where), and a catalogue's text cut at its
// marks, so that each figure can be an element of its own with the figure behind it.
import { drivetrain as words, helpers } from '#words';

import { failureText } from '../calculator/window-rules.js';
import { fill } from '../wording.js';

// The helper's inputs as the module names them: the field each is typed into and a number it
// takes.
export const PRIMARY_INPUTS = {
    'primary-pinion': ['primary-pinion', '14'],
    clutch: ['clutch-teeth', '34'],
};

// The message for a failed outcome of primaryRatioFromTeeth; labelOf(id) is a field's label, as
// the page shows it, without its colon.
export function primaryFailureText(outcome, labelOf) {
    const input = PRIMARY_INPUTS[outcome.where];
    if (outcome.problem === 'UNUSABLE_INPUT' && input) {
        return failureText(
            fill(helpers.unusable, {
                field: labelOf(input[0]),
                typed: outcome.typed,
                expected: words.wholeTeeth,
                example: input[1],
            }),
        );
    }
    if (outcome.problem === 'RESULT_OUT_OF_RANGE') {
        return failureText(fill(helpers.outOfRange, { result: words.primaryResult }));
    }
    return failureText(outcome.text);
}

// `text` cut at its marks: its pieces in order, a piece of plain text a string and a mark
// { mark: name }.
export function textParts(text) {
    return text
        .split(/(\{\w+\})/)
        .filter((piece) => piece !== '')
        .map((piece) => (/^\{\w+\}$/.test(piece) ? { mark: piece.slice(1, -1) } : piece));
}
