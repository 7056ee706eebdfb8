// Work for when the page is idle (where the browser cannot tell, a moment later).
export const whenIdle = window.requestIdleCallback ?? ((work) => setTimeout(work, 50));
