import { useEffect, useSyncExternalStore } from "react";
import { isLive, subscribeLive } from "../shell/startup-gate";
import { loadDeferredCore } from "./skill-areas";

/**
 * Marks the page's progress: the performance mark "hydrated" once React has
 * taken over the pre-rendered page (the page's core module starts loading
 * then), and the attribute data-hydrated once it is live too, with its core in
 * and its stored values drawn (the end-to-end tests and benchmarks wait for it).
 */
export function HydrationMark() {
  const live = useSyncExternalStore(subscribeLive, isLive, () => false);
  useEffect(() => {
    performance.mark("hydrated");
    loadDeferredCore();
  }, []);
  useEffect(() => {
    if (live) document.documentElement.dataset.hydrated = "true";
  }, [live]);
  return null;
}
