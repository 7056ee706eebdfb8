// The circumference the speedometer was set for, as the speedometer helper reads its field: a
// number typed with "," or "." alike, or a tyre size's rolling circumference. No DOM; the module
// computes and writes every figure.
import { eitherSeparator } from './helper-figures.js';

// The circumference in metres as the module writes it (`separator` the page's), or the text as
// typed when it is neither a number nor a tyre size: the module then names the field.
export function setForCircumference(otacky, text, separator) {
    const typed = eitherSeparator(text, otacky.decimalSeparator(separator));
    if (otacky.readNumber(typed, separator).kind === 'OK') return typed;
    const tyre = otacky.tyreCircumference(typed, separator);
    return tyre.kind === 'OK' ? tyre.rolling : typed;
}
