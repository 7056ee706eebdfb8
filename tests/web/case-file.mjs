// The case files of tests/golden/ and the tables of tests/form/cases/ as the web tests read them: one case a line, tab-separated,
// every text escaped so that any byte survives (printable ASCII as itself, a backslash as \\, any
// other byte as \xHH).
import { readFileSync } from 'node:fs';

// The file's escapes back to bytes, read as the UTF-8 text a browser field holds (a byte order
// mark at the start is a character of the text).
const utf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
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
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => line.split('\t'));
}

// The cases of a table the desktop's tests read too (tests/form/cases/`name`), each split into
// its columns and unescaped; lines starting with "#" say what the table holds.
export function readFormCases(name) {
    return readFileSync(new URL(`../form/cases/${name}`, import.meta.url), 'utf8')
        .split('\n')
        .filter((line) => line !== '' && !line.startsWith('#'))
        .map((line) => line.split('\t').map(unescape));
}
