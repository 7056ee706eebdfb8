// "Rychlost jízdy při zvolených otáčkách" without its code on a first visit: the section's field is
// in the page (its text is a setup's, kept in the page's state as typed), and the code that answers
// it (gear-speeds.js, a file of its own on the site) arrives when the rider first opens the
// section, with the helpers' module it reads a tyre size the speedometer was set for with (so that
// the section draws every state as it comes). Should either not arrive, the next opening (or
// closing) asks again.

let attempts = 0;
// Another address after a failure, which a browser keeps; the code kept once it has come.
let code = null;
const importCode = () =>
    (code ??= (
        attempts++ === 0 ? import('./gear-speeds.js') : import(`./gear-speeds.js?${attempts}`)
    ).catch((error) => {
        code = null;
        throw error;
    }));

// section: the <details> of the section; page as attachGearSpeeds takes it, with helpers() (the
// helpers' module's loader) besides.
export function attachGearSpeedsOnDemand(section, page) {
    const open = () =>
        Promise.all([importCode(), page.helpers()]).then(
            ([{ attachGearSpeeds }, helpers]) => attachGearSpeeds(section, page, helpers),
            (error) => {
                console.error(error);
                section.addEventListener('toggle', open, { once: true });
            },
        );
    section.addEventListener('toggle', open, { once: true });
}
