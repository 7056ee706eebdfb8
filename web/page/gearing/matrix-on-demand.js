// The matrix's drawing code (sprocket-matrix.js, a file of its own on the site), fetched with the
// chart's when the gearing section is first drawn or drawn ahead: the first visit does not carry
// it. Should it not arrive, the section is drawn without the matrix and the next drawing asks
// again.
let attempts = 0;
let loading = null;
let create = null;

const importMatrix = () =>
    attempts++ === 0 ? import('./sprocket-matrix.js') : import(`./sprocket-matrix.js?${attempts}`);

// Settles once the drawing code has arrived (or failed to).
export function loadSprocketMatrix() {
    loading ??= importMatrix().then(
        (module) => {
            create = module.createSprocketMatrix;
        },
        (error) => {
            loading = null;
            throw error;
        },
    );
    return loading;
}

// createSprocketMatrix once it has arrived, else null.
export const sprocketMatrix = () => create;
