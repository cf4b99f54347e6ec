import { useEffect } from "react";
import { isDesktopHost } from "../desktop-host";

/**
 * Registers the offline cache worker once the page has drawn, on the web only:
 * the desktop program serves every file from memory and never gets one.
 */
export function ServiceWorkerRegister() {
  useEffect(() => {
    if (!("serviceWorker" in navigator) || isDesktopHost()) return;
    navigator.serviceWorker.register("/sw.js", { scope: "/" }).catch(() => {});
  }, []);
  return null;
}
