// The rider's saved setups, kept in the browser's local storage and written to a file to take
// them to another device. Both hold the same versioned document:
//   { "format": "otacky-sestavy", "version": 1,
//     "setups": [{ "name": …, "separator": …, "texts": { "v": …, "g": …, … } }] }
// separator is the decimal separator the texts were typed with. Local storage is the site's own
// and no cache: a new build of the site, and its service worker, leave it as it is.
import { setups as words } from '#words';

import { SETUP_KEYS, engineOf } from './setup-fields.js';

export const STORAGE_KEY = 'otacky-sestavy';
// Where a stored document this page cannot read is kept before anything is stored over it.
const UNREADABLE_KEY = 'otacky-sestavy-necitelne';
const FORMAT = 'otacky-sestavy';
const VERSION = 1;
// Far above any rider's use, low enough that a hostile file cannot fill the page.
export const MAX_NAME_LENGTH = 60;
const MAX_TEXT_LENGTH = 100;
const MAX_SETUPS = 1000;

// A document that is not one of ours, or is damaged; the message says which, for the rider.
export class SetupsDocumentError extends Error {}

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
const isText = (value, length) => typeof value === 'string' && value.length <= length;

export function writeDocument(setups) {
    return JSON.stringify(
        {
            format: FORMAT,
            version: VERSION,
            setups: setups.map(({ name, separator, texts }) => ({ name, separator, texts })),
        },
        null,
        1,
    );
}

// One setup of a document: a name, a separator and texts of known keys only (missing ones empty;
// the engine of one saved before it was chosen the single two-stroke, as its fields then were).
export function readSetup(setup) {
    if (
        !isObject(setup) ||
        !isText(setup.name, MAX_NAME_LENGTH) ||
        setup.name.trim() === '' ||
        !isText(setup.separator, 4) ||
        !isObject(setup.texts)
    ) {
        throw new SetupsDocumentError(words.damaged);
    }
    for (const [key, text] of Object.entries(setup.texts)) {
        if (!SETUP_KEYS.includes(key) || !isText(text, MAX_TEXT_LENGTH))
            throw new SetupsDocumentError(words.damaged);
    }
    return {
        name: setup.name.trim(),
        separator: setup.separator,
        texts: Object.fromEntries(
            SETUP_KEYS.map((key) => [
                key,
                key === 'e' ? engineOf(setup.texts.e) : (setup.texts[key] ?? ''),
            ]),
        ),
    };
}

// The setups of a document's text; throws SetupsDocumentError when it is no such document.
export function readDocument(text) {
    let document;
    try {
        document = JSON.parse(text);
    } catch {
        throw new SetupsDocumentError(words.notOurs);
    }
    if (
        !isObject(document) ||
        document.format !== FORMAT ||
        !Number.isInteger(document.version) ||
        document.version < 1
    ) {
        throw new SetupsDocumentError(words.notOurs);
    }
    if (document.version > VERSION) throw new SetupsDocumentError(words.newer);
    if (!Array.isArray(document.setups) || document.setups.length > MAX_SETUPS)
        throw new SetupsDocumentError(words.damaged);
    return document.setups.map(readSetup);
}

// The stored setups; none where the browser does not let the page at its storage (private mode,
// storage turned off: saving then says so). A stored document that cannot be read is kept aside,
// so that nothing stored later replaces it unseen, and the page starts with none.
export function loadSetups() {
    let stored;
    try {
        stored = localStorage.getItem(STORAGE_KEY);
    } catch {
        return [];
    }
    if (stored === null) return [];
    try {
        return readDocument(stored);
    } catch (error) {
        console.error(error);
        try {
            localStorage.setItem(UNREADABLE_KEY, stored);
        } catch {
            // Nothing more can be kept; the stored document stays until the next save.
        }
        return [];
    }
}

// Stores the setups; throws when the browser refuses (private mode, storage full or turned off).
export function storeSetups(setups) {
    localStorage.setItem(STORAGE_KEY, writeDocument(setups));
}
