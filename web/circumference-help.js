// The circumference from what a rider knows, beside "Obvod kola [m]": the size on the tyre's
// sidewall or a roll-out (turns of the wheel over a measured distance). As either is typed, the
// module's figures show under it; one button puts the figure into the circumference field. The
// hint above stays: a measured circumference beats any estimate.
import { failureText } from './failure-dialog.js';

// Ties a helper's inputs to its output and button. `figures(otacky, texts, separator)` returns
// the module's outcome and the text to show; the button takes `outcome.text`.
function attachHelper({ inputs, output, button, circumference }, calculation, separator, figures) {
    let taken = null;
    // A helper with nothing to show is left off a printed sheet.
    const row = output.parentElement;
    row.dataset.unused = '';
    const show = async () => {
        const texts = inputs.map((input) => input.value);
        taken = null;
        button.disabled = true;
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
        if (outcome.kind === 'OK') {
            taken = outcome.text;
            button.disabled = false;
        }
    };
    for (const input of inputs) input.addEventListener('input', show);
    button.addEventListener('click', () => {
        if (taken === null) return;
        circumference.value = taken;
        circumference.focus();
    });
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
}
