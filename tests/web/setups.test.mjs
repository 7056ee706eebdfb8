// The rider's saved setups and the shared link, in a real browser (OTACKY_BROWSER: chromium,
// firefox or webkit): saving everything typed under a name, opening, comparing, renaming and
// deleting, keeping them across visits, a file to move them to another device (in another
// language too), files that are no such export, a browser that refuses storage, and a link that
// carries the tyre and the chain. Expected numbers come from the same modules, loaded here under
// Node.js.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
    engine,
    fieldTexts,
    launchBrowser,
    nameSetup,
    openPage,
    openSite,
    pressCalculate,
    resultText,
    sleep,
    typeInto,
} from './browser.mjs';
import { loadHelpersModule, loadModule } from './site.mjs';
import { setupOf } from './module-setup.mjs';

const NAME = 'Název sestavy:';
const SPROCKET = 'Počet zubů rozety [z]:';
const REFUSED =
    'Prohlížeč nedovolil sestavy uložit (soukromé okno, nebo je úložiště plné či vypnuté). ' +
    'Do zavření stránky zůstávají v seznamu; trvale je uchováte tlačítkem „Uložit do souboru“.';

let site;
let otacky;
let helpers;
const browsers = [];

before(async () => {
    otacky = await loadModule();
    helpers = await loadHelpersModule();
    site = await openSite();
});

after(async () => {
    await Promise.all(browsers.map((browser) => browser.close()));
    await site?.close();
});

// A page of the site with nothing saved yet.
async function freshPage(browser = site.browser, viewport = undefined) {
    const page = await openPage(browser, site.url, viewport);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    return page;
}

// The module's signed figure as the page writes it: a fall with the minus sign.
const minus = (figure) => figure.replace(/^-/, '\u2212');
const status = (page) => page.$eval('#setups-status', (s) => s.textContent);
const listed = (page) =>
    page.$$eval('#setup-list li', (items) =>
        items.map((item) => item.querySelector('.setup-name').textContent),
    );
const stored = (page) => page.evaluate(() => localStorage.getItem('otacky-sestavy'));

async function save(page, name) {
    await nameSetup(page, name);
    await page.click('#save-setup');
}

// The question the page asks before saving over a setup, once it is asked: its message, and
// where the focus starts.
async function replaceQuestion(page) {
    await page.waitForFunction(() => document.getElementById('ask').open);
    return page.evaluate(() => ({
        message: document.getElementById('ask-message').textContent,
        focus: document.activeElement.id,
    }));
}

// Answers it with the button `id`, and waits until the page has said what it did.
async function answerReplace(page, id) {
    const before = await status(page);
    await page.click(`#${id}`);
    await page.waitForFunction(
        (text) =>
            !document.getElementById('ask').open &&
            document.getElementById('setups-status').textContent !== text,
        {},
        before,
    );
}

const removedListed = (page) =>
    page.$$eval('#removed-list li', (items) =>
        items.map((item) => item.querySelector('.setup-name').textContent),
    );

// Clicks the button of `action` for the setup listed as `name`.
async function act(page, name, action) {
    const index = (await listed(page)).indexOf(name);
    assert.ok(index >= 0, `"${name}" is listed`);
    await page.click(`#setup-list li:nth-child(${index + 1}) [data-action="${action}"]`);
}

// The export, as the page offers it for download: { name, text }. Chromium saves it into a
// folder, as a person's click does; elsewhere the download is left out and the test reads what
// it would save.
async function exported(page) {
    let folder = null;
    if (engine === 'chromium') {
        folder = mkdtempSync(join(tmpdir(), 'otacky-download-'));
        const session = await page.browser().target().createCDPSession();
        await session.send('Browser.setDownloadBehavior', {
            behavior: 'allow',
            downloadPath: folder,
        });
    }
    await page.evaluate((download) => {
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            window.exported = blob;
            return createObjectURL(blob);
        };
        if (!download) {
            HTMLAnchorElement.prototype.click = function keepDownload() {
                window.downloadName = this.download;
            };
        } else {
            const click = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function keepDownload() {
                window.downloadName = this.download;
                click.call(this);
            };
        }
    }, folder !== null);
    await page.click('#export-setups');
    await page.waitForFunction(() => window.exported !== undefined);
    const file = await page.evaluate(async () => ({
        name: window.downloadName,
        text: await window.exported.text(),
    }));
    if (folder) {
        const path = join(folder, file.name);
        // The browser writes the download on its own (under another name until it is complete),
        // with no mark the page could give: looked for until it is there, for up to a minute.
        for (let i = 0; i < 1200 && !existsSync(path); ++i) await sleep(50);
        assert.equal(readFileSync(path, 'utf8'), file.text, 'the file downloaded');
        rmSync(folder, { recursive: true, force: true });
    }
    return file;
}

// Reads a file into the page as choosing it in the file picker does (after the rider has reached
// for "Načíst ze souboru", which brings the setups' code).
async function importFile(page, name, text) {
    await page.focus('#import-setups');
    await page.waitForSelector('#setups[data-ready]');
    const before = await status(page);
    await page.evaluate(
        (fileName, fileText) => {
            const input = document.getElementById('import-file');
            const transfer = new DataTransfer();
            transfer.items.add(new File([fileText], fileName, { type: 'application/json' }));
            input.files = transfer.files;
            input.dispatchEvent(new Event('change'));
        },
        name,
        text,
    );
    await page.waitForFunction(
        (text) => document.getElementById('setups-status').textContent !== text,
        {},
        before,
    );
    return status(page);
}

// The everything-typed texts of the page by id, the circumference's helpers and the chain too.
const allTexts = (page) =>
    page.$$eval('input[type="text"]:not(#setup-name, #link-field, #setup-list input)', (inputs) =>
        Object.fromEntries(inputs.map((input) => [input.id, input.value])),
    );

describe(`saved setups in ${engine}`, () => {
    it('saves everything typed under a name, keeps it across visits and opens it into the fields', async () => {
        const page = await freshPage();
        assert.equal(await page.$eval('#setups-empty', (p) => p.hidden), false);
        // The limit and the chain are under the calculator, shown after a press.
        await pressCalculate(page);
        await typeInto(page, SPROCKET, '52');
        await typeInto(page, 'Rozměr pneumatiky:', '3.00-16');
        await typeInto(page, 'Počet článků řetězu:', '118');
        await typeInto(page, 'Nejvyšší otáčky motoru [ot/min]:', '6500');
        const typed = await allTexts(page);
        await save(page, '  Pérák 1956  ');
        assert.deepEqual(await listed(page), ['Pérák 1956']);
        assert.equal(await status(page), 'Sestava „Pérák 1956“ uložena.');
        assert.equal(
            await page.$eval('#setup-list li .setup-summary', (s) => s.textContent),
            'pastorek 13, rozeta 52, primár 2,43, obvod 1,7 m, 3.00-16',
        );

        // Another visit: the list is there; opening fills every field and computes. (What this
        // visit left in the fields, which a page opened anew brings back, is taken away first.)
        await page.evaluate(() => localStorage.removeItem('otacky-stav-1'));
        const later = await openPage(site.browser, site.url);
        assert.deepEqual(await listed(later), ['Pérák 1956']);
        assert.notDeepEqual(await allTexts(later), typed);
        await act(later, 'Pérák 1956', 'open');
        await later.waitForFunction(() => document.getElementById('Label7').value !== '');
        assert.deepEqual(await allTexts(later), typed);
        assert.equal(
            await resultText(later),
            otacky.calculateEngineSpeed(setupOf('3', '65', '1,7', '13', '52', '2,43'), ',').text,
        );
        await later.waitForFunction(() => document.getElementById('tyre-figures').value !== '');
        assert.equal(
            await later.$eval('#tyre-figures', (o) => o.value),
            (() => {
                const tyre = helpers.tyreCircumference('3.00-16', ',');
                return `Volný obvod ${tyre.free} m, valivý ${tyre.rolling} m`;
            })(),
        );

        // Saving under a taken name asks first, with the saved setup's summary; keeping it is the
        // default, from the keyboard too.
        await typeInto(later, SPROCKET, '53');
        await save(later, 'Pérák 1956');
        assert.deepEqual(await replaceQuestion(later), {
            message:
                'Sestava „Pérák 1956“ už je uložená (pastorek 13, ' +
                'rozeta 52, primár 2,43, obvod 1,7 m, 3.00-16). Přepsat ji tím, co je teď v polích?',
            focus: 'ask-keep',
        });
        const keptBefore = await status(later);
        await later.keyboard.press('Enter');
        await later.waitForFunction(
            (text) => document.getElementById('setups-status').textContent !== text,
            {},
            keptBefore,
        );
        assert.equal(await status(later), 'Sestava „Pérák 1956“ zůstala, jak byla.');
        assert.equal(JSON.parse(await stored(later)).setups[0].texts.z2, '52');
        assert.equal(await later.evaluate(() => document.activeElement.id), 'save-setup');
        // Escape keeps it too; "Přepsat" saves over it.
        await later.click('#save-setup');
        await replaceQuestion(later);
        await later.keyboard.press('Escape');
        await later.waitForFunction(() => !document.getElementById('ask').open);
        assert.equal(JSON.parse(await stored(later)).setups[0].texts.z2, '52');
        await later.click('#save-setup');
        await replaceQuestion(later);
        await answerReplace(later, 'ask-take');
        assert.deepEqual(await listed(later), ['Pérák 1956']);
        assert.equal(
            await status(later),
            'Sestava „Pérák 1956“ přepsána; předchozí obsah vrátí tlačítko „Vrátit přepsání“.',
        );
        assert.equal(JSON.parse(await stored(later)).setups[0].texts.z2, '53');
        // No name: nothing saved, and the name field asks for one.
        await save(later, '   ');
        assert.equal(await status(later), 'Zadejte název sestavy.');
        assert.equal(await later.evaluate(() => document.activeElement.id), 'setup-name');
        assert.equal(JSON.parse(await stored(later)).setups.length, 1);
        await page.close();
        await later.close();
    });

    it('renames from the keyboard, refuses a taken or empty name, and deletes with a way back', async () => {
        const page = await freshPage();
        await save(page, 'Jedna');
        await save(page, 'Dvě');
        await page.focus('#setup-list li:nth-child(1) [data-action="rename"]');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.activeElement.matches('#setup-list input'));
        assert.equal(
            await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
            'Nový název sestavy „Jedna“',
        );
        // Escape keeps the name.
        await page.keyboard.type('Tři');
        await page.keyboard.press('Escape');
        assert.deepEqual(await listed(page), ['Jedna', 'Dvě']);
        assert.equal(await page.evaluate(() => document.activeElement.dataset.action), 'rename');
        // A taken name is refused and the field stays; another is taken with Enter.
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.activeElement.matches('#setup-list input'));
        await page.keyboard.type('Dvě');
        await page.keyboard.press('Enter');
        assert.equal(await status(page), 'Sestava „Dvě“ už je uložená; zvolte jiný název.');
        assert.equal(
            await page.evaluate(() => document.activeElement.matches('#setup-list input')),
            true,
        );
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Backspace');
        await page.keyboard.type('Jawa 21 Pionýr');
        await page.keyboard.press('Enter');
        assert.deepEqual(await listed(page), ['Jawa 21 Pionýr', 'Dvě']);
        assert.equal(await status(page), 'Sestava „Jedna“ přejmenována na „Jawa 21 Pionýr“.');
        assert.deepEqual(
            JSON.parse(await stored(page)).setups.map((setup) => setup.name),
            ['Jawa 21 Pionýr', 'Dvě'],
        );

        await act(page, 'Jawa 21 Pionýr', 'delete');
        assert.deepEqual(await listed(page), ['Dvě']);
        assert.equal(await status(page), 'Sestava „Jawa 21 Pionýr“ smazána.');
        assert.deepEqual(
            JSON.parse(await stored(page)).setups.map((setup) => setup.name),
            ['Dvě'],
        );
        await page.click('#undo-delete');
        assert.deepEqual(await listed(page), ['Jawa 21 Pionýr', 'Dvě']);
        assert.deepEqual(
            JSON.parse(await stored(page)).setups.map((setup) => setup.name),
            ['Jawa 21 Pionýr', 'Dvě'],
        );
        assert.equal(await page.$eval('#undo-delete', (button) => button.hidden), true);
        await page.close();
    });

    it('takes back every delete, and a save over a name, latest first', async () => {
        const page = await freshPage();
        await pressCalculate(page);
        for (const [name, sprocket] of [
            ['Jedna', '51'],
            ['Dvě', '52'],
            ['Tři', '53'],
        ]) {
            await typeInto(page, SPROCKET, sprocket);
            await save(page, name);
        }
        const undoButton = () =>
            page.$eval('#undo-delete', (button) => (button.hidden ? null : button.textContent));
        const storedSetups = async () =>
            JSON.parse(await stored(page)).setups.map((setup) => [setup.name, setup.texts.z2]);
        // Saved over, once asked: the previous texts come back with one click.
        await typeInto(page, SPROCKET, '60');
        await save(page, 'Dvě');
        await replaceQuestion(page);
        await answerReplace(page, 'ask-take');
        assert.equal(
            await status(page),
            'Sestava „Dvě“ přepsána; předchozí obsah vrátí tlačítko „Vrátit přepsání“.',
        );
        assert.equal(await undoButton(), 'Vrátit přepsání');
        await act(page, 'Jedna', 'delete');
        await act(page, 'Tři', 'delete');
        assert.deepEqual(await storedSetups(), [['Dvě', '60']]);
        assert.equal(await undoButton(), 'Vrátit smazání');
        await page.click('#undo-delete');
        assert.equal(await status(page), 'Sestava „Tři“ vrácena.');
        await page.click('#undo-delete');
        assert.deepEqual(await storedSetups(), [
            ['Jedna', '51'],
            ['Dvě', '60'],
            ['Tři', '53'],
        ]);
        assert.equal(await undoButton(), 'Vrátit přepsání');
        // From the keyboard: the focus stays on the button while there is more to take back.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'undo-delete');
        await page.keyboard.press('Enter');
        assert.deepEqual(await storedSetups(), [
            ['Jedna', '51'],
            ['Dvě', '52'],
            ['Tři', '53'],
        ]);
        assert.equal(await undoButton(), null);
        // What was taken back is no longer among the removed setups.
        assert.deepEqual(await removedListed(page), []);
        assert.equal(await page.$eval('#removed-setups', (box) => box.hidden), true);
        await page.close();
    });

    it('opening a setup names it in the name field, so that a change saved after asks about that setup, never another', async () => {
        const page = await freshPage();
        await pressCalculate(page);
        await save(page, 'Pionýr 21');
        await typeInto(page, SPROCKET, '58');
        await typeInto(page, 'Obvod kola [m]:', '1,703');
        await save(page, 'Mustang 23');
        await act(page, 'Pionýr 21', 'open');
        await page.waitForFunction(() => document.getElementById('Edit5').value === '55');
        assert.equal(await page.$eval('#setup-name', (field) => field.value), 'Pionýr 21');
        await typeInto(page, SPROCKET, '57');
        await pressCalculate(page);
        await page.click('#save-setup');
        assert.match(
            (await replaceQuestion(page)).message,
            /^Sestava „Pionýr 21“ už je uložená \(pastorek 13, rozeta 55,/,
        );
        await answerReplace(page, 'ask-take');
        const byName = Object.fromEntries(
            JSON.parse(await stored(page)).setups.map((setup) => [setup.name, setup.texts]),
        );
        assert.equal(byName['Pionýr 21'].z2, '57');
        assert.deepEqual([byName['Mustang 23'].z2, byName['Mustang 23'].c], ['58', '1,703']);
        await page.close();
    });

    it('keeps deleted and saved-over setups for 30 days, to bring back after a reload', async () => {
        const page = await freshPage();
        await pressCalculate(page);
        await save(page, 'Pionýr 21');
        await typeInto(page, SPROCKET, '58');
        await save(page, 'Mustang 23');
        await typeInto(page, SPROCKET, '60');
        await save(page, 'Mustang 23');
        await replaceQuestion(page);
        await answerReplace(page, 'ask-take');
        await act(page, 'Pionýr 21', 'delete');
        await page.reload();
        await page.waitForSelector('html[data-ready]');
        // After the reload the undo button is gone; the removed setups are not.
        assert.equal(await page.$eval('#undo-delete', (button) => button.hidden), true);
        assert.deepEqual(await listed(page), ['Mustang 23']);
        assert.equal(await page.$eval('#removed-setups', (box) => box.hidden), false);
        assert.equal(
            await page.$eval('#removed-title', (summary) => summary.textContent),
            'Odstraněné sestavy (2)',
        );
        assert.deepEqual(await removedListed(page), ['Pionýr 21', 'Mustang 23']);
        assert.deepEqual(
            await page.$$eval('#removed-list .setup-summary', (items) =>
                items.map((item) => item.textContent),
            ),
            [
                'pastorek 13, rozeta 55, primár 2,43, obvod 1,7 m; smazána dnes',
                'pastorek 13, rozeta 58, primár 2,43, obvod 1,7 m; přepsána dnes',
            ],
        );
        // From the keyboard: the list unfolds, and each comes back under a free name.
        await page.focus('#removed-title');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('removed-setups').open);
        await page.focus('#removed-list li:nth-child(2) button');
        assert.equal(
            await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
            'Obnovit sestavu „Mustang 23“',
        );
        await page.keyboard.press('Enter');
        await page.waitForFunction(
            () => document.querySelectorAll('#removed-list li').length === 1,
        );
        assert.equal(
            await status(page),
            'Sestava „Mustang 23“ obnovena pod názvem „Mustang 23 (2)“.',
        );
        await page.click('#removed-list li:nth-child(1) button');
        await page.waitForFunction(() => document.getElementById('removed-setups').hidden);
        assert.equal(await status(page), 'Sestava „Pionýr 21“ obnovena.');
        const storedNow = JSON.parse(await stored(page)).setups.map((setup) => [
            setup.name,
            setup.texts.z2,
        ]);
        assert.deepEqual(storedNow, [
            ['Mustang 23', '60'],
            ['Mustang 23 (2)', '58'],
            ['Pionýr 21', '55'],
        ]);
        assert.equal(
            await page.evaluate(
                () => JSON.parse(localStorage.getItem('otacky-odstranene-sestavy')).removed.length,
            ),
            0,
        );
        await page.close();
    });

    it('says a name is too long rather than cut it', async () => {
        const page = await freshPage();
        const long = 'Jawa 21 Pionýr po dědovi, s rozetou 58 zubů a novou pneumatikou 2.75-16';
        await save(page, long);
        assert.equal(await status(page), 'Název sestavy je delší než 60 znaků; zkraťte ho.');
        assert.equal(await page.$eval('#setup-name', (field) => field.value), long);
        assert.deepEqual(await listed(page), []);
        await page.close();
    });

    it('compares a saved setup with the fields: its lines dashed, the differences in the gears table', async () => {
        const page = await freshPage();
        await pressCalculate(page);
        await save(page, 'Rozeta 55');
        await typeInto(page, SPROCKET, '50');
        await pressCalculate(page);
        await typeInto(page, SPROCKET, '52');
        await pressCalculate(page);
        const compareWith55 = () => act(page, 'Rozeta 55', 'compare');
        const presses = await page.evaluate(() => Number(document.documentElement.dataset.presses));
        await compareWith55();
        await page.waitForFunction(
            (count) => Number(document.documentElement.dataset.presses) > count,
            {},
            presses,
        );
        const shown = () =>
            page.evaluate(() => ({
                legend: document.getElementById('previous-legend').textContent,
                head: document.querySelector('#gear-table thead th:nth-child(4)').textContent,
                dashed: document.querySelectorAll('#speed-chart path.line[data-setup="previous"]')
                    .length,
                differences: [...document.querySelectorAll('#gear-table tbody tr')].map(
                    (row) => row.cells[3].textContent,
                ),
                pressed: document
                    .querySelector('#setup-list [data-action="compare"]')
                    .getAttribute('aria-pressed'),
            }));
        const rows = otacky.gearTable(
            setupOf('', '65', '1,7', '13', '52', '2,43'),
            setupOf('', '', '1,7', '13', '55', '2,43'),
            null,
            ',',
        );
        assert.deepEqual(await shown(), {
            legend: 'sestava „Rozeta 55“',
            head: 'Rozdíl proti sestavě „Rozeta 55“',
            dashed: 3,
            differences: rows.map(
                (row) => `${minus(row.difference)} ot/min (${minus(row.percent)}\u00a0%)`,
            ),
            pressed: 'true',
        });
        // Still compared after the fields change; ended, the previous setup (50) is beside again.
        await typeInto(page, SPROCKET, '53');
        await pressCalculate(page);
        assert.equal((await shown()).legend, 'sestava „Rozeta 55“');
        const presses2 = await page.evaluate(() =>
            Number(document.documentElement.dataset.presses),
        );
        await compareWith55();
        await page.waitForFunction(
            (count) => Number(document.documentElement.dataset.presses) > count,
            {},
            presses2,
        );
        const previous = otacky.gearTable(
            setupOf('', '65', '1,7', '13', '53', '2,43'),
            setupOf('', '', '1,7', '13', '52', '2,43'),
            null,
            ',',
        );
        assert.deepEqual(await shown(), {
            legend: 'předchozí',
            head: 'Rozdíl proti před\u00adchozímu',
            dashed: 3,
            differences: previous.map(
                (row) => `${minus(row.difference)} ot/min (${minus(row.percent)}\u00a0%)`,
            ),
            pressed: 'false',
        });
        await page.close();
    });

    it('moves to another device by file, even one in another language, and imports nothing twice', async () => {
        const page = await freshPage();
        await pressCalculate(page);
        await typeInto(page, 'Obvod kola [m]:', '1,82');
        await typeInto(page, 'Rozteč řetězu [mm]:', '12,7');
        await typeInto(page, 'Počet článků řetězu:', '120');
        await save(page, 'Kývačka');
        const file = await exported(page);
        assert.equal(file.name, 'otacky-sestavy.json');
        const document = JSON.parse(file.text);
        assert.deepEqual(
            [document.format, document.version, document.setups.map((setup) => setup.name)],
            ['otacky-sestavy', 1, ['Kývačka']],
        );
        await page.close();

        // A PC in English: the numbers come in with its separator and compute the same.
        const english = await launchBrowser(engine, 'en-US,en');
        browsers.push(english);
        const pc = await freshPage(english);
        assert.equal(
            await importFile(pc, 'otacky-sestavy.json', file.text),
            'Ze souboru „otacky-sestavy.json“ přibyla 1 sestava.',
        );
        assert.equal(
            await importFile(pc, 'otacky-sestavy.json', file.text),
            'Všechny sestavy ze souboru „otacky-sestavy.json“ už v seznamu jsou.',
        );
        assert.deepEqual(await listed(pc), ['Kývačka']);
        // Summed up with the page's separator, as the fields will show it.
        assert.match(
            await pc.$eval('#setup-list li .setup-summary', (summary) => summary.textContent),
            /^pastorek 13, rozeta 55, primár 2\.43, obvod 1\.82 m/,
        );
        await act(pc, 'Kývačka', 'open');
        await pc.waitForFunction(() => document.getElementById('Label7').value !== '');
        assert.deepEqual(await fieldTexts(pc), {
            Edit1: '65',
            Edit6: '2.43',
            Edit2: '3',
            Edit3: '1.82',
            Edit4: '13',
            Edit5: '55',
        });
        assert.equal(
            await resultText(pc),
            otacky
                .calculateEngineSpeed(setupOf('3', '65', '1,82', '13', '55', '2,43'), ',')
                .text.replace(',', '.'),
        );
        assert.deepEqual(await pc.$eval('#chain-pitch', (input) => input.value), '12.7');
        // The same name with other texts comes in under a free name.
        const changed = JSON.stringify({
            ...document,
            setups: [{ ...document.setups[0], texts: { ...document.setups[0].texts, z2: '60' } }],
        });
        assert.equal(
            await importFile(pc, 'jiné.json', changed),
            'Ze souboru „jiné.json“ přibyla 1 sestava.',
        );
        assert.deepEqual(await listed(pc), ['Kývačka', 'Kývačka (2)']);
        await pc.close();
    });

    it('a file that is no such export says why and changes nothing', async () => {
        const page = await freshPage();
        await save(page, 'Moje');
        const before = await stored(page);
        const setup = { name: 'X', separator: ',', texts: { v: '65' } };
        const files = [
            ['fotka.jpg', '\u00ff\u00d8\u00ff\u00e0 JFIF', 'není to soubor sestav z této stránky'],
            [
                'jiný.json',
                JSON.stringify({ format: 'něco', version: 1, setups: [setup] }),
                'není to soubor sestav z této stránky',
            ],
            [
                'novější.json',
                JSON.stringify({ format: 'otacky-sestavy', version: 2, setups: [setup] }),
                'je z novější verze stránky; otevřete ji znovu, až se aktualizuje',
            ],
            [
                'poškozený.json',
                JSON.stringify({
                    format: 'otacky-sestavy',
                    version: 1,
                    setups: [setup, { ...setup, texts: { v: 65 } }],
                }),
                'je poškozený',
            ],
            [
                'cizí-klíč.json',
                JSON.stringify({
                    format: 'otacky-sestavy',
                    version: 1,
                    setups: [{ ...setup, texts: { '<img>': '1' } }],
                }),
                'je poškozený',
            ],
            [
                'bez-jména.json',
                JSON.stringify({
                    format: 'otacky-sestavy',
                    version: 1,
                    setups: [{ ...setup, name: ' ' }],
                }),
                'je poškozený',
            ],
        ];
        for (const [name, text, reason] of files) {
            assert.equal(
                await importFile(page, name, text),
                `Soubor „${name}“ nelze načíst: ${reason}. Sestavy zůstaly, jak byly.`,
            );
            assert.deepEqual(await listed(page), ['Moje'], name);
            assert.equal(await stored(page), before, name);
        }
        await page.close();
    });

    it('where the browser refuses storage says so in Czech, and keeps the setup listed and the fields as typed', async () => {
        for (const refusal of ['full', 'private']) {
            const page = await freshPage();
            await typeInto(page, SPROCKET, '51');
            const typed = await allTexts(page);
            await page.evaluate((kind) => {
                if (kind === 'full') {
                    Storage.prototype.setItem = () => {
                        throw new DOMException('full', 'QuotaExceededError');
                    };
                } else {
                    Object.defineProperty(window, 'localStorage', {
                        get() {
                            throw new DOMException('denied', 'SecurityError');
                        },
                    });
                }
            }, refusal);
            await save(page, 'Neuložená');
            assert.equal(await status(page), REFUSED, refusal);
            assert.deepEqual(await listed(page), ['Neuložená'], refusal);
            assert.deepEqual(await allTexts(page), typed, refusal);
            // The file still takes it.
            const file = await exported(page);
            assert.deepEqual(
                JSON.parse(file.text).setups.map((setup) => setup.name),
                ['Neuložená'],
                refusal,
            );
            await page.close();
        }
    });

    it(
        'fits a phone with setups listed, every button large enough to touch',
        {
            skip:
                engine === 'webkit' &&
                'MiniBrowser windows are at least 447 px wide and have no touch emulation',
        },
        async () => {
            const page = await freshPage(site.browser, {
                width: 360,
                height: 740,
                hasTouch: true,
                isMobile: true,
            });
            await save(page, 'Jawa 250 typ 353 Kývačka se sajdkárou Velorex');
            await save(page, 'Druhá');
            await act(page, 'Druhá', 'rename');
            const layout = await page.evaluate(() => ({
                scrollWidth: document.documentElement.scrollWidth,
                width: window.innerWidth,
                small: [...document.querySelectorAll('#setups button')]
                    .filter(
                        (b) =>
                            b.getClientRects().length > 0 &&
                            (b.offsetWidth < 44 || b.offsetHeight < 44),
                    )
                    .map((b) => b.textContent),
            }));
            assert.ok(layout.scrollWidth <= layout.width, `page is ${layout.scrollWidth} px wide`);
            assert.deepEqual(layout.small, []);
            await page.close();
        },
    );
});

describe(`the shared link in ${engine}`, () => {
    it('carries the tyre, the roll-out, the speedometer and the chain, and opens with them', async () => {
        const page = await freshPage();
        await pressCalculate(page);
        await typeInto(page, 'Rozměr pneumatiky:', '2,75-16');
        await typeInto(page, 'Počet článků řetězu:', '118');
        await typeInto(page, 'Počet otáček kola při odvalení:', '10');
        await typeInto(page, 'na vzdálenost [m]:', '17,5');
        await typeInto(page, 'Tachometr ukazuje [km/h]:', '60');
        await typeInto(page, 'Tachometr seřízen na obvod [m]:', '1,75');
        await pressCalculate(page);
        await page.waitForFunction(() => location.hash.includes('cl='));
        const link = await page.evaluate(() => location.href);
        assert.match(
            link,
            /#v=65&g=3&c=1%2C7&z1=13&z2=55&p=2%2C43&t=2%2C75-16&rt=10&rd=17%2C5&si=60&ss=1%2C75&cl=118&cp=12%2C7&cz1=13&cz2=55&s=%2C$/,
        );
        const typed = await allTexts(page);
        await page.close();

        const opened = await openPage(site.browser, link);
        await opened.waitForFunction(() =>
            document.getElementById('chain-answer').textContent.startsWith('Pastorek'),
        );
        assert.deepEqual(await allTexts(opened), typed);
        await opened.waitForFunction(() => document.getElementById('tyre-figures').value !== '');
        await opened.waitForFunction(() => document.getElementById('true-speed').value !== '');
        const speed = helpers.trueSpeed('60', '1,75', '1,7', ',');
        assert.equal(
            await opened.$eval('#true-speed', (output) => output.value),
            `Skutečná rychlost ${speed.text} km/h; tachometr ukazuje o ${speed.error}\u00a0% více. To pravidla dovolují.`,
        );
        // Without links the chain's other texts say nothing and are left out.
        await typeInto(opened, 'Počet článků řetězu:', '');
        await pressCalculate(opened);
        await opened.waitForFunction(() => !location.hash.includes('cl='));
        assert.doesNotMatch(await opened.evaluate(() => location.hash), /cp=|cz1=|cz2=/);
        await opened.close();
    });

    it('made in one language opens in another with the same result and no error box', async () => {
        const english = await launchBrowser(engine, 'en-US,en');
        browsers.push(english);
        const made = [
            // From a Czech browser to an English one, and back.
            {
                from: site.browser,
                to: english,
                c: '1,83',
                p: '3,09',
                pitch: '12,7',
                set: '1,75',
                shown: '.',
            },
            {
                from: english,
                to: site.browser,
                c: '1.83',
                p: '3.09',
                pitch: '12.7',
                set: '1.75',
                shown: ',',
            },
        ];
        for (const { from, to, c, p, pitch, set, shown } of made) {
            const page = await freshPage(from);
            await typeInto(page, 'Obvod kola [m]:', c);
            await typeInto(page, 'Primární převod:', p);
            await pressCalculate(page);
            await typeInto(page, 'Počet článků řetězu:', '118');
            await typeInto(page, 'Tachometr ukazuje [km/h]:', '60');
            await typeInto(page, 'Tachometr seřízen na obvod [m]:', set);
            await pressCalculate(page);
            await page.waitForFunction(() => location.hash.includes('cl='));
            const link = await page.evaluate(() => location.href);
            const result = await resultText(page);
            const speed = await page.$eval('#true-speed', (output) => output.value);
            await page.close();

            const opened = await openPage(to, link);
            await opened.waitForFunction(() => document.getElementById('Label7').value !== '');
            // The separator between digits; a sentence's full stop stays.
            const swap = (text) => text.replaceAll(/(\d)[.,](\d)/g, `$1${shown}$2`);
            assert.deepEqual(await fieldTexts(opened), {
                Edit1: '65',
                Edit6: swap(p),
                Edit2: '3',
                Edit3: swap(c),
                Edit4: '13',
                Edit5: '55',
            });
            assert.equal(await resultText(opened), swap(result));
            assert.equal(await opened.$eval('#chain-pitch', (input) => input.value), swap(pitch));
            await opened.waitForFunction(() => document.getElementById('true-speed').value !== '');
            assert.equal(await opened.$eval('#true-speed', (output) => output.value), swap(speed));
            assert.equal(await opened.$eval('#failure', (dialog) => dialog.open), false);
            await opened.close();
        }
        // A link of before, without the separator, opens as typed.
        const old = await openPage(english, `${site.url}#v=65&g=3&c=1.83&z1=13&z2=55&p=3.09`);
        await old.waitForFunction(() => document.getElementById('Label7').value !== '');
        assert.equal(
            await resultText(old),
            otacky.calculateEngineSpeed(setupOf('3', '65', '1.83', '13', '55', '3.09'), '.').text,
        );
        await old.close();
    });
});
