import { useEffect } from "react";

/**
 * Fetches code that waits for a click (a dialog, a menu) once the page has
 * settled, so that opening it is instant without it weighing on the page load.
 */
export function usePrefetchWhenIdle(load: () => Promise<unknown>, enabled = true): void {
  useEffect(() => {
    if (!enabled) return;
    const idle = window.setTimeout(() => void load().catch(() => undefined), 1500);
    return () => window.clearTimeout(idle);
  }, [load, enabled]);
}
