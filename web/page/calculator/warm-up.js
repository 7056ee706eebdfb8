// The browser compiles the module's functions on their first call: every kind of call a press
// makes, on the initial texts, their answers unused, one kind in each idle moment (`whenIdle`), so
// that none of them holds up anything else and the first press is as quick as the ones after it;
// then `then()`.
import { pageSeparator } from './page-separator.js';

export function warmUp(otacky, whenIdle, then) {
    const texts = ['65', '1,7', '13', '55', '2,43'];
    const calls = [
        () => otacky.calculateEngineSpeed('3', ...texts, ','),
        () => otacky.calculateEngineSpeed('3', 'x', ...texts.slice(1), ','),
        () => otacky.engineSpeedSeries('1', [0, 65, 100], ...texts.slice(1), ','),
        () => otacky.roadSpeedSeries('1', [6000], ...texts.slice(1), ','),
        () =>
            otacky.gearTable(
                '65',
                ...texts.slice(1),
                { c: '1,7', z1: '13', z2: '54', p: '2,43' },
                '6000',
                ',',
            ),
        () => otacky.engineSpeedMatrix('3', '65', '1,7', [13], [55], '2,43', ','),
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
