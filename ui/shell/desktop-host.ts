// Whether the page runs inside the desktop program: its web view carries the host
// bridge (the message handler, and the client the host injects before any script).
export function isDesktopHost(): boolean {
  const page = globalThis as { __HARTHWICK__?: unknown; webkit?: { messageHandlers?: { harthwick?: unknown } } };
  return page.__HARTHWICK__ !== undefined || page.webkit?.messageHandlers?.harthwick !== undefined;
}
