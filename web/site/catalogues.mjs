// The page's catalogues (page/words/, one a language, Czech the reference) read and checked: each
// must have exactly the Czech one's keys and the form's captions (`form`, which the Czech page
// takes from the form itself), each text the same marks ("{name}") as the Czech one, and each text
// that agrees with a count a form for every plural category the language gives a whole number.
// A catalogue that fails any of this fails the build, naming what is wrong. Its own texts (not the
// Czech form's captions, which stay as the form has them) are set as the language prints them: no
// straight quote or apostrophe, no plain space inside a number ("12 000", which a line can break),
// and the units that differ between languages (teeth, engine speed) as its form writes them.

export const LANGUAGES = ['cs', 'sk', 'pl', 'de', 'en'];
const PLURAL_CATEGORIES = ['zero', 'one', 'two', 'few', 'many', 'other'];

const isPlural = (value) =>
    value !== null &&
    typeof value === 'object' &&
    !Array.isArray(value) &&
    'other' in value &&
    Object.keys(value).every((key) => PLURAL_CATEGORIES.includes(key));

// Every text of `words` by its path ("setups.saved", "gearing.gears.0"); a plural's forms as one.
function texts(words, path = '') {
    if (typeof words === 'string' || isPlural(words)) return [[path, words]];
    if (words === null || typeof words !== 'object') return [[path, words]];
    return Object.entries(words).flatMap(([key, value]) =>
        texts(value, path === '' ? key : `${path}.${key}`),
    );
}

const marks = (text) =>
    new Set(
        (isPlural(text) ? Object.values(text) : [text]).flatMap((form) =>
            [...String(form).matchAll(/\{(\w+)\}/g)].map(([, name]) => name),
        ),
    );
const sameSet = (a, b) => a.size === b.size && [...a].every((item) => b.has(item));

// What is wrong with `catalogue` (language `code`) against the Czech one, whose texts with the
// form's captions are `reference` (a Map by path); an empty list when nothing is.
export function catalogueFaults(code, catalogue, reference) {
    const faults = [];
    const own = new Map(texts(catalogue));
    for (const path of reference.keys()) if (!own.has(path)) faults.push(`${code}: no ${path}`);
    for (const [path, text] of own) {
        if (!reference.has(path)) {
            faults.push(`${code}: ${path} is not a key of the Czech catalogue`);
            continue;
        }
        const czech = reference.get(path);
        if (typeof text !== 'string' && !isPlural(text)) {
            faults.push(`${code}: ${path} is neither a text nor a plural's forms`);
        } else if (isPlural(czech) !== isPlural(text)) {
            faults.push(`${code}: ${path} ${isPlural(czech) ? 'needs' : 'has'} plural forms`);
        } else if (!sameSet(marks(text), marks(czech))) {
            faults.push(
                `${code}: ${path} marks {${[...marks(text)]}} instead of {${[...marks(czech)]}}`,
            );
        }
        if (isPlural(text)) {
            const rules = new Intl.PluralRules(code);
            for (let count = 0; count <= 200; ++count) {
                const category = rules.select(count);
                if (!(category in text)) {
                    faults.push(`${code}: ${path} has no "${category}" form (for ${count})`);
                    break;
                }
            }
        }
    }
    return faults;
}

// The units that differ between languages, as `form` (a language's captions) writes them: the
// teeth's (the pinion's caption's "[z]") and the engine speed's (the result's caption).
export const formUnits = (form) => ({
    teeth: form.Label4.match(/\[([^\]]+)\]/)?.[1],
    rpm: form.Label15,
});

// Texts that are a unit alone, by the unit they are.
const UNIT_TEXTS = { 'page.teethUnit': 'teeth' };
const UNIT_NAMES = { teeth: 'the teeth', rpm: 'the engine speed' };
// A unit as a text shows it: teeth in brackets.
export const unitText = (kind, unit) => (kind === 'teeth' ? `[${unit}]` : unit);
const escaped = (text) => text.replace(/[[\]{}()*+?.\\^$|/]/g, '\\$&');

// The units in `text` that another language's form writes and language `code`'s does not ("[z]"
// on the German page, whose form has "[Z]"); `units` are each language's form units by language.
// Each as [kind, unit]; a mark ("{rpm}") is no unit.
export function foreignUnits(code, text, units) {
    const own = units[code];
    const unmarked = text.replace(/\{\w+\}/g, '{}');
    const found = [];
    for (const kind of Object.keys(UNIT_NAMES)) {
        const others = new Set(Object.values(units).map((unit) => unit[kind]));
        others.delete(own[kind]);
        for (const unit of others) {
            // Teeth are a letter, so only in brackets; an engine speed's unit as a word of its own.
            const pattern =
                kind === 'teeth'
                    ? `\\[${escaped(unit)}\\]`
                    : `(?<![\\p{L}/])${escaped(unit)}(?![\\p{L}/])`;
            if (new RegExp(pattern, 'u').test(unmarked)) found.push([kind, unit]);
        }
    }
    return found;
}

// What is wrong in how `catalogue` (language `code`, without the Czech form's captions) prints
// its texts; `units` are each language's form units by language. An empty list when nothing is.
export function typographyFaults(code, catalogue, units) {
    const faults = [];
    const own = units[code];
    for (const [path, text] of texts(catalogue)) {
        for (const form of isPlural(text) ? Object.values(text) : [text]) {
            if (typeof form !== 'string') continue;
            const quote = form.match(/["']/);
            if (quote) faults.push(`${code}: ${path} has a straight quote (${quote[0]}): ${form}`);
            const number = form.match(/\d+ \d{3}(?!\d)/);
            if (number) {
                faults.push(
                    `${code}: ${path} has a plain space inside "${number[0]}", where a line can break`,
                );
            }
            const stray = foreignUnits(code, form, units);
            const kind = UNIT_TEXTS[path];
            if (kind && form !== own[kind]) stray.push([kind, form]);
            for (const [kind, unit] of stray) {
                faults.push(
                    `${code}: ${path} writes ${UNIT_NAMES[kind]} in ${unitText(kind, unit)}, the form in ${unitText(kind, own[kind])}`,
                );
            }
        }
    }
    return faults;
}

// The catalogues by language, from `directory` (a file: URL ending in "/"), with Czech's `form`
// made of the form's `captions`; throws listing every fault found.
export async function loadCatalogues(directory, captions) {
    const catalogues = {};
    for (const code of LANGUAGES) {
        catalogues[code] = { ...(await import(new URL(`${code}.js`, directory))) };
    }
    if ('form' in catalogues.cs) throw new Error('cs: the form gives the Czech captions');
    const units = Object.fromEntries(
        LANGUAGES.map((code) => [
            code,
            formUnits(code === 'cs' ? captions : catalogues[code].form),
        ]),
    );
    const faults = LANGUAGES.flatMap((code) => typographyFaults(code, catalogues[code], units));
    catalogues.cs.form = captions;
    const reference = new Map(texts(catalogues.cs));
    faults.push(...LANGUAGES.flatMap((code) => catalogueFaults(code, catalogues[code], reference)));
    for (const code of LANGUAGES) {
        if (catalogues[code].language?.code !== code) faults.push(`${code}: language.code differs`);
    }
    if (faults.length > 0) throw new Error(`The page's catalogues:\n${faults.join('\n')}`);
    return catalogues;
}
