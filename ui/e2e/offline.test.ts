// The published site after one visit, with its server gone: the offline cache
// worker answers pages and files, and a new build replaces the old cache.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, describe, expect, it } from "vitest";
import { launchBrowser, type Browser } from "./support/browser";
import { waitForHeading } from "./support/dom";
import { waitForHydration } from "./support/session";
import { OUT_DIR, serveSite, type Site } from "./support/site";

let browser: Browser | undefined;
let site: Site | undefined;
let copy: string | undefined;

afterEach(async () => {
  await browser?.close();
  await site?.close();
  if (copy) rmSync(copy, { recursive: true, force: true });
  browser = site = copy = undefined;
});

/** A copy of the export that a test may change. */
function exportCopy(): string {
  copy = mkdtempSync(join(tmpdir(), "harthwick-site-"));
  cpSync(OUT_DIR, copy, { recursive: true });
  return copy;
}

async function visitOnce(dir?: string): Promise<Page> {
  site = await serveSite(dir);
  browser = await launchBrowser({ serviceWorkers: "allow" });
  const page = await browser.context.newPage();
  await page.goto(site.url("/"));
  await waitForHydration(page);
  return page;
}

const cacheNames = (page: Page) => page.evaluate(() => caches.keys());
const controlled = (page: Page) => page.evaluate(() => navigator.serviceWorker.controller !== null);

describe("offline cache worker", { timeout: 120_000 }, () => {
  it("after one visit, answers pages, unknown pages and files with queries from its cache", async () => {
    const page = await visitOnce();
    await expect.poll(() => controlled(page), { timeout: 60_000 }).toBe(true);
    const [name] = await cacheNames(page);
    expect(name).toMatch(/^harthwick-[0-9a-f]{12}$/);
    const url = site!.url("");
    await site!.close();
    site = undefined;

    await page.goto(`${url}/herblore/bank-xp/`);
    await waitForHeading(page, "Bank XP");
    expect(await page.title()).toBe("Banked Herblore XP Calculator (Ironman) · Harthwick");

    const unknown = await page.goto(`${url}/woodcutting/no-such-tool`);
    expect(unknown?.ok()).toBe(true);
    expect(await unknown?.text()).toContain('data-route="/"');

    const icon = await page.evaluate(async () => {
      const response = await fetch("/icons/icon-192.png?v=7");
      return { status: response.status, bytes: (await response.arrayBuffer()).byteLength };
    });
    expect(icon.status).toBe(200);
    expect(icon.bytes).toBeGreaterThan(100);

    const posted = await page.evaluate(() =>
      fetch("/icons/icon-192.png", { method: "POST" }).then(
        () => "answered",
        () => "network error",
      ),
    );
    expect(posted).toBe("network error");
  });

  it("a new build installs a fresh cache and removes the old one", async () => {
    const dir = exportCopy();
    const page = await visitOnce(dir);
    await expect.poll(() => controlled(page), { timeout: 60_000 }).toBe(true);
    const [before] = await cacheNames(page);

    const worker = readFileSync(join(dir, "sw.js"), "utf8");
    writeFileSync(
      join(dir, "sw.js"),
      worker.replace(/^const VERSION = "[0-9a-f]{12}";/, 'const VERSION = "00000000abcd";'),
    );
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
    await expect.poll(() => cacheNames(page), { timeout: 60_000 }).toEqual(["harthwick-00000000abcd"]);
    expect(before).not.toBe("harthwick-00000000abcd");
  });

  it("installs all or nothing: one missing file leaves no worker and no cache", async () => {
    const dir = exportCopy();
    rmSync(join(dir, "robots.txt"));
    const page = await visitOnce(dir);
    // Read together: the failed install removes its cache before its worker goes, and on a
    // busy machine the worker may still be registering when the page has drawn.
    await expect
      .poll(
        () =>
          page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            const worker = registration?.installing || registration?.waiting || registration?.active;
            return { worker: worker ? "pending" : "none", caches: await caches.keys() };
          }),
        { timeout: 60_000 },
      )
      .toEqual({ worker: "none", caches: [] });
  });
});
