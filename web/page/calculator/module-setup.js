// The calculator's texts by their setup keys (setups/setup-fields.js) as the calculation module
// takes a setup: by the names of what they are.
export function moduleSetup(texts) {
    return {
        speed: texts.v,
        gear: texts.g,
        circumference: texts.c,
        pinion: texts.z1,
        sprocket: texts.z2,
        primary: texts.p,
    };
}
