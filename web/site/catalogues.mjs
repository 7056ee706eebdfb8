// The page's catalogues (page/words/, one a language, Czech the reference) read and checked: each
// must have exactly the Czech one's keys and the form's captions (`form`, which the Czech page
// takes from the form itself), each text the same marks ("{name}") as the Czech one, and each text
// that agrees with a count a form for every plural category the language gives a whole number.
// A catalogue that fails any of this fails the build, naming what is wrong.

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

// The catalogues by language, from `directory` (a file: URL ending in "/"), with Czech's `form`
// made of the form's `captions`; throws listing every fault found.
export async function loadCatalogues(directory, captions) {
    const catalogues = {};
    for (const code of LANGUAGES) {
        catalogues[code] = { ...(await import(new URL(`${code}.js`, directory))) };
    }
    if ('form' in catalogues.cs) throw new Error('cs: the form gives the Czech captions');
    catalogues.cs.form = captions;
    const reference = new Map(texts(catalogues.cs));
    const faults = LANGUAGES.flatMap((code) => catalogueFaults(code, catalogues[code], reference));
    for (const code of LANGUAGES) {
        if (catalogues[code].language?.code !== code) faults.push(`${code}: language.code differs`);
    }
    if (faults.length > 0) throw new Error(`The page's catalogues:\n${faults.join('\n')}`);
    return catalogues;
}
