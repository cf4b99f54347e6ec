import { useCallback, useEffect, useState } from "react";

/**
 * Whether a box holds more than it shows below its visible part, kept current as it scrolls, resizes or its content
 * changes. Returns a ref for the box (a callback, so a box drawn anew is measured too) and the answer.
 */
export function useScrollsBelow(): [(element: HTMLElement | null) => void, boolean] {
  const [box, setBox] = useState<HTMLElement | null>(null);
  const [below, setBelow] = useState(false);
  useEffect(() => {
    if (!box) return;
    const measure = () => setBelow(box.scrollTop + box.clientHeight < box.scrollHeight - 1);
    // Read in the next frame, where the page is laid out anyway: measured inside an input's task, the
    // layout would be forced there, on top of the input's own work.
    let frame = 0;
    const measureInFrame = () => {
      if (frame === 0)
        frame = requestAnimationFrame(() => {
          frame = 0;
          measure();
        });
    };
    measure();
    box.addEventListener("scroll", measureInFrame, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(box);
    // Content growing or shrinking inside the box (a panel opened, a tab's content drawn) changes what is hidden.
    const content = new MutationObserver(measureInFrame);
    content.observe(box, { childList: true, subtree: true });
    return () => {
      cancelAnimationFrame(frame);
      box.removeEventListener("scroll", measureInFrame);
      resize.disconnect();
      content.disconnect();
    };
  }, [box]);
  return [useCallback((element: HTMLElement | null) => setBox(element), []), box !== null && below];
}
