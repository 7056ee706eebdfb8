// Where the tests find the built web edition, and its modules loaded under Node.js.
import { readFileSync } from 'node:fs';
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

// The helpers' module (the wheel's helpers, the primary from its teeth, the ratios), given its
// wasm: its loader is the browser's as well, which fetches it there.
export function loadHelpersModule() {
    return createRequire(import.meta.url)(`${siteDir}/helpers.js`)({
        wasmBinary: readFileSync(`${siteDir}/helpers.wasm`),
    });
}
