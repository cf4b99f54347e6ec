// The files that only matter when the pages are published as a web site: the
// robots file, the sitemap, the static host's cache and redirect rules, and the
// offline cache worker's precache list. Pure text generators; the build scripts
// in ui/scripts/ write them into out/.

import { headerConflicts, parseHeaders } from "../../../scripts/static-host-rules.mjs";

const IMMUTABLE = "public, max-age=31536000, immutable";
const REVALIDATE = "public, max-age=0, must-revalidate";

/** Folders whose files never change under their name: Vite's content-hashed build files, the icons. */
const IMMUTABLE_FOLDERS = ["/assets/", "/icons/"];

export interface CacheRule {
  pattern: string;
  cacheControl: string;
}

/**
 * One cache rule per kind of file, none overlapping another: hosts differ in
 * whether the first matching rule or every matching rule applies, so no path
 * may be matched by two. Hashed folders are kept for a year; the worker, the
 * manifest and every other folder, file and page (by its file and its clean
 * address) are revalidated. There is deliberately no catch-all.
 */
export function cacheRules(exportFiles: readonly string[]): CacheRule[] {
  const rules: CacheRule[] = IMMUTABLE_FOLDERS.map((folder) => ({ pattern: `${folder}*`, cacheControl: IMMUTABLE }));
  const revalidated = new Set(["/sw.js", "/manifest.webmanifest", "/"]);
  for (const file of exportFiles) {
    if (NOT_SERVED.has(file) || IMMUTABLE_FOLDERS.some((folder) => file.startsWith(folder))) continue;
    const folder = file.indexOf("/", 1);
    revalidated.add(folder < 0 ? file : `${file.slice(0, folder)}/*`);
  }
  for (const page of pageRoutes(exportFiles)) if (!page.includes("/", 1)) revalidated.add(page);
  const [worker, manifest, ...others] = [...revalidated];
  for (const pattern of [worker, manifest, ...others.sort()]) rules.push({ pattern, cacheControl: REVALIDATE });
  return rules;
}

/** The "_headers" file of these rules; refused when two rules set a header on one path. */
export function headersFile(rules: readonly CacheRule[]): string {
  const text = rules.map(({ pattern, cacheControl }) => `${pattern}\n  Cache-Control: ${cacheControl}\n`).join("");
  const conflicts = headerConflicts(parseHeaders(text));
  if (conflicts.length > 0) {
    const named = conflicts.map(({ first, second, header }) => `"${first}" and "${second}" (${header})`);
    throw new Error(`_headers: rules that set the same header match one path: ${named.join("; ")}`);
  }
  return text;
}

/** Files of the export that the offline cache worker never stores. */
const NOT_PRECACHED = new Set(["/sw.js", "/_headers", "/_redirects"]);
/** The host reads these; it never serves them. */
const NOT_SERVED = new Set(["/_headers", "/_redirects"]);

export function robotsTxt(siteUrl: string): string {
  return `User-Agent: *\nAllow: /\nSitemap: ${siteUrl}/sitemap.xml\n`;
}

/**
 * One entry per public route: the site itself first (priority 1), then every other
 * route in the order given (priority 0.8), all stamped with the build time.
 */
export function sitemapXml(siteUrl: string, routes: readonly string[], builtAt: Date): string {
  const lastmod = builtAt.toISOString();
  const entry = (loc: string, priority: string) =>
    `  <url>\n    <loc>${escapeXml(loc)}</loc>\n    <lastmod>${lastmod}</lastmod>\n    <changefreq>daily</changefreq>\n    <priority>${priority}</priority>\n  </url>\n`;
  const urls = [entry(siteUrl, "1"), ...routes.map((route) => entry(`${siteUrl}${route}`, "0.8"))];
  return `<?xml version="1.0" encoding="UTF-8"?>\n<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n${urls.join("")}</urlset>\n`;
}

/**
 * The www host name redirects to the bare one; then each page file of the export
 * (but home and the not-found pages) is served under its clean address.
 */
export function redirectsFile(siteUrl: string, exportFiles: readonly string[]): string {
  const site = new URL(siteUrl);
  const bare = site.hostname.replace(/^www\./, "");
  const lines = [`${site.protocol}//www.${bare}/* ${site.protocol}//${bare}/:splat 301!`];
  for (const page of pageRoutes(exportFiles)) lines.push(`${page} ${page}.html 200`);
  return `${lines.join("\n")}\n`;
}

/** The clean addresses of the export's pages, sorted: "/download", "/herblore/bank-xp", … */
export function pageRoutes(exportFiles: readonly string[]): string[] {
  const special = new Set(["/index.html", "/404.html", "/_not-found.html"]);
  return exportFiles
    .filter((file) => file.endsWith(".html") && !special.has(file) && !file.endsWith("/index.html"))
    .map((file) => file.slice(0, -".html".length))
    .sort();
}

/** Every file of the export but the worker itself and the host rules, plus "/". */
export function precacheList(exportFiles: readonly string[]): string[] {
  return ["/", ...exportFiles.filter((file) => !NOT_PRECACHED.has(file)).sort()];
}

/** The worker's source: its build fingerprint and precache list ahead of its fixed code. */
export function serviceWorkerSource(version: string, precache: readonly string[], workerCode: string): string {
  if (!/^[0-9a-f]{12}$/.test(version))
    throw new Error(`build fingerprint must be 12 lower-case hex digits: ${version}`);
  return `const VERSION = ${JSON.stringify(version)};\nconst PRECACHE = ${JSON.stringify(precache)};\n${workerCode}`;
}

function escapeXml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
