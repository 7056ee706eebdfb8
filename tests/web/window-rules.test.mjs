// The page's window rules against the tables of cases the desktop windows are tested with, so
// that a field steps, and a message is shown, alike on every window; and the built pages' start
// texts. Node.js only.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';

import {
    failureText,
    startText,
    steppedPosition,
    wholeNumber,
} from '../../web/page/calculator/window-rules.js';
import { readFormCases } from './case-file.mjs';
import { siteDir } from './site.mjs';

const escaped = (text) => JSON.stringify(text);

describe('the page’s window rules, case by case as the desktop’s', () => {
    it('reads a field’s whole number', () => {
        for (const [text, number] of readFormCases('whole_number.tsv')) {
            assert.equal(
                wholeNumber(text),
                number === 'none' ? null : Number(number),
                escaped(text),
            );
        }
    });

    it('steps a spin button', () => {
        for (const [name, text, ...numbers] of readFormCases('spin_step.tsv')) {
            const [last, lowest, highest, direction, position] = numbers.map(Number);
            assert.equal(steppedPosition(text, last, lowest, highest, direction), position, name);
        }
    });

    it('ends a message with a full stop', () => {
        for (const [message, shown] of readFormCases('failure_text.tsv')) {
            assert.equal(failureText(message), shown, escaped(message));
        }
    });

    it('writes a start text with the separator in force', () => {
        for (const [text, separator, shown] of readFormCases('start_text.tsv')) {
            assert.equal(startText(text, separator), shown, `${escaped(text)} with ${separator}`);
        }
    });

    it('starts with the form’s texts, in every language', () => {
        for (const folder of ['', 'sk/', 'pl/', 'de/', 'en/']) {
            const page = readFileSync(`${siteDir}/${folder}index.html`, 'utf8');
            for (const [control, text] of readFormCases('start_texts.tsv')) {
                const input = new RegExp(`<input id="${control}"[^>]* value="([^"]*)"`).exec(page);
                const output = new RegExp(`<output id="${control}"[^>]*>([^<]*)</output>`).exec(
                    page,
                );
                assert.ok(input || output, `${control} is on the ${folder || 'root'} page`);
                assert.equal((input ?? output)[1], text, `${folder}${control}`);
            }
        }
    });
});
