// The ranking of farmable monsters as a background task: the core ranks one
// batch of monsters per call, and the task gives the event loop back before
// each batch so that typing and clicking stay responsive while it runs.
// Finished tasks are kept by settings key, so returning to settings used
// earlier shows their ranking at once.

export const RANKING_BATCH_SIZE = 25;
export const RANKING_CACHE_LIMIT = 24;

/** One monster's XP per kill; batches come in table order. */
export interface Ranked {
  xpPerKill: number;
}

/** One batch of the ranking, with the number of monsters ranked in all. */
export type RankBatch<E extends Ranked> = (offset: number, count: number) => { total: number; entries: E[] };

export type RankingState<E> =
  { status: "running" } | { status: "finished"; entries: readonly E[] } | { status: "failed"; reason: string };

export interface RankingTask<E> {
  readonly promise: Promise<readonly E[]>;
  /** The same object until the task ends (a store snapshot). */
  state(): RankingState<E>;
  subscribe(listener: () => void): () => void;
}

export const RUNNING: RankingState<never> = { status: "running" };

const yieldToEventLoop = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** Highest XP per kill first; equal values keep table order (the sort is stable). */
export function byXpPerKill<E extends Ranked>(entries: readonly E[]): E[] {
  return [...entries].sort((a, b) => b.xpPerKill - a.xpPerKill);
}

/** Starts ranking now; the first batch runs after a yield, never inside the caller. */
export function startRankingTask<E extends Ranked>(
  rankBatch: RankBatch<E>,
  pause: () => Promise<void> = yieldToEventLoop,
): RankingTask<E> {
  let state: RankingState<E> = RUNNING;
  const listeners = new Set<() => void>();
  const settle = (next: RankingState<E>) => {
    state = next;
    for (const listener of [...listeners]) listener();
  };

  const run = async () => {
    const entries: E[] = [];
    let total = Infinity;
    for (let offset = 0; offset < total; offset += RANKING_BATCH_SIZE) {
      await pause();
      const batch = rankBatch(offset, RANKING_BATCH_SIZE);
      total = batch.total;
      entries.push(...batch.entries);
    }
    return byXpPerKill(entries);
  };

  const promise = run();
  promise.then(
    (entries) => settle({ status: "finished", entries }),
    (error: unknown) => settle({ status: "failed", reason: error instanceof Error ? error.message : String(error) }),
  );
  // The failure is recorded in the state; a caller that never awaits must not see it unhandled.
  promise.catch(() => undefined);

  return {
    promise,
    state: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** Ranking tasks by settings key: at most `limit` keys, emptied wholesale when full. */
export class RankingCache<E> {
  private readonly tasks = new Map<string, RankingTask<E>>();

  constructor(private readonly limit = RANKING_CACHE_LIMIT) {}

  /** The task of this key, started by `start` when the cache has none (finished or running). */
  get(key: string, start: () => RankingTask<E>): RankingTask<E> {
    const cached = this.tasks.get(key);
    if (cached) return cached;
    const task = start();
    if (this.tasks.size >= this.limit) this.tasks.clear();
    this.tasks.set(key, task);
    return task;
  }

  peek(key: string): RankingTask<E> | undefined {
    return this.tasks.get(key);
  }

  get size(): number {
    return this.tasks.size;
  }
}
