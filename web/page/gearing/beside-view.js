// The line over the gearing section that says what its differences are taken against: the
// drivetrain beside the current one, as typed, and whose it is (the saved setup compared, or the
// press before). Drawn from a drawing of the section (see gearing.js).
import { gearing as words } from '#words';

import { fill } from '../wording.js';

export function createBesideView(section) {
    const note = section.querySelector('#compared-with');
    return ({ beside, compared }) => {
        note.hidden = beside === null;
        if (!beside) return;
        const whose = compared
            ? fill(words.comparedSetup, { name: compared.name })
            : words.comparedPress;
        note.textContent = fill(words.comparedWith, {
            whose,
            pinion: beside.z1,
            sprocket: beside.z2,
            primary: beside.p,
            circumference: beside.c,
        });
    };
}
