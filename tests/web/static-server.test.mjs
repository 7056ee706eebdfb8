// The local server the page is tested and served with: hostile requests get a plain answer,
// nothing outside the site is ever sent, and the server answers the next request whatever came
// before; a site or a checkout whose path holds spaces and Czech letters works.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, unlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';

const SECRET = 'not for the web';
const PAGE = '<!doctype html><title>stránka</title>';

// A folder holding the site (its name with a space and Czech letters) and, beside it, a file that
// must never be served.
function makeFixture() {
    const base = mkdtempSync(join(tmpdir(), 'otacky-server-'));
    const site = join(base, 'stránky s mezerou');
    mkdirSync(join(site, 'sub'), { recursive: true });
    writeFileSync(join(site, 'index.html'), PAGE);
    writeFileSync(join(site, 'sub', 'index.html'), PAGE);
    writeFileSync(join(site, 'soubor s mezerou.txt'), 'obsah');
    writeFileSync(join(base, 'secret.txt'), SECRET);
    return { base, site };
}

// The server's address with its IP: Node.js 18's fetch tries only the first address "localhost"
// resolves to, which may be ::1, while the server listens on 127.0.0.1.
const byAddress = (url) => url.replace('//localhost:', '//127.0.0.1:');

// Sends `head` as the request's head, exactly as written, and resolves to the status and body
// (status 0 when the connection closed without an answer).
function rawRequest(port, head) {
    return new Promise((resolve) => {
        const socket = connect(port, '127.0.0.1');
        const chunks = [];
        socket.on('data', (chunk) => chunks.push(chunk));
        socket.on('error', () => {});
        socket.on('close', () => {
            const text = Buffer.concat(chunks).toString('latin1');
            const status = Number(/^HTTP\/1\.1 (\d{3})/.exec(text)?.[1] ?? 0);
            resolve({ status, text });
        });
        // Written, not ended: a client that half-closes may lose its answer.
        socket.write(`${head}\r\nHost: localhost\r\nConnection: close\r\n\r\n`);
    });
}

describe('static server', () => {
    let fixture;
    let server;
    let port;
    let url;
    before(async () => {
        fixture = makeFixture();
        let served;
        ({ server, url: served } = await startServer(
            fixture.site,
            0,
            (path) => {
                // Gone between being found and being read: the read fails.
                if (path === '/vanishing.txt') unlinkSync(join(fixture.site, 'vanishing.txt'));
            },
            (path) => (path === '/dropped.txt' ? Promise.reject(new Error('dropped')) : null),
        ));
        url = byAddress(served);
        port = new URL(url).port;
    });
    after(async () => {
        await stopServer(server);
        rmSync(fixture.base, { recursive: true, force: true });
    });

    // Each answered with the given status and never with the file outside the site.
    const HOSTILE = [
        ['parent folder', 'GET /../secret.txt HTTP/1.1', [403, 404]],
        ['parent folders deep', 'GET /sub/../../../../secret.txt HTTP/1.1', [403, 404]],
        ['encoded dots', 'GET /%2e%2e/secret.txt HTTP/1.1', [403, 404]],
        ['encoded slashes', 'GET /..%2f..%2fsecret.txt HTTP/1.1', [403]],
        ['encoded slashes and dots', 'GET /%2e%2e%2fsecret.txt HTTP/1.1', [403]],
        ['backslashes', 'GET /..\\secret.txt HTTP/1.1', [403, 404]],
        ['encoded backslashes', 'GET /..%5c..%5csecret.txt HTTP/1.1', [404]],
        ['absolute path', 'GET //etc/passwd HTTP/1.1', [404]],
        ['NUL', 'GET /index.html%00.png HTTP/1.1', [403]],
        ['NUL before parent', 'GET /%00/../secret.txt HTTP/1.1', [403, 404]],
        ['very long path', `GET /${'a'.repeat(10000)} HTTP/1.1`, [404]],
        ['malformed escape', 'GET /%E0%A4%A HTTP/1.1', [400]],
        ['escape without digits', 'GET /%zz HTTP/1.1', [400]],
        ['truncated UTF-8', 'GET /%C3 HTTP/1.1', [400]],
        ['POST', 'POST /index.html HTTP/1.1\r\nContent-Length: 0', [405]],
        ['DELETE', 'DELETE /index.html HTTP/1.1', [405]],
        ['OPTIONS', 'OPTIONS * HTTP/1.1', [405]],
    ];
    for (const [name, head, statuses] of HOSTILE) {
        it(`answers ${name} plainly and then the next request`, async () => {
            const { status, text } = await rawRequest(port, head);
            assert.ok(
                statuses.includes(status),
                `status ${status} for ${JSON.stringify(head.slice(0, 60))}`,
            );
            assert.ok(!text.includes(SECRET));
            if (status === 405) assert.match(text, /\r\nAllow: GET, HEAD\r\n/i);
            assert.equal((await fetch(url)).status, 200);
        });
    }

    it('serves the site, its folders and names with spaces and Czech letters', async () => {
        for (const path of ['', 'index.html', 'sub/', 'soubor%20s%20mezerou.txt']) {
            const response = await fetch(new URL(path, url));
            assert.equal(response.status, 200, path);
        }
        assert.equal(await (await fetch(url)).text(), PAGE);
        assert.equal((await fetch(new URL('missing.js', url))).status, 404);
    });

    it('answers HEAD with the headers of GET and no body', async () => {
        const { status, text } = await rawRequest(port, 'HEAD /index.html HTTP/1.1');
        assert.equal(status, 200);
        assert.match(text, new RegExp(`\r\nContent-Length: ${Buffer.byteLength(PAGE)}\r\n`, 'i'));
        assert.ok(text.endsWith('\r\n\r\n'), 'no body after the headers');
    });

    it('sends text gzipped to a client that takes it, with a tag of its own, and anything else as it is', async () => {
        const gzipped = await rawRequest(
            port,
            'GET /index.html HTTP/1.1\r\nAccept-Encoding: gzip, br',
        );
        assert.match(gzipped.text, /\r\nContent-Encoding: gzip\r\n/i);
        const body = Buffer.from(
            gzipped.text.slice(gzipped.text.indexOf('\r\n\r\n') + 4),
            'latin1',
        );
        assert.equal(gunzipSync(body).toString(), PAGE);
        // The browser's revalidation of each encoding is its own.
        const tag = /\r\nETag: ("[^"]*")\r\n/i.exec(gzipped.text)[1];
        assert.equal(
            (
                await rawRequest(
                    port,
                    `GET /index.html HTTP/1.1\r\nAccept-Encoding: gzip\r\nIf-None-Match: ${tag}`,
                )
            ).status,
            304,
        );
        assert.equal(
            (await rawRequest(port, `GET /index.html HTTP/1.1\r\nIf-None-Match: ${tag}`)).status,
            200,
        );
        for (const head of [
            'GET /index.html HTTP/1.1',
            'GET /soubor%20s%20mezerou.txt HTTP/1.1\r\nAccept-Encoding: gzip',
        ]) {
            const { status, text } = await rawRequest(port, head);
            assert.equal(status, 200, head);
            assert.doesNotMatch(text, /Content-Encoding/i, head);
        }
    });

    it('ends only that response when a file cannot be read', async () => {
        writeFileSync(join(fixture.site, 'vanishing.txt'), 'x'.repeat(100000));
        const { text } = await rawRequest(port, 'GET /vanishing.txt HTTP/1.1');
        assert.ok(!text.includes('x'.repeat(100000)), 'the body is not sent whole');
        assert.equal((await fetch(url)).status, 200);
    });

    it('drops the connection when the tests lose the network', async () => {
        assert.equal((await rawRequest(port, 'GET /dropped.txt HTTP/1.1')).status, 0);
        assert.equal((await fetch(url)).status, 200);
    });
});

describe('static server started as a command', () => {
    it('serves from a checkout whose path holds spaces and Czech letters', async (t) => {
        const fixture = makeFixture();
        t.after(() => rmSync(fixture.base, { recursive: true, force: true }));
        const tools = join(fixture.base, 'nástroje s mezerou');
        mkdirSync(tools);
        copyFileSync(
            fileURLToPath(new URL('../../tools/lib/static-server.mjs', import.meta.url)),
            join(tools, 'static-server.mjs'),
        );
        const child = spawn(
            process.execPath,
            [join(tools, 'static-server.mjs'), fixture.site, '0'],
            { stdio: ['ignore', 'pipe', 'inherit'] },
        );
        t.after(() => child.kill());
        let output = '';
        const served = await new Promise((resolve) => {
            child.stdout.on('data', (chunk) => {
                output += chunk;
                const match = /on (http:\/\/\S+)/.exec(output);
                if (match) resolve(byAddress(match[1]));
            });
            child.on('exit', (code) => resolve(`exited with ${code}: ${output}`));
        });
        assert.match(served, /^http:/);
        assert.equal(await (await fetch(served)).text(), PAGE);
    });
});
