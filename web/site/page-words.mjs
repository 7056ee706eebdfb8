// A page's HTML with its words filled in: each "{{path}}" in the page's source by the text at that
// path ("page.title", "gearing.gears.0") of `words`, escaped for HTML. A path with no text fails
// the build.
const HTML_ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
export const escapeHtml = (text) => String(text).replace(/[&<>"]/g, (c) => HTML_ESCAPES[c]);

export function fillPage(source, words, name) {
    return source.replace(/\{\{([\w.]+)\}\}/g, (mark, path) => {
        const text = path.split('.').reduce((value, key) => value?.[key], words);
        if (typeof text !== 'string') throw new Error(`${name}: no text for ${mark}`);
        return escapeHtml(text);
    });
}
