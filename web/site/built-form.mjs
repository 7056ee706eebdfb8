// The form's texts for the page's modules where nothing bundles them: under Node.js, in the tests.
// The bundles take "#form" straight from form-texts.mjs, which the form description's one reader
// (cmake/form-description.cmake) writes into the web build; this reads the same file there
// (OTACKY_WEB_BUILD_DIR, build/web unless told).
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const buildDir =
    process.env.OTACKY_WEB_BUILD_DIR ?? fileURLToPath(new URL('../../build/web', import.meta.url));

export const { captions, starts, ranges, fields, usual } = await import(
    pathToFileURL(join(buildDir, 'form-texts.mjs')).href
);
