// The helpers under "Obvod kola [m]" without their code on a first visit: their fields are in the
// page, and the code that answers them (circumference-help.js, a file of its own on the site)
// arrives when the rider first reaches for them (a pointer over them or pressed there, or the focus
// in them), and the helpers' module it asks with it. What was typed before they arrived is
// answered once they have. Should the code not arrive, the helper reached says so and the next
// reach asks again (a module not arriving the helper typed into says alike).
import { onDemand } from '#words';

const REACHES = ['pointerover', 'pointerdown', 'focusin', 'input'];

let attempts = 0;
const importHelpers = () =>
    attempts++ === 0
        ? import('./circumference-help.js')
        : import(`./circumference-help.js?${attempts}`);

// field, modules and separator as attachCircumferenceHelp takes them. The helpers' place has
// data-ready once the code runs them.
export function attachHelpersOnDemand(place, field, modules, separator) {
    let loading = null;
    function reach(event) {
        if (loading) return;
        loading = importHelpers().then(
            ({ attachCircumferenceHelp }) => {
                attachCircumferenceHelp(field, modules, separator);
                place.dataset.ready = 'true';
                for (const type of REACHES) place.removeEventListener(type, reach, true);
            },
            (error) => {
                console.error(error);
                loading = null;
                const output = event.target.closest('.help')?.querySelector('output');
                if (output) output.value = onDemand.helpers;
            },
        );
    }
    for (const type of REACHES) place.addEventListener(type, reach, true);
}
