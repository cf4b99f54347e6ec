import { useEffect, useState } from "react";

/**
 * How many of `total` items to draw when a list grows: the items already drawn stay, and the new ones are added one
 * per frame, so a change that adds many large items (tables) is never laid out in one long task. A list that shrinks,
 * and the first drawing (which hydrates the pre-rendered page), show every item at once.
 */
export function useStagedCount(total: number): number {
  const [shown, setShown] = useState(total);
  const [previousTotal, setPreviousTotal] = useState(total);
  let count = shown;
  if (total !== previousTotal) {
    setPreviousTotal(total);
    count = total > previousTotal ? Math.max(1, Math.min(shown, previousTotal)) : total;
    setShown(count);
  }
  useEffect(() => {
    if (shown >= total) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => setShown((n) => Math.min(total, n + 1)));
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [shown, total]);
  return Math.min(count, total);
}
