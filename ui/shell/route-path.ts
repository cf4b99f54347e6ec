// Path rules with no dependencies, so the start-up script can use them early.

/** The path with every trailing "/" removed; empty becomes "/". */
export function normalizePath(pathname: string): string {
  const trimmed = pathname.replace(/\/+$/, "");
  return trimmed === "" ? "/" : trimmed;
}

/** The route behind a page file's address: "/herblore/bank-xp.html" → "/herblore/bank-xp", "/index.html" → "/". */
export function routeOfFilePath(pathname: string): string {
  if (pathname.endsWith("/index.html")) return pathname.slice(0, -"index.html".length);
  if (pathname.endsWith(".html")) return pathname.slice(0, -".html".length);
  return pathname;
}
