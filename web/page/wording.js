// A catalogue's texts as the page shows them: its marks filled in, and the form that agrees with a
// count chosen by the language's plural rules.
import { language } from '#words';

// `text` with each "{name}" replaced by values[name]; a mark without a value stays as it is.
export function fill(text, values = {}) {
    return text.replace(/\{(\w+)\}/g, (mark, name) =>
        name in values ? String(values[name]) : mark,
    );
}

// The form of `forms` ({ one, few, many, other }, as the language has them) that agrees with
// `count`, filled in with it and `values`.
export function counted(forms, count, values = {}) {
    const category = new Intl.PluralRules(language.code).select(count);
    return fill(forms[category] ?? forms.other, { count, ...values });
}
