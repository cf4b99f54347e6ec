// Times a change inside the page, the same way in Chromium and in WebKitGTK
// (which has no trace to read): from each key press or click to the next
// animation frame, and whether what the change opens is on screen in the frame
// after the last of them (no empty frame).
import type { Driver } from "./input-driver";

export interface ProbeResult {
  /** Per key press, pointer press or click: its event's time stamp to the next animation frame, ms. */
  latencies: number[];
  /** Whether the opened element had a box in the frame after the change's last input; null when nothing opens. */
  painted: boolean | null;
}

const INSTALL = `(() => {
  if (window.__inputProbe) return;
  const probe = (window.__inputProbe = { armed: false, opened: null, latencies: [], painted: null, last: 0, framed: 0 });
  const onInput = (event) => {
    if (!probe.armed) return;
    const now = performance.now();
    // A time stamp on another clock (or in the future) is read as now.
    const start = event.timeStamp > 0 && event.timeStamp <= now ? event.timeStamp : now;
    const order = ++probe.last;
    requestAnimationFrame(() => {
      probe.latencies.push(performance.now() - start);
      probe.framed = order;
      if (probe.opened === null || order !== probe.last) return;
      const box = document.querySelector(probe.opened)?.getBoundingClientRect();
      probe.painted = Boolean(box && box.width > 0 && box.height > 0);
    });
  };
  for (const type of ["keydown", "pointerdown", "click"]) window.addEventListener(type, onInput, { capture: true });
})()`;

/** Starts recording for one change; `opened` is the selector of what it opens, if anything. */
export function armProbe(driver: Driver, opened: string | null): Promise<void> {
  return driver.evaluate(`(() => {
    ${INSTALL};
    Object.assign(window.__inputProbe, { armed: true, opened: ${JSON.stringify(opened)}, latencies: [], painted: null, last: 0, framed: 0 });
  })()`);
}

/**
 * Waits until the page has seen `inputs` input events and the frame after the last of them
 * (a window's X events may reach the page a little after they were sent); false after `ms`.
 */
export async function probeCaughtUp(driver: Driver, inputs: number, ms = 5000): Promise<boolean> {
  return driver.evaluate<boolean>(`new Promise((resolve) => {
    const probe = window.__inputProbe;
    const until = performance.now() + ${ms};
    const poll = () =>
      probe.last >= ${inputs} && probe.framed === probe.last ? resolve(true)
        : performance.now() > until ? resolve(false) : setTimeout(poll, 10);
    poll();
  })`);
}

/** Stops recording and answers what the change showed. */
export function readProbe(driver: Driver): Promise<ProbeResult> {
  return driver.evaluate(`(() => {
    const probe = window.__inputProbe;
    probe.armed = false;
    return { latencies: probe.latencies, painted: probe.opened === null ? null : probe.painted === true };
  })()`);
}
