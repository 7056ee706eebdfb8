// The circumference from what a rider knows, beside "Obvod kola [m]": the size on the tyre's
// sidewall or a roll-out (turns of the wheel over a measured distance). As either is typed, the
// module's figures show under it; one button puts the figure into the circumference field. The
// hint above stays: a measured circumference beats any estimate. And the speedometer after a tyre
// change: what the dial shows, with the circumference (or tyre size) it was set for and the one in
// "Obvod kola [m]", gives the speed the bike really goes. Every figure is the modules' (the words
// the page's): the tyre's, the roll-out's and the speedometer's commands are the helpers' module's,
// which comes with the first answer; the numbers are read and written by the calculation's.
// The helpers read numbers typed with "," or "." alike. A circumference no Jawa 20, 21 or 23 has
// is said to be unusual beside the figure, and the button asks before taking it. Should a module
// not arrive, the helper typed into says so, and the next input asks again.
import { helperAnswers as words, onDemand } from '#words';

import { ask } from '../ask-dialog.js';
import { fill } from '../wording.js';
import { helperFailureText, pageLabel } from './helper-failure.js';
import { dialRuleText } from './dial-rule.js';
import { eitherSeparator, unusualCircumference } from './helper-figures.js';
import { setForCircumference } from './set-for-circumference.js';

// Ties a helper's inputs to its output and button (if it has one). `figures(otacky, helpers,
// texts, separator)` returns the module's outcome, the text to show and what is unusual about it
// (null: nothing); the button takes `outcome.text`, asking first when it is unusual.
function attachHelper(
    { inputs, output, button = null, circumference, question },
    modules,
    separator,
    figures,
) {
    let taken = null;
    let unusual = null;
    // A helper with nothing to show is left off a printed sheet (the page starts so).
    const row = output.parentElement;
    const show = async () => {
        const texts = inputs.map((input) => input.value);
        taken = null;
        if (button) button.disabled = true;
        if (texts.some((text) => text.trim() === '')) {
            output.value = '';
            row.dataset.unused = '';
            return;
        }
        const loaded = await Promise.all([modules.calculation(), modules.helpers()]).catch(
            (error) => {
                console.error(error);
                return null;
            },
        );
        // Typed on meanwhile: the next input answers.
        if (inputs.some((input, i) => input.value !== texts[i])) return;
        if (!loaded) {
            // Said for now only: a printed sheet leaves it out.
            output.value = onDemand.helpers;
            row.dataset.unused = '';
            return;
        }
        const shown = figures(...loaded, texts, separator());
        output.value = shown.unusual ? `${shown.text} ${shown.unusual}` : shown.text;
        delete row.dataset.unused;
        if (shown.outcome.kind === 'OK' && button) {
            taken = shown.outcome.text;
            unusual = shown.unusual;
            button.disabled = false;
        }
    };
    for (const input of inputs) input.addEventListener('input', show);
    // What was typed before this code arrived (see helpers-on-demand.js).
    show();
    button?.addEventListener('click', async () => {
        if (taken === null) return;
        if (
            unusual &&
            !(await ask(question, {
                title: words.askUnusual,
                message: fill(words.askUnusualMessage, {
                    unusual,
                    circumference: taken,
                    field: pageLabel(circumference.id),
                }),
                keep: words.keepCircumference,
                take: words.takeCircumference,
            }))
        )
            return;
        circumference.value = taken;
        // As when typed: what follows the circumference (the speedometer) follows.
        circumference.dispatchEvent(new Event('input', { bubbles: true }));
        circumference.focus();
    });
}

// What the dial's error is, in words: the module's signed per cent of the true speed.
function dialError(error) {
    if (error === '0') return words.dialExact;
    return error.startsWith('-')
        ? fill(words.dialLess, { percent: error.slice(1) })
        : fill(words.dialMore, { percent: error });
}

// What a helper shows when the module cannot answer.
const failed = (otacky, outcome, used) => ({
    outcome,
    text: helperFailureText(outcome, otacky.decimalSeparator(used)),
    unusual: null,
});

// What is unusual about a circumference the module wrote, or null.
const unusualOf = (otacky, text, used) =>
    unusualCircumference(otacky.readNumber(text, used).value, (value) =>
        otacky.numberToText(value, used),
    );

// modules: { calculation(), helpers() }, the loaders of the calculation's module and the
// helpers'; separator(): the page's decimal separator.
export function attachCircumferenceHelp(field, modules, separator) {
    // Asked for now, as the rider reaches for the helpers, rather than at the first answer; should
    // it not come, that answer asks again.
    modules.helpers().catch(() => {});
    const circumference = field('Edit3');
    const question = field('ask');
    // A helper's text as the module reads it, "," and "." alike.
    const either = (otacky, text, used) => eitherSeparator(text, otacky.decimalSeparator(used));
    attachHelper(
        {
            inputs: [field('tyre-size')],
            output: field('tyre-figures'),
            button: field('use-tyre'),
            circumference,
            question,
        },
        modules,
        separator,
        (otacky, helpers, [size], used) => {
            const outcome = helpers.tyreCircumference(size, used);
            if (outcome.kind !== 'OK') return failed(otacky, outcome, used);
            return {
                outcome,
                text: fill(words.tyre, outcome),
                unusual: unusualOf(otacky, outcome.rolling, used),
            };
        },
    );
    attachHelper(
        {
            inputs: [field('roll-out-turns'), field('roll-out-distance')],
            output: field('roll-out-figure'),
            button: field('use-roll-out'),
            circumference,
            question,
        },
        modules,
        separator,
        (otacky, helpers, [turns, distance], used) => {
            const outcome = helpers.rollOutCircumference(
                either(otacky, turns, used),
                either(otacky, distance, used),
                used,
            );
            if (outcome.kind !== 'OK') return failed(otacky, outcome, used);
            return {
                outcome,
                text: fill(words.rollOut, { circumference: outcome.text }),
                unusual: unusualOf(otacky, outcome.text, used),
            };
        },
    );
    attachHelper(
        {
            inputs: [field('speedometer-shows'), field('speedometer-set-for'), circumference],
            output: field('true-speed'),
            circumference,
        },
        modules,
        separator,
        (otacky, helpers, [shows, setFor, now], used) => {
            const setForMetres = setForCircumference(otacky, helpers, setFor, used);
            const outcome = helpers.trueSpeed(either(otacky, shows, used), setForMetres, now, used);
            if (outcome.kind !== 'OK') return failed(otacky, outcome, used);
            return {
                outcome,
                text: `${fill(words.trueSpeed, {
                    speed: outcome.text,
                    error: dialError(outcome.error),
                })} ${dialRuleText(outcome)}`,
                unusual: unusualOf(otacky, setForMetres, used),
            };
        },
    );
}
