// tools/run-browser-test.mjs: a test file that failed because WebKit lost a page's web process
// runs once more and passes or fails by its second run; any other failure fails at once.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';

import { PAGE_LOST } from '../../tools/lib/webkit.mjs';

const runner = new URL('../../tools/run-browser-test.mjs', import.meta.url).pathname;
const folder = mkdtempSync(join(tmpdir(), 'otacky-run-browser-test-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// A test file whose runs fail in turn as `failures` says (a message, or null for a pass), counting
// its runs in a file beside it.
function testFile(name, failures) {
    const file = join(folder, `${name}.test.mjs`);
    const runs = join(folder, `${name}.runs`);
    writeFileSync(runs, '0');
    writeFileSync(
        file,
        `import { readFileSync, writeFileSync } from 'node:fs';
        import { it } from 'node:test';
        const run = Number(readFileSync(${JSON.stringify(runs)}, 'utf8'));
        writeFileSync(${JSON.stringify(runs)}, String(run + 1));
        it('works the page', () => {
            const failure = ${JSON.stringify(failures)}[run];
            if (failure) throw new Error(failure);
        });`,
    );
    return { file, runs: () => Number(readFileSync(runs, 'utf8')) };
}

const lost = `WebDriver POST /execute/sync: ${PAGE_LOST}: unknown error: Could not parse script result`;

describe('a browser test file run by tools/run-browser-test.mjs', () => {
    const cases = [
        { name: 'passes', failures: [null], status: 0, runs: 1 },
        { name: 'lost-then-passes', failures: [lost, null], status: 0, runs: 2 },
        { name: 'lost-twice', failures: [lost, lost], status: 1, runs: 2 },
        { name: 'lost-then-fails', failures: [lost, 'expected 4658,8'], status: 1, runs: 2 },
        { name: 'fails', failures: ['expected 4658,8', null], status: 1, runs: 1 },
        {
            name: 'timed-out',
            failures: ['WebDriver POST /execute/sync: no answer within 20 s', null],
            status: 1,
            runs: 1,
        },
    ];
    for (const { name, failures, status, runs } of cases) {
        it(`${name}: exits ${status} after ${runs} run(s)`, () => {
            const test = testFile(name, failures);
            // As CTest runs it: not as a test file of this run's (which would have the inner run
            // report to this one).
            const env = { ...process.env };
            delete env.NODE_TEST_CONTEXT;
            const result = spawnSync(process.execPath, [runner, test.file], {
                encoding: 'utf8',
                env,
            });
            assert.equal(result.status, status, result.stdout + result.stderr);
            assert.equal(test.runs(), runs);
            assert.equal(result.stdout.includes('runs once more'), runs === 2);
        });
    }
});
