// Runs a browser test file under `node --test`, as CTest does each engine's. Where the file failed
// because WebKit lost the web process of a page (a crash of the browser's, seen now and then on a
// loaded machine, which ends the session with the page), it runs the file once more and
// says so; any other failure, or a second loss, fails.
//   node tools/run-browser-test.mjs tests/web/chain.test.mjs
import { spawn } from 'node:child_process';

import { PAGE_LOST } from './lib/webkit.mjs';

// Runs the file, passing on what it prints; resolves to its exit code and what it printed.
function runOnce(file) {
    return new Promise((resolve, reject) => {
        const child = spawn(process.execPath, ['--test', file], {
            stdio: ['ignore', 'pipe', 'pipe'],
        });
        let printed = '';
        for (const [stream, out] of [
            [child.stdout, process.stdout],
            [child.stderr, process.stderr],
        ]) {
            stream.on('data', (chunk) => {
                printed += chunk;
                out.write(chunk);
            });
        }
        child.on('error', reject);
        child.on('close', (code, signal) => resolve({ code: code ?? (signal ? 1 : 0), printed }));
    });
}

const file = process.argv[2];
if (!file) {
    console.error('usage: node tools/run-browser-test.mjs TEST_FILE');
    process.exit(2);
}
let { code, printed } = await runOnce(file);
if (code !== 0 && printed.includes(PAGE_LOST)) {
    console.log(`\n# ${PAGE_LOST}: the browser's fault, not the page's; ${file} runs once more.\n`);
    ({ code } = await runOnce(file));
}
process.exit(code);
