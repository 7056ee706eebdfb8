// The printed gearing sheet, through Chromium's own PDF output: one A4 page with the inputs and
// the result, the tyre's and the chain's figures, the gears table, the shift diagram and the
// matrix, and none of the buttons; "Vytisknout" prints. Texts are read back with pdftotext.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
    afterPress,
    engine,
    nameSetup,
    openFailure,
    openPage,
    openSite,
    pressCalculate,
    typeInto,
} from './browser.mjs';
import { loadHelpersModule, loadModule } from './site.mjs';
import { chainOf, setupOf } from './module-setup.mjs';

let site;
let otacky;
let helpers;

before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    site = await openSite();
});

after(() => site?.close());

describe(
    `the printed gearing sheet in ${engine}`,
    {
        skip: engine !== 'chromium' && "the PDF output is Chromium's (puppeteer page.pdf)",
    },
    () => {
        it('is one A4 page with every figure and no control', async () => {
            const page = await openPage(site.browser, site.url);
            await pressCalculate(page);
            await typeInto(page, 'Rozměr pneumatiky:', '3.00-16');
            await typeInto(page, 'Nejvyšší otáčky motoru [ot/min]:', '6500');
            await typeInto(page, 'Počet článků řetězu:', '118');
            await typeInto(page, 'Počet zubů rozety [z]:', '54');
            await pressCalculate(page);
            await page.waitForFunction(() => document.getElementById('tyre-figures').value !== '');
            const ratios = helpers.ratios({ pinion: '13', sprocket: '54', primary: '2,43' }, ',');
            const ratiosCaption = `Převody: primární 2,43, sekundární ${ratios.secondary.shown}`;
            await page.waitForFunction(
                (caption) =>
                    document.querySelector('#ratio-table caption')?.textContent === caption,
                {},
                ratiosCaption,
            );
            const folder = mkdtempSync(join(tmpdir(), 'otacky-print-'));
            try {
                const file = join(folder, 'sheet.pdf');
                writeFileSync(file, await page.pdf({ format: 'A4' }));
                const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
                assert.match(info, /^Pages:\s+1$/m);
                assert.match(info, /^Page size:\s+595\.\d+ x 841\.\d+ pts \(A4\)$/m);
                // A heading's soft hyphens are in the text, shown only where a line breaks.
                const text = execFileSync('pdftotext', ['-layout', file, '-'], {
                    encoding: 'utf8',
                }).replaceAll('\u00ad', '');
                const tyre = helpers.tyreCircumference('3.00-16', ',');
                const chain = otacky.chainLinks(
                    chainOf('12,7', '118', '13', '55', '13', '54'),
                    ',',
                );
                assert.equal(chain.kind, 'OK');
                const shown = [
                    'Výpočet otáček motoru pro Jawa 20,21,23',
                    'Otáčky motoru:',
                    otacky.calculateEngineSpeed(setupOf('3', '65', '1,7', '13', '54', '2,43'), ',')
                        .text,
                    `Volný obvod ${tyre.free} m, valivý ${tyre.rolling} m`,
                    'Otáčky při této rychlosti',
                    'Rychlost při',
                    'Otáčky podle pastorku a rozety',
                    otacky.engineSpeedMatrix(
                        setupOf('3', '65', '1,7', '', '', '2,43'),
                        [15],
                        [80],
                        ',',
                    ).texts,
                    'Rychlost jízdy [km/h]',
                    ratiosCaption,
                ];
                const inOrder = execFileSync('pdftotext', [file, '-'], {
                    encoding: 'utf8',
                }).replace(/\s+/g, ' ');
                // Every text, read in order without the spaces between its lines: a narrow
                // column's heading hyphenates where the sheet's fonts make it (a stock system's
                // Liberation breaks "Rych-lost"), and is still the same text.
                const squashed = (words) => words.replace(/[\s\u00ad]+/g, '');
                for (const expected of shown)
                    assert.ok(
                        squashed(inOrder).includes(squashed(expected)),
                        `"${expected}" is not on the sheet`,
                    );
                // The ratios' rows, each gear on its line with its gearbox and overall ratio.
                for (const i of [0, 1, 2]) {
                    const line = [
                        `${i + 1}. rychlost`,
                        ratios.gearbox[i].shown,
                        ratios.overall[i].shown,
                    ].join(' ');
                    assert.ok(
                        text
                            .split('\n')
                            .some((printed) => printed.replace(/\s+/g, ' ').includes(line)),
                        `"${line}" is not on the sheet`,
                    );
                }
                // The chain's sentence, read in order (its lines broken as the sheet breaks them).
                assert.ok(
                    inOrder.includes(
                        `s řetězem o 118 článcích z motocyklu se zadní osa posune o ${chain.shift} mm dozadu`,
                    ),
                    'the chain is not on the sheet',
                );
                for (const control of [
                    'Vypočítej otáčky motoru',
                    'Kopírovat odkaz',
                    'Vytisknout',
                    'Dosadit',
                ]) {
                    assert.ok(!text.includes(control), `"${control}" is on the sheet`);
                }
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            await page.close();
        });

        it("says what it is: the setup's name and the date, what the differences compare with, legible labels", async () => {
            const page = await openPage(site.browser, site.url);
            await page.evaluate(() => localStorage.clear());
            await pressCalculate(page);
            await typeInto(page, 'Nejvyšší otáčky motoru [ot/min]:', '1000');
            await nameSetup(page, 'Pionýr 21');
            await page.click('#save-setup');
            await typeInto(page, 'Počet zubů rozety [z]:', '60');
            await pressCalculate(page);
            await afterPress(page, () => page.click('#setup-list [data-action="open"]'));
            // The chart as drawn for the sheet: its labels, read while it is.
            const chartTexts = await page.evaluate(() => {
                window.dispatchEvent(new Event('beforeprint'));
                const texts = [...document.querySelectorAll('#speed-chart .tick-y')].map(
                    (text) => text.textContent,
                );
                window.dispatchEvent(new Event('afterprint'));
                return texts;
            });
            const folder = mkdtempSync(join(tmpdir(), 'otacky-print-'));
            try {
                const file = join(folder, 'sheet.pdf');
                writeFileSync(file, await page.pdf({ format: 'A4' }));
                // A heading's soft hyphens are in the text, shown only where a line breaks.
                const text = execFileSync('pdftotext', ['-layout', file, '-'], {
                    encoding: 'utf8',
                }).replaceAll('\u00ad', '');
                const date = new Date().toLocaleDateString('cs-CZ');
                assert.ok(
                    text.includes(`Sestava „Pionýr 21“, vytištěno ${date}`),
                    text.slice(0, 300),
                );
                const inOrder = execFileSync('pdftotext', [file, '-'], {
                    encoding: 'utf8',
                }).replace(/\s+/g, ' ');
                assert.match(
                    inOrder,
                    /Rozdíl proti: předchozí výpočet \(pastorek 13, rozeta 60, primární převod 2,43, obvod kola 1,7 m\)\./,
                );
                // Words' boxes are 1.16 times their size in points: the chart's labels are 7 pt or more.
                const words = [
                    ...execFileSync('pdftotext', ['-bbox', file, '-'], {
                        encoding: 'utf8',
                    }).matchAll(
                        /<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<\/word>/g,
                    ),
                ].map(([, top, bottom, word]) => ({
                    word,
                    size: (Number(bottom) - Number(top)) / 1.16,
                }));
                const labels = words.filter(
                    ({ word }) => word === 'jízdy' || (word !== '0' && chartTexts.includes(word)),
                );
                assert.ok(labels.length >= 3, JSON.stringify(labels));
                for (const { word, size } of labels)
                    assert.ok(size >= 7, `"${word}" is ${size.toFixed(1)} pt`);
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            // With every cell over the limit, the pair in the fields still stands out on paper.
            await page.emulateMediaType('print');
            const cells = await page.$$eval('#sprocket-matrix td', (all) =>
                all.map((cell) => [
                    cell.classList.contains('over'),
                    cell.hasAttribute('aria-current'),
                    getComputedStyle(cell).backgroundColor,
                ]),
            );
            await page.emulateMediaType(null);
            assert.ok(
                cells.every(([over]) => over),
                'every cell over the limit',
            );
            const current = cells.filter(([, isCurrent]) => isCurrent);
            assert.equal(current.length, 1);
            assert.ok(
                cells
                    .filter(([, isCurrent]) => !isCurrent)
                    .every(([, , background]) => background !== current[0][2]),
            );
            await page.close();
        });

        it('"Vytisknout" and Ctrl+P press first and print the fields as they are, and nothing when they give no result', async () => {
            const page = await openPage(site.browser, site.url);
            await pressCalculate(page);
            await page.evaluate(() => {
                window.printed = 0;
                window.print = () => {
                    ++window.printed;
                    window.printedResult = document.getElementById('Label7').value;
                    window.printedTable = document.querySelector(
                        '#gear-table tbody tr:nth-child(3) td',
                    ).textContent;
                };
            });
            const printed = () =>
                page.evaluate(() => [window.printed, window.printedResult, window.printedTable]);
            await typeInto(page, 'Počet zubů rozety [z]:', '62');
            await afterPress(page, () => page.click('#print-sheet'));
            await page.waitForFunction(() => window.printed === 1);
            const sixtyTwo = otacky.calculateEngineSpeed(
                setupOf('3', '65', '1,7', '13', '62', '2,43'),
                ',',
            ).text;
            assert.deepEqual(await printed(), [1, sixtyTwo, sixtyTwo]);
            await typeInto(page, 'Počet zubů rozety [z]:', '58');
            await afterPress(page, () =>
                page.keyboard
                    .down('Control')
                    .then(() => page.keyboard.press('p'))
                    .then(() => page.keyboard.up('Control')),
            );
            await page.waitForFunction(() => window.printed === 2);
            const fiftyEight = otacky.calculateEngineSpeed(
                setupOf('3', '65', '1,7', '13', '58', '2,43'),
                ',',
            ).text;
            assert.deepEqual(await printed(), [2, fiftyEight, fiftyEight]);
            // A press that fails prints nothing; the error box says why.
            await typeInto(page, 'Obvod kola [m]:', 'abc');
            await afterPress(page, () => page.click('#print-sheet'));
            assert.equal(await openFailure(page), "'abc' is not a valid floating point value.");
            await page.click('#failure-ok');
            assert.equal((await printed())[0], 2);
            await page.close();
        });

        it("printed from the browser's menu, computes the fields at once, and says when they give no result", async () => {
            const page = await openPage(site.browser, site.url);
            const sheetNote = () => page.$eval('#sheet-note', (note) => note.textContent);
            // Before any press: the sheet has the result of the fields.
            const result = await page.evaluate(() => {
                window.dispatchEvent(new Event('beforeprint'));
                const shown = document.getElementById('Label7').value;
                window.dispatchEvent(new Event('afterprint'));
                return shown;
            });
            assert.equal(result, '6551,5');
            assert.equal(await sheetNote(), '');
            await typeInto(page, 'Zařazená rychlost:', '4');
            await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            assert.equal(
                await sheetNote(),
                'Pole na tomto listu nedávají výsledek: Zařazená rychlost musí být 1, 2 nebo 3. ' +
                    'Vše pod nimi je z posledního výpočtu, který výsledek dal.',
            );
            assert.equal(await openFailure(page), null);
            const folder = mkdtempSync(join(tmpdir(), 'otacky-print-'));
            try {
                const file = join(folder, 'sheet.pdf');
                writeFileSync(file, await page.pdf({ format: 'A4' }));
                const inOrder = execFileSync('pdftotext', [file, '-'], {
                    encoding: 'utf8',
                }).replace(/\s+/g, ' ');
                assert.ok(
                    inOrder.includes('Pole na tomto listu nedávají výsledek'),
                    inOrder.slice(0, 400),
                );
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
            await typeInto(page, 'Zařazená rychlost:', '3');
            await typeInto(page, 'Obvod kola [m]:', 'x');
            await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            assert.equal(
                await sheetNote(),
                'Pole na tomto listu nedávají výsledek: „x“ v poli Obvod kola [m] není číslo. ' +
                    'Vše pod nimi je z posledního výpočtu, který výsledek dal.',
            );
            await page.close();
        });
    },
);
