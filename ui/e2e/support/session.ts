// One browser and one static server per test file, and pages that are ready to use.
import type { Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { launchBrowser, type Browser } from "./browser";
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
