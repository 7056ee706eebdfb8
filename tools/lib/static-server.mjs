// A static file server for the web edition's site, on localhost only. Used by tools/serve-web,
// the browser tests and the web benchmark.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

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

// Serves `root` on 127.0.0.1:`port` (0: any free port). Resolves to the server and its base URL.
// `onServed(path, bytes)`, when given, hears of every file sent; `hold(path)`, when it returns a
// promise, keeps that request waiting until the promise settles (a slow network, for the tests).
export function startServer(root, port = 0, onServed = () => {}, hold = () => null) {
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        await hold(path);
        let file = normalize(join(root, path));
        // Only files inside the site, whatever the path says.
        if (file !== normalize(root) && !file.startsWith(normalize(root) + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if (statSync(file).isDirectory()) file = join(file, 'index.html');
            statSync(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        // Revalidation as any static server does it, so that a file fetched again unchanged (as the
        // service worker does while filling its cache) costs no body.
        const { size, mtime } = statSync(file);
        const tag = `"${size}-${mtime.getTime()}"`;
        const headers = { ETag: tag, 'Last-Modified': mtime.toUTCString(), 'Cache-Control': 'no-cache' };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        response.writeHead(200, {
            ...headers,
            'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
            'Content-Length': size,
        });
        createReadStream(file).pipe(response);
        onServed(path, size);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolve({ server, url: `http://localhost:${server.address().port}/` });
        });
    });
}

// Stops the server at once, dropping open connections, so that the site is truly unreachable.
export function stopServer(server) {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
}

// node tools/lib/static-server.mjs ROOT PORT
if (import.meta.url === `file://${process.argv[1]}`) {
    const [root, port] = process.argv.slice(2);
    const { url } = await startServer(root, Number(port));
    console.log(`Serving ${root} on ${url} (Ctrl+C stops)`);
}
