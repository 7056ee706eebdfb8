// The road speed in each gear at an engine speed the rider chooses, and what the speedometer shows
// there, from the page's state: the engine speed typed (or taken from the engine's limit or the
// highest heard by ear), the last press's drivetrain, and the circumference the speedometer helper
// was told the dial was set for. Every figure is the modules' (the calculation's, and the helpers'
// for a tyre size the dial was set for); this chooses what to ask them and words the answer. No
// DOM.
import { gearing as gearWords, gearSpeeds as words } from '#words';

import { moduleSetup } from '../calculator/module-setup.js';
import { setForCircumference } from '../wheel/set-for-circumference.js';
import { fill } from '../wording.js';
import { GEARS } from './gear-lines.js';

// An engine speed a rider might type, for the message that asks for one.
const EXAMPLE_RPM = '6000';

/**
 * What a button puts into the engine speed field: the engine's limit as its field holds it
 * ('limit'), or the highest engine speed heard since listening started ('heard'); null when there
 * is none.
 * @param {import('../state/page-state.js').PageState} state
 * @param {'limit'|'heard'} source
 * @returns {string|null}
 */
export function takenEngineSpeed(state, source) {
    if (source === 'limit') return state.fields.n.trim() === '' ? null : state.fields.n.trim();
    const highest = state.listening.highest ?? null;
    return highest === null ? null : String(highest);
}

// The circumference the dial was set for as the modules write it, or null when the speedometer
// helper has none it can use (nothing typed there, or no circumference above zero).
function dialCircumference(otacky, helpers, typed, separator) {
    if (typed.trim() === '') return null;
    const circumference = setForCircumference(otacky, helpers, typed, separator);
    const read = otacky.readNumber(circumference, separator);
    return read.kind === 'OK' && read.value > 0 ? circumference : null;
}

/**
 * What the section shows for `state`: `rows` null while there is nothing to show (no press yet,
 * no engine speed typed, or one that is no number, which `note` then says, naming the field by
 * `label`); otherwise the caption with the engine speed as the module writes it, a row for each
 * gear with its name and its road speed and, where the speedometer helper knows the circumference the dial was
 * set for, what the dial shows at it (null otherwise), the gear pressed (1 to 3, or 0), and a note
 * when the module gives no speed.
 * @param {object} otacky the calculation module
 * @param {object} helpers the helpers' module
 * @param {import('../state/page-state.js').PageState} state
 * @param {string} label the engine speed field's label
 */
export function gearSpeedsShown(otacky, helpers, state, label) {
    const typed = state.fields.o.trim();
    if (!state.record || typed === '') return { rows: null, note: '' };
    const { texts, separator } = state.record;
    const read = otacky.readNumber(typed, separator);
    if (read.kind !== 'OK') {
        return {
            rows: null,
            note: fill(words.unusable, { field: label, typed, example: EXAMPLE_RPM }),
        };
    }
    const setup = moduleSetup(texts);
    const dialSetFor = dialCircumference(otacky, helpers, state.fields.ss, separator);
    // The dial counts the wheel's turns as if the wheel were the one it was set for: it shows the
    // road speed that wheel would give.
    const speed = (gear, circumference) => {
        const outcome = otacky.roadSpeed(
            { ...setup, gear: String(gear), circumference },
            typed,
            separator,
        );
        return outcome.kind === 'OK' ? outcome.text : null;
    };
    const rows = GEARS.map((gear) => ({
        gear,
        speed: speed(gear, setup.circumference),
        dial: dialSetFor === null ? null : speed(gear, dialSetFor),
    }));
    const failed = rows.some((row) => row.speed === null);
    return {
        caption: fill(words.caption, { rpm: otacky.numberToText(read.value, separator) }),
        rows: rows.map((row) => ({
            gear: row.gear,
            // Kept on one line: a phone's narrow column would break "1. | rychlost".
            name: gearWords.gears[row.gear - 1].replaceAll(' ', '\u00a0'),
            speed: row.speed ?? '—',
            dial: dialSetFor === null ? null : (row.dial ?? '—'),
        })),
        dial: dialSetFor !== null,
        selected: otacky.selectedGear(texts.g, separator),
        note: failed ? words.noSpeed : '',
    };
}
