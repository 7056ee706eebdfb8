// Where a key moves the focus in a data grid (the matrix of pinions and sprockets), as WAI-ARIA's
// grid pattern has it: the arrows a cell, Home and End to the row's first and last cell (with Ctrl,
// the grid's), PageUp and PageDown a page of rows, stopping at the edges. No DOM.
export const PAGE_ROWS = 5;

// The cell [row, column] the key moves to from [row, column] in a grid of `rows` × `columns`;
// null for a key that does not move the focus.
export function gridMove(key, ctrl, [row, column], rows, columns) {
    const clamp = (value, count) => Math.min(count - 1, Math.max(0, value));
    switch (key) {
        case 'ArrowUp':
            return [clamp(row - 1, rows), column];
        case 'ArrowDown':
            return [clamp(row + 1, rows), column];
        case 'ArrowLeft':
            return [row, clamp(column - 1, columns)];
        case 'ArrowRight':
            return [row, clamp(column + 1, columns)];
        case 'Home':
            return ctrl ? [0, 0] : [row, 0];
        case 'End':
            return ctrl ? [rows - 1, columns - 1] : [row, columns - 1];
        case 'PageUp':
            return [clamp(row - PAGE_ROWS, rows), column];
        case 'PageDown':
            return [clamp(row + PAGE_ROWS, rows), column];
        default:
            return null;
    }
}
