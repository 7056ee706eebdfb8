// Writes the static site and the single-file pages from the page's sources and the built module.
//   node make-site.mjs VERSION SITE_ADDRESS STATIC_DIR RESOURCES_DIR SITE_DIR SINGLE_MODULE_DIR
//       SINGLE_DIR STYLESHEET PAGE_DIR SINGLE_PAGE_DIR PAGE_MODULE_DIR SERVICE_WORKER FORM_TEXTS
//       PAGE_FILE...
// The site has a page in each of the riders' languages, each written at build time from
// STATIC_DIR/index.html and its catalogue (page/words/): the Czech one at the site's root, with
// the window's captions from the form (FORM_TEXTS, the module cmake/form-description.cmake writes
// from resources/unit1.ui), and the others in folders of their own
// (sk/, pl/, de/, en/). SITE_ADDRESS is where the site is published, for the pages' links to one
// another that search engines read.
// SITE_DIR already holds the built module: otacky.js, its loader (for browsers and Node.js), and
// otacky.wasm, which every page shares. PAGE_DIR holds a folder a language with the page's scripts
// bundled in its words: main.js, and the parts it imports when the rider reaches for them (every
// other .js file there), which go into the page's folder as they are. PAGE_MODULE_DIR holds the
// same module linked for browsers only. A page's app.js is that loader and its main.js in one
// file, so that the page asks for nothing more before its first paint and can start compiling the
// wasm (which it asked for first) as soon as that paint is on the screen. otacky.js stays in the
// site for other scripts and Node.js; the pages do not fetch it.
// SINGLE_MODULE_DIR holds the module with the wasm embedded (otacky.js; the reading by ear's
// and the drivetrain's helpers' alike, hearing.js and helpers.js, beside it); SINGLE_DIR receives the single-file pages (otacky.html,
// otacky-sk.html, …),
// which work opened straight from disk; SINGLE_PAGE_DIR holds each language's scripts in one
// bundle (cs.js, sk.js, …) for them. STYLESHEET is the page's stylesheet, minified, which goes
// into each page. PAGE_FILEs are the site's files in STATIC_DIR (index.html, the pages' source;
// the manifest, written a language). SERVICE_WORKER is the service worker (service-worker.js
// beside this script) minified, whose cache's version and files this fills in. VERSION, the project's, is shown in the
// pages' footer.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { LANGUAGES, formUnits, loadCatalogues } from './catalogues.mjs';
import { escapeHtml, fillPage, pageUnitFaults } from './page-words.mjs';

const [
    version,
    siteAddress,
    staticDir,
    resourcesDir,
    siteDir,
    singleModuleDir,
    singleDir,
    stylesheet,
    pageDir,
    singlePageDir,
    pageModuleDir,
    serviceWorker,
    formTexts,
    ...PAGE_FILES
] = process.argv.slice(2);
const ICONS = [
    ['otacky.svg', 'otacky.svg'],
    ['icons/otacky-256.png', 'otacky-256.png'],
];
// The reading by ear's module, which the listening part fetches, and the drivetrain's helpers',
// which their part fetches.
const HEARING_FILES = ['hearing.js', 'hearing.wasm'];
const HELPERS_FILES = ['helpers.js', 'helpers.wasm'];
// Files of the site that are shipped as they are, at its root.
const SHARED_FILES = PAGE_FILES.filter(
    (file) => file !== 'index.html' && file !== 'manifest.webmanifest',
);

if (!/^https?:\/\/[^/]+\/(?:.*\/)?$/.test(siteAddress)) {
    throw new Error(`the site's address ${siteAddress} is not an http(s) address ending in /`);
}
const form = await import(pathToFileURL(formTexts).href);
const catalogues = await loadCatalogues(new URL('../page/words/', import.meta.url), form.captions);
const units = Object.fromEntries(LANGUAGES.map((code) => [code, formUnits(catalogues[code].form)]));
const ui = { ...form.starts, ...form.ranges };

// The loader's top-level names become the module's: the bundle finds createOtacky there. Its wasm
// must be the site's to the byte: the loader and the wasm know each other by minified names.
if (
    !readFileSync(join(pageModuleDir, 'otacky.wasm')).equals(
        readFileSync(join(siteDir, 'otacky.wasm')),
    )
) {
    throw new Error(`${pageModuleDir}/otacky.wasm differs from the site's`);
}
const loader = readFileSync(join(pageModuleDir, 'otacky.js'), 'utf8').trim();

// The stylesheet is inside each page: its first paint waits for no second request. The page's
// policy allows that one style element by its hash, and so the one inline script, which starts
// compiling the wasm while the page is still being read.
const style = readFileSync(stylesheet, 'utf8');
// Its lines without their indentation, which shows nowhere (there is no preformatted text in it):
// the page is on every first visit.
const source = readFileSync(join(staticDir, 'index.html'), 'utf8').replace(/\n[ \t]+/g, '\n');
const hashOf = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// `text` with each key of `pieces` replaced by its value; each must be there.
function replaceAll(text, pieces, name) {
    let replaced = text;
    for (const [from, to] of Object.entries(pieces)) {
        if (!replaced.includes(from)) throw new Error(`${name} no longer has ${from}`);
        replaced = replaced.replace(from, () => to);
    }
    return replaced;
}

// A language's page from `from` (the site's root, "" for its own, or an address for a page
// opened from a file).
const pageAddress = (code, from) => `${from}${catalogues[code].language.folder}`;

// The links every page has to the others: for search engines, each language's address with the
// root as the default; for the rider, the switch to the four other pages, each named in its own
// language; and on the root page the offer of the page in the browser's language, should that be
// another (main.js shows it).
function languageLinks(code, linksFrom) {
    const words = catalogues[code];
    const alternates = [...LANGUAGES, 'x-default']
        .map(
            (other) =>
                `<link rel="alternate" hreflang="${other}" href="${escapeHtml(
                    pageAddress(other === 'x-default' ? 'cs' : other, siteAddress),
                )}">`,
        )
        .join('\n');
    const link = (other, text) =>
        `<a href="${escapeHtml(pageAddress(other, linksFrom))}" hreflang="${other}" lang="${other}">${escapeHtml(text)}</a>`;
    const others = LANGUAGES.filter((other) => other !== code);
    const offer =
        words.language.folder === ''
            ? `<p class="language-offer" id="language-offer">${others
                  .map((other) =>
                      link(other, catalogues[other].language.offer).replace('<a ', '<a hidden '),
                  )
                  .join('')}</p>\n`
            : '';
    const languages =
        `<nav class="languages${offer ? ' offering' : ''}" aria-label="${escapeHtml(words.page.otherLanguages)}">\n${offer}` +
        `<ul>${others.map((other) => `<li>${link(other, catalogues[other].language.name)}</li>`).join('')}</ul>\n</nav>`;
    return { alternates, languages };
}

// A language's page: its HTML, with the style, the policy and the language's words in place.
function writePage(code, { site, linksFrom, alternates = true }) {
    const links = languageLinks(code, linksFrom);
    const raw = replaceAll(
        source,
        {
            '{{alternates}}\n': alternates ? `${links.alternates}\n` : '',
            '{{languages}}': links.languages,
            '@VERSION@': version,
        },
        'index.html',
    );
    // The words first, then the stylesheet, whose braces are no marks.
    const filled = fillPage(raw, { ...catalogues[code], ui, site }, `the ${code} page`);
    const strayUnits = pageUnitFaults(code, filled, units);
    if (strayUnits.length > 0) throw new Error(strayUnits.join('\n'));
    const page = replaceAll(
        filled,
        { '<link rel="stylesheet" href="style.css">': `<style>${style}</style>` },
        'index.html',
    );
    const inlineScripts = [...page.matchAll(/<script>([^<]*)<\/script>/g)].map(([, code]) => code);
    if (inlineScripts.length !== 1) throw new Error('index.html should have one inline script');
    return replaceAll(
        page,
        {
            "style-src 'self'": `style-src ${hashOf(style)}`,
            "script-src 'self'": `script-src 'self' ${hashOf(inlineScripts[0])}`,
        },
        'index.html',
    );
}

// The installed app's description in a language, for its page's folder.
function manifestOf(code, site) {
    const manifest = JSON.parse(readFileSync(join(staticDir, 'manifest.webmanifest'), 'utf8'));
    const { app } = catalogues[code];
    Object.assign(manifest, {
        name: app.name,
        short_name: app.shortName,
        description: app.description,
        lang: code,
    });
    for (const icon of manifest.icons) icon.src = `${site}${icon.src}`;
    return `${JSON.stringify(manifest, null, 2)}\n`;
}

// Each language's page, its scripts and its manifest, in its folder of the site; every page has
// the same parts, which it loads when the rider reaches for them.
const folders = [];
let parts = null;
for (const code of LANGUAGES) {
    const folder = catalogues[code].language.folder;
    const site = folder === '' ? '' : '../';
    const bundles = join(pageDir, code);
    mkdirSync(join(siteDir, folder), { recursive: true });
    writeFileSync(join(siteDir, folder, 'index.html'), writePage(code, { site, linksFrom: site }));
    writeFileSync(
        join(siteDir, folder, 'app.js'),
        `${loader}\n${readFileSync(join(bundles, 'main.js'), 'utf8')}`,
    );
    writeFileSync(join(siteDir, folder, 'manifest.webmanifest'), manifestOf(code, site));
    const own = readdirSync(bundles)
        .filter((file) => file.endsWith('.js') && file !== 'main.js')
        .sort();
    parts ??= own;
    if (own.join() !== parts.join()) throw new Error(`${bundles} has other parts than ${parts}`);
    for (const part of parts) copyFileSync(join(bundles, part), join(siteDir, folder, part));
    folders.push(folder);
}

mkdirSync(join(siteDir, 'icons'), { recursive: true });
for (const file of SHARED_FILES) copyFileSync(join(staticDir, file), join(siteDir, file));
// The drawing without its XML declaration, comments and indentation: it is fetched on every
// first visit.
const compactSvg = (text) =>
    text
        .replace(/<\?xml[^>]*\?>|<!--[\s\S]*?-->/g, '')
        .replace(/>\s+</g, '><')
        .trim();
for (const [from, to] of ICONS) {
    if (to.endsWith('.svg'))
        writeFileSync(
            join(siteDir, 'icons', to),
            compactSvg(readFileSync(join(resourcesDir, from), 'utf8')),
        );
    else copyFileSync(join(resourcesDir, from), join(siteDir, 'icons', to));
}

// The service worker's cache is named after the content of every file it caches, so any change
// to the site makes a new cache and drops the old one. It caches the files every page shares at
// install, with the pages open then and those an older build kept; a page first visited later
// when it is first fetched, and the parts a page loads only when the rider reaches for them (and
// the icon only installing the site as an app asks for) when they are first used.
const sharedOnFirstUse = [...HEARING_FILES, ...HELPERS_FILES, 'icons/otacky-256.png'];
const shared = [...SHARED_FILES, 'icons/otacky.svg', 'otacky.wasm'];
const hash = createHash('sha256');
const everyFile = [
    ...shared,
    ...sharedOnFirstUse,
    ...folders.flatMap((folder) =>
        ['index.html', 'app.js', 'manifest.webmanifest', ...parts].map(
            (file) => `${folder}${file}`,
        ),
    ),
];
for (const file of everyFile) hash.update(file).update(readFileSync(join(siteDir, file)));
// The worker as the build minified it (its placeholders are strings, which minifying keeps).
const filled = {
    VERSION: hash.digest('hex').slice(0, 16),
    SHARED: shared,
    FOLDERS: folders,
    PARTS: parts,
    SHARED_ON_FIRST_USE: sharedOnFirstUse,
};
const worker = readFileSync(serviceWorker, 'utf8').replace(
    /(["'`])@(\w+)@\1/g,
    (mark, quote, name) => {
        if (!(name in filled)) throw new Error(`${serviceWorker}: no value for ${mark}`);
        return name === 'VERSION' ? JSON.stringify(filled.VERSION) : JSON.stringify(filled[name]);
    },
);
writeFileSync(join(siteDir, 'sw.js'), worker);

// Text inside <script> must not close the element early.
const scriptText = (text) => text.replaceAll('</script', '<\\/script');
const dataUrl = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;
const singleModule = readFileSync(join(singleModuleDir, 'otacky.js'), 'utf8');
const singleHearing = readFileSync(join(singleModuleDir, 'hearing.js'), 'utf8');
const singleHelpers = readFileSync(join(singleModuleDir, 'helpers.js'), 'utf8');

// Each language's page in one file: everything inline, its links to the other pages those of the
// site (a file has no other pages beside it that it could know of).
for (const code of LANGUAGES) {
    const page = writePage(code, { site: '', linksFrom: siteAddress, alternates: false });
    const pieces = {
        // The wasm is inside the module here.
        '<link rel="preload" href="otacky.wasm" as="fetch" type="application/wasm" crossorigin>\n':
            '',
        '<link rel="manifest" href="manifest.webmanifest">\n': '',
        '<link rel="icon" href="icons/otacky.svg" type="image/svg+xml">': `<link rel="icon" href="${dataUrl(join(resourcesDir, 'otacky.svg'), 'image/svg+xml')}">`,
        // The module's loader first: an inline module runs after the classic scripts before it.
        '<script type="module" src="app.js"></script>':
            `<script>\n${scriptText(singleModule)}\n</script>\n` +
            `<script>\n${scriptText(singleHearing)}\n</script>\n` +
            `<script>\n${scriptText(singleHelpers)}\n</script>\n` +
            `<script type="module">\n${scriptText(readFileSync(join(singlePageDir, `${code}.js`), 'utf8'))}\n</script>`,
    };
    // Everything is inline now, so the policy allows inline code instead of the site's own files.
    // The module's loader reads its embedded wasm through fetch() from a data: address first:
    // allowed, so that it neither fails with a policy error nor falls back to a slower start. The
    // listening's worklet comes from a data: address the page makes (a file's blob: ones are
    // opaque to a worklet).
    const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/)[0];
    pieces[policy] =
        '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
        "script-src 'unsafe-inline' 'wasm-unsafe-eval' data:; style-src 'unsafe-inline'; img-src data:; connect-src data:\">";
    const name = code === 'cs' ? 'otacky.html' : `otacky-${code}.html`;
    writeFileSync(join(singleDir, name), replaceAll(page, pieces, `${name}'s page`));
}
