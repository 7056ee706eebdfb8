// Which cell of the matrix the rider points at: the one under the pointer or with the focus,
// whichever came to a cell last; null when both have left the matrix. Where the pointer last moved
// to is kept: a page that scrolls under a pointer left still (the keyboard moving the focus, say)
// sends it over other cells, which is no move of the rider's.
const cellOf = (target) => target?.closest?.('td[data-pinion]') ?? null;
const positionOf = (event) => `${event.clientX} ${event.clientY}`;

// Calls changed(cell) whenever the cell pointed at may have changed.
export function followPointedCell(table, changed) {
    let pointed = null;
    let focused = null;
    let latest = null;
    let pointerAt = '';
    const tell = () => changed(latest === focused ? (focused ?? pointed) : (pointed ?? focused));
    document.addEventListener(
        'mousemove',
        (event) => {
            pointerAt = positionOf(event);
        },
        { passive: true },
    );
    table.addEventListener('mouseover', (event) => {
        pointed = cellOf(event.target);
        if (positionOf(event) !== pointerAt) latest = pointed;
        tell();
    });
    table.addEventListener('mouseleave', () => {
        pointed = null;
        tell();
    });
    table.addEventListener('focusin', (event) => {
        focused = latest = cellOf(event.target);
        tell();
    });
    table.addEventListener('focusout', (event) => {
        // Moving to another cell: its focusin follows.
        if (cellOf(event.relatedTarget) && table.contains(event.relatedTarget)) return;
        focused = null;
        tell();
    });
}
