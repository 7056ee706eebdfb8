// The window's texts as the form description has them (resources/unit1.ui, the Qt Designer file
// both desktop windows are built from): each control's caption by its name (the window's title
// under the form's own name), the edits' start texts, and the spin buttons' ranges. The Czech page
// takes them from here, so that it says exactly what the window says.
import { readFileSync } from 'node:fs';

const XML_ESCAPES = { '&quot;': '"', '&apos;': "'", '&lt;': '<', '&gt;': '>', '&amp;': '&' };
const unescapeXml = (text) =>
    text.replace(/&(?:quot|apos|lt|gt|amp);/g, (escape) => XML_ESCAPES[escape]);

// A property's value in one widget's part of the form, or null.
function property(part, name, kind) {
    const match = part.match(
        new RegExp(`<property name="${name}"[^>]*>\\s*<${kind}[^>]*>([^<]*)</${kind}>`),
    );
    return match ? unescapeXml(match[1]) : null;
}

// { captions: { name: text }, starts: { name: text }, ranges: { name: { lowest, highest } } }
// of the form in `uiPath`: captions of the labels and buttons that have one, and the window's title.
export function readFormTexts(uiPath) {
    const ui = readFileSync(uiPath, 'utf8');
    const captions = {};
    const starts = {};
    const ranges = {};
    for (const part of ui.split('<widget ').slice(1)) {
        const [, kind, name] = part.match(/^class="([A-Za-z]+)" name="([A-Za-z0-9_]+)"/) ?? [];
        if (!name) throw new Error(`${uiPath}: a widget without class and name`);
        const title = property(part, 'windowTitle', 'string');
        if (title) captions[name] = title;
        const text = property(part, 'text', 'string');
        if (kind === 'TEdit') starts[name] = text ?? '';
        else if (text) captions[name] = text;
        if (kind === 'TUpDown') {
            ranges[name] = {
                lowest: property(part, 'lowest', 'number'),
                highest: property(part, 'highest', 'number'),
            };
        }
    }
    return { captions, starts, ranges };
}
