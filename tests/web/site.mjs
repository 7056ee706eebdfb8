// Where the tests find the built web edition, and its module loaded under Node.js.
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const buildDir =
    process.env.OTACKY_WEB_BUILD_DIR ?? fileURLToPath(new URL('../../build/web', import.meta.url));

export const siteDir = `${buildDir}/site`;
export const singleFile = `${buildDir}/otacky.html`;

// The calculation module, as require() gives it to any Node.js program.
export function loadModule() {
    return createRequire(import.meta.url)(`${siteDir}/otacky.js`)();
}
