// The drivetrain's helpers' module (helpers.js and its wasm), loaded once: its loader is a script
// of the site's own, beside its wasm (the single file has it inside already).
import { siteFile } from '../site-file.js';

let loading = null;

export function loadHelpers() {
    loading ??= (
        typeof self.createHelpers === 'function'
            ? Promise.resolve()
            : new Promise((resolve, reject) => {
                  const script = document.createElement('script');
                  script.src = siteFile('helpers.js');
                  script.onload = resolve;
                  script.onerror = () => reject(new Error('helpers.js did not load'));
                  document.head.append(script);
              })
    )
        .then(() => self.createHelpers())
        .catch((error) => {
            loading = null;
            throw error;
        });
    return loading;
}
