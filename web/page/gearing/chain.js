// The chain for the pair in the fields, and for a pair of the matrix: from the chain on the bike
// (its links and pitch, and the pinion and sprocket it runs on), the links the pair needs and how
// far the rear axle moves with the same chain. The module computes it all; this writes it out. The
// chain's own fields read "," and "." alike, and a move beyond what the adjusters allow is said
// to be unusual.
import { chain as words } from '#words';

import { helperFailureText } from '../wheel/helper-failure.js';
import { eitherSeparator, unusualAxleShift } from '../wheel/helper-figures.js';
import { counted, fill } from '../wording.js';

// What the rider reads for a pair, from the module's outcome of chainLinks: first what the chain
// on the bike does on it (an odd count of links is closed with an offset link, and said so), then
// the new chain it would take, which is closed without one. unusual: what is unusual about the
// axle's move, or null. A failure is worded with `decimal`, the module's separator, and `onBike`,
// the pinion and sprocket the chain on the bike runs on.
export function chainAnswer(
    outcome,
    pinion,
    sprocket,
    links,
    { odd = false, unusual = null, decimal = ',', onBike = null } = {},
) {
    if (outcome.kind !== 'OK') return helperFailureText(outcome, decimal, onBike);
    const values = {
        pair: fill(words.pair, { pinion, sprocket }),
        links,
        odd: odd ? words.odd : '',
        fresh: fill(words.fresh, {
            links: counted(words.links, Number(outcome.links), { count: outcome.links }),
        }),
    };
    if (outcome.shift === '') return fill(words.tooShort, values);
    if (outcome.shift === '0') return fill(words.stays, values);
    const forwards = outcome.shift.startsWith('-');
    const distance = forwards ? outcome.shift.slice(1) : outcome.shift;
    const moved = fill(forwards ? words.forwards : words.backwards, { ...values, distance });
    return unusual ? `${moved} ${unusual} ${values.fresh}` : `${moved} ${values.fresh}`;
}

// The chain on the bike, from the setup's texts by key: { links, pitch, pinion, sprocket }.
export function chainTexts(texts) {
    return { links: texts.cl, pitch: texts.cp, pinion: texts.cz1, sprocket: texts.cz2 };
}

// The answer for the pair (texts, as typed) with the chain of `chain`; null while no links are
// given.
export function answerFor(otacky, chain, pinion, sprocket, separator) {
    if (chain.links.trim() === '') return null;
    const used = otacky.decimalSeparator(separator);
    const [pitch, links, onPinion, onSprocket] = [
        chain.pitch,
        chain.links,
        chain.pinion,
        chain.sprocket,
    ].map((text) => eitherSeparator(text, used));
    const outcome = otacky.chainLinks(
        {
            pitch,
            links,
            pinion: onPinion,
            sprocket: onSprocket,
            newPinion: pinion,
            newSprocket: sprocket,
        },
        separator,
    );
    const odd = outcome.kind === 'OK' && otacky.readNumber(links, separator).value % 2 === 1;
    const unusual =
        outcome.kind === 'OK' && outcome.shift !== ''
            ? unusualAxleShift(otacky.readNumber(outcome.shift, separator).value)
            : null;
    return chainAnswer(outcome, pinion, sprocket, chain.links, {
        odd,
        unusual,
        decimal: used,
        onBike: { pinion: onPinion, sprocket: onSprocket },
    });
}
