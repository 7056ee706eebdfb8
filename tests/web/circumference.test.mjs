// The circumference from a tyre's size or a roll-out, beside "Obvod kola [m]", in a real browser
// (OTACKY_BROWSER: chromium, firefox or webkit): the figures show as the texts are typed, exactly
// as the helpers' module gives them (loaded here under Node.js); one button puts the figure into the
// circumference field, which a press then computes with; what is not a size or a number says so
// and changes nothing; a helpers' module that does not arrive is said so, and asked for again.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { startServer, stopServer } from '../../tools/lib/static-server.mjs';
import {
    engine,
    helperFailure,
    openPage,
    openSite,
    pressCalculate,
    resultText,
    typeInto,
} from './browser.mjs';
import { loadHelpersModule, loadModule, siteDir } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const SIZE = 'Rozměr pneumatiky:';
const TURNS = 'Počet otáček kola při odvalení:';
const DISTANCE = 'na vzdálenost [m]:';

let site;
let otacky;
let helpers;

before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    site = await openSite();
});

after(() => site?.close());

// What the helper under the circumference shows, once it shows `expected` (or the wait gave up).
async function shown(page, output, expected) {
    await page
        .waitForFunction(
            (id, text) => document.getElementById(id).value === text,
            {},
            output,
            expected,
        )
        .catch(() => {});
    return page.evaluate(
        (id, button) => ({
            text: document.getElementById(id).value,
            usable: !document.getElementById(button).disabled,
            circumference: document.getElementById('Edit3').value,
        }),
        output,
        output === 'tyre-figures' ? 'use-tyre' : 'use-roll-out',
    );
}

describe(`the circumference helpers in ${engine}`, () => {
    it('a tyre size shows both circumferences as typed, and the button puts the rolling one in', async () => {
        const page = await openPage(site.browser, site.url);
        // A modern bike's tyre is no Jawa 20, 21 or 23's: said so, and asked about before it is put in.
        const sizes = [
            ['2.75-16', ''],
            ['3,00 x 16 4PR TT', ''],
            ['90/90-16', ''],
            [
                '120/70 ZR17',
                ' Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m.',
            ],
        ];
        for (const [size, unusual] of sizes) {
            const { free, rolling } = helpers.tyreCircumference(size, ',');
            const expected = `Volný obvod ${free} m, valivý ${rolling} m${unusual}`;
            await typeInto(page, SIZE, size);
            assert.deepEqual(
                await shown(page, 'tyre-figures', expected),
                { text: expected, usable: true, circumference: '1,7' },
                size,
            );
        }
        const rolling = helpers.tyreCircumference('120/70 ZR17', ',').rolling;
        const question = async () => {
            await page.waitForFunction(() => document.getElementById('ask').open);
            return page.evaluate(() => [
                document.getElementById('ask-message').textContent,
                document.activeElement.id,
            ]);
        };
        await page.click('#use-tyre');
        assert.deepEqual(await question(), [
            'Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m. ' +
                `Dosadit přesto ${rolling} m do pole „Obvod kola [m]“?`,
            'ask-keep',
        ]);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.getElementById('ask').open);
        assert.equal(await page.$eval('#Edit3', (field) => field.value), '1,7');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'use-tyre');
        await page.click('#use-tyre');
        await question();
        await page.click('#ask-take');
        await page.waitForFunction(() => document.activeElement.id === 'Edit3');
        assert.equal(await page.$eval('#Edit3', (field) => field.value), rolling);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit3');
        await pressCalculate(page);
        assert.equal(
            await resultText(page),
            otacky.calculateEngineSpeed(setupOf('3', '65', rolling, '13', '55', '2,43'), ',').text,
        );
        await page.close();
    });

    it('what is not a size says so, and the button changes nothing', async () => {
        const page = await openPage(site.browser, site.url);
        const message = await helperFailure(page, helpers.tyreCircumference('90/90', ','));
        await typeInto(page, SIZE, '90/90');
        assert.deepEqual(await shown(page, 'tyre-figures', message), {
            text: message,
            usable: false,
            circumference: '1,7',
        });
        await page.$eval('#use-tyre', (button) => button.click());
        assert.equal(await page.$eval('#Edit3', (field) => field.value), '1,7');
        // Emptied, it shows nothing.
        await typeInto(page, SIZE, '');
        assert.deepEqual(await shown(page, 'tyre-figures', ''), {
            text: '',
            usable: false,
            circumference: '1,7',
        });
        await page.close();
    });

    it('a roll-out gives the circumference over the turns, from the keyboard too', async () => {
        const page = await openPage(site.browser, site.url);
        await typeInto(page, TURNS, '10');
        assert.deepEqual(await shown(page, 'roll-out-figure', ''), {
            text: '',
            usable: false,
            circumference: '1,7',
        });
        // Typed with a dot in a Czech browser: read all the same.
        await typeInto(page, DISTANCE, '17.05');
        const expected = `Obvod ${helpers.rollOutCircumference('10', '17,05', ',').text} m`;
        assert.deepEqual(await shown(page, 'roll-out-figure', expected), {
            text: expected,
            usable: true,
            circumference: '1,7',
        });
        await page.focus('#use-roll-out');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('Edit3').value === '1,705');
        // A distance that is not a number, and no turns at all.
        await typeInto(page, DISTANCE, 'x');
        const notANumber = await helperFailure(page, helpers.rollOutCircumference('10', 'x', ','));
        assert.deepEqual(await shown(page, 'roll-out-figure', notANumber), {
            text: notANumber,
            usable: false,
            circumference: '1,705',
        });
        await typeInto(page, DISTANCE, '17');
        await typeInto(page, TURNS, '0');
        const zero = await helperFailure(page, helpers.rollOutCircumference('0', '17', ','));
        assert.deepEqual(await shown(page, 'roll-out-figure', zero), {
            text: zero,
            usable: false,
            circumference: '1,705',
        });
        await page.close();
    });

    it('answers every input it cannot use in Czech, naming the field, and offers nothing to put in', async () => {
        const page = await openPage(site.browser, site.url);
        const cases = [
            ['0', '17', 'Počet otáček kola při odvalení'],
            ['abc', '17', 'Počet otáček kola při odvalení'],
            ['-3', '5', 'Počet otáček kola při odvalení'],
            ['3', '-5', 'na vzdálenost [m]'],
            ['3', '0', 'na vzdálenost [m]'],
        ];
        for (const [turns, distance, named] of cases) {
            await typeInto(page, TURNS, turns);
            await typeInto(page, DISTANCE, distance);
            const message = await helperFailure(
                page,
                helpers.rollOutCircumference(turns, distance, ','),
            );
            assert.ok(message.startsWith(`Pole „${named}“: „`) && message.endsWith('.'), message);
            assert.deepEqual(await shown(page, 'roll-out-figure', message), {
                text: message,
                usable: false,
                circumference: '1,7',
            });
        }
        await page.close();
    });

    it('reads a tyre size as phones and word processors type it', async () => {
        const page = await openPage(site.browser, site.url);
        for (const [typed, plain] of [
            ['3.00\u201316', '3.00-16'],
            ['3.00\u221216', '3.00-16'],
            ['3.00 \u00d7 16', '3.00 x 16'],
            ['90/90\u00a016', '90/90 16'],
        ]) {
            const { free, rolling } = helpers.tyreCircumference(plain, ',');
            const expected = `Volný obvod ${free} m, valivý ${rolling} m`;
            await page.$eval(
                '#tyre-size',
                (field, text) => {
                    field.value = text;
                    field.dispatchEvent(new Event('input', { bubbles: true }));
                },
                typed,
            );
            assert.deepEqual(
                await shown(page, 'tyre-figures', expected),
                { text: expected, usable: true, circumference: '1,7' },
                typed,
            );
        }
        await page.close();
    });
});

describe(`the speedometer after a tyre change in ${engine}`, () => {
    const SHOWS = 'Tachometr ukazuje [km/h]:';
    const SET_FOR = 'Tachometr seřízen na obvod [m]:';
    const trueSpeed = (page, expected) =>
        page
            .waitForFunction(
                (text) => document.getElementById('true-speed').value === text,
                {},
                expected,
            )
            .then(
                () => page.$eval('#true-speed', (output) => output.value),
                () => page.$eval('#true-speed', (output) => output.value),
            );

    it("gives the true speed and the dial's error from a circumference or a tyre size, with the wheel's now", async () => {
        const page = await openPage(site.browser, site.url);
        await typeInto(page, SHOWS, '60');
        assert.equal(await page.$eval('#true-speed', (output) => output.value), '');
        await typeInto(page, SET_FOR, '1,8');
        const smaller = helpers.trueSpeed('60', '1,8', '1,7', ',');
        const less = `Skutečná rychlost ${smaller.text} km/h; tachometr ukazuje o ${smaller.error}\u00a0% více. To pravidla dovolují.`;
        assert.equal(await trueSpeed(page, less), less);
        // Set for a tyre size: its rolling circumference.
        await typeInto(page, SET_FOR, '2.75-16');
        const rolling = helpers.tyreCircumference('2.75-16', ',').rolling;
        // A bigger tyre now, put in by its helper: the speedometer follows the circumference.
        await typeInto(page, 'Rozměr pneumatiky:', '3.00-16');
        await page.waitForFunction(() => !document.getElementById('use-tyre').disabled);
        await page.click('#use-tyre');
        const now = helpers.tyreCircumference('3.00-16', ',').rolling;
        const bigger = helpers.trueSpeed('60', rolling, now, ',');
        assert.ok(bigger.error.startsWith('-'), 'a bigger tyre: the dial shows less');
        const expected =
            `Skutečná rychlost ${bigger.text} km/h; tachometr ukazuje o ${bigger.error.slice(1)}\u00a0% méně. ` +
            'To pravidla nedovolují: tachometr nesmí ukazovat méně, než jedete.';
        assert.equal(await trueSpeed(page, expected), expected);
        // The same circumference: exact.
        await typeInto(page, SET_FOR, now);
        assert.equal(
            await trueSpeed(
                page,
                'Skutečná rychlost 60 km/h; tachometr ukazuje přesně. To pravidla dovolují.',
            ),
            'Skutečná rychlost 60 km/h; tachometr ukazuje přesně. To pravidla dovolují.',
        );
        // Set for a far bigger wheel: the dial shows more than a tenth over, which the 4 km/h
        // cover only up to a speed, and the module says which.
        await typeInto(page, SET_FOR, '2');
        for (const [shows, rule] of [
            [
                '50',
                'To pravidla dovolují do {speed}\u00a0km/h (na tachometru {dial}\u00a0km/h), výš už ne.',
            ],
            [
                '90',
                'To pravidla nedovolují: víc než o 10\u00a0% a 4\u00a0km/h; dovolují to jen do {speed}\u00a0km/h (na tachometru {dial}\u00a0km/h).',
            ],
        ]) {
            await typeInto(page, SHOWS, shows);
            const over = helpers.trueSpeed(shows, '2', now, ',');
            assert.equal(over.rule, shows === '50' ? 'WITHIN' : 'SHOWS_TOO_MUCH');
            const said =
                `Skutečná rychlost ${over.text} km/h; tachometr ukazuje o ${over.error}\u00a0% více. ` +
                rule.replace('{speed}', over.withinUpTo).replace('{dial}', over.dialUpTo) +
                // No wheel of these bikes is 2 m round.
                ' Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m.';
            assert.equal(await trueSpeed(page, said), said);
        }
        await page.close();
    });

    it('names the field it cannot use, in Czech', async () => {
        const page = await openPage(site.browser, site.url);
        const cases = [
            ['-60', '1,7', 'Tachometr ukazuje [km/h]'],
            ['60', '0', 'Tachometr seřízen na obvod [m]'],
            ['60', 'devadesát', 'Tachometr seřízen na obvod [m]'],
        ];
        for (const [shows, setFor, named] of cases) {
            await typeInto(page, SHOWS, shows);
            await typeInto(page, SET_FOR, setFor);
            const message = await helperFailure(page, helpers.trueSpeed(shows, setFor, '1,7', ','));
            assert.ok(
                message.startsWith(`Pole „${named}“: „${shows.startsWith('-') ? shows : setFor}“`),
                message,
            );
            assert.equal(await trueSpeed(page, message), message);
        }
        // "2.75" (a tyre's width, the rest of its size left out) reads as 2,75 m, like any helper's
        // number with a dot: no wheel of these bikes has it, and the line says so.
        await typeInto(page, SHOWS, '60');
        await typeInto(page, SET_FOR, '2.75');
        const far = helpers.trueSpeed('60', '2,75', '1,7', ',');
        const unusual =
            `Skutečná rychlost ${far.text} km/h; tachometr ukazuje o ${far.error}\u00a0% více. ` +
            `To pravidla nedovolují: víc než o 10\u00a0% a 4\u00a0km/h; dovolují to jen do ${far.withinUpTo}\u00a0km/h ` +
            `(na tachometru ${far.dialUpTo}\u00a0km/h). Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod 1,6–1,8 m.`;
        assert.equal(await trueSpeed(page, unusual), unusual);
        await typeInto(page, SET_FOR, '1,7');
        await typeInto(page, 'Obvod kola [m]:', '0');
        const message = await helperFailure(page, helpers.trueSpeed('60', '1,7', '0', ','));
        assert.ok(message.startsWith('Pole „Obvod kola [m]“'), message);
        assert.equal(await trueSpeed(page, message), message);
        await page.close();
    });
});

describe(`the circumference helpers when the helpers' module does not arrive, in ${engine}`, () => {
    const NOT_LOADED =
        'Pomocníky k obvodu kola se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.';
    const PRIMARY_NOT_LOADED =
        'Výpočet se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.';
    const primaryHeading = (page, expected) =>
        page.waitForFunction(
            (text) => document.querySelector('#primary-help summary').textContent === text,
            {},
            expected,
        );

    for (const lost of ['/helpers.js', '/helpers.wasm']) {
        it(`say so when ${lost} is lost, and answer at the next input once it comes`, async () => {
            let losing = true;
            const { server, url } = await startServer(
                siteDir,
                0,
                () => {},
                (path) => (losing && path === lost ? Promise.reject(new Error('lost')) : null),
            );
            try {
                const page = await openPage(site.browser, url);
                await typeInto(page, SIZE, '3.00-16');
                assert.deepEqual(await shown(page, 'tyre-figures', NOT_LOADED), {
                    text: NOT_LOADED,
                    usable: false,
                    circumference: '1,7',
                });
                // The primary's helper, fetched ahead once the rider moves, has the same module
                // and says so too; neither asks again until the rider does.
                await primaryHeading(page, PRIMARY_NOT_LOADED);

                losing = false;
                await typeInto(page, SIZE, '2.75-16');
                const { free, rolling } = helpers.tyreCircumference('2.75-16', ',');
                const expected = `Volný obvod ${free} m, valivý ${rolling} m`;
                assert.deepEqual(await shown(page, 'tyre-figures', expected), {
                    text: expected,
                    usable: true,
                    circumference: '1,7',
                });
                await typeInto(page, TURNS, '10');
                await typeInto(page, DISTANCE, '17,05');
                const rollOut = `Obvod ${helpers.rollOutCircumference('10', '17,05', ',').text} m`;
                assert.equal((await shown(page, 'roll-out-figure', rollOut)).text, rollOut);
                // The primary's helper, opened, answers from the module that came.
                await page.click('#primary-help summary');
                await page.waitForFunction(
                    () => document.getElementById('primary-help').dataset.ready,
                );
                await primaryHeading(page, 'Primární převod z počtu zubů');
                await page.close();
            } finally {
                await stopServer(server);
            }
        });
    }
});
