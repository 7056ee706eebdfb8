// Setups deleted or saved over, kept beside the saved ones for 30 days so that each can be brought
// back, after a reload or another visit too. Stored under a key of their own, so that the saved
// setups' document (and the file they are exported to) stays as it is:
//   { "format": "otacky-odstranene-sestavy", "version": 1,
//     "removed": [{ "name": …, "separator": …, "texts": { … }, "removedAt": ms, "reason": … }] }
// reason is "delete" or "replace"; removedAt the time in milliseconds since 1970. No DOM: the
// list's rules are plain functions of the list and the time.
import { setups as words } from '#words';

import { counted } from '../wording.js';

import { readSetup } from './setup-store.js';

export const REMOVED_KEY = 'otacky-odstranene-sestavy';
const FORMAT = 'otacky-odstranene-sestavy';
const VERSION = 1;
export const KEEP_DAYS = 30;
const KEEP_MS = KEEP_DAYS * 24 * 60 * 60 * 1000;
// Far above what a rider removes in a month; a list that grows past it drops its oldest.
const MAX_REMOVED = 200;
const REASONS = ['delete', 'replace'];

// The list without what was removed more than 30 days before `now` (or, by a clock set wrong,
// after it), newest first, at most MAX_REMOVED long.
export function keptRemoved(removed, now) {
    return removed
        .filter((entry) => entry.removedAt <= now && now - entry.removedAt <= KEEP_MS)
        .sort((a, b) => b.removedAt - a.removedAt)
        .slice(0, MAX_REMOVED);
}

// The list with `setup` ({ name, separator, texts }) removed at `now` for `reason` put first.
export function withRemoved(removed, setup, reason, now) {
    const entry = {
        name: setup.name,
        separator: setup.separator,
        texts: { ...setup.texts },
        removedAt: now,
        reason,
    };
    return keptRemoved([entry, ...removed], now);
}

export function writeRemoved(removed) {
    return JSON.stringify({ format: FORMAT, version: VERSION, removed }, null, 1);
}

// The entries of a stored list that can be read, kept as of `now`; a damaged entry is left out,
// and a text that is no such list gives none (the saved setups never depend on it).
export function readRemoved(text, now) {
    let document;
    try {
        document = JSON.parse(text);
    } catch {
        return [];
    }
    if (
        document?.format !== FORMAT ||
        document.version !== VERSION ||
        !Array.isArray(document.removed)
    )
        return [];
    const entries = [];
    for (const entry of document.removed.slice(0, MAX_REMOVED)) {
        if (!Number.isFinite(entry?.removedAt) || !REASONS.includes(entry.reason)) continue;
        try {
            entries.push({ ...readSetup(entry), removedAt: entry.removedAt, reason: entry.reason });
        } catch {
            // A damaged entry: the others are still read.
        }
    }
    return keptRemoved(entries, now);
}

// The removed setups stored in the browser, as of `now`; none where the browser refuses storage.
export function loadRemoved(now) {
    try {
        const stored = localStorage.getItem(REMOVED_KEY);
        return stored === null ? [] : readRemoved(stored, now);
    } catch {
        return [];
    }
}

// Stores the list; throws when the browser refuses.
export function storeRemoved(removed) {
    localStorage.setItem(REMOVED_KEY, writeRemoved(removed));
}

// How long ago an entry was removed, as the list says it: "dnes", "včera", "před 3 dny".
export function removedWhen(removedAt, now) {
    const startOfDay = (time) => {
        const date = new Date(time);
        return new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime();
    };
    const days = Math.round((startOfDay(now) - startOfDay(removedAt)) / (24 * 60 * 60 * 1000));
    if (days <= 0) return words.today;
    if (days === 1) return words.yesterday;
    return counted(words.daysAgo, days);
}
