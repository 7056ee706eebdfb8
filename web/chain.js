// The chain for the pair in the fields, and for a pair of the matrix: from the chain on the bike
// (its links and pitch, and the pinion and sprocket it runs on), the links the pair needs and how
// far the rear axle moves with the same chain. The module computes it all; this writes it out.
import { failureText } from './failure-dialog.js';

// What the rider reads for a pair, from the module's outcome of chainLinks.
export function chainAnswer(outcome, pinion, sprocket, links) {
    if (outcome.kind !== 'OK') return failureText(outcome.text);
    const needs = `Pastorek ${pinion} a rozeta ${sprocket} potřebují řetěz o ${outcome.links} článcích`;
    if (outcome.shift === '') return `${needs}; řetěz o ${links} článcích na ně nestačí.`;
    if (outcome.shift === '0') return `${needs}; s řetězem o ${links} článcích zůstane zadní osa na místě.`;
    const forwards = outcome.shift.startsWith('-');
    const distance = forwards ? outcome.shift.slice(1) : outcome.shift;
    return `${needs}; s řetězem o ${links} článcích se zadní osa posune o ${distance} mm ${forwards ? 'dopředu' : 'dozadu'}.`;
}

// The chain on the bike, from the setup's texts by key: { links, pitch, pinion, sprocket }.
export function chainTexts(texts) {
    return { links: texts.cl, pitch: texts.cp, pinion: texts.cz1, sprocket: texts.cz2 };
}

// The answer for the pair (texts, as typed) with the chain of `chain`; null while no links are
// given.
export function answerFor(otacky, chain, pinion, sprocket, separator) {
    if (chain.links.trim() === '') return null;
    const outcome = otacky.chainLinks(chain.pitch, chain.links, chain.pinion, chain.sprocket, pinion, sprocket, separator);
    return chainAnswer(outcome, pinion, sprocket, chain.links);
}
