// Work that the page's first screen does not need runs after that screen is painted: in a task after
// the next frame. A page that is not being drawn (a background tab) has no frames; there a timer
// starts it instead.
const kUndrawnMs = 250;

export function afterFirstPaint(work) {
  let done = false;
  const run = () => {
    if (done) return;
    done = true;
    work();
  };
  requestAnimationFrame(() => setTimeout(run, 0));
  setTimeout(run, kUndrawnMs);
}
