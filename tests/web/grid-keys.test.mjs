// The matrix's keys, as a data grid has them, under Node.js: one row a key, from the middle and
// from the edges of a grid as large as the matrix (31 sprockets × 6 pinions).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { PAGE_ROWS, gridMove } from '../../web/page/gearing/grid-keys.js';

const ROWS = 31;
const COLUMNS = 6;

describe('the matrix’s keys', () => {
    it('move as in a data grid and stop at its edges', () => {
        const cases = [
            ['ArrowDown from the middle', 'ArrowDown', false, [10, 2], [11, 2]],
            ['ArrowUp at the top stays', 'ArrowUp', false, [0, 2], [0, 2]],
            ['ArrowRight at the right edge stays', 'ArrowRight', false, [10, 5], [10, 5]],
            ['ArrowLeft from the middle', 'ArrowLeft', false, [10, 2], [10, 1]],
            ['Home: the row’s first cell', 'Home', false, [10, 4], [10, 0]],
            ['End: the row’s last cell', 'End', false, [10, 1], [10, 5]],
            ['Ctrl+Home: the grid’s first cell', 'Home', true, [10, 4], [0, 0]],
            ['Ctrl+End: the grid’s last cell', 'End', true, [10, 1], [30, 5]],
            ['PageDown: a page of rows', 'PageDown', false, [10, 3], [10 + PAGE_ROWS, 3]],
            ['PageDown near the bottom: the last row', 'PageDown', false, [28, 3], [30, 3]],
            ['PageUp near the top: the first row', 'PageUp', false, [2, 3], [0, 3]],
        ];
        for (const [name, key, ctrl, from, to] of cases) {
            assert.deepEqual(gridMove(key, ctrl, from, ROWS, COLUMNS), to, name);
        }
    });

    it('leave other keys to the page', () => {
        for (const key of ['Tab', 'Enter', ' ', 'a', 'Escape'])
            assert.equal(gridMove(key, false, [3, 3], ROWS, COLUMNS), null, key);
    });
});
