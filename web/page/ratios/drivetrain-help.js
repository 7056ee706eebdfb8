// The drivetrain's helpers' part, fetched when first used (see drivetrain-on-demand.js): its
// module, the primary ratio from its teeth and the ratios under the gears table, drawn from the
// page's state (the record of the last press) from now on.
import { loadHelpers } from './helpers-module.js';
import { attachPrimaryHelp } from './primary-help.js';
import { drawRatios } from './ratios-table.js';

// page: { place, box, field, store, separator }: the primary's helper and what it takes (see
// attachPrimaryHelp), and the ratios' box. Settles once the module has arrived and both answer.
export async function startDrivetrainHelp(page) {
    const helpers = await loadHelpers();
    const { place, box, store } = page;
    // What a failed load said before.
    for (const node of [...place.childNodes]) {
        if (node.nodeType === Node.TEXT_NODE) node.remove();
    }
    attachPrimaryHelp(place, helpers, page);
    place.dataset.ready = 'true';
    const draw = (state, before = null) => {
        if (state.record && state.record !== before?.record) drawRatios(box, helpers, state.record);
    };
    store.subscribe(draw);
    draw(store.state());
}
