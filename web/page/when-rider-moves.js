// The rider's moves, for work that only makes later presses quicker. Such work waits for his first
// move on the page (a key, the pointer moved over it or pressed, a touch, the wheel, the focus
// moved into it): a page that no one uses is not kept busy, and reaching for a field or the button
// takes longer than the work. Each piece of it then runs in an idle moment while no pointer is
// held down, so that a held spin button repeats at its steady pace and a press is not held up.
import { whenIdle } from './when-idle.js';

const FIRST_MOVES = ['keydown', 'pointermove', 'pointerdown', 'touchstart', 'wheel', 'focusin'];

export function whenRiderMoves(work) {
    const moved = () => {
        for (const type of FIRST_MOVES) window.removeEventListener(type, moved, true);
        work();
    };
    for (const type of FIRST_MOVES) {
        window.addEventListener(type, moved, { capture: true, passive: true });
    }
}

// The pointers held down now, and the work waiting for them to be let go.
const held = new Set();
let waiting = [];
function letGo(event) {
    if (event.type === 'blur') held.clear();
    else held.delete(event.pointerId);
    if (held.size > 0) return;
    const free = waiting;
    waiting = [];
    for (const work of free) whenIdleAndFree(work);
}
window.addEventListener('pointerdown', (event) => held.add(event.pointerId), true);
for (const type of ['pointerup', 'pointercancel']) window.addEventListener(type, letGo, true);
window.addEventListener('blur', letGo);

export function whenIdleAndFree(work) {
    whenIdle(() => {
        if (held.size === 0) work();
        else waiting.push(work);
    });
}
