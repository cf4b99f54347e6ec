// Writes the web host's files into the static export: robots.txt, sitemap.xml and
// the rule files _headers and _redirects. Runs after the pre-render.
// Usage: tsx scripts/build-redirects.ts OUT_DIR
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { SECTIONS } from "../app/registry";
import { siteAddress } from "../shell/site-address";
import { cacheRules, headersFile, redirectsFile, robotsTxt, sitemapXml } from "../shell/web/site-files";
import { exportFiles } from "./export-files";

const outDir = process.argv[2] ?? "../out";
const siteUrl = siteAddress(process.env.VITE_SITE_URL);
const routes = ["/download", ...SECTIONS.flatMap((section) => section.tools.map((tool) => tool.href))];

writeFileSync(join(outDir, "robots.txt"), robotsTxt(siteUrl));
writeFileSync(join(outDir, "sitemap.xml"), sitemapXml(siteUrl, routes, new Date()));
writeFileSync(join(outDir, "_headers"), headersFile(cacheRules(exportFiles(outDir))));
writeFileSync(join(outDir, "_redirects"), redirectsFile(siteUrl, exportFiles(outDir)));
