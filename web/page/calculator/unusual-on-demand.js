// The lines that say a figure in the calculator's fields is unusual, without their code on a first
// visit: it (unusual-lines.js, a file of its own on the site) arrives with the first input into one
// of those fields, typed or brought by a link, a setup or an earlier visit, and then draws what the
// fields hold. Should it not arrive, the next input asks again; the lines are advice only.
import { fields, usual } from '#form';

let attempts = 0;
const importLines = () =>
    attempts++ === 0 ? import('./unusual-lines.js') : import(`./unusual-lines.js?${attempts}`);

// field, store and separator as attachUnusualLines takes them; calculation() the module's loader.
export function attachUnusualOnDemand(field, store, calculation, separator) {
    const ids = new Set(Object.keys(usual).map((name) => fields[name]));
    let loading = null;
    function reach(event) {
        if (loading || !ids.has(event.target.id)) return;
        loading = Promise.all([importLines(), calculation()]).then(
            ([{ attachUnusualLines }, otacky]) => {
                document.removeEventListener('input', reach, true);
                attachUnusualLines(field, store, otacky, separator);
            },
            (error) => {
                console.error(error);
                loading = null;
            },
        );
    }
    document.addEventListener('input', reach, true);
}
