// Offline use after the first visit; a page opened from a file cannot have a service worker. Its
// filling the cache waits until the page has loaded and can compute, so as not to compete with
// the first visit.
export function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
    const register = () => navigator.serviceWorker.register('sw.js');
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
}
