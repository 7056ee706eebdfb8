// What a press of "Vypočítej otáčky motoru" comes to, and the record of the last press that gave a
// result: its texts, result, limit and separator. Everything under the calculator (the gears
// table, the chart, the matrix, the chain's line, the link and the printed sheet) is drawn from
// that one record, never from the fields on their own, so no two of them can disagree. No DOM.
import { calculator as words } from '#words';

// Said beside the gear field after a press with no result, as the window says nothing and leaves
// its result as it was.
export const GEAR_NOTE = words.gearNote;

// The press of `texts` (by key) from the module's outcomes of the command and of reading the
// engine's limit (null when none is typed): { kind: 'failure', message } for the first that
// failed, { kind: 'none' } when the gear gives no result, else { kind: 'result', record }.
export function pressOutcome(texts, outcome, limit, separator) {
    const failure = [outcome, limit].find(
        (read) => read && read.kind !== 'OK' && read.kind !== 'NONE',
    );
    if (failure) return { kind: 'failure', message: failure.text };
    if (outcome.kind === 'NONE') return { kind: 'none' };
    return {
        kind: 'result',
        record: {
            texts: { ...texts },
            result: outcome.text,
            limit: limit ? limit.value : null,
            separator,
        },
    };
}

// Whether the fields hold what `record` was pressed with (texts by key): a sheet or a link made
// from it then shows the fields as they are.
export function holdsRecord(record, texts) {
    return (
        record !== null &&
        Object.entries(record.texts).every(
            ([key, text]) => typeof text !== 'string' || texts[key] === text,
        )
    );
}

// Whether an engine speed (a shown result, NaN without one) is over the engine's limit (null:
// none).
export const overLimit = (rpm, limit) => limit !== null && rpm > limit;
