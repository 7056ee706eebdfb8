// The circumference from what a rider knows, beside "Obvod kola [m]": the size on the tyre's
// sidewall or a roll-out (turns of the wheel over a measured distance). As either is typed, the
// module's figures show under it; one button puts the figure into the circumference field. The
// hint above stays: a measured circumference beats any estimate. And the speedometer after a tyre
// change: what the dial shows, with the circumference (or tyre size) it was set for and the one in
// "Obvod kola [m]", gives the speed the bike really goes. Every figure and message is the module's.
import { failureText } from '../calculator/window-rules.js';

// Ties a helper's inputs to its output and button (if it has one). `figures(otacky, texts,
// separator)` returns the module's outcome and the text to show; the button takes `outcome.text`.
function attachHelper({ inputs, output, button = null, circumference }, calculation, separator, figures) {
    let taken = null;
    // A helper with nothing to show is left off a printed sheet.
    const row = output.parentElement;
    row.dataset.unused = '';
    const show = async () => {
        const texts = inputs.map((input) => input.value);
        taken = null;
        if (button) button.disabled = true;
        if (texts.some((text) => text.trim() === '')) {
            output.value = '';
            row.dataset.unused = '';
            return;
        }
        const otacky = await calculation().catch(() => null);
        // Typed on meanwhile, or no module: the next input answers.
        if (!otacky || inputs.some((input, i) => input.value !== texts[i])) return;
        const { outcome, text } = figures(otacky, texts, separator());
        output.value = text;
        delete row.dataset.unused;
        if (outcome.kind === 'OK' && button) {
            taken = outcome.text;
            button.disabled = false;
        }
    };
    for (const input of inputs) input.addEventListener('input', show);
    button?.addEventListener('click', () => {
        if (taken === null) return;
        circumference.value = taken;
        // As when typed: what follows the circumference (the speedometer) follows.
        circumference.dispatchEvent(new Event('input', { bubbles: true }));
        circumference.focus();
    });
}

// What the dial's error is, in words: the module's signed per cent of the true speed.
function dialError(error) {
    if (error === '0') return 'tachometr ukazuje přesně';
    return error.startsWith('-') ? `tachometr ukazuje o ${error.slice(1)}\u00a0% méně`
        : `tachometr ukazuje o ${error}\u00a0% více`;
}

// The circumference the speedometer was set for: a number as typed, or a tyre size's rolling
// circumference; a text that is neither goes to the module as typed, which names the field.
function setForCircumference(otacky, text, separator) {
    if (otacky.readNumber(text, separator).kind === 'OK') return text;
    const tyre = otacky.tyreCircumference(text, separator);
    return tyre.kind === 'OK' ? tyre.rolling : text;
}

export function attachCircumferenceHelp(field, calculation, separator) {
    const circumference = field('Edit3');
    attachHelper({ inputs: [field('tyre-size')], output: field('tyre-figures'), button: field('use-tyre'), circumference },
        calculation, separator, (otacky, [size], used) => {
            const outcome = otacky.tyreCircumference(size, used);
            return {
                outcome,
                text: outcome.kind === 'OK' ? `Volný obvod ${outcome.free} m, valivý ${outcome.rolling} m`
                    : failureText(outcome.text),
            };
        });
    attachHelper({
        inputs: [field('roll-out-turns'), field('roll-out-distance')], output: field('roll-out-figure'),
        button: field('use-roll-out'), circumference,
    }, calculation, separator, (otacky, [turns, distance], used) => {
        const outcome = otacky.rollOutCircumference(turns, distance, used);
        return { outcome, text: outcome.kind === 'OK' ? `Obvod ${outcome.text} m` : failureText(outcome.text) };
    });
    attachHelper({
        inputs: [field('speedometer-shows'), field('speedometer-set-for'), circumference],
        output: field('true-speed'), circumference,
    }, calculation, separator, (otacky, [shows, setFor, now], used) => {
        const outcome = otacky.trueSpeed(shows, setForCircumference(otacky, setFor, used), now, used);
        return {
            outcome,
            text: outcome.kind === 'OK' ? `Skutečná rychlost ${outcome.text} km/h; ${dialError(outcome.error)}.`
                : failureText(outcome.text),
        };
    });
}
