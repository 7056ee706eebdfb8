// Offline use after the first visit; a page opened from a file cannot have a service worker. Its
// filling the cache waits until the page has loaded and can compute, so as not to compete with
// the first visit. Then, when the page is idle, the worker is asked to keep everything else the
// site may need later (every language's page, the saved setups' code, the listening's), so that
// a garage without signal has all of it; not while the browser asks to save data. The page says
// once, quietly, when that is done.
import { siteFile } from './site-file.js';
import { whenIdle } from './when-idle.js';

const SAID = 'otacky-offline-said';

export function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
    const register = () => {
        navigator.serviceWorker.register(siteFile('sw.js')).then(keepForOffline, () => {});
    };
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
}

function keepForOffline() {
    if (navigator.connection?.saveData) return;
    navigator.serviceWorker.addEventListener('message', (event) => {
        if (event.data === 'kept-for-offline') keptForOffline();
    });
    navigator.serviceWorker.ready.then((registration) =>
        whenIdle(() => registration.active?.postMessage('keep-for-offline')),
    );
}

function keptForOffline() {
    const status = document.getElementById('offline-status');
    let said = false;
    try {
        said = localStorage.getItem(SAID) !== null;
        localStorage.setItem(SAID, '1');
    } catch {
        // Storage refused: said at each visit, then.
    }
    if (!said) status.textContent = status.dataset.ready;
    document.documentElement.dataset.offline = 'ready';
}
