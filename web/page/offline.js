// Offline use after the first visit; a page opened from a file cannot have a service worker. Its
// filling the cache waits until the page has loaded and can compute, so as not to compete with
// the first visit.
import { siteFile } from './site-file.js';

export function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
    const register = () => navigator.serviceWorker.register(siteFile('sw.js'));
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
}
