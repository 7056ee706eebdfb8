// Checks that the page's JavaScript is as prettier writes it (.prettierrc.json), and says where it
// is not: each file's first line that differs, beside the line prettier would write.
//   node tools/lib/check-js-format.mjs FILE...       (tools/check-style js runs it on web/)
import { readFileSync } from 'node:fs';

import * as prettier from 'prettier';

let misformatted = 0;
for (const file of process.argv.slice(2)) {
    const text = readFileSync(file, 'utf8');
    const options = { ...(await prettier.resolveConfig(file)), filepath: file };
    const formatted = await prettier.format(text, options);
    if (formatted === text) continue;
    ++misformatted;
    const lines = text.split('\n');
    const wanted = formatted.split('\n');
    let line = 0;
    while (lines[line] === wanted[line]) ++line;
    console.error(`${file}:${line + 1}: not as prettier writes it`);
    console.error(`    is:        ${lines[line] ?? '(end of file)'}`);
    console.error(`    should be: ${wanted[line] ?? '(end of file)'}`);
}
if (misformatted > 0) {
    console.error(`${misformatted} file(s) to format: npx prettier --write FILE`);
    process.exit(1);
}
