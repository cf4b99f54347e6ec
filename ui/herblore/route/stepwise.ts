// Work split into steps run one per task, each after the event loop has had a
// turn, so the page answers input between them; the results come together.
import { useSyncExternalStore } from "react";

export interface StepwiseTask<T> {
  /** Null while it runs; the same array once it has finished. */
  results(): readonly T[] | null;
  subscribe(listener: () => void): () => void;
}

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** Starts the steps now; the first runs after a yield, never inside the caller. A step that throws ends the run with the results before it. */
export function startStepwise<T>(steps: readonly (() => T)[], pause: () => Promise<void> = nextTask): StepwiseTask<T> {
  let finished: readonly T[] | null = null;
  const listeners = new Set<() => void>();
  void (async () => {
    const results: T[] = [];
    try {
      for (const step of steps) {
        await pause();
        results.push(step());
      }
    } catch (error) {
      console.error(error);
    }
    finished = results;
    for (const listener of [...listeners]) listener();
  })();
  return {
    results: () => finished,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

const never = () => () => undefined;

/** A task's results, redrawn when it finishes; null while it runs or without a task. */
export function useStepwise<T>(task: StepwiseTask<T> | null): readonly T[] | null {
  return useSyncExternalStore(
    task ? task.subscribe : never,
    () => (task ? task.results() : null),
    () => null,
  );
}
