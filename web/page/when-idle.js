// Work for when the page is idle (where the browser cannot tell, a moment later). An idle moment
// may not come for long: Chromium gives none while it waits for a frame it does not draw (seen
// after the pointer moved over a page it renders off screen), so the work runs after a while all
// the same; each piece of it is short.
const LONGEST_WAIT_MS = 50;

export const whenIdle = window.requestIdleCallback
    ? (work) => window.requestIdleCallback(work, { timeout: LONGEST_WAIT_MS })
    : (work) => setTimeout(work, 50);
