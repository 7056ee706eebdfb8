// The drivetrain's helpers' part, fetched when first used (see ratio-help-on-demand.js): with the
// helpers' module, the primary ratio from its teeth and the ratios of the gearing section, drawn
// from the page's state (the record of the last press) from now on.
import { drivetrain as words } from '#words';

import { moduleSetup } from '../calculator/module-setup.js';
import { pageSeparator } from '../calculator/page-separator.js';
import { attachPrimaryHelp } from './primary-help.js';
import { drawRatios } from './ratios-table.js';

const field = (id) => document.getElementById(id);

// store: the page's state; loadHelpers(): the helpers' module's loader. Settles once the module
// has arrived and both answer.
export default async function startRatioHelp(store, loadHelpers) {
    const helpers = await loadHelpers();
    const place = field('primary-help');
    // What a failed load said there before.
    place.firstChild.textContent = words.primaryHelp;
    attachPrimaryHelp(place, helpers, { field, store, separator: pageSeparator });
    // At the section's end, after the chart, the matrix and the link's buttons: it arrives after
    // the press that first gives a result, and nothing the rider may be about to tap moves down
    // when it does.
    const box = document.createElement('div');
    box.id = 'ratios';
    field('gearing').append(box);
    // After the frame that shows the press's result: the ratios are not what the rider looks at
    // first, and drawing them beforehand would hold that frame back.
    let scheduled = false;
    const draw = (state, before = null) => {
        if (!state.record || state.record === before?.record || scheduled) return;
        scheduled = true;
        requestAnimationFrame(() =>
            setTimeout(() => {
                scheduled = false;
                drawRatios(box, helpers, store.state().record);
            }),
        );
    };
    store.subscribe(draw);
    draw(store.state());
    // The browser compiles the module's functions on their first call: called once ahead of the
    // first press, which then draws the ratios as quickly as the ones after it.
    if (!store.state().record) helpers.ratios(moduleSetup(store.state().fields), pageSeparator());
}
