// The lists of "Uložené sestavy", drawn from the section's book (see saved-setups.js): the setups,
// each with its buttons (open, compare, rename, delete), and the removed ones, newest first, each
// with when and why it was removed and the button that brings it back.
import { setups as words } from '#words';

import { fill } from '../wording.js';
import { removedWhen } from './removed-setups.js';

// What tells one bike from another in the list: its gearing and wheel, as typed.
export function summaryOf(texts) {
    const summary = fill(words.summary, {
        pinion: texts.z1,
        sprocket: texts.z2,
        primary: texts.p,
        circumference: texts.c,
    });
    return texts.t.trim() === '' ? summary : `${summary}, ${texts.t.trim()}`;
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

// A setup's line in a list: its name, its summary (`summary`, and `note(setup)` after it) and its
// buttons.
function listItem(setup, summary, note, buttons) {
    const item = document.createElement('li');
    const name = document.createElement('span');
    name.className = 'setup-name';
    name.textContent = setup.name;
    const line = document.createElement('span');
    line.className = 'setup-summary';
    line.textContent = summary + note(setup);
    const actions = document.createElement('span');
    actions.className = 'setup-actions';
    actions.append(...buttons);
    item.append(name, line, actions);
    return item;
}

// The setups' line, each with its buttons.
const setupItem = (setup, summary, compared) => {
    const compare = actionButton('compare', words.compare, words.compareLabel, setup);
    compare.setAttribute('aria-pressed', String(setup === compared));
    return listItem(setup, summary, noNote, [
        actionButton('open', words.open, words.openLabel, setup),
        compare,
        actionButton('rename', words.rename, words.renameLabel, setup),
        actionButton('delete', words.delete, words.deleteLabel, setup),
    ]);
};

// section and page as attachSavedSetups takes them; book: { setups, removed }. Returns
// { render(focus), renderRemoved(focusIndex), refresh() }.
export function createSetupLists(section, page, book) {
    const nameField = section.querySelector('#setup-name');
    const list = section.querySelector('#setup-list');
    const removedBox = section.querySelector('#removed-setups');
    const removedList = section.querySelector('#removed-list');
    const summary = (setup) => summaryOf(page.shownTexts(setup));
    return {
        // The list drawn afresh; focus: [index, action] of the button to focus after, if any.
        render(focus = null) {
            const { setups } = book;
            const compared = page.compared();
            list.replaceChildren(...setups.map((s) => setupItem(s, summary(s), compared)));
            list.hidden = setups.length === 0;
            section.querySelector('#setups-empty').hidden = setups.length > 0;
            if (!focus) return;
            const [index, action] = focus;
            (list.children[index]?.querySelector(`[data-action="${action}"]`) ?? nameField).focus();
        },
        // The removed setups, and the focus on the button at `focusIndex` (or the nearest), if given.
        renderRemoved(focusIndex = null) {
            const { removed } = book;
            const note = removedNote(Date.now());
            const restore = (entry) => [
                actionButton('restore', words.restore, words.restoreLabel, entry),
            ];
            removedList.replaceChildren(
                ...removed.map((entry) => listItem(entry, summary(entry), note, restore(entry))),
            );
            removedBox.hidden = removed.length === 0;
            section.querySelector('#removed-count').textContent = String(removed.length);
            if (focusIndex === null) return;
            const item = removedList.children[Math.min(focusIndex, removed.length - 1)];
            (item?.querySelector('button') ?? removedBox.querySelector('summary')).focus();
        },
        // The summaries written again once the page's separator can be told (the module has
        // arrived): in place, so that the focus stays where it is.
        refresh() {
            const rewrite = (items, entries, note) =>
                [...items.children].forEach((item, i) => {
                    item.querySelector('.setup-summary').textContent =
                        summary(entries[i]) + note(entries[i]);
                });
            rewrite(list, book.setups, noNote);
            rewrite(removedList, book.removed, removedNote(Date.now()));
        },
    };
}
