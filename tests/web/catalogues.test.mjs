// The page's words: the catalogues as shipped pass the build's checks, and the checks catch what
// a translator can get wrong (a key missing or left over, a mark dropped, a plural form the
// language needs); the page's words filled in at build time; the Czech page's captions and spin
// ranges the form's own; the language the root page offers. Node.js only.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';

import { preferredLanguage } from '../../web/page/languages.js';
import {
    LANGUAGES,
    catalogueFaults,
    formUnits,
    loadCatalogues,
    typographyFaults,
} from '../../web/site/catalogues.mjs';
import * as form from '../../web/site/built-form.mjs';
import { fillPage, pageUnitFaults } from '../../web/site/page-words.mjs';
import { siteDir } from './site.mjs';

const CATALOGUES = new URL('../../web/page/words/', import.meta.url);
const czech = { ...(await import(new URL('cs.js', CATALOGUES))), form: form.captions };
const german = { ...(await import(new URL('de.js', CATALOGUES))) };

// Every text of a catalogue by its path, as the checks see it.
function reference(catalogue, path = '', into = new Map()) {
    for (const [key, value] of Object.entries(catalogue)) {
        const at = path ? `${path}.${key}` : key;
        const plural =
            value && typeof value === 'object' && !Array.isArray(value) && 'other' in value;
        if (typeof value === 'string' || plural) into.set(at, value);
        else reference(value, at, into);
    }
    return into;
}
const withChange = (catalogue, section, change) => ({
    ...catalogue,
    [section]: change({ ...catalogue[section] }),
});

describe('the catalogues', () => {
    it('as shipped have every key of the Czech one and the form’s captions, and nothing else', async () => {
        const catalogues = await loadCatalogues(CATALOGUES, form.captions);
        assert.deepEqual(Object.keys(catalogues), LANGUAGES);
        assert.deepEqual(catalogues.cs.form, form.captions);
        assert.equal(catalogues.cs.form.Label1, 'Rychlost [km{h]:');
    });

    it('are refused for what a translator can get wrong', () => {
        const czechTexts = reference(czech);
        assert.deepEqual(catalogueFaults('de', german, czechTexts), []);
        const cases = [
            [
                'a key missing',
                withChange(german, 'setups', (s) => {
                    delete s.saved;
                    return s;
                }),
                ['de: no setups.saved'],
            ],
            [
                'a key left over',
                withChange(german, 'setups', (s) => ({ ...s, savedd: 'x' })),
                ['de: setups.savedd is not a key of the Czech catalogue'],
            ],
            [
                'a caption of the form missing',
                withChange(german, 'form', (s) => {
                    delete s.Button1;
                    return s;
                }),
                ['de: no form.Button1'],
            ],
            [
                'a mark dropped',
                withChange(german, 'setups', (s) => ({ ...s, saved: 'Gespeichert.' })),
                ['de: setups.saved marks {} instead of {name}'],
            ],
            [
                'a mark misspelt',
                withChange(german, 'setups', (s) => ({
                    ...s,
                    saved: 'Setup „{nmae}“ gespeichert.',
                })),
                ['de: setups.saved marks {nmae} instead of {name}'],
            ],
            [
                'a plural as one text',
                withChange(german, 'chain', (s) => ({ ...s, links: '{count} Glieder' })),
                ['de: chain.links needs plural forms'],
            ],
            [
                'a text that is none',
                withChange(german, 'page', (s) => ({ ...s, share: 42 })),
                ["de: page.share is neither a text nor a plural's forms"],
            ],
        ];
        for (const [name, catalogue, faults] of cases) {
            assert.deepEqual(catalogueFaults('de', catalogue, czechTexts), faults, name);
        }
        // Polish has a form of its own for 5 to 21 (and 0): without it, "5 ogniwa" would be shown.
        const polish = {
            chain: {
                links: { one: '{count} ogniwo', few: '{count} ogniwa', other: '{count} ogniwa' },
            },
        };
        const links = new Map([['chain.links', czech.chain.links]]);
        assert.deepEqual(catalogueFaults('pl', polish, links), [
            'pl: chain.links has no "many" form (for 0)',
        ]);
        assert.deepEqual(
            catalogueFaults(
                'cs',
                { chain: { links: { one: '{count} článek', other: '{count} článků' } } },
                links,
            ),
            ['cs: chain.links has no "few" form (for 2)'],
        );
    });
});

// The catalogues as shipped, the Czech one without the form's captions, and each form's units.
const shipped = {};
for (const code of LANGUAGES)
    shipped[code] = { ...(await import(new URL(`${code}.js`, CATALOGUES))) };
const units = Object.fromEntries(
    LANGUAGES.map((code) => [code, formUnits(code === 'cs' ? form.captions : shipped[code].form)]),
);

describe('the catalogues’ typography', () => {
    it('takes the units that differ between languages from each form', () => {
        assert.deepEqual(units, {
            cs: { teeth: 'z', rpm: 'ot/min' },
            sk: { teeth: 'z', rpm: 'ot/min' },
            pl: { teeth: 'z', rpm: 'obr/min' },
            de: { teeth: 'Z', rpm: 'U/min' },
            en: { teeth: 'T', rpm: 'rpm' },
        });
    });

    it('as shipped has no straight quote, no plain space inside a number and only the form’s units', () => {
        // The Czech form's own captions ("9/34" in straight quotes) are the form's, and not checked.
        for (const code of LANGUAGES)
            assert.deepEqual(typographyFaults(code, shipped[code], units), [], code);
    });

    it('refuses a straight quote, a number a line can break, and another language’s unit', () => {
        const cases = [
            [
                'a straight apostrophe',
                'en',
                { page: { setupNameExample: "Grandad's Pionýr 21" } },
                ["en: page.setupNameExample has a straight quote ('): Grandad's Pionýr 21"],
            ],
            [
                'straight double quotes',
                'de',
                { helpers: { notATyreSize: '"{typed}" ist keine Reifengröße' } },
                [
                    'de: helpers.notATyreSize has a straight quote ("): "{typed}" ist keine Reifengröße',
                ],
            ],
            [
                'the language’s own quotes',
                'pl',
                { helpers: { notATyreSize: '„{typed}” to nie jest rozmiar opony' } },
                [],
            ],
            [
                'a plain space inside a number',
                'cs',
                { page: { hearingWhole: '900–12 000 ot/min' } },
                ['cs: page.hearingWhole has a plain space inside "12 000", where a line can break'],
            ],
            [
                'one in a plural’s form',
                'pl',
                { chain: { links: { one: '{count} ogniwo', other: '1 000 ogniw' } } },
                ['pl: chain.links has a plain space inside "1 000", where a line can break'],
            ],
            [
                'a no-break space inside a number, and spaces between numbers',
                'sk',
                {
                    page: {
                        hearingWhole: '900–12\u00a0000 ot/min',
                        description: 'Jawa 20, 21 a 23, 3 100 km',
                    },
                },
                ['sk: page.description has a plain space inside "3 100", where a line can break'],
            ],
            [
                'teeth in another form’s unit',
                'de',
                { page: { chainPinion: 'Kette läuft auf Ritzel [z]' } },
                ['de: page.chainPinion writes the teeth in [z], the form in [Z]'],
            ],
            [
                'the matrix’s unit that is not the form’s',
                'en',
                { page: { teethUnit: 'Z' } },
                ['en: page.teethUnit writes the teeth in [Z], the form in [T]'],
            ],
            [
                'a misspelt matrix unit',
                'cs',
                { page: { teethUnit: 'zz' } },
                ['cs: page.teethUnit writes the teeth in [zz], the form in [z]'],
            ],
            [
                'an engine speed in another form’s unit, beside a mark named as it',
                'de',
                { gearing: { difference: '{rpm} rpm' } },
                ['de: gearing.difference writes the engine speed in rpm, the form in U/min'],
            ],
            [
                'the form’s own units',
                'en',
                {
                    gearing: { difference: '{rpm} rpm' },
                    page: { teethUnit: 'T', pinion: 'Front [T]' },
                },
                [],
            ],
        ];
        for (const [name, code, catalogue, faults] of cases)
            assert.deepEqual(typographyFaults(code, catalogue, units), faults, name);
    });

    it('refuses a page whose HTML writes a unit of another language, and passes the pages built', () => {
        const matrix = (unit) =>
            `<th class="corner">Kettenrad <span class="unit">[${unit}]</span></th><script>'[z]'</script>`;
        assert.deepEqual(pageUnitFaults('de', matrix('z'), units), [
            "the de page shows [z], another language's unit",
        ]);
        assert.deepEqual(pageUnitFaults('de', matrix('Z'), units), []);
        assert.deepEqual(pageUnitFaults('en', '<p>6500 U/min</p>', units), [
            "the en page shows U/min, another language's unit",
        ]);
        for (const code of LANGUAGES) {
            const page = readFileSync(
                `${siteDir}/${shipped[code].language.folder}index.html`,
                'utf8',
            );
            assert.deepEqual(pageUnitFaults(code, page, units), [], code);
            assert.match(
                page,
                new RegExp(
                    `>${shipped[code].page.sprocket} <span class="unit">\\[${units[code].teeth}\\]</span>`,
                ),
                code,
            );
        }
    });
});

describe('the pages’ words', () => {
    it('are filled in escaped for HTML, and a mark without a text fails the build', () => {
        assert.equal(
            fillPage('<p title="{{form.Label10}}">{{form.Label1}}</p>', czech, 'test'),
            '<p title="Primární převod &quot;9/34&quot; = 3,78">Rychlost [km{h]:</p>',
        );
        assert.throws(
            () => fillPage('<p>{{page.nothing}}</p>', czech, 'the test page'),
            /the test page: no text for \{\{page\.nothing\}\}/,
        );
    });

    it('on the Czech page are the form’s captions, with its spin buttons’ ranges', () => {
        const page = readFileSync(`${siteDir}/index.html`, 'utf8').replaceAll('&quot;', '"');
        for (const [control, caption] of Object.entries(form.captions)) {
            if (control === 'TForm1') {
                assert.ok(
                    page.includes(`<title>${caption}</title>`) &&
                        page.includes(`<h1>${caption}</h1>`),
                );
            } else {
                assert.match(
                    page,
                    new RegExp(
                        `id="${control}"[^>]*>${caption.replace(/[[\]{}()*+?.\\^$|]/g, '\\$&')}<`,
                    ),
                    control,
                );
            }
        }
        for (const [stepper, { lowest, highest }] of Object.entries(form.ranges)) {
            assert.match(
                page,
                new RegExp(
                    `id="${stepper}"[^>]* data-lowest="${lowest}" data-highest="${highest}"`,
                ),
                stepper,
            );
        }
    });
});

describe('the language the root page offers', () => {
    it('is the first of the browser’s that the site has, by its primary subtag; none when that is Czech or none is', () => {
        const site = ['cs', 'sk', 'pl', 'de'];
        const cases = [
            [['pl-PL', 'en-US'], 'pl'],
            [['de-AT'], 'de'],
            [['fr-FR', 'SK'], 'sk'],
            [['cs', 'de'], 'cs'],
            [['fr', 'it'], null],
            [[], null],
            [['en-US'], null],
        ];
        for (const [preferred, code] of cases)
            assert.equal(preferredLanguage(preferred, site), code, preferred.join());
    });
});
