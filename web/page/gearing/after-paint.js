// Work that can wait for the next frame to be painted first: a task queued from that frame's
// animation callback runs once the frame is on the screen. A hidden page paints no frames: the
// work is done at once there.
export function afterPaint(work) {
    if (document.hidden) work();
    else requestAnimationFrame(() => setTimeout(work));
}
