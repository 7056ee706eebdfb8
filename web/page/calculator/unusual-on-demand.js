// The lines that say a figure in the calculator's fields is unusual, without their code on a first
// visit: it (unusual-lines.js, a file of its own on the site) arrives with the first input into a
// field the command reads, typed or brought by a link, a setup or an earlier visit, and then
// draws what the fields hold. Should it (or the module) not arrive, the next input asks again;
// the lines are advice only, and say nothing of it.
import { fields } from '#form';

let attempts = 0;
const importLines = () =>
    attempts++ === 0 ? import('./unusual-lines.js') : import(`./unusual-lines.js?${attempts}`);

// The arguments as attachUnusualLines takes them.
export function attachUnusualOnDemand(...given) {
    const reach = (event) => {
        if (!Object.values(fields).includes(event.target.id)) return;
        document.removeEventListener('input', reach, true);
        importLines()
            .then(({ attachUnusualLines }) => attachUnusualLines(...given))
            .catch(() => document.addEventListener('input', reach, true));
    };
    document.addEventListener('input', reach, true);
}
