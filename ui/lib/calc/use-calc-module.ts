// A core module that a page's first drawing does not need, loaded once the page
// is live (subscribing happens after hydration), so it does not weigh on it.
import { useSyncExternalStore } from "react";
import { loadCalc } from "./browser";
import { isCalcModuleReady, type CalcModuleName } from "./index";

const failed = new Set<CalcModuleName>();

function subscribe(name: CalcModuleName) {
  return (changed: () => void) => {
    if (!isCalcModuleReady(name)) {
      loadCalc(name).then(changed, (error: unknown) => {
        failed.add(name);
        console.error(`The calculator core calc-${name} did not load:`, error);
        changed();
      });
    }
    return () => undefined;
  };
}

const subscribers = new Map<CalcModuleName, (changed: () => void) => () => void>();

export type CalcModuleStatus = "loading" | "ready" | "failed";

/**
 * The status of a core module, loading it after the page hydrates. The
 * pre-rendered page and the drawing that hydrates it always read "loading", so
 * both draw the same; a page opened by a link reads "ready" at once when the
 * module is in already.
 */
export function useCalcModule(name: CalcModuleName): CalcModuleStatus {
  let subscribeTo = subscribers.get(name);
  if (!subscribeTo) {
    subscribeTo = subscribe(name);
    subscribers.set(name, subscribeTo);
  }
  return useSyncExternalStore(
    subscribeTo,
    () => (isCalcModuleReady(name) ? "ready" : failed.has(name) ? "failed" : "loading"),
    () => "loading",
  );
}
