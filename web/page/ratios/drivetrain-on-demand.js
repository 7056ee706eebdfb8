// The drivetrain's helpers without their code on a first visit: the primary ratio from its teeth
// and the ratios under the gears table come with a part of their own (drivetrain-help.js, a file
// of the site) and their own module (helpers.js and helpers.wasm), fetched when the rider first
// opens the primary's helper or a press first gives a record to draw the ratios of. Should they
// not arrive, the helper or the ratios say so and the next opening or press asks again.
import { drivetrainOnDemand as words } from '#words';

let attempts = 0;

// page: { place, box, field, store, separator }: the primary's helper (a <details>), the ratios'
// box, and what the part takes besides (see drivetrain-help.js).
export function attachDrivetrainOnDemand(page) {
    let loading = null;
    const load = () =>
        (loading ??= import(`./drivetrain-help.js${attempts++ ? `?${attempts}` : ''}`)
            .then((code) => code.startDrivetrainHelp(page))
            .catch((error) => {
                console.error(error);
                loading = null;
                page.box.textContent = words.failed;
                if (page.place.open) page.place.append(words.failed);
            }));
    page.place.addEventListener('toggle', load);
    page.store.subscribe((state, before) => {
        if (state.record && state.record !== before.record) load();
    });
}
