// What the speedometer helper says of the rule a dial must keep (never less than the true speed,
// nor more than a tenth of it plus 4 km/h), from the module's outcome: its rule at the reading
// typed and, where the dial shows more than a tenth over, the speeds up to which it keeps it.
import { dial as words } from '#words';

import { fill } from '../wording.js';

export function dialRuleText({ rule, withinUpTo, dialUpTo }) {
    if (rule === 'SHOWS_LESS') return words.showsLess;
    const upTo = { speed: withinUpTo, dial: dialUpTo };
    if (rule === 'SHOWS_TOO_MUCH') return fill(words.tooMuch, upTo);
    return withinUpTo === '' ? words.within : fill(words.withinUpTo, upTo);
}
