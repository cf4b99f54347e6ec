// The local server honours the export's host rules as the static web host does.
import { request } from "node:http";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { serveSite, type Site } from "./support/site";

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
