import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import {
  findRedirect,
  headerConflicts,
  headersFor,
  parseHeaders,
  parseRedirects,
} from "../../../scripts/static-host-rules.mjs";
import { SECTIONS } from "../../app/registry";
import {
  cacheRules,
  headersFile,
  pageRoutes,
  precacheList,
  redirectsFile,
  robotsTxt,
  serviceWorkerSource,
  sitemapXml,
  type CacheRule,
} from "./site-files";

const SITE = "https://harthwick.app";
// A small export: pages, the not-found pages, build files, the worker and the rules.
const EXPORT = [
  "/404.html",
  "/_headers",
  "/_not-found.html",
  "/_redirects",
  "/assets/app-1a2b.js",
  "/download.html",
  "/herblore/bank-xp.html",
  "/icons/icon-192.png",
  "/index.html",
  "/manifest.webmanifest",
  "/robots.txt",
  "/smithing/blast-furnace.html",
  "/sw.js",
];

describe("web host files", () => {
  it("robots file allows everything and names the sitemap", () => {
    expect(robotsTxt(SITE)).toBe("User-Agent: *\nAllow: /\nSitemap: https://harthwick.app/sitemap.xml\n");
  });

  it("sitemap lists the site first, then every route in registry order, one build time for all", () => {
    const routes = ["/download", ...SECTIONS.flatMap((section) => section.tools.map((tool) => tool.href))];
    const xml = sitemapXml(SITE, routes, new Date("2026-12-15T21:00:00Z"));
    const entries = [
      ...xml.matchAll(
        /<loc>([^<]+)<\/loc>\s*<lastmod>([^<]+)<\/lastmod>\s*<changefreq>daily<\/changefreq>\s*<priority>([^<]+)<\/priority>/g,
      ),
    ];
    expect(entries.map((m) => [m[1], m[3]])).toEqual([
      [SITE, "1"],
      ...[
        "/download",
        "/herblore/bank-xp",
        "/herblore/monster-xp",
        "/smithing/giants-foundry",
        "/smithing/blast-furnace",
        "/fletching/vale-totems",
        "/woodcutting/logs-to-level",
        "/woodcutting/gather-time",
      ].map((route) => [`${SITE}${route}`, "0.8"]),
    ]);
    expect(new Set(entries.map((m) => m[2]))).toEqual(new Set(["2026-12-15T21:00:00.000Z"]));
    expect(xml).toContain('<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">');
  });

  it("cache rules keep build files and icons for a year and revalidate the rest, one rule per path", () => {
    const text = headersFile(cacheRules(EXPORT));
    const rules = parseHeaders(text);
    const cases: [string, string][] = [
      ["/assets/app-1a2b.js", "public, max-age=31536000, immutable"],
      ["/icons/icon-192.png", "public, max-age=31536000, immutable"],
      ["/sw.js", "public, max-age=0, must-revalidate"],
      ["/manifest.webmanifest", "public, max-age=0, must-revalidate"],
      ["/herblore/bank-xp", "public, max-age=0, must-revalidate"],
      ["/herblore/bank-xp.html", "public, max-age=0, must-revalidate"],
      ["/download", "public, max-age=0, must-revalidate"],
      ["/download.html", "public, max-age=0, must-revalidate"],
      ["/robots.txt", "public, max-age=0, must-revalidate"],
      ["/404.html", "public, max-age=0, must-revalidate"],
      ["/", "public, max-age=0, must-revalidate"],
    ];
    for (const [path, cacheControl] of cases) {
      expect(headersFor(rules, path), path).toEqual({ "cache-control": cacheControl });
      // A host that reads only the first matching rule sees the same.
      expect(
        rules.filter((rule) => rule.match(path) !== null),
        path,
      ).toHaveLength(1);
    }
    expect(rules.map((rule) => rule.pattern)).toEqual([
      "/assets/*",
      "/icons/*",
      "/sw.js",
      "/manifest.webmanifest",
      "/",
      "/404.html",
      "/_not-found.html",
      "/download",
      "/download.html",
      "/herblore/*",
      "/index.html",
      "/robots.txt",
      "/smithing/*",
    ]);
    // The host reads its rule files; it never serves them, so they get no rule.
    expect(headersFor(rules, "/_headers")).toEqual({});
  });

  it("refuses a rule file in which two rules set the same header on one path", () => {
    const rule = (pattern: string, cacheControl = "no-store") => ({ pattern, cacheControl });
    const cases: [string, CacheRule[], string | null][] = [
      ["a catch-all over a folder", [rule("/assets/*"), rule("/*")], '"/assets/*" and "/*" (Cache-Control)'],
      [
        "a file inside a folder rule",
        [rule("/icons/*"), rule("/icons/icon-192.png")],
        '"/icons/*" and "/icons/icon-192.png"',
      ],
      ["a folder inside a folder", [rule("/brand/*"), rule("/brand/dark/*")], '"/brand/*" and "/brand/dark/*"'],
      ["one file twice", [rule("/sw.js"), rule("/sw.js", "no-cache")], '"/sw.js" and "/sw.js"'],
      ["the site root and a folder", [rule("/"), rule("/herblore/*")], null],
      ["folders sharing a name's start", [rule("/icons/*"), rule("/icons-old/*")], null],
      ["a page and its file", [rule("/download"), rule("/download.html")], null],
    ];
    for (const [name, rules, refusal] of cases) {
      if (refusal === null) expect(() => headersFile(rules), name).not.toThrow();
      else expect(() => headersFile(rules), name).toThrow(refusal);
    }
  });

  it("rules that set different headers may overlap, and the local host applies both", () => {
    const rules = parseHeaders("/*\n  X-Frame-Options: DENY\n/assets/*\n  Cache-Control: immutable\n");
    expect(headerConflicts(rules)).toEqual([]);
    expect(headersFor(rules, "/assets/a.js")).toEqual({ "x-frame-options": "DENY", "cache-control": "immutable" });
    const clashing = parseHeaders("/*\n  Cache-Control: no-store\n/assets/*\n  cache-control: immutable\n");
    expect(() => headersFor(clashing, "/assets/a.js")).toThrow('"/*" and "/assets/*" both set cache-control');
    expect(headersFor(clashing, "/index.html")).toEqual({ "cache-control": "no-store" });
  });

  it("redirects the www host, then rewrites every page but home and not-found to its file", () => {
    expect(redirectsFile(SITE, EXPORT)).toBe(
      [
        "https://www.harthwick.app/* https://harthwick.app/:splat 301!",
        "/download /download.html 200",
        "/herblore/bank-xp /herblore/bank-xp.html 200",
        "/smithing/blast-furnace /smithing/blast-furnace.html 200",
        "",
      ].join("\n"),
    );
    const rules = parseRedirects(redirectsFile(SITE, EXPORT));
    const cases: [string, string, { status: number; location: string } | null][] = [
      ["www.harthwick.app", "/herblore/bank-xp", { status: 301, location: "https://harthwick.app/herblore/bank-xp" }],
      ["www.harthwick.app", "/", { status: 301, location: "https://harthwick.app/" }],
      ["harthwick.app", "/download", { status: 200, location: "/download.html" }],
      ["harthwick.app", "/download/", null],
      ["harthwick.app", "/herblore", null],
    ];
    for (const [host, path, expected] of cases)
      expect(findRedirect(rules, host, path), `${host}${path}`).toEqual(expected);
    expect(pageRoutes(EXPORT)).toEqual(["/download", "/herblore/bank-xp", "/smithing/blast-furnace"]);
  });

  it("precaches every file but the worker and the host rules, plus the site root", () => {
    const list = precacheList(EXPORT);
    expect(list[0]).toBe("/");
    expect(list).toHaveLength(EXPORT.length - 3 + 1);
    for (const left of ["/sw.js", "/_headers", "/_redirects"]) expect(list).not.toContain(left);
    expect(list).toContain("/index.html");
  });

  it("the worker source carries a 12-digit fingerprint and its list", () => {
    const source = serviceWorkerSource("0123456789ab", ["/", "/index.html"], "// code\n");
    expect(source).toBe('const VERSION = "0123456789ab";\nconst PRECACHE = ["/","/index.html"];\n// code\n');
    for (const bad of ["0123456789AB", "0123456789a", "0123456789abc", "xyz"]) {
      expect(() => serviceWorkerSource(bad, [], ""), bad).toThrow();
    }
  });
});

describe("web manifest", () => {
  const publicDir = new URL("../../public/", import.meta.url);
  const manifest = JSON.parse(readFileSync(new URL("manifest.webmanifest", publicDir), "utf8"));

  it("describes the installable app", () => {
    expect(manifest).toMatchObject({
      name: "Harthwick",
      short_name: "Harthwick",
      description: "A toolbox for Old School RuneScape ironman accounts.",
      id: "/",
      start_url: "/",
      scope: "/",
      display: "standalone",
      background_color: "#141a17",
      theme_color: "#141a17",
    });
  });

  it("names icons that exist in the sizes it states", () => {
    expect(manifest.icons.map((icon: { purpose?: string }) => icon.purpose ?? "any")).toEqual([
      "any",
      "any",
      "maskable",
    ]);
    for (const icon of manifest.icons as { src: string; sizes: string; type: string }[]) {
      const png = readFileSync(new URL(`.${icon.src}`, publicDir));
      expect(png.subarray(1, 4).toString("latin1"), icon.src).toBe("PNG");
      expect(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.src).toBe(icon.sizes);
      expect(icon.type).toBe("image/png");
    }
  });
});
