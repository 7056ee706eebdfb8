// Checks that no function of the page's scripts is longer than a reader takes in at once, and says
// which are: each function (declared, an expression, an arrow or a method) longer than MAX_LINES
// lines, from its first line to its last, by file and line, longest first.
//   node tools/lib/check-function-length.mjs FILE...   (tools/check-style functions runs it)
// The files are parsed by the parser prettier formats them with (its Babel plugin).
import { readFileSync } from 'node:fs';

import { parsers } from 'prettier/plugins/babel';

const MAX_LINES = 80;
const FUNCTIONS = new Set([
    'FunctionDeclaration',
    'FunctionExpression',
    'ArrowFunctionExpression',
    'ObjectMethod',
    'ClassMethod',
]);

// The name a function is known by: its own, the variable or property it is given to, or its line.
function nameOf(node, parent) {
    if (node.id?.name) return node.id.name;
    if (node.key?.name) return node.key.name;
    if (parent?.type === 'VariableDeclarator') return parent.id.name;
    if (parent?.type === 'ObjectProperty') return parent.key.name ?? parent.key.value;
    return '(anonymous)';
}

// Every function under `node`, with its parent node.
function* functionsIn(node, parent = null) {
    if (FUNCTIONS.has(node.type)) yield { node, parent };
    for (const [key, value] of Object.entries(node)) {
        if (key === 'loc' || key === 'comments' || key === 'leadingComments') continue;
        for (const child of Array.isArray(value) ? value : [value]) {
            if (child && typeof child.type === 'string') yield* functionsIn(child, node);
        }
    }
}

const tooLong = [];
for (const file of process.argv.slice(2)) {
    const ast = await parsers.babel.parse(readFileSync(file, 'utf8'), { filepath: file });
    for (const { node, parent } of functionsIn(ast.program)) {
        const lines = node.loc.end.line - node.loc.start.line + 1;
        if (lines > MAX_LINES) {
            tooLong.push({ file, line: node.loc.start.line, name: nameOf(node, parent), lines });
        }
    }
}
tooLong.sort((a, b) => b.lines - a.lines);
for (const { file, line, name, lines } of tooLong) {
    console.error(`${file}:${line}: ${name} is ${lines} lines long (at most ${MAX_LINES})`);
}
if (tooLong.length > 0) process.exit(1);
