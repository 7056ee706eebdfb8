// The helpers' module (helpers.js and its wasm: the wheel's helpers, the primary from its teeth and
// the drivetrain's ratios), loaded once for every part that uses it: its loader is a script of the
// site's own, beside its wasm (the single file has it inside already). The page makes the one
// loader and hands it to those parts, each a bundle of its own. A failure rejects, and the next
// call starts afresh.
import { siteFile } from './site-file.js';

let loading = null;

export function loadHelpers() {
    loading ??= (
        typeof self.createHelpers === 'function'
            ? Promise.resolve()
            : new Promise((resolve, reject) => {
                  const script = document.createElement('script');
                  script.src = siteFile('helpers.js');
                  script.onload = resolve;
                  script.onerror = () => {
                      script.remove();
                      reject(new Error('helpers.js did not load'));
                  };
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
