// The decimal separator the browser's language writes, as the page's counterpart of the desktop's
// regional settings. Whether it can be used (one ASCII character, else ".") is the calculation
// module's rule, applied there.

// The decimal part of a number written in `language` (a BCP 47 tag; the browser's default when
// missing or not understood).
export function languageDecimalSeparator(language) {
    let format;
    try {
        format = new Intl.NumberFormat(language);
    } catch {
        format = new Intl.NumberFormat();
    }
    const decimal = format.formatToParts(1.5).find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '';
}

// The separator of the browser's first preferred language.
export function browserDecimalSeparator() {
    return languageDecimalSeparator(navigator.languages?.[0] ?? navigator.language);
}
