// The window's rules the desktop windows follow too, as they have them (form/window_rules.cpp),
// on the same UTF-16 texts: the error box's full stop, a spin button's reading of its field and
// its steps, a field's start text. tests/form/cases/ holds the cases both are tested with.

// The message as shown: a closing "." is added unless the message is empty or its last
// character sorts at or before "." (so "!" and ")" stay as they are).
export function failureText(message) {
    return message !== '' && message.charCodeAt(message.length - 1) > 0x2e
        ? `${message}.`
        : message;
}

// Unicode's white space (categories Zs, Zl, Zp and the controls TAB to CR and NEL); not the byte
// order mark, which JavaScript's trim() would take too.
const BLANKS = '[\\t-\\r \\u0085\\u00a0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000]*';
const WHOLE_NUMBER = new RegExp(`^${BLANKS}([+-]?[0-9]+)${BLANKS}$`);
const LEAST_INT = -(2 ** 31);
const GREATEST_INT = 2 ** 31 - 1;

// A field's text as a whole number in decimal (an optional sign and ASCII digits) with blanks
// around it, within the range of a 32-bit int; null for any other text.
export function wholeNumber(text) {
    const digits = WHOLE_NUMBER.exec(text)?.[1];
    if (digits === undefined) return null;
    const value = Number(digits);
    return value >= LEAST_INT && value <= GREATEST_INT ? value + 0 : null;
}

// The position after one step up (+1) or down (-1) from a field holding `fieldText`: from the
// field's whole number brought into [lowest, highest] when it holds one, otherwise from
// `lastPosition`; never past the bounds.
export function steppedPosition(fieldText, lastPosition, lowest, highest, direction) {
    const clamp = (value) => Math.min(highest, Math.max(lowest, value));
    const typed = wholeNumber(fieldText);
    return clamp((typed === null ? lastPosition : clamp(typed)) + direction);
}

// A field's start text where `separator` is the page's decimal separator: the form writes its
// numbers with a comma, as the Czech settings have it.
export function startText(formText, separator) {
    return formText.replaceAll(',', separator);
}
