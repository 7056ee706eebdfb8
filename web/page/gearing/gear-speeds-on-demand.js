// "Rychlost jízdy při zvolených otáčkách" without its code on a first visit: the section's field is
// in the page (its text is a setup's, kept in the page's state as typed), and the code that answers
// it (gear-speeds.js, a file of its own on the site) arrives when the rider first opens the
// section. Should it not arrive, the next opening (or closing) asks again.

let attempts = 0;

// section: the <details> of the section; page as attachGearSpeeds takes it.
export function attachGearSpeedsOnDemand(section, page) {
    const open = () =>
        (attempts++ === 0
            ? import('./gear-speeds.js')
            : import(`./gear-speeds.js?${attempts}`)
        ).then(
            ({ attachGearSpeeds }) => attachGearSpeeds(section, page),
            (error) => {
                console.error(error);
                section.addEventListener('toggle', open, { once: true });
            },
        );
    section.addEventListener('toggle', open, { once: true });
}
