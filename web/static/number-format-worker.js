// Started by the page as it loads: sets up the browser's number formats on a thread of its own.
// The first number format takes the browser tens of milliseconds, once for the page's whole
// process; done here, the page's own reading of the decimal separator is quick and blocks nothing.
new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language).formatToParts(1.5);
postMessage('ready');
