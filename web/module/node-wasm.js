// Under Node.js the loader would try to fetch() the wasm file's path; read it from beside this
// script instead, so that require('otacky.js') works without options.
if (
    typeof process === 'object' &&
    process.versions &&
    process.versions.node &&
    typeof __dirname === 'string' &&
    !Module['wasmBinary']
) {
    Module['wasmBinary'] = require('fs').readFileSync(
        require('path').join(__dirname, 'otacky.wasm'),
    );
}
