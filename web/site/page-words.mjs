// A page's HTML with its words filled in: each "{{path}}" in the page's source by the text at that
// path ("page.title", "gearing.gears.0") of `words`, escaped for HTML. A path with no text fails
// the build.
import { foreignUnits, unitText } from './catalogues.mjs';

const HTML_ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
export const escapeHtml = (text) => String(text).replace(/[&<>"]/g, (c) => HTML_ESCAPES[c]);

export function fillPage(source, words, name) {
    return source.replace(/\{\{([\w.]+)\}\}/g, (mark, path) => {
        const text = path.split('.').reduce((value, key) => value?.[key], words);
        if (typeof text !== 'string') throw new Error(`${name}: no text for ${mark}`);
        return escapeHtml(text);
    });
}

// What is wrong with the units a language's page (`html`, its words filled in) shows: a unit the
// page's HTML writes itself that another language's form writes and this one's does not ("[z]"
// beside "Kettenrad"); `units` are each language's form units by language.
export function pageUnitFaults(code, html, units) {
    const text = html
        .replace(/<(script|style)\b[^>]*>[\s\S]*?<\/\1>/g, ' ')
        .replace(/<!--[\s\S]*?-->/g, ' ')
        .replace(/<[^>]*>/g, ' ');
    return foreignUnits(code, text, units).map(
        ([kind, unit]) => `the ${code} page shows ${unitText(kind, unit)}, another language's unit`,
    );
}
