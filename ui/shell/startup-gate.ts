// A page hydrated from its pre-rendered figures can go live before its
// calculator core is in: until then it draws its first view only. Work that
// needs the core after the first drawing (reading stored values, which the
// core validates and computes with) waits here for the page to be live, then
// runs in the order it asked, all before the page is reported live.

let held: { callbacks: (() => void)[] } | null = null;
const liveListeners = new Set<() => void>();

/** Holds `whenLive` work until `until` settles (fulfilled or not). */
export function holdUntil(until: Promise<unknown>): void {
  const hold = { callbacks: [] as (() => void)[] };
  held = hold;
  const release = () => {
    if (held === hold) held = null;
    for (const callback of hold.callbacks) callback();
    for (const listener of [...liveListeners]) listener();
  };
  until.then(release, release);
}

/** Runs `callback` now when the page is live, else once it is; the returned function cancels a held run. */
export function whenLive(callback: () => void): () => void {
  if (!held) {
    callback();
    return () => undefined;
  }
  const hold = held;
  let cancelled = false;
  hold.callbacks.push(() => {
    if (!cancelled) callback();
  });
  return () => {
    cancelled = true;
  };
}

export function isLive(): boolean {
  return held === null;
}

export function subscribeLive(listener: () => void): () => void {
  liveListeners.add(listener);
  return () => void liveListeners.delete(listener);
}
