// The printed gearing sheet, through Chromium's own PDF output: one A4 page with the inputs and
// the result, the tyre's and the chain's figures, the gears table, the shift diagram and the
// matrix, and none of the buttons; "Vytisknout" prints. Texts are read back with pdftotext.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { engine, openPage, openSite, pressCalculate, typeInto } from './browser.mjs';
import { loadModule } from './site.mjs';

let site;
let otacky;

before(async () => {
    otacky = await loadModule();
    site = await openSite();
});

after(() => site?.close());

describe(`the printed gearing sheet in ${engine}`, {
    skip: engine !== 'chromium' && 'the PDF output is Chromium\'s (puppeteer page.pdf)',
}, () => {
    it('is one A4 page with every figure and no control', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await typeInto(page, 'Rozměr pneumatiky:', '3.00-16');
        await typeInto(page, 'Nejvyšší otáčky motoru [ot/min]:', '6500');
        await typeInto(page, 'Počet článků řetězu:', '118');
        await typeInto(page, 'Počet zubů rozety [z]:', '54');
        await pressCalculate(page);
        await page.waitForFunction(() => document.getElementById('tyre-figures').value !== '');
        const folder = mkdtempSync(join(tmpdir(), 'otacky-print-'));
        try {
            const file = join(folder, 'sheet.pdf');
            writeFileSync(file, await page.pdf({ format: 'A4' }));
            const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
            assert.match(info, /^Pages:\s+1$/m);
            assert.match(info, /^Page size:\s+595\.\d+ x 841\.\d+ pts \(A4\)$/m);
            const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
            const tyre = otacky.tyreCircumference('3.00-16', ',');
            const chain = otacky.chainLinks('12,7', '118', '13', '55', '13', '54', ',');
            const shown = [
                'Výpočet otáček motoru pro Jawa 20,21,23', 'Otáčky motoru:',
                otacky.calculateEngineSpeed('3', '65', '1,7', '13', '54', '2,43', ',').text,
                `Volný obvod ${tyre.free} m, valivý ${tyre.rolling} m`, `řetěz o ${chain.links}`,
                'Otáčky při této rychlosti', 'Rychlost při', 'Otáčky podle pastorku a rozety',
                otacky.engineSpeedMatrix('3', '65', '1,7', [15], [80], '2,43', ',').texts,
                'Rychlost jízdy [km/h]',
            ];
            for (const expected of shown) assert.ok(text.includes(expected), `"${expected}" is not on the sheet`);
            for (const control of ['Vypočítej otáčky motoru', 'Kopírovat odkaz', 'Vytisknout', 'Dosadit']) {
                assert.ok(!text.includes(control), `"${control}" is on the sheet`);
            }
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
        await page.close();
    });

    it('"Vytisknout" prints the page', async () => {
        const page = await openPage(site.browser, site.url);
        await pressCalculate(page);
        await page.evaluate(() => {
            window.print = () => { document.documentElement.dataset.printed = 'true'; };
        });
        await page.click('#print-sheet');
        assert.equal(await page.evaluate(() => document.documentElement.dataset.printed), 'true');
        await page.close();
    });
});
