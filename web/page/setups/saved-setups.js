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
import {
    REMOVED_KEY,
    loadRemoved,
    removedWhen,
    storeRemoved,
    withRemoved,
} from './removed-setups.js';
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

// What tells one bike from another in the list: its gearing and wheel, as typed.
function summaryOf(texts) {
    const summary = fill(words.summary, {
        pinion: texts.z1,
        sprocket: texts.z2,
        primary: texts.p,
        circumference: texts.c,
    });
    return texts.t.trim() === '' ? summary : `${summary}, ${texts.t.trim()}`;
}

// The same setup to the letter: what an import of one already saved must not add again.
const identicalSetups = (a, b) =>
    a.separator === b.separator && JSON.stringify(a.texts) === JSON.stringify(b.texts);

// section: the section with the list and its controls. page: readTexts() gives the texts typed,
// by key; separator() the decimal separator they are typed with; shownTexts(setup) a setup's texts
// with the page's separator, as they are shown; open(setup) fills the fields and
// computes; compare(setup or null) compares the fields with a setup, or ends comparing, and
// computes; compared() is the setup compared, null when none (the gearing section keeps it).
export function attachSavedSetups(section, page) {
    const nameField = section.querySelector('#setup-name');
    const list = section.querySelector('#setup-list');
    const status = section.querySelector('#setups-status');
    const undo = section.querySelector('#undo-delete');
    const fileInput = section.querySelector('#import-file');
    const askDialog = document.getElementById('ask');
    const removedBox = section.querySelector('#removed-setups');
    const removedList = section.querySelector('#removed-list');
    let setups = loadSetups();
    // Deleted and saved over, newest first, each { name, separator, texts, removedAt, reason }.
    let removed = loadRemoved(Date.now());
    // What can be taken back, the latest last: { kind: 'delete', setup, index } for a setup
    // deleted, { kind: 'replace', setup, replaced } for one saved over another of its name, each
    // with `entry`, its place among the removed setups. Every one of them, for as long as the page
    // is open.
    const undoable = [];
    const UNDO_TEXTS = { delete: words.undoDelete, replace: words.undoReplace };

    // The status line; the undo button offers the latest step while there is one to take back.
    function say(text) {
        status.textContent = text;
        const latest = undoable.at(-1);
        undo.hidden = !latest;
        if (latest) {
            undo.textContent = UNDO_TEXTS[latest.kind];
            undo.setAttribute(
                'aria-label',
                fill(words.undoLabel, {
                    undo: UNDO_TEXTS[latest.kind],
                    name: (latest.replaced ?? latest.setup).name,
                }),
            );
        }
    }

    // Stores the list as it now is; says so when the browser refuses. True when stored.
    function keep() {
        try {
            storeSetups(setups);
            return true;
        } catch (error) {
            console.error(error);
            say(words.refused);
            return false;
        }
    }

    // Stores and shows the removed setups as they now are (a refusal only the console hears of:
    // keep() says it for the list itself).
    function keepRemoved() {
        try {
            storeRemoved(removed);
        } catch (error) {
            console.error(error);
        }
        renderRemoved();
    }

    // Keeps `setup` among the removed ones (before the list without it is stored, so that it is
    // always in one of the two); returns its entry there.
    function rememberRemoved(setup, reason) {
        removed = withRemoved(removed, setup, reason, Date.now());
        keepRemoved();
        return removed[0];
    }

    // Takes `entry` off the removed setups, once what it holds is saved again.
    function forgetRemoved(entry) {
        if (!removed.includes(entry)) return;
        removed = removed.filter((other) => other !== entry);
        keepRemoved();
    }

    function actionButton(action, text, label, setup) {
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.action = action;
        button.textContent = text;
        button.setAttribute('aria-label', fill(label, { name: setup.name }));
        return button;
    }

    // What follows a setup's summary: nothing in the list of setups, when and why it was removed in
    // the list of removed ones.
    const noNote = () => '';
    const REASON_TEXTS = { delete: words.deleted, replace: words.replaced };
    const removedNote = (now) => (entry) =>
        fill(words.removedNote, {
            reason: REASON_TEXTS[entry.reason],
            when: removedWhen(entry.removedAt, now),
        });

    // A setup's line in a list: its name, its summary (and `note(setup)` after it) and its buttons.
    function listItem(setup, note, buttons) {
        const item = document.createElement('li');
        const name = document.createElement('span');
        name.className = 'setup-name';
        name.textContent = setup.name;
        const summary = document.createElement('span');
        summary.className = 'setup-summary';
        summary.textContent = summaryOf(page.shownTexts(setup)) + note(setup);
        const actions = document.createElement('span');
        actions.className = 'setup-actions';
        actions.append(...buttons);
        item.append(name, summary, actions);
        return item;
    }

    // The list drawn afresh; focus: [index, action] of the button to focus after, if any.
    function render(focus = null) {
        list.replaceChildren(
            ...setups.map((setup) => {
                const compare = actionButton('compare', words.compare, words.compareLabel, setup);
                compare.setAttribute('aria-pressed', String(setup === page.compared()));
                return listItem(setup, noNote, [
                    actionButton('open', words.open, words.openLabel, setup),
                    compare,
                    actionButton('rename', words.rename, words.renameLabel, setup),
                    actionButton('delete', words.delete, words.deleteLabel, setup),
                ]);
            }),
        );
        list.hidden = setups.length === 0;
        section.querySelector('#setups-empty').hidden = setups.length > 0;
        if (focus) {
            const [index, action] = focus;
            (list.children[index]?.querySelector(`[data-action="${action}"]`) ?? nameField).focus();
        }
    }

    // The removed setups, newest first, each with the button that brings it back.
    function renderRemoved(focusIndex = null) {
        const now = Date.now();
        removedList.replaceChildren(
            ...removed.map((entry) =>
                listItem(entry, removedNote(now), [
                    actionButton('restore', words.restore, words.restoreLabel, entry),
                ]),
            ),
        );
        removedBox.hidden = removed.length === 0;
        section.querySelector('#removed-count').textContent = String(removed.length);
        if (focusIndex !== null) {
            (
                removedList.children[Math.min(focusIndex, removed.length - 1)]?.querySelector(
                    'button',
                ) ?? removedBox.querySelector('summary')
            ).focus();
        }
    }

    // The name, or the first of "name (2)", "name (3)", … that no setup has.
    function freeName(name) {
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

    async function save() {
        const name = nameField.value.trim();
        const problem = nameProblem(name);
        if (problem) {
            say(problem);
            nameField.focus();
            return;
        }
        const setup = { name, separator: page.separator(), texts: page.readTexts() };
        const taken = setups.find((saved) => saved.name === name);
        if (
            taken &&
            !(await ask(askDialog, {
                title: words.askReplace,
                message: fill(words.askReplaceMessage, {
                    name,
                    summary: summaryOf(page.shownTexts(taken)),
                }),
                keep: words.keepSaved,
                take: words.replace,
            }))
        ) {
            say(fill(words.keptAsWas, { name }));
            return;
        }
        // Looked up again: another tab may have changed the list while the dialog was open.
        const index = setups.findIndex((saved) => saved.name === name);
        if (index >= 0) {
            const entry = rememberRemoved(setups[index], 'replace');
            undoable.push({ kind: 'replace', setup, replaced: setups[index], entry });
            setups[index] = setup;
        } else {
            setups.push(setup);
        }
        if (page.compared()?.name === name) page.compare(setup);
        render();
        if (keep()) {
            say(fill(index >= 0 ? words.savedOver : words.saved, { name }));
        }
    }

    // Its name goes into the name field, so that saving after a change saves over this setup (and
    // asks first), never over the one named there before.
    function open(setup) {
        nameField.value = setup.name;
        say(fill(words.opened, { name: setup.name }));
        page.open(setup);
    }

    function compare(setup, index) {
        const compared = page.compared() === setup ? null : setup;
        page.compare(compared);
        render([index, 'compare']);
        say(compared ? fill(words.comparing, { name: setup.name }) : words.notComparing);
    }

    // The name becomes a field: Enter (or leaving it) renames, Escape keeps the name.
    function rename(setup, index) {
        const input = document.createElement('input');
        input.type = 'text';
        input.value = setup.name;
        input.autocomplete = 'off';
        input.setAttribute('aria-label', fill(words.newName, { name: setup.name }));
        list.children[index].querySelector('.setup-name').replaceWith(input);
        input.focus();
        input.select();
        let finished = false;
        // False when the name cannot be taken (the field then stays).
        const finish = (take) => {
            if (finished) return true;
            const name = input.value.trim();
            if (take && name !== setup.name) {
                const problem = nameProblem(name);
                if (problem) {
                    say(problem);
                    return false;
                }
                if (setups.some((other) => other !== setup && other.name === name)) {
                    say(fill(words.nameTaken, { name }));
                    return false;
                }
                const old = setup.name;
                setup.name = name;
                if (keep()) say(fill(words.renamed, { old, name }));
                if (page.compared() === setup) page.compare(setup);
            }
            finished = true;
            render([index, 'rename']);
            return true;
        };
        input.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter' && event.key !== 'Escape') return;
            event.preventDefault();
            finish(event.key === 'Enter');
        });
        input.addEventListener('blur', () => finish(true) || finish(false));
    }

    function remove(setup, index) {
        const entry = rememberRemoved(setup, 'delete');
        setups.splice(index, 1);
        undoable.push({ kind: 'delete', setup, index, entry });
        if (page.compared() === setup) page.compare(null);
        render([Math.min(index, setups.length - 1), 'open']);
        if (keep()) say(fill(words.deletedOne, { name: setup.name }));
    }

    // Takes back the latest delete or save over a name: a deleted setup returns where it was
    // (under a free name, should its name be taken meanwhile); a replaced one takes the place of
    // what replaced it, or returns beside it when that is gone or renamed.
    function takeBack() {
        const step = undoable.pop();
        if (!step) return;
        let restored;
        if (step.kind === 'delete') {
            restored = step.setup;
            restored.name = freeName(restored.name);
            setups.splice(Math.min(step.index, setups.length), 0, restored);
        } else {
            restored = step.replaced;
            const index = setups.indexOf(step.setup);
            if (index >= 0 && step.setup.name === restored.name) {
                setups[index] = restored;
                if (page.compared() === step.setup) page.compare(restored);
            } else {
                restored.name = freeName(restored.name);
                setups.push(restored);
            }
        }
        render([setups.indexOf(restored), 'open']);
        if (keep()) {
            forgetRemoved(step.entry);
            say(fill(words.undone, { name: restored.name }));
        }
        // Offered again for the step before, the focus stays on the button.
        if (!undo.hidden) undo.focus();
    }
    undo.addEventListener('click', takeBack);

    // Brings a removed setup back into the list, under a free name should its own be taken (as
    // that of the setup that replaced it is).
    function restore(entry, index) {
        const restored = {
            name: freeName(entry.name),
            separator: entry.separator,
            texts: { ...entry.texts },
        };
        setups.push(restored);
        render();
        if (!keep()) return;
        // Taking back the step that removed it would now add it a second time.
        const step = undoable.findIndex((other) => other.entry === entry);
        if (step >= 0) undoable.splice(step, 1);
        forgetRemoved(entry);
        renderRemoved(index);
        say(
            restored.name === entry.name
                ? fill(words.restored, { name: restored.name })
                : fill(words.restoredAs, { name: entry.name, as: restored.name }),
        );
    }
    removedList.addEventListener('click', (event) => {
        const button = event.target.closest('button[data-action="restore"]');
        if (!button) return;
        const index = [...removedList.children].indexOf(button.closest('li'));
        restore(removed[index], index);
    });

    const ACTIONS = { open, compare, rename, delete: remove };
    list.addEventListener('click', (event) => {
        const button = event.target.closest('button[data-action]');
        if (!button) return;
        const index = [...list.children].indexOf(button.closest('li'));
        ACTIONS[button.dataset.action](setups[index], index);
    });

    section.querySelector('#save-setup').addEventListener('click', save);
    nameField.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        save();
    });

    section.querySelector('#export-setups').addEventListener('click', () => {
        if (setups.length === 0) {
            say(words.nothingToExport);
            return;
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(
            new Blob([writeDocument(setups)], { type: 'application/json' }),
        );
        link.download = FILE_NAME;
        link.click();
        // The download has its own copy by then.
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        say(fill(words.exported, { file: FILE_NAME }));
    });

    // A file read adds its setups to the list: one already listed (the same name and texts) is
    // left out, one whose name is taken gets a free name. A file that is not such a document
    // changes nothing.
    section.querySelector('#import-setups').addEventListener('click', () => fileInput.click());
    fileInput.addEventListener('change', async () => {
        const file = fileInput.files[0];
        if (!file) return;
        let read;
        try {
            if (file.size > MAX_FILE_SIZE) throw new SetupsDocumentError(words.tooLarge);
            read = readDocument(await file.text());
        } catch (error) {
            if (!(error instanceof SetupsDocumentError)) console.error(error);
            const reason = error instanceof SetupsDocumentError ? error.message : words.unreadable;
            say(fill(words.notImported, { file: file.name, reason }));
            return;
        } finally {
            fileInput.value = '';
        }
        let added = 0;
        for (const setup of read) {
            if (setups.some((saved) => saved.name === setup.name && identicalSetups(saved, setup)))
                continue;
            setups.push({ ...setup, name: freeName(setup.name) });
            ++added;
        }
        render();
        if (keep()) {
            say(
                added === 0
                    ? fill(words.allThere, { file: file.name })
                    : fill(words.imported, { file: file.name, added: counted(words.added, added) }),
            );
        }
    });

    // Another tab of the site saved or deleted: the list follows.
    window.addEventListener('storage', (event) => {
        if (event.key === REMOVED_KEY || event.key === null) {
            removed = loadRemoved(Date.now());
            renderRemoved();
        }
        if (event.key !== STORAGE_KEY && event.key !== null) return;
        setups = loadSetups();
        const compared = page.compared();
        if (compared) page.compare(setups.find((setup) => setup.name === compared.name) ?? null);
        render();
    });

    render();
    renderRemoved();
    // The summaries written again once the page's separator can be told (the module has arrived):
    // in place, so that the focus stays where it is.
    return {
        refresh() {
            const rewrite = (items, entries, note) =>
                [...items.children].forEach((item, i) => {
                    item.querySelector('.setup-summary').textContent =
                        summaryOf(page.shownTexts(entries[i])) + note(entries[i]);
                });
            rewrite(list, setups, noNote);
            rewrite(removedList, removed, removedNote(Date.now()));
        },
    };
}
