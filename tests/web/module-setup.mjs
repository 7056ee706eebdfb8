// The calculation module's named inputs from texts in the order the case files list them: a
// setup from the six fields in the order the command reads them (gear, speed, circumference,
// pinion, sprocket, primary), and the chain helper's inputs.
export const setupOf = (gear, speed, circumference, pinion, sprocket, primary) => ({
    gear,
    speed,
    circumference,
    pinion,
    sprocket,
    primary,
});

export const chainOf = (pitch, links, pinion, sprocket, newPinion, newSprocket) => ({
    pitch,
    links,
    pinion,
    sprocket,
    newPinion,
    newSprocket,
});
