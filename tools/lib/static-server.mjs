// A static file server for the web edition's site, on localhost only. Used by tools/serve-web,
// the browser tests and the web benchmark. Whatever a request holds, it gets an answer (or, when
// the tests ask for it, a dropped connection) and the server goes on serving the next one. Text
// and wasm go gzipped to a browser that takes it, as any web host sends them.
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};
const COMPRESSED = new Set([
    '.html',
    '.js',
    '.mjs',
    '.css',
    '.wasm',
    '.webmanifest',
    '.json',
    '.svg',
]);
const gzipped = promisify(gzip);

// The site's file a request path names, or null when the path leaves the site or cannot name a
// file ("..", a NUL). The path is already decoded, so encoded dots and slashes count as what
// they stand for; a backslash is an ordinary character of a file name here.
function fileInSite(root, path) {
    if (path.includes('\0')) return null;
    const file = resolve(join(root, path));
    return file === root || file.startsWith(root + sep) ? file : null;
}

// Size and time of the file to send for `file` (a folder's index.html); null when there is none.
async function findFile(file) {
    try {
        let found = await stat(file);
        if (found.isDirectory()) {
            file = join(file, 'index.html');
            found = await stat(file);
        }
        return found.isFile() ? { file, size: found.size, mtime: found.mtime } : null;
    } catch {
        return null;
    }
}

// Serves `root` on 127.0.0.1:`port` (0: any free port). Resolves to the server and its base URL.
// `onServed(path, bytes)`, when given, hears of every file sent (its size, not the bytes it took
// gzipped); `hold(path)`, when it returns a
// promise, keeps that request waiting until the promise settles (a slow network, for the tests),
// and when that promise is rejected the connection is dropped unanswered (a lost network).
export function startServer(root, port = 0, onServed = () => {}, hold = () => null) {
    const siteRoot = resolve(root);
    // The gzipped files sent, by file: { tag, body }, made again when the file changes.
    const compressedFiles = new Map();
    async function compressedBody(file, tag) {
        const kept = compressedFiles.get(file);
        if (kept?.tag === tag) return kept.body;
        const body = await gzipped(await readFile(file));
        compressedFiles.set(file, { tag, body });
        return body;
    }
    const server = createServer(async (request, response) => {
        try {
            await answer(request, response);
        } catch (error) {
            // Nothing a request does may end the server: answer 500 if still possible.
            console.error(`static server: ${request.method} ${request.url}: ${error.message}`);
            if (!response.headersSent) response.writeHead(500).end();
            else response.destroy();
        }
    });

    async function answer(request, response) {
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405, { Allow: 'GET, HEAD' }).end();
            return;
        }
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400).end();
            return;
        }
        try {
            await hold(path);
        } catch {
            request.socket.destroy();
            return;
        }
        const inSite = fileInSite(siteRoot, path);
        if (inSite === null) {
            response.writeHead(403).end();
            return;
        }
        const found = await findFile(inSite);
        if (found === null) {
            response.writeHead(404).end();
            return;
        }
        const { file, size, mtime } = found;
        const compressed =
            COMPRESSED.has(extname(file)) &&
            /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
        // Revalidation as any static server does it, so that a file fetched again unchanged (as the
        // service worker does while filling its cache) costs no body. Each encoding has its tag.
        const tag = `"${size}-${mtime.getTime()}${compressed ? '-gzip' : ''}"`;
        const headers = {
            ETag: tag,
            'Last-Modified': mtime.toUTCString(),
            'Cache-Control': 'no-cache',
            Vary: 'Accept-Encoding',
        };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        const type = TYPES[extname(file)] ?? 'application/octet-stream';
        if (compressed) {
            const body = await compressedBody(file, tag);
            response.writeHead(200, {
                ...headers,
                'Content-Type': type,
                'Content-Encoding': 'gzip',
                'Content-Length': body.length,
            });
            response.end(request.method === 'HEAD' ? undefined : body);
            if (request.method !== 'HEAD') onServed(path, size);
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Length': size });
        if (request.method === 'HEAD') {
            response.end();
            return;
        }
        // A file that cannot be read after all (removed, a disk error) ends this response only.
        const stream = createReadStream(file);
        stream.on('error', (error) => {
            console.error(`static server: reading ${file}: ${error.message}`);
            response.destroy();
        });
        stream.pipe(response);
        onServed(path, size);
    }

    return new Promise((resolvePromise, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolvePromise({ server, url: `http://localhost:${server.address().port}/` });
        });
    });
}

// Stops the server at once, dropping open connections, so that the site is truly unreachable.
export function stopServer(server) {
    server.closeAllConnections();
    return new Promise((resolvePromise) => server.close(resolvePromise));
}

// node tools/lib/static-server.mjs ROOT PORT
if (process.argv[1] && fileURLToPath(import.meta.url) === resolve(process.argv[1])) {
    const [root, port] = process.argv.slice(2);
    const { url } = await startServer(root, Number(port ?? 0));
    console.log(`Serving ${root} on ${url} (Ctrl+C stops)`);
}
