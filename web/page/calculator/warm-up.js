// The browser compiles the module's functions on their first call: every kind of call a press
// makes, on the initial texts, their answers unused, one kind in each idle moment (`whenIdle`), so
// that none of them holds up anything else and the first press is as quick as the ones after it;
// then `then()`.
import { pageSeparator } from './page-separator.js';

export function warmUp(otacky, whenIdle, then) {
    const setup = {
        speed: '65',
        gear: '3',
        circumference: '1,7',
        pinion: '13',
        sprocket: '55',
        primary: '2,43',
    };
    const calls = [
        () => otacky.calculateEngineSpeed(setup, ','),
        () => otacky.calculateEngineSpeed({ ...setup, speed: 'x' }, ','),
        () => otacky.engineSpeedSeries({ ...setup, gear: '1' }, [0, 65, 100], ','),
        () => otacky.roadSpeedSeries({ ...setup, gear: '1' }, [6000], ','),
        () => otacky.gearTable(setup, { ...setup, sprocket: '54' }, '6000', ','),
        () => otacky.engineSpeedMatrix(setup, [13], [55], ','),
        () => otacky.readNumber('6000', ','),
        () => otacky.selectedGear('2', ','),
        () => otacky.numberToText(otacky.readNumber('6551,5', ',').value, ','),
        () => otacky.decimalSeparator(pageSeparator()),
    ];
    const next = () => {
        calls.shift()();
        whenIdle(calls.length > 0 ? next : then);
    };
    whenIdle(next);
}
