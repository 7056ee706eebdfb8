// The calculation module, loaded once: its loader, createOtacky (in the site's app.js with the
// page's scripts, in a script before them in the single-file page), and its wasm. When the wasm
// does not arrive or cannot be compiled (a dropped mobile connection, a browser without
// WebAssembly), loading fails with a message the user is shown, and the next attempt starts
// afresh. A module on its way is simply waited for.
import { calculator as words } from '#words';

import { siteFile } from '../site-file.js';

// The site's wasm, compiled early: the browser compiles it on threads of its own while the page is
// read, laid out and painted, and instantiating it after the first paint then takes a moment. The
// page's inline script in its head starts that (self.otackyCompiling); should it not have, as soon
// as the page's scripts run. Null where it is not being compiled (a page opened from a file has its
// wasm inside; an old browser), or once taken.
let compiling = null;

export function compileEarly() {
    if (
        typeof WebAssembly !== 'object' ||
        typeof WebAssembly.compileStreaming !== 'function' ||
        !location.protocol.startsWith('http')
    ) {
        return;
    }
    compiling =
        self.otackyCompiling ??
        WebAssembly.compileStreaming(
            fetch(siteFile('otacky.wasm'), { credentials: 'same-origin' }),
        );
    // Should it fail (no connection, a server's wrong type for it), the loader fetches the wasm
    // itself, as it would without this.
    compiling.catch(() => {});
}

async function startModule() {
    if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
    if (typeof createOtacky !== 'function') throw new Error('no loader of the module');
    const compiled = await compiling?.catch(() => null);
    compiling = null;
    if (!compiled) return createOtacky({ locateFile: siteFile });
    // The loader instantiates what was compiled; a failure there fails loading as the loader's own
    // would.
    let fail;
    const failed = new Promise((resolve, reject) => {
        fail = reject;
    });
    return Promise.race([
        failed,
        createOtacky({
            locateFile: siteFile,
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(compiled, imports).then(
                    (instance) => receive(instance, compiled),
                    fail,
                );
                return {};
            },
        }),
    ]);
}

// Returns a function that resolves to the module, loading it when it is neither loaded nor on
// its way. `onArrival(module)` is called once, when it first arrives. A failure's message is for
// the user; the cause is kept with it.
export function createCalculationLoader(onArrival) {
    let loading = null;
    return () => {
        loading ??= startModule().then(
            (otacky) => {
                onArrival(otacky);
                return otacky;
            },
            (cause) => {
                loading = null;
                throw new Error(
                    typeof WebAssembly === 'object' ? words.notLoaded : words.noWebAssembly,
                    {
                        cause,
                    },
                );
            },
        );
        return loading;
    };
}
