// A module of the site's own loaded once, when first asked for: its loader is a script beside its
// wasm (`file`, which defines `self[factory]`; the single file has it inside already). A failure
// rejects, and the next call starts afresh.
import { siteFile } from './site-file.js';

export function moduleLoader(file, factory) {
    let loading = null;
    return () => {
        loading ??= (
            typeof self[factory] === 'function'
                ? Promise.resolve()
                : new Promise((resolve, reject) => {
                      const script = document.createElement('script');
                      script.src = siteFile(file);
                      script.onload = resolve;
                      script.onerror = () => {
                          script.remove();
                          reject(new Error(`${file} did not load`));
                      };
                      document.head.append(script);
                  })
        )
            .then(() => self[factory]())
            .catch((error) => {
                loading = null;
                throw error;
            });
        return loading;
    };
}
