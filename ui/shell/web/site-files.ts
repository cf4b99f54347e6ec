// The files that only matter when the pages are published as a web site: the
// robots file, the sitemap, the static host's cache and redirect rules, and the
// offline cache worker's precache list. Pure text generators; the build scripts
// in ui/scripts/ write them into out/.

/** Cache rules in the order a host applies them: the first matching pattern wins. */
export const CACHE_RULES: readonly { pattern: string; cacheControl: string }[] = [
  // Vite writes the content-hashed build files here.
  { pattern: "/assets/*", cacheControl: "public, max-age=31536000, immutable" },
  { pattern: "/icons/*", cacheControl: "public, max-age=31536000, immutable" },
  { pattern: "/sw.js", cacheControl: "public, max-age=0, must-revalidate" },
  { pattern: "/manifest.webmanifest", cacheControl: "public, max-age=0, must-revalidate" },
  { pattern: "/*", cacheControl: "public, max-age=0, must-revalidate" },
];

/** Files of the export that the offline cache worker never stores. */
const NOT_PRECACHED = new Set(["/sw.js", "/_headers", "/_redirects"]);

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

export function headersFile(): string {
  return CACHE_RULES.map(({ pattern, cacheControl }) => `${pattern}\n  Cache-Control: ${cacheControl}\n`).join("");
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
