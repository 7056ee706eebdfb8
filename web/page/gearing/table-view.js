// The gears table, drawn from a drawing of the gearing section (see gearing.js): at the entered
// speed, from one call to the module, each engine speed over the limit marked, and beside another
// setup the difference from it, its head naming that setup.
import { gearing as words } from '#words';

import { overLimit } from '../press-record.js';
import { fill } from '../wording.js';
import { GEARS } from './gear-lines.js';
import { renderGearTable } from './gear-table.js';
import { moduleSetup } from '../calculator/module-setup.js';

// "+136,2 ot/min (+2,1 %)": the change from the other setup's engine speed, as the module computes
// and writes it (a no-break space keeps the percentage whole on a narrow screen), a fall with the
// minus sign every language prints ("−321,5"), not a hyphen.
function difference({ difference: rpm, percent }) {
    if (rpm === null || rpm === '') return '—';
    const signed = (text) => text.replace(/^-/, '\u2212');
    return percent === ''
        ? fill(words.difference, { rpm: signed(rpm) })
        : fill(words.differencePercent, { rpm: signed(rpm), percent: signed(percent) });
}

// Returns draw(drawing), which returns the module's rows of the table.
export function createTableView(section) {
    const table = section.querySelector('#gear-table');
    const differenceHead = table.tHead.rows[0].cells[3];
    const previousName = differenceHead.textContent;
    return ({ otacky, texts, separator, limit, beside, compared }) => {
        differenceHead.textContent = compared
            ? fill(words.differenceFromSetup, { name: compared.name })
            : previousName;
        const rows = otacky.gearTable(
            moduleSetup(texts),
            beside && moduleSetup(beside),
            texts.n === '' ? null : texts.n,
            separator,
        );
        const shown = (text) => (text === '' ? '—' : text);
        renderGearTable(
            table,
            GEARS.map((gear, i) => ({
                gear,
                text: rows[i].kind === 'OK' ? rows[i].text : '—',
                over: rows[i].kind === 'OK' && overLimit(rows[i].value, limit),
                atLimit: texts.n === '' ? null : shown(rows[i].atLimit),
                difference: beside ? difference(rows[i]) : null,
            })),
            otacky.selectedGear(texts.g, separator),
        );
        return rows;
    };
}
