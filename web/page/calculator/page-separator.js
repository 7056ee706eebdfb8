// The separator as the browser's language has it, read when first needed and again after the
// languages change, as the desktop reads the regional settings again; field texts are left as
// they are.
import { browserDecimalSeparator } from './separator.js';

let browserSeparator = null;
window.addEventListener('languagechange', () => {
    browserSeparator = null;
});

export const pageSeparator = () => (browserSeparator ??= browserDecimalSeparator());
