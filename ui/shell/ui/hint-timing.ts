// Which hint is open, and how long the next one waits: one hint at a time; after
// one has been shown, moving on to another trigger opens that one at once.

export const HINT_OPEN_DELAY_MS = 300;
export const HINT_SKIP_DELAY_MS = 300;

export interface HintTiming {
  /** Milliseconds the hint under a pointer waits before it opens. */
  hoverDelay(now: number): number;
  /** Records an opened hint; the one open before it is closed through its callback. */
  opened(close: () => void): void;
  /** Records that the hint opened with this callback closed (no-op if another replaced it). */
  closed(close: () => void, now: number): void;
}

export function createHintTiming(): HintTiming {
  let current: (() => void) | null = null;
  let lastClosedAt = Number.NEGATIVE_INFINITY;
  return {
    hoverDelay: (now) => (current || now - lastClosedAt < HINT_SKIP_DELAY_MS ? 0 : HINT_OPEN_DELAY_MS),
    opened(close) {
      const previous = current;
      current = close;
      if (previous && previous !== close) previous();
    },
    closed(close, now) {
      if (current !== close) return;
      current = null;
      lastClosedAt = now;
    },
  };
}

/** The page's one timing, shared by every hint. */
export const hintTiming = createHintTiming();
