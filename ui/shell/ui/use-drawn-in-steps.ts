import { useEffect, useState } from "react";

/**
 * How many of `total` items a long list mounted by an input (a dialog's tab) draws: the first `first` at once, then
 * `step` more a frame apart, so the input's own task never lays out the whole list. A shorter list is drawn at once.
 */
export function useDrawnInSteps(total: number, first: number, step: number): number {
  const [drawn, setDrawn] = useState(() => Math.min(total, first));
  useEffect(() => {
    if (drawn >= total) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => setDrawn((n) => Math.min(total, n + step)));
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [drawn, total, step]);
  return Math.min(total, Math.max(drawn, Math.min(total, first)));
}
