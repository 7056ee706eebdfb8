// Writes the static site and the single-file page from the page's sources and the built module.
//   node make-site.mjs VERSION STATIC_DIR RESOURCES_DIR SITE_DIR SINGLE_FILE_MODULE SINGLE_HTML
//       STYLESHEET PAGE_DIR SINGLE_PAGE_BUNDLE PAGE_MODULE_DIR PAGE_FILE...
// SITE_DIR already holds the built module: otacky.js, its loader (for browsers and Node.js), and
// otacky.wasm. PAGE_DIR holds the page's scripts bundled: main.js, and the parts it imports when
// the rider reaches for them (every other .js file there), which go into the site as they are.
// PAGE_MODULE_DIR holds the same module linked for browsers only. The site's app.js is that loader
// and main.js in one file, so that the page asks for nothing more before its first paint and can
// start compiling the wasm (which it asked for first) as soon as that paint is on the screen.
// otacky.js stays in the site for other scripts and Node.js; the page does not fetch it.
// SINGLE_FILE_MODULE is the module with the wasm embedded (the reading by ear's alike, hearing.js
// beside it), and SINGLE_PAGE_BUNDLE all of the page's
// scripts in one bundle, for SINGLE_HTML, which works opened straight from disk. STYLESHEET is the
// page's stylesheet, minified, which goes into index.html. PAGE_FILEs are the page's files shipped
// as they are, in STATIC_DIR (index.html among them, whose head and stylesheet this fills in). The
// service worker is service-worker.js beside this script, its cache's version and files filled in.
// VERSION, the project's, is shown in the page's footer.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

const [
    version,
    staticDir,
    resourcesDir,
    siteDir,
    singleModule,
    singleHtml,
    stylesheet,
    pageDir,
    singlePageBundle,
    pageModuleDir,
    ...PAGE_FILES
] = process.argv.slice(2);
const ICONS = [
    ['otacky.svg', 'otacky.svg'],
    ['icons/otacky-256.png', 'otacky-256.png'],
];
// What the page itself loads of what the build made.
const BUILT_FILES = ['otacky.wasm', 'app.js'];
// What the page loads only when the rider reaches for it: its parts, and the icon that only
// installing the site as an app asks for.
const LAZY_PARTS = readdirSync(pageDir)
    .filter((file) => file.endsWith('.js') && file !== 'main.js')
    .sort();
// The reading by ear's module, which the listening part fetches, is one of them.
const HEARING_FILES = ['hearing.js', 'hearing.wasm'];
const ON_FIRST_USE = [...LAZY_PARTS, ...HEARING_FILES, 'icons/otacky-256.png'];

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
writeFileSync(
    join(siteDir, 'app.js'),
    `${loader}\n${readFileSync(join(pageDir, 'main.js'), 'utf8')}`,
);
for (const part of LAZY_PARTS) copyFileSync(join(pageDir, part), join(siteDir, part));

// The stylesheet is inside the page: its first paint waits for no second request. The page's
// policy allows that one style element by its hash, and so the one inline script, which starts
// compiling the wasm while the page is still being read.
const style = readFileSync(stylesheet, 'utf8');
// Its lines without their indentation, which shows nowhere (there is no preformatted text in it):
// the page is on every first visit.
const source = readFileSync(join(staticDir, 'index.html'), 'utf8').replace(/\n[ \t]+/g, '\n');
const inlineScripts = [...source.matchAll(/<script>([^<]*)<\/script>/g)].map(([, code]) => code);
if (inlineScripts.length !== 1) throw new Error('index.html should have one inline script');
const hashOf = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const page = replaceAll(source, {
    '<link rel="stylesheet" href="style.css">': `<style>${style}</style>`,
    "style-src 'self'": `style-src ${hashOf(style)}`,
    "script-src 'self'": `script-src 'self' ${hashOf(inlineScripts[0])}`,
    '@VERSION@': version,
});

// `text` with each key of `pieces` replaced by its value; each must be there.
function replaceAll(text, pieces) {
    let replaced = text;
    for (const [from, to] of Object.entries(pieces)) {
        if (!replaced.includes(from)) throw new Error(`index.html no longer has ${from}`);
        replaced = replaced.replace(from, () => to);
    }
    return replaced;
}

mkdirSync(join(siteDir, 'icons'), { recursive: true });
writeFileSync(join(siteDir, 'index.html'), page);
for (const file of PAGE_FILES.filter((name) => name !== 'index.html')) {
    copyFileSync(join(staticDir, file), join(siteDir, file));
}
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
// to the site makes a new cache and drops the old one. It caches the page's own files at install,
// the others when they are first used. index.html is cached as "./", which navigations are
// answered with.
const cached = [
    ...PAGE_FILES,
    ...ICONS.map(([, to]) => `icons/${to}`),
    ...BUILT_FILES,
    ...HEARING_FILES,
];
const precached = [
    './',
    ...cached.filter((file) => file !== 'index.html' && !ON_FIRST_USE.includes(file)),
];
const hash = createHash('sha256');
for (const file of [...cached, ...LAZY_PARTS])
    hash.update(file).update(readFileSync(join(siteDir, file)));
const worker = readFileSync(new URL('service-worker.js', import.meta.url), 'utf8')
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('/* @FILES@ */ []', JSON.stringify(precached))
    .replace('/* @ON_FIRST_USE@ */ []', JSON.stringify(ON_FIRST_USE));
writeFileSync(join(siteDir, 'sw.js'), worker);

// Text inside <script> must not close the element early.
const scriptText = (text) => text.replaceAll('</script', '<\\/script');
const dataUrl = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;

const pieces = {
    // The wasm is inside the module here.
    '<link rel="preload" href="otacky.wasm" as="fetch" type="application/wasm" crossorigin>\n': '',
    '<link rel="manifest" href="manifest.webmanifest">\n': '',
    '<link rel="icon" href="icons/otacky.svg" type="image/svg+xml">': `<link rel="icon" href="${dataUrl(join(resourcesDir, 'otacky.svg'), 'image/svg+xml')}">`,
    // The module's loader first: an inline module runs after the classic scripts before it.
    '<script type="module" src="app.js"></script>':
        `<script>\n${scriptText(readFileSync(singleModule, 'utf8'))}\n</script>\n` +
        `<script>\n${scriptText(readFileSync(join(dirname(singleModule), 'hearing.js'), 'utf8'))}\n</script>\n` +
        `<script type="module">\n${scriptText(readFileSync(singlePageBundle, 'utf8'))}\n</script>`,
};
// Everything is inline now, so the policy allows inline code instead of the site's own files. The
// module's loader reads its embedded wasm through fetch() from a data: address first: allowed, so
// that it neither fails with a policy error nor falls back to a slower start.
const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/)[0];
pieces[policy] =
    '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
    "script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src data:; connect-src data:\">";
writeFileSync(singleHtml, replaceAll(page, pieces));
