import type { Page } from "playwright-core";

/** Puts a box on the page the way a tool page has one, and focuses it. */
export async function addFocusedBox(page: Page, type: "number" | "text" = "number"): Promise<string> {
  await page.evaluate((kind) => {
    const box = document.createElement("input");
    box.type = kind;
    box.id = "probe-box";
    document.querySelector("main")!.prepend(box);
    box.focus();
  }, type);
  return "#probe-box";
}

export const themeClass = (page: Page) => page.evaluate(() => document.documentElement.className);
export const storedTheme = (page: Page) => page.evaluate(() => localStorage.getItem("theme"));

/** Waits until the page shows a level-1 heading with exactly this text. */
export async function waitForHeading(page: Page, text: string): Promise<void> {
  await page.getByRole("heading", { level: 1, name: text, exact: true }).waitFor();
}

/**
 * Waits until no figure on the page is marked busy (following a change at a lower priority, or still being added),
 * looking first after two frames: a change made just before (stored settings read after the first drawing) has been
 * drawn, and its figures marked, by then.
 */
export async function waitForFigures(page: Page): Promise<void> {
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(null)))),
  );
  await page.waitForFunction(() => document.querySelector('main [aria-busy="true"]') === null);
}
