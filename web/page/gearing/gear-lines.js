// The chart's lines for one setup: each gear's engine speed along the road speeds to draw, one
// call to the calculation module a gear; and without a limit, how high the chart reaches. With an
// engine's limit they are the shift diagram's: each gear's line ends at the road speed where it
// reaches the limit, and at each upshift the engine drops, at that speed, from the limit to the
// next gear's engine speed.
import { gearing as words } from '#words';

import { moduleSetup } from '../calculator/module-setup.js';
import { fill } from '../wording.js';

export const GEARS = [1, 2, 3];

// The road speed of each gear at the limit (rpm), as the module computes it; null when there is no
// limit or a gear does not reach it at a positive speed (the lines are then drawn as without one).
export function speedsAtLimit(otacky, setup, limit, separator) {
    if (!(limit > 0)) return null;
    const speeds = GEARS.map(
        (gear) =>
            otacky.roadSpeedSeries(moduleSetup({ ...setup, g: String(gear) }), [limit], separator)
                .values[0],
    );
    return speeds.every((speed) => speed > 0 && Number.isFinite(speed)) ? speeds : null;
}

// Sorted, each value once.
const ascending = (values) => Float64Array.from(new Set(values)).sort();

// A line's points are computed at every COARSE-th road speed of the grid (and its last, and the
// speeds it must pass through exactly) first. In a gear the engine speed is proportional to the
// road speed, so the straight line through those points is the line through all of them (the
// entered speed's too, so a press that changes only the speed redraws lines already computed):
// the grid's speeds between are computed only next to a point without a result, so that the line
// ends where the module's results end.
const COARSE = 10;

// The speeds to draw and their engine speeds: { speeds, rpms }. grid: evenly spaced speeds,
// ascending; exact: further speeds to draw; series(speeds) gives the module's engine speeds (NaN
// where none).
function sparseLine(grid, exact, series) {
    const speeds = ascending([
        ...grid.filter((_, i) => i % COARSE === 0 || i === grid.length - 1),
        ...exact,
    ]);
    const rpms = series(speeds);
    const between = [];
    for (let k = 0; k + 1 < speeds.length; ++k) {
        if (Number.isNaN(rpms[k]) || Number.isNaN(rpms[k + 1])) {
            between.push(...grid.filter((speed) => speed > speeds[k] && speed < speeds[k + 1]));
        }
    }
    if (between.length === 0) return { speeds, rpms };
    const more = series(Float64Array.from(between));
    const rpmAt = new Map([
        ...Array.from(speeds, (speed, k) => [speed, rpms[k]]),
        ...between.map((speed, k) => [speed, more[k]]),
    ]);
    const all = ascending([...speeds, ...between]);
    return { speeds: all, rpms: Float64Array.from(all, (speed) => rpmAt.get(speed)) };
}

// lines: [{ gear, setup, speeds, rpms }] (an rpm of NaN is a gap); drops: [{ gear, setup, speed,
// rpm }], gear the one shifted into, rpm its engine speed at that speed. grid: evenly spaced road
// speeds to draw (from 0, ascending); ends: speedsAtLimit's, or null.
export function gearLines(otacky, setup, setupName, grid, ends, separator) {
    const lines = [];
    const drops = [];
    for (const [i, gear] of GEARS.entries()) {
        // A line with an end runs to it, through the speed where the gear below shifts into it.
        const reached = ends ? grid.filter((speed) => speed < ends[i]) : grid;
        const through = ends ? [ends[i], ...(i > 0 ? [ends[i - 1]] : [])] : [];
        const { speeds, rpms } = sparseLine(
            reached,
            through,
            (points) =>
                otacky.engineSpeedSeries(
                    moduleSetup({ ...setup, g: String(gear) }),
                    points,
                    separator,
                ).values,
        );
        lines.push({ gear, setup: setupName, speeds, rpms });
        if (ends && i > 0) {
            drops.push({
                gear,
                setup: setupName,
                speed: ends[i - 1],
                rpm: rpms[speeds.indexOf(ends[i - 1])],
            });
        }
    }
    return { lines, drops };
}

// How far past the speed typed the chart reaches up without a limit.
const CEILING_MARGIN = 1.1;

// Without an engine's limit, the engine speed the chart reaches up to: that of the gear typed
// (`gear`, 1 to 3) a little past the speed typed, as the module computes it, so that the chart is
// as high as the engine turns rather than as the 1st gear's line at the chart's far end; null when
// there is none (no speed above zero, or no result there).
export function chartCeiling(otacky, setup, gear, speed, separator) {
    if (!(gear >= 1 && gear <= 3) || !(speed > 0) || !Number.isFinite(speed)) return null;
    const [rpm] = otacky.engineSpeedSeries(
        moduleSetup({ ...setup, g: String(gear) }),
        Float64Array.of(speed * CEILING_MARGIN),
        separator,
    ).values;
    return rpm > 0 && Number.isFinite(rpm) ? rpm : null;
}

// What the chart says of the gears (ascending) whose lines leave it at its top; null for none.
export function leavingNote(gears) {
    if (gears.length === 0) return null;
    if (gears.length === 1) return fill(words.leavingOne, { gear: gears[0] });
    const named = gears.map((gear) => fill(words.leavingGear, { gear }));
    return fill(words.leavingMany, {
        gears: named.slice(0, -1).join(words.leavingJoin),
        last: named.at(-1),
    });
}
