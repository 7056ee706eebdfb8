// Work that can wait for the next frame to be painted first: a task queued from that frame's
// animation callback runs once the frame is on the screen. Where the browser can rank tasks, it
// comes before others already waiting (a frame's worth of them at start-up). A hidden page paints
// no frames: the work is done at once there.
export function afterPaint(work) {
    if (document.hidden) work();
    else requestAnimationFrame(() => (self.scheduler?.postTask
        ? self.scheduler.postTask(work, { priority: 'user-blocking' }) : setTimeout(work)));
}
