// Settles once reading the separator is quick. The browser's first number format takes it tens of
// milliseconds to set up, which would hold up the start or the first press: a worker does that on
// another thread while the page loads. A page opened from a file has no workers: there, or should
// the worker not be made, fail or not answer within a few seconds, the page sets it up itself
// when idle.
import { siteFile } from '../site-file.js';

const WORKER_PATIENCE_MS = 3000;

export const numberFormatsReady = new Promise((resolve) => {
    if (!location.protocol.startsWith('http')) {
        resolve();
        return;
    }
    setTimeout(resolve, WORKER_PATIENCE_MS);
    try {
        const worker = new Worker(siteFile('number-format-worker.js'));
        worker.onmessage = worker.onerror = () => {
            worker.terminate();
            resolve();
        };
    } catch (error) {
        console.error(error);
        resolve();
    }
});
