// Writes a make-style dependency file for a bundle from esbuild's metafile, so that the build
// bundles the page again whenever a module it imports changes, and knows no list of them.
//   node depfile.mjs METAFILE TARGET DEPFILE     (metafile paths are from the current folder)
import { readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';

const [metafile, target, depfile] = process.argv.slice(2);
const inputs = Object.keys(JSON.parse(readFileSync(metafile, 'utf8')).inputs);
if (inputs.length === 0) throw new Error(`${metafile} lists no inputs`);
const escaped = (path) => path.replaceAll(' ', '\\ ');
writeFileSync(
    depfile,
    `${escaped(target)}: ${inputs.map((input) => escaped(resolve(input))).join(' ')}\n`,
);
