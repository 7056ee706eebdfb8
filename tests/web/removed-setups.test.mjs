// The removed setups' rules, under Node.js: what a deletion or a save over a name keeps, for how
// long, and what a stored list that is damaged or not ours still gives.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
    keptRemoved,
    readRemoved,
    removedWhen,
    withRemoved,
    writeRemoved,
} from '../../web/page/setups/removed-setups.js';
import { SETUP_KEYS } from '../../web/page/setups/setup-fields.js';

const DAY = 24 * 60 * 60 * 1000;
const NOW = Date.UTC(2026, 11, 18, 12);
// As the page's fields give it: every text, the engine always chosen.
const setup = (name, z2 = '55') => ({
    name,
    separator: ',',
    texts: {
        ...Object.fromEntries(SETUP_KEYS.map((key) => [key, ''])),
        v: '65',
        g: '3',
        c: '1,7',
        z1: '13',
        z2,
        p: '2,43',
        e: 'singleTwoStroke',
    },
});

describe('removed setups', () => {
    it('keep each removed setup, newest first, for 30 days and not a moment longer', () => {
        const cases = [
            { name: 'removed now', age: 0, kept: true },
            { name: 'removed 29 days ago', age: 29 * DAY, kept: true },
            { name: 'removed exactly 30 days ago', age: 30 * DAY, kept: true },
            { name: 'removed 30 days and a second ago', age: 30 * DAY + 1000, kept: false },
            { name: 'dated in the future by a clock set wrong', age: -DAY, kept: false },
        ];
        for (const { name, age, kept } of cases) {
            const list = withRemoved([], setup('Pionýr 21'), 'delete', NOW - age);
            assert.equal(keptRemoved(list, NOW).length, kept ? 1 : 0, name);
        }
        let list = withRemoved([], setup('Pionýr 21'), 'delete', NOW - 2 * DAY);
        list = withRemoved(list, setup('Mustang 23', '58'), 'replace', NOW);
        assert.deepEqual(
            list.map((entry) => [entry.name, entry.reason]),
            [
                ['Mustang 23', 'replace'],
                ['Pionýr 21', 'delete'],
            ],
        );
    });

    it('hold a copy of the texts, so that a later change of the saved setup does not reach them', () => {
        const saved = setup('Mustang 23', '58');
        const [entry] = withRemoved([], saved, 'replace', NOW);
        saved.texts.z2 = '55';
        assert.equal(entry.texts.z2, '58');
    });

    it('come back from storage as stored, after a reload', () => {
        let list = withRemoved([], setup('Pionýr 21'), 'delete', NOW - DAY);
        list = withRemoved(list, setup('Mustang 23', '58'), 'replace', NOW);
        const read = readRemoved(writeRemoved(list), NOW);
        assert.deepEqual(
            read.map(({ name, texts, removedAt, reason }) => ({ name, texts, removedAt, reason })),
            list.map(({ name, texts, removedAt, reason }) => ({ name, texts, removedAt, reason })),
        );
        // Read a month later, the older one has gone.
        assert.deepEqual(
            readRemoved(writeRemoved(list), NOW + 29.5 * DAY).map((entry) => entry.name),
            ['Mustang 23'],
        );
    });

    it('read what they can of a damaged list and nothing of a text that is not one', () => {
        const good = withRemoved([], setup('Pionýr 21'), 'delete', NOW)[0];
        const damaged = JSON.stringify({
            format: 'otacky-odstranene-sestavy',
            version: 1,
            removed: [
                good,
                { ...good, name: '' },
                { ...good, removedAt: 'včera' },
                { ...good, reason: 'lost' },
                null,
                { ...good, texts: { z2: 55 } },
            ],
        });
        assert.deepEqual(
            readRemoved(damaged, NOW).map((entry) => entry.name),
            ['Pionýr 21'],
        );
        for (const text of [
            '',
            'not json',
            '[]',
            'null',
            JSON.stringify({ format: 'otacky-sestavy', version: 1, setups: [] }),
            JSON.stringify({ format: 'otacky-odstranene-sestavy', version: 2, removed: [good] }),
        ]) {
            assert.deepEqual(readRemoved(text, NOW), [], text);
        }
    });

    it('say when in Czech', () => {
        const noon = new Date(2026, 11, 18, 12).getTime();
        const cases = [
            [noon - 60 * 1000, 'dnes'],
            [noon - DAY, 'včera'],
            [noon - 3 * DAY, 'před 3 dny'],
            [new Date(2026, 11, 17, 23, 59).getTime(), 'včera'],
        ];
        for (const [when, said] of cases)
            assert.equal(removedWhen(when, noon), said, new Date(when).toString());
    });
});
