import { useEffect } from "react";

/** Marks the document once the page is live (the end-to-end tests and the benchmark wait for it). */
export function HydrationMark() {
  useEffect(() => {
    performance.mark("hydrated");
    document.documentElement.dataset.hydrated = "true";
  }, []);
  return null;
}
