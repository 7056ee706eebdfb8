// The circumference the speedometer was set for, as the speedometer helper reads its field: a
// number typed with "," or "." alike, or a tyre size's rolling circumference. No DOM; the modules
// compute and write every figure: the calculation's reads the number, the helpers' the tyre size.
import { eitherSeparator } from './helper-figures.js';

// The circumference in metres as the modules write it (`otacky` the calculation's, `helpers` the
// helpers', `separator` the page's), or the text as typed when it is neither a number nor a tyre
// size: the speedometer's command then names the field.
export function setForCircumference(otacky, helpers, text, separator) {
    const typed = eitherSeparator(text, otacky.decimalSeparator(separator));
    if (otacky.readNumber(typed, separator).kind === 'OK') return typed;
    const tyre = helpers.tyreCircumference(typed, separator);
    return tyre.kind === 'OK' ? tyre.rolling : typed;
}
