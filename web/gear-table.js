// The table "Otáčky při této rychlosti": one row for each gear with its engine speed, the gear in
// the gear field highlighted, and, beside a previous setup, the difference for each gear.

// rows: [{ gear, text, difference }] (difference: text or null); selectedGear: 1 to 3, or 0.
export function renderGearTable(table, rows, selectedGear, comparing) {
    const head = table.tHead.rows[0];
    head.cells[2].hidden = !comparing;
    const body = table.tBodies[0];
    body.replaceChildren();
    for (const { gear, text, difference } of rows) {
        const row = body.insertRow();
        row.dataset.gear = String(gear);
        if (gear === selectedGear) row.setAttribute('aria-current', 'true');
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = `${gear}. rychlost`;
        row.append(name);
        row.insertCell().textContent = text;
        const change = row.insertCell();
        change.hidden = !comparing;
        change.textContent = difference ?? '';
    }
}
