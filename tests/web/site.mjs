// Where the tests find the built web edition.
import { fileURLToPath } from 'node:url';

const buildDir = process.env.OTACKY_WEB_BUILD_DIR ??
    fileURLToPath(new URL('../../build/web', import.meta.url));

export const siteDir = `${buildDir}/site`;
export const singleFile = `${buildDir}/otacky.html`;
