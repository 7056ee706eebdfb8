// "Rychlost jízdy při zvolených otáčkách" at work (a file of its own on the site, fetched when the
// rider first opens the section, see gear-speeds-on-demand.js): the buttons that put the engine's
// limit or the highest engine speed heard into its field, and the table of the road speed in each
// gear at that engine speed (with what the speedometer shows there), drawn from the page's state
// whenever what it shows changes. Its field is in the page from the start and kept in the state as
// every field of a setup is; the buttons, the table and the words in them come with this code.
import { gearSpeeds as words } from '#words';

import { gearSpeedsShown, takenEngineSpeed } from './gear-speeds-rules.js';

function buttonOf(id, text) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = id;
    button.textContent = text;
    button.disabled = true;
    return button;
}

// A column heading with its unit kept whole.
function headingOf(text, unit) {
    const heading = document.createElement('th');
    heading.scope = 'col';
    heading.append(`${text} `);
    if (unit) {
        const kept = document.createElement('span');
        kept.className = 'unit';
        kept.textContent = `[${unit}]`;
        heading.append(kept);
    }
    return heading;
}

// The buttons, the table and the status line, added to the section under its field.
function addParts(section) {
    const buttons = document.createElement('div');
    buttons.className = 'share';
    const limit = buttonOf('speeds-limit', words.takeLimit);
    const heard = buttonOf('speeds-heard', words.takeHeard);
    buttons.append(limit, heard);
    const table = document.createElement('table');
    table.id = 'gear-speeds-table';
    table.hidden = true;
    table.createCaption();
    table
        .createTHead()
        .insertRow()
        .append(
            headingOf(words.gearColumn, ''),
            headingOf(words.speedColumn, 'km/h'),
            headingOf(words.dialColumn, 'km/h'),
        );
    table.createTBody();
    const note = document.createElement('p');
    note.className = 'hints';
    note.setAttribute('role', 'status');
    section.append(buttons, table, note);
    return { field: section.querySelector('input'), limit, heard, table, note };
}

// The table drawn from what gearSpeedsShown gives (its rows not null).
function drawTable(table, shown) {
    table.caption.textContent = shown.caption;
    table.tHead.rows[0].cells[2].hidden = !shown.dial;
    const body = table.tBodies[0];
    body.replaceChildren();
    for (const { gear, name: gearName, speed, dial } of shown.rows) {
        const row = body.insertRow();
        row.dataset.gear = String(gear);
        if (gear === shown.selected) row.setAttribute('aria-current', 'true');
        const heading = document.createElement('th');
        heading.scope = 'row';
        heading.textContent = gearName;
        row.append(heading);
        row.insertCell().textContent = speed;
        const dialCell = row.insertCell();
        dialCell.hidden = !shown.dial;
        dialCell.textContent = dial ?? '';
    }
}

// page: { loaded() (the calculation module once it has arrived, null before), store (the page's
// state: the section's field, the last press, the speedometer's set-for circumference, the
// engine's limit and the highest heard are read from it) }; helpers: the helpers' module. The
// section has data-ready once this runs it.
export function attachGearSpeeds(section, page, helpers) {
    const parts = addParts(section);
    const label = section.querySelector('label').textContent.trim().replace(/\s*:$/, '');
    const hint = words.hint;
    let drawn = null;

    function draw(state) {
        parts.limit.disabled = takenEngineSpeed(state, 'limit') === null;
        parts.heard.disabled = takenEngineSpeed(state, 'heard') === null;
        const otacky = page.loaded();
        const inputs = JSON.stringify([state.record, state.fields.o, state.fields.ss]);
        // Without the module (a moment at most: the section shows after a press) the next change
        // of the state draws it.
        if (!otacky || inputs === drawn) return;
        drawn = inputs;
        const shown = gearSpeedsShown(otacky, helpers, state, label);
        parts.note.textContent = shown.note || (shown.rows ? '' : hint);
        parts.table.hidden = shown.rows === null;
        if (shown.rows) {
            drawTable(parts.table, shown);
            section.dataset.rows = 'true';
        } else {
            delete section.dataset.rows;
        }
    }

    // As when typed: the state hears it from the field's input event.
    function take(source) {
        const text = takenEngineSpeed(page.store.state(), source);
        if (text === null) return;
        parts.field.value = text;
        parts.field.dispatchEvent(new Event('input', { bubbles: true }));
        parts.field.focus();
    }
    parts.limit.addEventListener('click', () => take('limit'));
    parts.heard.addEventListener('click', () => take('heard'));

    page.store.subscribe(draw);
    draw(page.store.state());
    section.dataset.ready = 'true';
}
