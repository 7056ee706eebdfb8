// The helpers' rules that know no DOM: the numbers they read, and the figures no Jawa 20, 21 or
// 23 has, said beside the figure with what is usual. The calculator's six fields keep the form's
// rule; a helper reads "," and "." alike, since it never takes a thousands separator.

import { helpers as words } from '#words';

import { fill } from '../wording.js';

// What is usual on these bikes, from what the page knows: the rolling circumference of the tyre
// sizes they take (2.50-16 to 3.50-16, and the metric 90/90-16 and 100/90-16: 1,625 to 1,787 m),
// and how far the chain adjusters move the rear wheel.
export const USUAL = {
    circumference: { lowest: 1.6, highest: 1.8 },
    axleShift: { most: 20 },
};

// A helper's text for the module, whose separator is `used`: the other separator written as it.
export function eitherSeparator(text, used) {
    return text.replaceAll(used === ',' ? '.' : ',', used);
}

// What a helper says of a circumference in metres (NaN: none) that no such wheel has; null for a
// usual one. write(number) writes a number as the module does.
export function unusualCircumference(metres, write) {
    const { lowest, highest } = USUAL.circumference;
    if (!Number.isFinite(metres) || (metres >= lowest && metres <= highest)) return null;
    return fill(words.unusualCircumference, { lowest: write(lowest), highest: write(highest) });
}

// What the chain's answer says of a move of the rear axle in millimetres (either way) beyond
// what the adjusters allow; null within it.
export function unusualAxleShift(millimetres) {
    if (!Number.isFinite(millimetres) || Math.abs(millimetres) <= USUAL.axleShift.most) return null;
    return fill(words.unusualShift, { most: USUAL.axleShift.most });
}
