// Times each key press in a page: React's handling of the input event, the layout
// after it, and keydown to laid out (the text box's own editing included).
import type { Page } from "playwright-core";

export interface KeyTiming {
  code: number;
  layout: number;
  total: number;
}

type Probe = Window & { times: KeyTiming[]; keyAt: number; inputAt: number };

/** Starts recording a timing for every input event from now on. */
export function recordKeyTimings(page: Page): Promise<void> {
  return page.evaluate(() => {
    const w = window as unknown as Probe;
    w.times = [];
    document.addEventListener("keydown", () => (w.keyAt = performance.now()), { capture: true });
    // Capture at the document runs before React's root listener, bubbling after it.
    document.addEventListener("input", () => (w.inputAt = performance.now()), { capture: true });
    document.addEventListener("input", () => {
      const drawn = performance.now();
      void document.body.offsetHeight;
      const laidOut = performance.now();
      w.times.push({ code: drawn - w.inputAt, layout: laidOut - drawn, total: laidOut - w.keyAt });
    });
  });
}

export function keyTimings(page: Page): Promise<KeyTiming[]> {
  return page.evaluate(() => (window as unknown as Probe).times);
}
