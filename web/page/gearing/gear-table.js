// The table "Otáčky při této rychlosti": one row for each gear with its engine speed, the gear in
// the gear field highlighted and each engine speed over the limit said so; with an engine's limit,
// the road speed each gear reaches at it; and, beside a previous setup, the difference for each
// gear.
import { gearing as words } from '#words';

// rows: [{ gear, text, over, atLimit, difference }] (over: whether the engine speed is over the
// limit; atLimit, difference: text, or null when the column is not shown); selectedGear: 1 to 3,
// or 0.
export function renderGearTable(table, rows, selectedGear) {
    const limited = rows.some((row) => row.atLimit !== null);
    const comparing = rows.some((row) => row.difference !== null);
    const head = table.tHead.rows[0];
    head.cells[2].hidden = !limited;
    head.cells[3].hidden = !comparing;
    const body = table.tBodies[0];
    body.replaceChildren();
    for (const { gear, text, over, atLimit, difference } of rows) {
        const row = body.insertRow();
        row.dataset.gear = String(gear);
        if (gear === selectedGear) row.setAttribute('aria-current', 'true');
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = words.gears[gear - 1];
        row.append(name);
        const speed = row.insertCell();
        speed.textContent = text;
        if (over) {
            const mark = document.createElement('span');
            mark.className = 'over-limit';
            mark.textContent = ` ${words.overLimit}`;
            speed.append(mark);
        }
        for (const [value, shown] of [
            [atLimit, limited],
            [difference, comparing],
        ]) {
            const cell = row.insertCell();
            cell.hidden = !shown;
            cell.textContent = value ?? '';
        }
    }
}
