// The local server honours the export's host rules as the static web host does.
import { readFileSync } from "node:fs";
import { request } from "node:http";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchBrowser } from "./support/browser";
import { OUT_DIR, serveSite, type Site } from "./support/site";

let site: Site;
beforeAll(async () => {
  site = await serveSite();
});
afterAll(() => site.close());

function get(path: string, host?: string): Promise<{ status: number; headers: Record<string, unknown>; body: string }> {
  const url = new URL(site.url(path));
  return new Promise((resolve, reject) => {
    const req = request({ host: url.hostname, port: url.port, path, headers: host ? { host } : {} }, (res) => {
      let body = "";
      res.setEncoding("utf8");
      res.on("data", (chunk) => (body += chunk));
      res.on("end", () => resolve({ status: res.statusCode ?? 0, headers: res.headers, body }));
    });
    req.on("error", reject);
    req.end();
  });
}

describe("host rules", () => {
  it("redirects the www host permanently to the bare one, path kept", async () => {
    const response = await get("/herblore/bank-xp", "www.harthwick.app");
    expect(response.status).toBe(301);
    expect(response.headers.location).toBe("https://harthwick.app/herblore/bank-xp");
  });

  it("serves clean addresses with status 200 and the cache rule of each kind of file", async () => {
    const page = await get("/smithing/blast-furnace");
    expect(page.status).toBe(200);
    expect(page.body).toContain('data-route="/smithing/blast-furnace"');
    expect(page.headers["cache-control"]).toBe("public, max-age=0, must-revalidate");

    const script = page.body.match(/src="(\/assets\/[^"]+\.js)"/)?.[1];
    expect(script).toBeDefined();
    expect((await get(script!)).headers["cache-control"]).toBe("public, max-age=31536000, immutable");
    expect((await get("/icons/icon-192.png")).headers["cache-control"]).toBe("public, max-age=31536000, immutable");
    expect((await get("/sw.js")).headers["cache-control"]).toBe("public, max-age=0, must-revalidate");
  });

  it("publishes the robots file, the sitemap and the worker", async () => {
    expect((await get("/robots.txt")).body).toBe(
      "User-Agent: *\nAllow: /\nSitemap: https://harthwick.app/sitemap.xml\n",
    );
    expect((await get("/sitemap.xml")).body).toContain("<loc>https://harthwick.app/woodcutting/gather-time</loc>");
    const worker = (await get("/sw.js")).body;
    expect(worker).toMatch(/^const VERSION = "[0-9a-f]{12}";\nconst PRECACHE = \["\/",/);
    expect(worker).not.toContain('"/sw.js"');
  });
});

/**
 * The Cache-Control lines of out/_headers that apply to a path, read here on
 * their own: "/dir/*" matches below "/dir/", anything else the path itself.
 */
function cacheControlLinesFor(path: string): string[] {
  const lines = readFileSync(join(OUT_DIR, "_headers"), "utf8").split("\n");
  const found: string[] = [];
  let applies = false;
  for (const line of lines) {
    if (line.startsWith("/")) {
      const pattern = line.trim();
      applies = pattern.endsWith("*") ? path.startsWith(pattern.slice(0, -1)) : path === pattern;
    } else if (applies && /^\s+cache-control:/i.test(line)) {
      found.push(line.slice(line.indexOf(":") + 1).trim());
    }
  }
  return found;
}

describe("cache headers in a browser", () => {
  it("are what the rule file says for a page, its scripts and core modules, and the offline worker", async () => {
    const browser = await launchBrowser();
    try {
      const page = await browser.context.newPage();
      const served = new Map<string, string | undefined>();
      page.on("response", (response) => {
        const url = new URL(response.url());
        if (url.origin === new URL(site.url("/")).origin) served.set(url.pathname, response.headers()["cache-control"]);
      });
      await page.goto(site.url("/herblore/monster-xp"));
      // The monster module arrives after hydration, with the ranking.
      await page.getByTestId("best-to-farm").locator("ol button").first().waitFor();
      const worker = await page.evaluate(async () => (await fetch("/sw.js")).headers.get("cache-control"));
      served.set("/sw.js", worker ?? undefined);

      const assets = [...served.keys()].filter((path) => path.startsWith("/assets/"));
      const picks = [
        "/herblore/monster-xp",
        assets.find((path) => path.endsWith(".js"))!,
        assets.find((path) => /\/calc-herblore-[^/]+\.wasm$/.test(path))!,
        "/sw.js",
      ];
      for (const path of picks) {
        expect(path, "a file of each kind was fetched").toBeDefined();
        const lines = cacheControlLinesFor(path);
        // One rule per path, so hosts that apply the first or every matching rule agree.
        expect(lines, path).toHaveLength(1);
        expect(served.get(path), path).toBe(lines[0]);
      }
      expect(cacheControlLinesFor(picks[1])[0]).toContain("immutable");
      expect(cacheControlLinesFor("/herblore/monster-xp")[0]).toContain("max-age=0");
    } finally {
      await browser.close();
    }
  });
});
