// The lines beside the calculator's fields that say a figure is unusual for a Jawa 20, 21 or 23,
// drawn from the page's state as the fields are typed: each a line under its field, which the
// field names as its description, in the look of the page's hints. The module reads each text
// as a press would; the press is left as it is.
import { fields, usual } from '#form';

import { SETUP_FIELDS } from '../setups/setup-fields.js';
import { unusualFigure } from './unusual-figures.js';

// A line under the field `input` (an element), which it is described by besides its hints.
function lineFor(input) {
    const line = document.createElement('p');
    line.className = 'hints';
    line.id = `${input.id}-unusual`;
    line.setAttribute('role', 'status');
    line.hidden = true;
    input.closest('.field').after(line);
    const described = input.getAttribute('aria-describedby');
    input.setAttribute('aria-describedby', described ? `${described} ${line.id}` : line.id);
    return line;
}

// field(id): an element of the page; store: the page's state; calculation(): the module's loader;
// separator(): the page's. The root element has data-unusual-ready once the lines follow the state
// (never without the module: a press says that).
export async function attachUnusualLines(field, store, calculation, separator) {
    const otacky = await calculation();
    const keyOf = Object.fromEntries(Object.entries(SETUP_FIELDS).map(([key, id]) => [id, key]));
    const lines = Object.keys(usual).map((name) => {
        const input = field(fields[name]);
        return { name, key: keyOf[input.id], line: lineFor(input) };
    });
    function draw(state, before = null) {
        const used = separator();
        for (const { name, key, line } of lines) {
            const text = state.fields[key];
            if (before && before.fields[key] === text) continue;
            const said = unusualFigure(name, otacky.readNumber(text, used), (value) =>
                otacky.numberToText(value, used),
            );
            // Shown before it is filled, so that a reader hears the line as it comes.
            if (said) line.hidden = false;
            line.textContent = said ?? '';
            if (!said) line.hidden = true;
        }
    }
    store.subscribe(draw);
    draw(store.state());
    document.documentElement.dataset.unusualReady = 'true';
}
