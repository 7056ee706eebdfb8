// The drivetrain's ratios in the gearing section, drawn from a drawing of the gearing section (see
// gearing.js): the primary and the secondary ratio, and for each gear the gearbox's ratio as the
// core has it and the overall ratio (engine turns for one turn of the wheel), all as the module
// writes them, each with the figure behind it in its title and data-exact. On the printed sheet
// too.
import { drivetrain as words, gearing } from '#words';

import { moduleSetup } from '../calculator/module-setup.js';
import { textParts } from './ratio-words.js';

// A figure as an element: what is shown, and the figure behind it.
function figure({ shown, exact }) {
    const element = document.createElement('span');
    element.className = 'ratio';
    element.textContent = shown;
    element.title = exact;
    element.dataset.exact = exact;
    return element;
}

// A catalogue's text with its marks replaced by the figures of `figures` (by mark).
const withFigures = (text, figures) =>
    textParts(text).map((part) => (typeof part === 'string' ? part : figure(figures[part.mark])));

// A row for each gear, as the gears table has them: its gearbox ratio and its overall ratio.
function ratioTable(ratios) {
    const table = document.createElement('table');
    table.id = 'ratio-table';
    table.createCaption().append(...withFigures(words.ratiosCaption, ratios));
    const head = table.createTHead().insertRow();
    head.insertCell();
    for (const name of [words.gearbox, words.overall]) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = name;
        head.append(cell);
    }
    const body = table.createTBody();
    gearing.gears.forEach((gear, i) => {
        const row = body.insertRow();
        const heading = document.createElement('th');
        heading.scope = 'row';
        heading.textContent = gear;
        row.append(heading);
        for (const figures of [ratios.gearbox, ratios.overall]) {
            row.insertCell().append(figure(figures[i]));
        }
    });
    return table;
}

// box: where the ratios go; helpers: the drivetrain's helpers' module.
export function drawRatios(box, helpers, { texts, separator }) {
    const ratios = helpers.ratios(moduleSetup(texts), separator);
    if (ratios.kind !== 'OK') {
        box.textContent = words.ratiosFailed;
        return;
    }
    const note = document.createElement('p');
    note.append(document.createElement('small'));
    note.firstChild.textContent = words.overallNote;
    box.replaceChildren(ratioTable(ratios), note);
}
