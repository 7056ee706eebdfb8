// The helpers' rules that know no DOM: the numbers they read, and the figures no Jawa 20, 21 or
// 23 has, said beside the figure with what is usual. The calculator's six fields keep the form's
// rule; a helper reads "," and "." alike, since it never takes a thousands separator.

import { usual } from '#form';
import { helpers as words } from '#words';

import { fill } from '../wording.js';

// How far the chain adjusters move the rear wheel, on these bikes.
const USUAL_AXLE_SHIFT = { most: 20 };

// A helper's text for the module, whose separator is `used`: the other separator written as it.
export function eitherSeparator(text, used) {
    return text.replaceAll(used === ',' ? '.' : ',', used);
}

// What a helper says of a circumference in metres (NaN: none) that no such wheel has (what is usual
// in the form's circumference field); null for a usual one. write(number) writes a number as the
// module does.
export function unusualCircumference(metres, write) {
    const { lowest, highest } = usual.circumference;
    if (!Number.isFinite(metres) || (metres >= lowest && metres <= highest)) return null;
    return fill(words.unusualCircumference, { lowest: write(lowest), highest: write(highest) });
}

// What the chain's answer says of a move of the rear axle in millimetres (either way) beyond
// what the adjusters allow; null within it.
export function unusualAxleShift(millimetres) {
    if (!Number.isFinite(millimetres) || Math.abs(millimetres) <= USUAL_AXLE_SHIFT.most)
        return null;
    return fill(words.unusualShift, { most: USUAL_AXLE_SHIFT.most });
}
