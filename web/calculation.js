// The calculation module, loaded once: its loader, createOtacky (in the site's app.js with the
// page's scripts, in a script before them in the single-file page), and its wasm. When the wasm
// does not arrive or cannot be compiled (a dropped mobile connection, a browser without
// WebAssembly), loading fails with a message the user is shown, and the next attempt starts
// afresh. A module on its way is simply waited for.

const NOT_LOADED = 'Výpočet se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu';
const NO_WEBASSEMBLY = 'Tento prohlížeč neumí WebAssembly, bez kterého výpočet nefunguje. ' +
    'Otevřete stránku v novějším prohlížeči';

async function startModule() {
    if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
    if (typeof createOtacky !== 'function') throw new Error('no loader of the module');
    return createOtacky();
}

// Returns a function that resolves to the module, loading it when it is neither loaded nor on
// its way. `onArrival(module)` is called once, when it first arrives. A failure's message is for
// the user; the cause is kept with it.
export function createCalculationLoader(onArrival) {
    let loading = null;
    return () => {
        loading ??= startModule().then((otacky) => {
            onArrival(otacky);
            return otacky;
        }, (cause) => {
            loading = null;
            throw new Error(typeof WebAssembly === 'object' ? NOT_LOADED : NO_WEBASSEMBLY, { cause });
        });
        return loading;
    };
}
