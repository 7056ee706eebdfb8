// The calculator's own fields holding a figure no Jawa 20, 21 or 23 has: what the line beside the
// field says, from what the form description gives as usual in each field. Advice only: a press
// computes whatever the fields hold. No DOM.
import { usual } from '#form';
import { helpers, unusualFigures as words } from '#words';

import { fill } from '../wording.js';

const SAYINGS = { ...words, circumference: helpers.unusualCircumference };

// What the line beside the field holding `input` (the command's name for what it holds) says of
// `reading`, the module's reading of its text: null when the figure is usual or not a number at
// all (a press says what is wrong with that). write(number) writes a number as the module does.
export function unusualFigure(input, reading, write) {
    const bounds = usual[input];
    if (!bounds || reading.kind !== 'OK') return null;
    const { value } = reading;
    const { above = -Infinity, lowest = -Infinity, highest = Infinity } = bounds;
    if (value > above && value >= lowest && value <= highest) return null;
    const marks = {};
    for (const bound of ['lowest', 'highest'])
        if (bound in bounds) marks[bound] = write(bounds[bound]);
    return fill(SAYINGS[input], marks);
}
