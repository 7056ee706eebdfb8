// The case files of tests/golden/ as the web tests read them: one case a line, tab-separated,
// every text escaped so that any byte survives (printable ASCII as itself, a backslash as \\, any
// other byte as \xHH).
import { readFileSync } from 'node:fs';

// The file's escapes back to bytes, read as the UTF-8 text a browser field holds.
const utf8 = new TextDecoder('utf-8', { fatal: true });
export function unescape(escaped) {
    const bytes = [];
    for (let i = 0; i < escaped.length; ++i) {
        if (escaped[i] !== '\\') {
            bytes.push(escaped.charCodeAt(i));
        } else if (escaped[i + 1] === '\\') {
            bytes.push(0x5c);
            ++i;
        } else {
            bytes.push(parseInt(escaped.slice(i + 2, i + 4), 16));
            i += 3;
        }
    }
    return utf8.decode(Uint8Array.from(bytes));
}

// The lines of a case file of tests/golden/, each split into its columns (still escaped).
export function readCases(name) {
    return readFileSync(new URL(`../golden/${name}`, import.meta.url), 'utf8')
        .split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}
