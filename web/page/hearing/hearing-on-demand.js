// "Otáčky podle zvuku" without its code on a first visit: the section's controls are in the page,
// the code that listens (listening.js, a file of its own on the site, and the reading module it
// fetches) arrives when the rider first presses "Poslouchat motor". Should it not arrive, the
// status line says so and the next press asks again.
import { onDemand } from '#words';

let attempts = 0;
const importListening = () =>
    attempts++ === 0 ? import('./listening.js') : import(`./listening.js?${attempts}`);

// page as attachListening takes it.
export function attachHearingOnDemand(section, page) {
    const button = section.querySelector('#listen');
    const status = section.querySelector('#hearing-status');
    let attached = null;
    button.addEventListener('click', async () => {
        if (!attached) {
            button.disabled = true;
            try {
                const { attachListening } = await importListening();
                attached ??= attachListening(section, page);
            } catch (error) {
                console.error(error);
                status.textContent = onDemand.hearing;
                return;
            } finally {
                button.disabled = false;
            }
        }
        await attached.toggle();
    });
}
