// The table "Otáčky podle pastorku a rozety": the engine speed for every pinion (a column each) and
// sprocket (a row each) in the spin buttons' ranges, the pair in the fields highlighted, cells
// over the engine's limit marked. Choosing a cell (a click, or Enter or Space on it) hands its pair
// to `choose`. One cell is in the tab order; the arrow keys, Home, End, PageUp and PageDown move
// between cells.
import { gearing as words } from '#words';

import { gridMove } from './grid-keys.js';

// A whole number range lowest..highest, as an array.
const range = (lowest, highest) =>
    Array.from({ length: highest - lowest + 1 }, (_, i) => lowest + i);

// The matrix's head and body: a column a pinion, a row a sprocket. Returns cells[row][column].
function buildCells(table, pinions, sprockets) {
    table.tHead.rows[0].cells[1].colSpan = pinions.length;
    for (const pinion of pinions) {
        const header = document.createElement('th');
        header.scope = 'col';
        header.textContent = String(pinion);
        table.tHead.rows[1].append(header);
    }
    return sprockets.map((sprocket) => {
        const row = table.tBodies[0].insertRow();
        const header = document.createElement('th');
        header.scope = 'row';
        header.textContent = String(sprocket);
        row.append(header);
        return pinions.map((pinion) => {
            const cell = row.insertCell();
            cell.tabIndex = -1;
            cell.dataset.pinion = String(pinion);
            cell.dataset.sprocket = String(sprocket);
            // Its text alone: a cell over the limit gets the note after it. Few elements keep
            // showing the matrix the first time, and restyling it, quick.
            cell.append('');
            return cell;
        });
    });
}

// One cell drawn: its text, whether it is over the limit (`overNote` a copy of the note after it
// then), and whether it is the pair in the fields. Only what changed is written: a press then
// restyles and lays out no more than that (the matrix often stays as it was).
function renderCell(cell, { text, over, current }, overNote) {
    if (cell.firstChild.data !== text) cell.firstChild.data = text;
    if (cell.classList.contains('over') !== over) {
        cell.classList.toggle('over', over);
        if (over) cell.append(overNote.cloneNode(true));
        else cell.lastChild.remove();
    }
    if (current !== cell.hasAttribute('aria-current')) {
        if (current) cell.setAttribute('aria-current', 'true');
        else cell.removeAttribute('aria-current');
    }
}

export function createSprocketMatrix(
    table,
    { pinions: [pinionLow, pinionHigh], sprockets: [sprocketLow, sprocketHigh] },
    choose,
) {
    const pinions = range(pinionLow, pinionHigh);
    const sprockets = range(sprocketLow, sprocketHigh);
    // cells[row][column]: the sprocket's row, the pinion's column.
    const cells = buildCells(table, pinions, sprockets);
    // What a screen reader says after the engine speed of a cell over the limit.
    const overNote = document.createElement('span');
    overNote.className = 'visually-hidden';
    overNote.textContent = ` ${words.overLimit}`;
    let focusable = cells[0][0];
    focusable.tabIndex = 0;

    function makeFocusable(cell) {
        if (cell === focusable) return;
        focusable.tabIndex = -1;
        focusable = cell;
        cell.tabIndex = 0;
    }

    const cellOf = (target) => target.closest?.('td[data-pinion]');
    const pick = (cell) => choose(Number(cell.dataset.pinion), Number(cell.dataset.sprocket));
    table.addEventListener('click', (event) => {
        const cell = cellOf(event.target);
        if (!cell) return;
        makeFocusable(cell);
        pick(cell);
    });
    table.addEventListener('keydown', (event) => {
        const cell = cellOf(event.target);
        if (!cell) return;
        if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
            pick(cell);
            return;
        }
        const from = [
            sprockets.indexOf(Number(cell.dataset.sprocket)),
            pinions.indexOf(Number(cell.dataset.pinion)),
        ];
        const to = gridMove(
            event.key,
            event.ctrlKey || event.metaKey,
            from,
            sprockets.length,
            pinions.length,
        );
        if (!to) return;
        event.preventDefault();
        const next = cells[to[0]][to[1]];
        makeFocusable(next);
        next.focus();
    });

    return {
        pinions: Float64Array.from(pinions),
        sprockets: Float64Array.from(sprockets),
        // values, texts: a point a cell, row by row (a text of "" where there is no result);
        // limit: rpm, or null; pair: [pinion, sprocket] of the fields, or null when they name no
        // cell.
        render({ values, texts, limit, pair }) {
            table.classList.toggle('limited', limit !== null);
            for (const [r, row] of cells.entries()) {
                for (const [c, cell] of row.entries()) {
                    const i = r * pinions.length + c;
                    const current =
                        pair !== null && pinions[c] === pair[0] && sprockets[r] === pair[1];
                    const over = limit !== null && values[i] > limit;
                    renderCell(cell, { text: texts[i] || '—', over, current }, overNote);
                    // Tabbing into the table lands on the pair in the fields, unless a cell has
                    // the focus now.
                    if (current && !table.contains(document.activeElement)) makeFocusable(cell);
                }
            }
        },
    };
}
