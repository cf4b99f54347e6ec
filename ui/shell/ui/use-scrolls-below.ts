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
    measure();
    box.addEventListener("scroll", measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(box);
    // Content growing or shrinking inside the box (a panel opened, a tab's content drawn) changes what is hidden.
    const content = new MutationObserver(measure);
    content.observe(box, { childList: true, subtree: true });
    return () => {
      box.removeEventListener("scroll", measure);
      resize.disconnect();
      content.disconnect();
    };
  }, [box]);
  return [useCallback((element: HTMLElement | null) => setBox(element), []), box !== null && below];
}
