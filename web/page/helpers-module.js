// The helpers' module (helpers.js and its wasm: the wheel's helpers, the primary from its teeth and
// the drivetrain's ratios), loaded once for every part that uses it. The page makes the one loader
// and hands it to those parts, each a bundle of its own.
import { moduleLoader } from './module-loader.js';

export const loadHelpers = moduleLoader('helpers.js', 'createHelpers');
