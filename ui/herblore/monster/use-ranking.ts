import { useSyncExternalStore } from "react";
import type { FarmableRanking, RankingEntry } from "./farmable-ranking";
import { RUNNING, type RankingState } from "./ranking-task";

const never = () => () => undefined;

/**
 * The state of a ranking task, redrawn when it ends. The pre-rendered page and
 * the drawing that hydrates it show the running state: the task only runs in
 * the browser.
 */
export function useRanking(task: FarmableRanking | null): RankingState<RankingEntry> {
  return useSyncExternalStore(
    task ? task.subscribe : never,
    () => (task ? task.state() : RUNNING),
    () => RUNNING,
  );
}
