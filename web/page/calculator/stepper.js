// Spin buttons: a pair of arrows beside a field that step a whole number by 1 within a range,
// with no wrap-around, repeat at a steady pace while held, and answer the Up and Down keys in the
// field. The field itself still takes any text.
//
// Stepping starts from the field's text when that is a whole number (brought into the range
// first: "120" in a 0–100 field steps down to 99), otherwise from where the arrows last were;
// the desktop windows' rule (window-rules.js).
import { steppedPosition, wholeNumber } from './window-rules.js';

// Same pace for the whole hold: the first repeat after a pause, then a steady rate.
const REPEAT_DELAY_MS = 400;
const REPEAT_INTERVAL_MS = 60;

const SVG = 'http://www.w3.org/2000/svg';

// The arrow buttons: out of the tab order, as on the desktop, where the Up and Down keys in the
// field do the same; named for screen readers by the stepper's data-up and data-down.
function addArrows(stepper) {
    const arrows = [];
    for (const [step, name, shape] of [
        [1, stepper.dataset.up, 'M0 6 5 0 10 6z'],
        [-1, stepper.dataset.down, 'M0 0 5 6 10 0z'],
    ]) {
        const arrow = document.createElement('button');
        arrow.type = 'button';
        arrow.tabIndex = -1;
        arrow.dataset.step = String(step);
        arrow.setAttribute('aria-label', name);
        // Made as elements: parsing markup would set up the page's HTML parser while it starts.
        const svg = document.createElementNS(SVG, 'svg');
        svg.setAttribute('viewBox', '0 0 10 6');
        svg.setAttribute('aria-hidden', 'true');
        const path = document.createElementNS(SVG, 'path');
        path.setAttribute('d', shape);
        svg.append(path);
        arrow.append(svg);
        stepper.append(arrow);
        arrows.push(arrow);
    }
    return arrows;
}

// Ties `stepper` (an element with data-lowest, data-highest, data-up and data-down) to `field`
// and gives it its two arrows; the position starts from the field's text.
export function attachStepper(stepper, field) {
    const lowest = Number(stepper.dataset.lowest);
    const highest = Number(stepper.dataset.highest);
    let position = Math.min(highest, Math.max(lowest, wholeNumber(field.value) ?? lowest));

    function step(direction) {
        position = steppedPosition(field.value, position, lowest, highest, direction);
        field.value = String(position);
    }

    let delay = 0;
    let repeat = 0;
    function release() {
        clearTimeout(delay);
        clearInterval(repeat);
    }

    for (const arrow of addArrows(stepper)) {
        const direction = Number(arrow.dataset.step);
        arrow.addEventListener('pointerdown', (event) => {
            if (event.button !== 0) return;
            // Keeps the focus in the field, as the desktop's arrows do.
            event.preventDefault();
            release();
            step(direction);
            delay = setTimeout(() => {
                repeat = setInterval(() => step(direction), REPEAT_INTERVAL_MS);
            }, REPEAT_DELAY_MS);
        });
        for (const type of ['pointerup', 'pointerleave', 'pointercancel']) {
            arrow.addEventListener(type, release);
        }
        // A long touch must not open a menu instead of repeating.
        arrow.addEventListener('contextmenu', (event) => event.preventDefault());
        // Pressed without a pointer (a screen reader, the keyboard): one step.
        arrow.addEventListener('click', (event) => {
            if (event.detail === 0) step(direction);
        });
    }

    field.addEventListener('keydown', (event) => {
        const direction = { ArrowUp: 1, ArrowDown: -1 }[event.key];
        if (direction === undefined) return;
        event.preventDefault();
        step(direction);
    });
}
