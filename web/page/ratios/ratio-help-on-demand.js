// The drivetrain's ratio helpers without their code on a first visit: the primary ratio from its
// teeth and the ratios of the gearing section come with a part of their own (ratio-help.js, a file
// of the site) and the helpers' module (helpers.js and helpers.wasm), fetched when the rider first
// opens the primary's helper or a press first gives a record to draw the ratios of. Should they
// not arrive, the helper's heading says so, as a press says that the calculation did not (the
// ratios, as the chart, are left out), and the next opening or press asks again.
import { calculator as words } from '#words';

import { failureText } from '../calculator/window-rules.js';

let attempts = 0;

// place: the primary's helper (a <details>); store: the page's state; loadHelpers(): the helpers'
// module's loader. Returns the loading, for the page to start ahead of the first press, once the
// rider moves.
export function attachRatioHelpOnDemand(place, store, loadHelpers) {
    let loading = null;
    const load = () =>
        // Another address after a failure, which a browser keeps (the single file has it inside).
        (loading ??= (
            attempts++ ? import(`./ratio-help.js?${attempts}`) : import('./ratio-help.js')
        )
            .then((code) => code.default(store, loadHelpers))
            .catch((error) => {
                console.error(error);
                loading = null;
                place.firstChild.textContent = failureText(words.notLoaded);
            }));
    // The page's only handler of it.
    place.ontoggle = load;
    store.subscribe((state, before) => state.record !== before.record && load());
    return load;
}
