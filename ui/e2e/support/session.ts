// One browser and one static server per test file, and pages that are ready to use.
import type { Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { launchBrowser, type Browser } from "./browser";
import { waitForFigures, waitForHeading } from "./dom";
import { serveSite, type Site } from "./site";

export interface Session {
  browser: Browser;
  site: Site;
  /** Opens a path in a new tab and waits until the page is hydrated. */
  open(path: string, options?: { viewport?: { width: number; height: number } }): Promise<Page>;
  /** Errors the pages reported (uncaught exceptions and console errors, hydration mismatches included). */
  errors: string[];
}

export async function waitForHydration(page: Page): Promise<void> {
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
}

export function useSession(): Session {
  const session = { errors: [] as string[] } as Session;
  beforeAll(async () => {
    session.site = await serveSite();
    session.browser = await launchBrowser();
    session.open = async (path, options) => {
      const page = await session.browser.context.newPage();
      if (options?.viewport) await page.setViewportSize(options.viewport);
      page.on("pageerror", (error) => session.errors.push(`${path}: ${error.message}`));
      page.on("console", (message) => {
        // A served 404 status is the not-found page working, not a fault.
        if (message.type() === "error" && !message.text().includes("404 (Not Found)")) {
          session.errors.push(`${path}: ${message.text()}`);
        }
      });
      await page.goto(session.site.url(path));
      await waitForHydration(page);
      return page;
    };
  });
  afterAll(async () => {
    await session.browser?.close();
    await session.site?.close();
  });
  return session;
}

/** Opens `path` on a storage holding exactly these raw entries, once its heading shows. */
export async function openWithStorage(
  session: Session,
  path: string,
  heading: string,
  entries: Record<string, string> = {},
): Promise<Page> {
  const page = await session.open("/download");
  await page.evaluate((items) => {
    localStorage.clear();
    for (const [key, text] of Object.entries(items)) localStorage.setItem(key, text);
  }, entries);
  await page.goto(session.site.url(path));
  await waitForHydration(page);
  await waitForHeading(page, heading);
  await waitForFigures(page);
  return page;
}
