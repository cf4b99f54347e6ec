// Path rules with no dependencies, so the start-up script can use them early.

const HEX_PAIR = /^[0-9a-fA-F]{2}$/;
const utf8 = new TextEncoder();
// Not fatal: bytes that are not UTF-8 become U+FFFD, as the desktop host reads them.
const fromUtf8 = new TextDecoder("utf-8");

/** Percent-decodes a path; a "%" without two hex digits stays as it is. */
function percentDecode(text: string): string {
  if (!text.includes("%")) return text;
  const bytes: number[] = [];
  for (let i = 0; i < text.length; i++) {
    const pair = text.slice(i + 1, i + 3);
    if (text[i] === "%" && HEX_PAIR.test(pair)) {
      bytes.push(parseInt(pair, 16));
      i += 2;
    } else {
      const end = text.codePointAt(i)! > 0xffff ? i + 2 : i + 1;
      bytes.push(...utf8.encode(text.slice(i, end)));
      i = end - 1;
    }
  }
  return fromUtf8.decode(new Uint8Array(bytes));
}

/** The path's segments as the desktop host finds files: decoded, split at "/" or "\", empty and "." segments dropped. */
function pathSegments(pathname: string): string[] {
  return percentDecode(pathname)
    .split(/[/\\]/)
    .filter((segment) => segment !== "" && segment !== ".");
}

/**
 * The route an address names, read the way the desktop host reads it to find
 * the page: "/%68erblore//bank-xp/" → "/herblore/bank-xp"; empty becomes "/".
 * Letter case is kept: routes are case-sensitive.
 */
export function normalizePath(pathname: string): string {
  return `/${pathSegments(pathname).join("/")}`;
}

/**
 * The same route written as a URL path for the router, which decodes it once
 * more: normalizePath(routerPathname(p)) === normalizePath(p).
 */
export function routerPathname(pathname: string): string {
  return `/${pathSegments(pathname).map(encodeURIComponent).join("/")}`;
}

/** The route behind a page file's address: "/herblore/bank-xp.html" → "/herblore/bank-xp", "/index.html" → "/". */
export function routeOfFilePath(pathname: string): string {
  if (pathname.endsWith("/index.html")) return pathname.slice(0, -"index.html".length);
  if (pathname.endsWith(".html")) return pathname.slice(0, -".html".length);
  return pathname;
}
