// The chart's lines for one setup: each gear's engine speed along the road speeds to draw, one
// call to the calculation module a gear. With an engine's limit they are the shift diagram's: each
// gear's line ends at the road speed where it reaches the limit, and at each upshift the engine
// drops, at that speed, from the limit to the next gear's engine speed.

export const GEARS = [1, 2, 3];

// The road speed of each gear at the limit (rpm), as the module computes it; null when there is no
// limit or a gear does not reach it at a positive speed (the lines are then drawn as without one).
export function speedsAtLimit(otacky, setup, limit, separator) {
    if (!(limit > 0)) return null;
    const speeds = GEARS.map((gear) => otacky.roadSpeedSeries(String(gear), [limit], setup.c, setup.z1,
        setup.z2, setup.p, separator).values[0]);
    return speeds.every((speed) => speed > 0 && Number.isFinite(speed)) ? speeds : null;
}

// Sorted, each value once.
const ascending = (values) => Float64Array.from(new Set(values)).sort();

// lines: [{ gear, setup, speeds, rpms }] (an rpm of NaN is a gap); drops: [{ gear, setup, speed,
// rpm }], gear the one shifted into, rpm its engine speed at that speed. grid: the road speeds
// to draw (from 0, ascending); ends: speedsAtLimit's, or null.
export function gearLines(otacky, setup, setupName, grid, ends, separator) {
    const lines = [];
    const drops = [];
    for (const [i, gear] of GEARS.entries()) {
        // A line with an end runs to it, through the speed where the gear below shifts into it.
        const speeds = ends
            ? ascending([...grid.filter((speed) => speed < ends[i]), ends[i], ...(i > 0 ? [ends[i - 1]] : [])])
            : grid;
        const rpms = otacky.engineSpeedSeries(String(gear), speeds, setup.c, setup.z1, setup.z2,
            setup.p, separator).values;
        lines.push({ gear, setup: setupName, speeds, rpms });
        if (ends && i > 0) {
            drops.push({ gear, setup: setupName, speed: ends[i - 1], rpm: rpms[speeds.indexOf(ends[i - 1])] });
        }
    }
    return { lines, drops };
}
