// "Uložené sestavy": the rider's bikes, or ideas for one, each saved under a name of his own with
// everything typed. Each can be opened (its texts into the fields, then computed), compared with
// the fields (the chart and the gears table show it as they show the previous setup), renamed and
// deleted; all of them can be written to a file and read back from one, on this device or another.
// Saving over a name asks first. A setup deleted or saved over is kept for 30 days among the
// removed setups, from which it can be brought back. Where the browser refuses to store them, they
// stay listed until the page is closed and can still be written to a file: nothing typed is lost.
import { setups as words } from '#words';

import { ask } from '../ask-dialog.js';
import { counted, fill } from '../wording.js';
import { REMOVED_KEY, loadRemoved, storeRemoved, withRemoved } from './removed-setups.js';
import { createSetupLists, summaryOf } from './setup-lists.js';
import {
    MAX_NAME_LENGTH,
    STORAGE_KEY,
    SetupsDocumentError,
    loadSetups,
    readDocument,
    storeSetups,
    writeDocument,
} from './setup-store.js';

const FILE_NAME = words.fileName;
// A file of setups is a few kilobytes; anything far larger is not one and is not read.
const MAX_FILE_SIZE = 1 << 20;

// The same setup to the letter: what an import of one already saved must not add again.
const identicalSetups = (a, b) =>
    a.separator === b.separator && JSON.stringify(a.texts) === JSON.stringify(b.texts);

const UNDO_TEXTS = { delete: words.undoDelete, replace: words.undoReplace };

// The status line; the undo button offers the latest step of `book.undoable` while there is one
// to take back. Returns say(text).
function createStatusLine(section, book) {
    const status = section.querySelector('#setups-status');
    const undo = section.querySelector('#undo-delete');
    return (text) => {
        status.textContent = text;
        const latest = book.undoable.at(-1);
        undo.hidden = !latest;
        if (!latest) return;
        undo.textContent = UNDO_TEXTS[latest.kind];
        undo.setAttribute(
            'aria-label',
            fill(words.undoLabel, {
                undo: UNDO_TEXTS[latest.kind],
                name: (latest.replaced ?? latest.setup).name,
            }),
        );
    };
}

// The book kept in the browser's storage. Returns { keep(), rememberRemoved(setup, reason),
// forgetRemoved(entry) }: keep() stores the list as it now is, says so when the browser refuses
// (`say`) and is true when stored; rememberRemoved keeps a setup among the removed ones (before the
// list without it is stored, so that it is always in one of the two) and returns its entry there;
// forgetRemoved takes an entry off them, once what it holds is saved again. The removed setups
// are shown again (`renderRemoved`) as they change; a refusal to store them only the console
// hears of: keep() says it for the list itself.
function createKeeping(book, say, renderRemoved) {
    function keepRemoved() {
        try {
            storeRemoved(book.removed);
        } catch (error) {
            console.error(error);
        }
        renderRemoved();
    }
    return {
        keep() {
            try {
                storeSetups(book.setups);
                return true;
            } catch (error) {
                console.error(error);
                say(words.refused);
                return false;
            }
        },
        rememberRemoved(setup, reason) {
            book.removed = withRemoved(book.removed, setup, reason, Date.now());
            keepRemoved();
            return book.removed[0];
        },
        forgetRemoved(entry) {
            if (!book.removed.includes(entry)) return;
            book.removed = book.removed.filter((other) => other !== entry);
            keepRemoved();
        },
    };
}

// The name, or the first of "name (2)", "name (3)", … that no setup has.
function freeName(setups, name) {
    const taken = (candidate) => setups.some((setup) => setup.name === candidate);
    if (!taken(name)) return name;
    let number = 2;
    while (taken(`${name} (${number})`)) ++number;
    return `${name} (${number})`;
}

// A name the list can take, or a message that says why not.
function nameProblem(name) {
    if (name === '') return words.noName;
    if (name.length > MAX_NAME_LENGTH) return fill(words.longName, { most: MAX_NAME_LENGTH });
    return null;
}

// Whether the rider lets `name` be saved over `taken`, the setup of that name (true when none).
async function mayReplace({ page, askDialog }, name, taken) {
    if (!taken) return true;
    return ask(askDialog, {
        title: words.askReplace,
        message: fill(words.askReplaceMessage, {
            name,
            summary: summaryOf(page.shownTexts(taken)),
        }),
        keep: words.keepSaved,
        take: words.replace,
    });
}

// The fields saved under the name in the name field (asking first before saving over another).
async function save(ctx) {
    const { page, book, nameField, say } = ctx;
    const name = nameField.value.trim();
    const problem = nameProblem(name);
    if (problem) {
        say(problem);
        nameField.focus();
        return;
    }
    const setup = { name, separator: page.separator(), texts: page.readTexts() };
    if (
        !(await mayReplace(
            ctx,
            name,
            book.setups.find((saved) => saved.name === name),
        ))
    ) {
        say(fill(words.keptAsWas, { name }));
        return;
    }
    // Looked up again: another tab may have changed the list while the dialog was open.
    const index = book.setups.findIndex((saved) => saved.name === name);
    if (index >= 0) {
        const entry = ctx.rememberRemoved(book.setups[index], 'replace');
        book.undoable.push({ kind: 'replace', setup, replaced: book.setups[index], entry });
        book.setups[index] = setup;
    } else {
        book.setups.push(setup);
    }
    if (page.compared()?.name === name) page.compare(setup);
    ctx.render();
    if (ctx.keep()) say(fill(index >= 0 ? words.savedOver : words.saved, { name }));
}

// Its name goes into the name field, so that saving after a change saves over this setup (and
// asks first), never over the one named there before.
function open({ nameField, say, page }, setup) {
    nameField.value = setup.name;
    say(fill(words.opened, { name: setup.name }));
    page.open(setup);
}

function compare({ page, render, say }, setup, index) {
    const compared = page.compared() === setup ? null : setup;
    page.compare(compared);
    render([index, 'compare']);
    say(compared ? fill(words.comparing, { name: setup.name }) : words.notComparing);
}

// Takes `name` for `setup`: false when it cannot be (the rider is told why).
function renamed({ page, book, say, keep }, setup, name) {
    if (name === setup.name) return true;
    const problem = nameProblem(name);
    if (problem) {
        say(problem);
        return false;
    }
    if (book.setups.some((other) => other !== setup && other.name === name)) {
        say(fill(words.nameTaken, { name }));
        return false;
    }
    const old = setup.name;
    setup.name = name;
    if (keep()) say(fill(words.renamed, { old, name }));
    if (page.compared() === setup) page.compare(setup);
    return true;
}

// The name becomes a field: Enter (or leaving it) renames, Escape keeps the name.
function rename(ctx, setup, index) {
    const input = document.createElement('input');
    input.type = 'text';
    input.value = setup.name;
    input.autocomplete = 'off';
    input.setAttribute('aria-label', fill(words.newName, { name: setup.name }));
    ctx.list.children[index].querySelector('.setup-name').replaceWith(input);
    input.focus();
    input.select();
    let finished = false;
    // False when the name cannot be taken (the field then stays).
    const finish = (take) => {
        if (finished) return true;
        if (take && !renamed(ctx, setup, input.value.trim())) return false;
        finished = true;
        ctx.render([index, 'rename']);
        return true;
    };
    input.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== 'Escape') return;
        event.preventDefault();
        finish(event.key === 'Enter');
    });
    input.addEventListener('blur', () => finish(true) || finish(false));
}

function remove({ page, book, render, keep, say, rememberRemoved }, setup, index) {
    const entry = rememberRemoved(setup, 'delete');
    book.setups.splice(index, 1);
    book.undoable.push({ kind: 'delete', setup, index, entry });
    if (page.compared() === setup) page.compare(null);
    render([Math.min(index, book.setups.length - 1), 'open']);
    if (keep()) say(fill(words.deletedOne, { name: setup.name }));
}

// Takes back the latest delete or save over a name: a deleted setup returns where it was
// (under a free name, should its name be taken meanwhile); a replaced one takes the place of
// what replaced it, or returns beside it when that is gone or renamed. Returns the setup back.
function putBack({ page, book }, step) {
    const { setups } = book;
    const restored = step.kind === 'delete' ? step.setup : step.replaced;
    const index = setups.indexOf(step.setup);
    if (step.kind === 'replace' && index >= 0 && step.setup.name === restored.name) {
        setups[index] = restored;
        if (page.compared() === step.setup) page.compare(restored);
        return restored;
    }
    restored.name = freeName(setups, restored.name);
    if (step.kind === 'delete') setups.splice(Math.min(step.index, setups.length), 0, restored);
    else setups.push(restored);
    return restored;
}

function takeBack(ctx) {
    const step = ctx.book.undoable.pop();
    if (!step) return;
    const restored = putBack(ctx, step);
    ctx.render([ctx.book.setups.indexOf(restored), 'open']);
    if (ctx.keep()) {
        ctx.forgetRemoved(step.entry);
        ctx.say(fill(words.undone, { name: restored.name }));
    }
    // Offered again for the step before, the focus stays on the button.
    if (!ctx.undo.hidden) ctx.undo.focus();
}

// Brings a removed setup back into the list, under a free name should its own be taken (as
// that of the setup that replaced it is).
function restore(ctx, entry, index) {
    const { book } = ctx;
    const restored = {
        name: freeName(book.setups, entry.name),
        separator: entry.separator,
        texts: { ...entry.texts },
    };
    book.setups.push(restored);
    ctx.render();
    if (!ctx.keep()) return;
    // Taking back the step that removed it would now add it a second time.
    const step = book.undoable.findIndex((other) => other.entry === entry);
    if (step >= 0) book.undoable.splice(step, 1);
    ctx.forgetRemoved(entry);
    ctx.renderRemoved(index);
    ctx.say(
        restored.name === entry.name
            ? fill(words.restored, { name: restored.name })
            : fill(words.restoredAs, { name: entry.name, as: restored.name }),
    );
}

// All setups written to a file the browser downloads.
function exportSetups({ book, say }) {
    if (book.setups.length === 0) {
        say(words.nothingToExport);
        return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(
        new Blob([writeDocument(book.setups)], { type: 'application/json' }),
    );
    link.download = FILE_NAME;
    link.click();
    // The download has its own copy by then.
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    say(fill(words.exported, { file: FILE_NAME }));
}

// The setups of `file`, or null when it is not such a document (the rider is told why).
async function readSetupsFile({ say }, file) {
    try {
        if (file.size > MAX_FILE_SIZE) throw new SetupsDocumentError(words.tooLarge);
        return readDocument(await file.text());
    } catch (error) {
        if (!(error instanceof SetupsDocumentError)) console.error(error);
        const reason = error instanceof SetupsDocumentError ? error.message : words.unreadable;
        say(fill(words.notImported, { file: file.name, reason }));
        return null;
    }
}

// A file read adds its setups to the list: one already listed (the same name and texts) is
// left out, one whose name is taken gets a free name. A file that is not such a document
// changes nothing.
async function importSetups(ctx) {
    const { fileInput, book, say } = ctx;
    const file = fileInput.files[0];
    if (!file) return;
    const read = await readSetupsFile(ctx, file);
    fileInput.value = '';
    if (!read) return;
    let added = 0;
    for (const setup of read) {
        if (book.setups.some((saved) => saved.name === setup.name && identicalSetups(saved, setup)))
            continue;
        book.setups.push({ ...setup, name: freeName(book.setups, setup.name) });
        ++added;
    }
    ctx.render();
    if (!ctx.keep()) return;
    say(
        added === 0
            ? fill(words.allThere, { file: file.name })
            : fill(words.imported, { file: file.name, added: counted(words.added, added) }),
    );
}

// Another tab of the site saved or deleted: the lists follow.
function followOtherTabs({ book, page, render, renderRemoved }) {
    window.addEventListener('storage', (event) => {
        if (event.key === REMOVED_KEY || event.key === null) {
            book.removed = loadRemoved(Date.now());
            renderRemoved();
        }
        if (event.key !== STORAGE_KEY && event.key !== null) return;
        book.setups = loadSetups();
        const compared = page.compared();
        if (compared)
            page.compare(book.setups.find((setup) => setup.name === compared.name) ?? null);
        render();
    });
}

// The section's controls tied to what they do.
function attachControls(ctx) {
    const { section, list, removedList, nameField, book } = ctx;
    ctx.undo.addEventListener('click', () => takeBack(ctx));
    removedList.addEventListener('click', (event) => {
        const button = event.target.closest('button[data-action="restore"]');
        if (!button) return;
        const index = [...removedList.children].indexOf(button.closest('li'));
        restore(ctx, book.removed[index], index);
    });
    const ACTIONS = { open, compare, rename, delete: remove };
    list.addEventListener('click', (event) => {
        const button = event.target.closest('button[data-action]');
        if (!button) return;
        const index = [...list.children].indexOf(button.closest('li'));
        ACTIONS[button.dataset.action](ctx, book.setups[index], index);
    });
    section.querySelector('#save-setup').addEventListener('click', () => save(ctx));
    nameField.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        save(ctx);
    });
    section.querySelector('#export-setups').addEventListener('click', () => exportSetups(ctx));
    section.querySelector('#import-setups').addEventListener('click', () => ctx.fileInput.click());
    ctx.fileInput.addEventListener('change', () => importSetups(ctx));
}

// section: the section with the list and its controls. page: readTexts() gives the texts typed,
// by key; separator() the decimal separator they are typed with; shownTexts(setup) a setup's texts
// with the page's separator, as they are shown; open(setup) fills the fields and
// computes; compare(setup or null) compares the fields with a setup, or ends comparing, and
// computes; compared() is the setup compared, null when none (the page's state keeps it).
// Returns { refresh() }, which writes the summaries again with the page's separator.
export function attachSavedSetups(section, page) {
    // The section's book: the setups; those deleted and saved over, newest first, each { name,
    // separator, texts, removedAt, reason }; and what can be taken back, the latest last: { kind:
    // 'delete', setup, index } for a setup deleted, { kind: 'replace', setup, replaced } for one
    // saved over another of its name, each with `entry`, its place among the removed setups (every
    // one of them, for as long as the page is open).
    const book = { setups: loadSetups(), removed: loadRemoved(Date.now()), undoable: [] };
    const lists = createSetupLists(section, page, book);
    const say = createStatusLine(section, book);
    const ctx = {
        section,
        page,
        book,
        say,
        ...lists,
        ...createKeeping(book, say, lists.renderRemoved),
        nameField: section.querySelector('#setup-name'),
        list: section.querySelector('#setup-list'),
        undo: section.querySelector('#undo-delete'),
        fileInput: section.querySelector('#import-file'),
        askDialog: document.getElementById('ask'),
        removedList: section.querySelector('#removed-list'),
    };
    attachControls(ctx);
    followOtherTabs(ctx);
    lists.render();
    lists.renderRemoved();
    return { refresh: lists.refresh };
}
