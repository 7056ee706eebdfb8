// Work for once the rider first does something on the page: a key, the pointer moved over it or
// pressed, a touch, the wheel, the focus moved into it. Work that only makes later presses quicker
// waits for this: a page that no one uses is not kept busy, and what a person does before his
// first press (reaching for a field or the button) takes longer than that work.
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
