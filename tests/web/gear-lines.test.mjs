// How high the chart reaches without a limit, and what it says of the lines that go on above it,
// under Node.js with the module's own engine speeds.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { chartCeiling, leavingNote } from '../../web/page/gearing/gear-lines.js';
import { loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

let otacky;
before(async () => {
    otacky = await loadModule();
});

const SETUP = { c: '1,7', z1: '13', z2: '55', p: '2,43' };
const rpmAt = (gear, speed) =>
    otacky.engineSpeedSeries(
        setupOf(String(gear), '', SETUP.c, SETUP.z1, SETUP.z2, SETUP.p),
        Float64Array.of(speed),
        ',',
    ).values[0];

describe('the chart without a limit', () => {
    it('is as high as the gear typed turns the engine a little past the speed typed', () => {
        const cases = [
            {
                name: '3rd gear at 65 km/h: about 7200, not 27,000',
                gear: 3,
                speed: 65,
                ceiling: rpmAt(3, 71.5),
            },
            { name: '1st gear at 20 km/h', gear: 1, speed: 20, ceiling: rpmAt(1, 22) },
            { name: 'no speed', gear: 3, speed: 0, ceiling: null },
            { name: 'a speed that does not convert', gear: 3, speed: Number.NaN, ceiling: null },
            { name: 'no gear', gear: 0, speed: 65, ceiling: null },
        ];
        for (const { name, gear, speed, ceiling } of cases) {
            assert.equal(chartCeiling(otacky, SETUP, gear, speed, ','), ceiling, name);
        }
        const third = chartCeiling(otacky, SETUP, 3, 65, ',');
        assert.ok(third > 7000 && third < 7500, String(third));
        // A drivetrain with no result there: none.
        assert.equal(chartCeiling(otacky, { ...SETUP, c: '0' }, 3, 65, ','), null);
    });

    it('says which lines go on above it', () => {
        const cases = [
            [[], null],
            [[1], 'Čára 1. rychlosti vede dál nad horní okraj grafu.'],
            [[1, 2], 'Čáry 1. a 2. rychlosti vedou dál nad horní okraj grafu.'],
            [[1, 2, 3], 'Čáry 1., 2. a 3. rychlosti vedou dál nad horní okraj grafu.'],
        ];
        for (const [gears, note] of cases)
            assert.equal(leavingNote(gears), note, JSON.stringify(gears));
    });
});
