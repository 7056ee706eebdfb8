// The matrix "Otáčky podle pastorku a rozety", drawn from a drawing of the gearing section (see
// gearing.js): at the entered speed and gear, the pair in the fields highlighted when both are
// whole numbers in the ranges; under it, the chain of the cell the rider points at or, when he
// points at none, the drawing's own pair.
import { answerFor, chainTexts } from './chain.js';
import { followPointedCell } from './cell-pointed.js';
import { sprocketMatrix } from './matrix-on-demand.js';
import { moduleSetup } from '../calculator/module-setup.js';

const key = (...parts) => parts.map(String).join('\u0000');

// The module's engine speeds for every cell, asked for once among the last few drawings.
function matrixSpeeds(remembered, matrix, { otacky, texts, separator }) {
    return remembered(key('matrix', texts.g, texts.v, texts.c, texts.p, separator), () => {
        const computed = otacky.engineSpeedMatrix(
            moduleSetup(texts),
            matrix.pinions,
            matrix.sprockets,
            separator,
        );
        return { values: computed.values, texts: computed.texts.split('\n') };
    });
}

// ranges and choosePair as createGearing takes them; remembered: the section's recent results.
// Returns draw(drawing).
export function createMatrixView(section, ranges, choosePair, remembered) {
    const table = section.querySelector('#sprocket-matrix');
    // Made at the first drawing, once its code has arrived (the section waits for it).
    let matrix = null;
    const limitNote = section.querySelector('#matrix-limit-note');
    const chainLine = section.querySelector('#matrix-chain');
    // The drawing drawn last, and the cell pointed at.
    let drawn = null;
    let cell = null;
    function showChain() {
        if (!drawn) return;
        const { otacky, texts, separator } = drawn;
        const [pinion, sprocket] = cell
            ? [cell.dataset.pinion, cell.dataset.sprocket]
            : [texts.z1, texts.z2];
        chainLine.textContent =
            answerFor(otacky, chainTexts(texts), pinion, sprocket, separator) ?? '';
    }
    followPointedCell(table, (pointed) => {
        cell = pointed;
        showChain();
    });

    return (drawing) => {
        matrix ??= sprocketMatrix()?.(table, ranges, choosePair) ?? null;
        if (!matrix) return;
        const { otacky, texts, separator, limit } = drawing;
        const { values, texts: shown } = matrixSpeeds(remembered, matrix, drawing);
        const pinion = otacky.readNumber(texts.z1, separator).value;
        const sprocket = otacky.readNumber(texts.z2, separator).value;
        const named = matrix.pinions.includes(pinion) && matrix.sprockets.includes(sprocket);
        matrix.render({ values, texts: shown, limit, pair: named ? [pinion, sprocket] : null });
        limitNote.hidden = limit === null;
        // Only a press's drawing answers the rider's pointing.
        if (!drawing.ahead) drawn = drawing;
        showChain();
    };
}
