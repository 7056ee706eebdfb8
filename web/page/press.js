// A press of "Vypočítej otáčky motoru", whether by the button, a matrix cell, a saved setup opened
// or compared: the six field texts to the module; a result replaces the shown one, no result
// changes nothing, a failure is shown in the error box. The engine's limit is read next (empty: no
// limit); a text that does not convert is a failure too, and then nothing changes. Unless it
// failed, the gears, the chart, the matrix and the link follow.
import { showFailure } from './calculator/failure-dialog.js';
import { pageSeparator } from './calculator/page-separator.js';
import { writeStartTexts } from './calculator/start-texts.js';
import { chainTexts } from './gearing/chain.js';
import { readFields } from './setups/setup-fields.js';
import { writeShareLink } from './setups/share-link.js';
import { whenIdle } from './when-idle.js';

// field(id): an element of the page; calculation(): the module, loaded once; gearing: the
// section under the calculator.
export function createPress(field, calculation, gearing) {
    // Everything typed, by key, and the chain on the bike as the gearing section takes it.
    function typedTexts() {
        const texts = readFields(field);
        texts.chain = chainTexts(texts);
        return texts;
    }

    // The engine's limit as the module reads it: null when empty.
    const readLimit = (otacky, texts, separator) => (texts.n === '' ? null : otacky.readNumber(texts.n, separator));

    // The link to the setup pressed, in the address and in the field to copy it from by hand.
    function shareLink(texts, separator) {
        writeShareLink(texts, separator);
        field('link-field').value = location.href;
    }

    // The fields computed; the returned promise settles once all a press shows is drawn.
    function compute(otacky) {
        writeStartTexts(otacky);
        const separator = pageSeparator();
        const texts = typedTexts();
        const outcome = otacky.calculateEngineSpeed(texts.g, texts.v, texts.c, texts.z1, texts.z2, texts.p,
            separator);
        const limit = readLimit(otacky, texts, separator);
        const failure = [outcome, limit].find((read) => read && read.kind !== 'OK' && read.kind !== 'NONE');
        if (failure) {
            showFailure(field('failure'), failure.text);
            return Promise.resolve();
        }
        if (outcome.kind === 'OK') field('Label7').value = outcome.text;
        const drawn = gearing.update(otacky, texts, separator, limit && limit.value);
        // The address is not on the screen: it is written once all the rest is drawn, when the
        // page is idle (on a slow phone, writing it takes as long as a frame).
        if (outcome.kind === 'OK') drawn.finally(() => whenIdle(() => shareLink(texts, separator))).catch(() => {});
        return drawn;
    }

    // A press before the module is ready waits for it and is computed then; when the module could
    // not be loaded, the press says so in the error box, and the next press loads it again. Once
    // all a press shows is drawn (or drawing it failed, which only the console hears of), the
    // count of presses on the page's root element goes up (the tests wait for it).
    let started = 0;
    let done = 0;
    async function press() {
        ++started;
        try {
            const otacky = await calculation().catch((failure) => {
                console.error(failure);
                showFailure(field('failure'), failure.message);
                return null;
            });
            if (otacky) await compute(otacky);
        } catch (error) {
            console.error(error);
        } finally {
            document.documentElement.dataset.presses = String(++done);
        }
    }

    // Before the first press, when the page is idle: the section under the calculator drawn
    // ahead, unseen, for the texts in the fields, so that the first press is as quick as the ones
    // after it.
    function drawAhead(otacky) {
        if (started > 0) return;
        const separator = pageSeparator();
        const texts = typedTexts();
        const limit = readLimit(otacky, texts, separator);
        gearing.prepare(otacky, texts, separator, limit?.kind === 'OK' ? limit.value : null, whenIdle);
    }

    return { press, compute, drawAhead, pressed: () => started > 0 };
}
