// Everything a rider types that makes up a setup, by the short key a shared link and a saved setup
// know it by: the calculator's six fields, the engine's limit, the engine speed the road speed in
// each gear is shown at, the tyre and roll-out under the circumference, the speedometer's beside
// them, the chain on the bike, and the engine the reading by ear hears.
export const SETUP_FIELDS = {
    v: 'Edit1',
    g: 'Edit2',
    c: 'Edit3',
    z1: 'Edit4',
    z2: 'Edit5',
    p: 'Edit6',
    n: 'engine-limit',
    o: 'speeds-rpm',
    t: 'tyre-size',
    rt: 'roll-out-turns',
    rd: 'roll-out-distance',
    si: 'speedometer-shows',
    ss: 'speedometer-set-for',
    cl: 'chain-links',
    cp: 'chain-pitch',
    cz1: 'chain-pinion',
    cz2: 'chain-sprocket',
    e: 'hearing-engine',
};
export const SETUP_KEYS = Object.keys(SETUP_FIELDS);

// The engine, as the reading module names it (its pulses per revolution are the module's): a
// setup or a link made before the choice was there, or naming one this page does not know, is the
// single two-stroke of the Jawa 20, 21 and 23.
export const ENGINES = [
    'singleTwoStroke',
    'twinTwoStroke',
    'singleFourStroke',
    'fourCylinderFourStroke',
];
export const DEFAULT_ENGINE = ENGINES[0];
export const engineOf = (text) => (ENGINES.includes(text) ? text : DEFAULT_ENGINE);

// The texts of the fields, by key.
export function readFields(field) {
    return Object.fromEntries(SETUP_KEYS.map((key) => [key, field(SETUP_FIELDS[key]).value]));
}

// Puts texts into their fields, as text; a key not given leaves its field as it is. A field that
// changes hears an input event, as when typed into, so that what follows it (the tyre's figures)
// follows.
export function fillFields(field, texts) {
    for (const [key, given] of Object.entries(texts)) {
        const text = key === 'e' ? engineOf(given) : given;
        const input = field(SETUP_FIELDS[key]);
        if (!input || input.value === text) continue;
        input.value = text;
        input.dispatchEvent(new Event('input', { bubbles: true }));
    }
}

// Texts typed where the decimal separator was `from`, for a page where it is `to`: the separator
// in every number swapped (the engine is a name, no number). A tyre size reads with either and is left as typed (the speedometer's
// circumference, which may be a size, reads with either once swapped).
export function withSeparator(texts, from, to) {
    if (from === to) return { ...texts };
    return Object.fromEntries(
        Object.entries(texts).map(([key, text]) => [
            key,
            key === 't' || key === 'e' ? text : text.replaceAll(from, to),
        ]),
    );
}
