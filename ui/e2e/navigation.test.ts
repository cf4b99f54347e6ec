import { describe, expect, it } from "vitest";
import { waitForHeading } from "./support/dom";
import { useSession } from "./support/session";

const session = useSession();

const ROUTES = [
  ["/", "Harthwick: Ironman Calculators & Tools for Old School RuneScape", "Harthwick"],
  ["/download", "Download Harthwick for Windows, macOS & Linux", "Download Harthwick"],
  ["/herblore/bank-xp", "Banked Herblore XP Calculator (Ironman) · Harthwick", "Bank XP"],
  ["/herblore/monster-xp", "Monster Herblore XP Calculator (Ironman) · Harthwick", "Monster XP"],
  ["/smithing/giants-foundry", "Giants' Foundry Calculator (Ironman Smithing) · Harthwick", "Giants' Foundry"],
  ["/smithing/blast-furnace", "Blast Furnace Calculator (Ironman Smithing) · Harthwick", "Blast Furnace"],
  ["/woodcutting/logs-to-level", "Logs to Level Calculator (Woodcutting) · Harthwick", "Logs to Level"],
  ["/woodcutting/gather-time", "Gather Time Calculator (Woodcutting) · Harthwick", "Gather Time"],
  ["/fletching/vale-totems", "Vale Totems Calculator (Fletching XP/hr) · Harthwick", "Vale Totems"],
] as const;

describe("routes and navigation", () => {
  it("serves every route pre-rendered, and it hydrates without errors", async () => {
    // Checked as booleans: a failure names the route instead of printing the whole page.
    for (const [path, title, heading] of ROUTES) {
      const html = await (await fetch(session.site.url(path))).text();
      const has = (text: string) => html.includes(text);
      expect(has(`<title>${title.replace(/&/g, "&amp;")}</title>`), `${path} title`).toBe(true);
      expect(new RegExp(`<h1[^>]*>${heading.replace(/'/g, "&#x27;")}</h1>`).test(html), `${path} heading`).toBe(true);
      expect(
        has(`<link rel="canonical" href="https://harthwick.app${path === "/" ? "" : path}">`),
        `${path} canonical`,
      ).toBe(true);
    }
    for (const [path, title] of ROUTES) {
      const live = await session.open(path);
      expect(await live.title()).toBe(title);
      expect(await live.getByRole("region", { name: "Notifications alt+T" }).count()).toBe(1);
      await live.close();
    }
    expect(session.errors).toEqual([]);
  }, 120_000); // nine pages opened one after another

  it("moves between pages client-side: the frame stays, titles and highlight follow, back and forward work", async () => {
    const page = await session.open("/");
    await page.evaluate(() => ((window as unknown as { frameMarker: number }).frameMarker = 1));
    const marker = () => page.evaluate(() => (window as unknown as { frameMarker?: number }).frameMarker);
    const current = () => page.locator('aside a[aria-current="page"]').allTextContents();

    await page.click('aside a:has-text("Vale Totems")');
    await page.waitForURL("**/fletching/vale-totems");
    await waitForHeading(page, "Vale Totems");
    await expect.poll(() => page.title()).toBe("Vale Totems Calculator (Fletching XP/hr) · Harthwick");
    expect(await current()).toEqual(["Vale Totems"]);

    await page.click('aside a:has-text("Gather Time")');
    await page.waitForURL("**/woodcutting/gather-time");
    await waitForHeading(page, "Gather Time");
    expect(await current()).toEqual(["Gather Time"]);
    await expect
      .poll(() => page.getAttribute('link[rel="canonical"]', "href"))
      .toBe("https://harthwick.app/woodcutting/gather-time");

    await page.goBack();
    await page.waitForURL("**/fletching/vale-totems");
    await waitForHeading(page, "Vale Totems");
    await page.goForward();
    await page.waitForURL("**/woodcutting/gather-time");
    await waitForHeading(page, "Gather Time");
    expect(await marker()).toBe(1);
    await page.close();
  });

  it("loads a skill's pages and its core on the way to them", async () => {
    const page = await session.open("/download");
    const before = await page.evaluate(() => performance.getEntriesByType("resource").map((entry) => entry.name));
    expect(before.filter((name) => /\/assets\/calc-[\w-]+\.wasm$/.test(name))).toEqual([]);
    await page.click('aside a:has-text("Bank XP")');
    await waitForHeading(page, "Bank XP");
    await page.getByText("No potions yet. Add your bank in Settings → Bank export.").waitFor();
    const loaded = await page.evaluate(() => performance.getEntriesByType("resource").map((entry) => entry.name));
    expect(
      loaded
        .filter((name) => /\/assets\/calc-[\w-]+\.wasm$/.test(name))
        .map((name) => name.replace(/.*\/calc-([a-z]+)-.*/, "$1")),
    ).toEqual(["herblore"]);
    expect(session.errors).toEqual([]);
    await page.close();
  });

  it("keeps a skill's layout mounted between its tools and replaces it for another skill", async () => {
    const page = await session.open("/herblore/bank-xp");
    const tag = () =>
      page.evaluate(() => {
        const column = document.querySelector("main > div") as HTMLElement & { layoutTag?: number };
        column.layoutTag ??= Math.random();
        return column.layoutTag;
      });
    const first = await tag();
    await page.click('aside a:has-text("Monster XP")');
    await waitForHeading(page, "Monster XP");
    expect(await tag()).toBe(first);
    await page.click('aside a:has-text("Blast Furnace")');
    await waitForHeading(page, "Blast Furnace");
    expect(await tag()).not.toBe(first);
    await page.close();
  });

  it("highlights the tool of a path with a trailing slash", async () => {
    const page = await session.open("/herblore/bank-xp/");
    expect(await page.locator('aside a[aria-current="page"]').allTextContents()).toEqual(["Bank XP"]);
    await waitForHeading(page, "Bank XP");
    expect(await page.locator("main").textContent()).toContain("Estimate banked Herblore XP from a bank export");
    await page.close();
  });

  const BANK_XP = ["Banked Herblore XP Calculator (Ironman) · Harthwick", ["Bank XP"], ["Bank XP"]] as const;
  const NOT_FOUND = ["Harthwick", ["Page not found"], []] as const;
  it.each([
    ["/%68erblore/bank-xp", BANK_XP],
    ["/herblore/bank%2Dxp", BANK_XP],
    ["/herblore//bank-xp", BANK_XP],
    ["/herblore/bank-xp/", BANK_XP],
    ["/herblore%2Fbank-xp", BANK_XP],
    ["/Herblore/Bank-XP", NOT_FOUND],
    ["/herblore/Bank-XP", ["Harthwick", ["Herblore", "Page not found"], []]],
  ] as const)("draws at %s the page that address is served", async (path, [title, headings, current]) => {
    const errorsBefore = session.errors.length;
    const page = await session.open(path);
    expect({
      title: await page.title(),
      headings: await page.locator("h1").allTextContents(),
      current: await page.locator('aside a[aria-current="page"]').allTextContents(),
    }).toEqual({ title, headings, current });
    expect(session.errors.slice(errorsBefore)).toEqual([]);
    await page.close();
  });

  it("routes a page opened by its file name like its clean address", async () => {
    const page = await session.open("/smithing/blast-furnace.html");
    expect(new URL(page.url()).pathname).toBe("/smithing/blast-furnace");
    expect(await page.locator('aside a[aria-current="page"]').allTextContents()).toEqual(["Blast Furnace"]);
    await page.close();
  });

  it("shows the not-found page for unknown paths, kept out of search engines", async () => {
    const response = await fetch(session.site.url("/no/such/page"));
    expect(response.status).toBe(404);
    const page = await session.open("/no/such/page");
    await waitForHeading(page, "Page not found");
    expect(await page.title()).toBe("Harthwick");
    expect(await page.getAttribute('meta[name="robots"]', "content")).toBe("noindex");
    expect(await page.locator('link[rel="canonical"]').count()).toBe(0);
    await page.click("text=Back to the toolbox");
    await page.waitForURL((url) => url.pathname === "/");
    await waitForHeading(page, "Harthwick");
    await expect.poll(() => page.getAttribute('link[rel="canonical"]', "href")).toBe("https://harthwick.app");
    await page.close();
  });

  it("shows the skill's name over the not-found panel inside a skill folder", async () => {
    const page = await session.open("/woodcutting/no-such-tool");
    expect(await page.locator("h1").allTextContents()).toEqual(["Woodcutting", "Page not found"]);
    await page.close();
  });
});

describe("layout by width", () => {
  it.each([
    [767, 900, false],
    [768, 900, true],
    [360, 600, false],
  ])("at %i x %i the sidebar shows: %s", async (width, height, wide) => {
    const page = await session.open("/herblore/bank-xp", { viewport: { width, height } });
    expect(await page.isVisible('[data-testid="sidebar"]')).toBe(wide);
    expect(await page.isVisible('button[aria-label="Open menu"]')).toBe(!wide);
    expect(await page.isVisible('[data-testid="mobile-header"] a[href="/"]')).toBe(!wide);
    // Labels of the header links go below 40 rem; their icons stay.
    expect(await page.isVisible('header a[aria-label="Download"] span')).toBe(width >= 640);
    expect(await page.isVisible('header a[aria-label="Download"] svg')).toBe(true);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    expect(overflow).toBeLessThanOrEqual(0);
    await page.close();
  });

  it("opens the drawer on a small window and closes it on navigation", async () => {
    const page = await session.open("/", { viewport: { width: 360, height: 600 } });
    await page.click('button[aria-label="Open menu"]');
    const drawer = page.getByRole("dialog", { name: "Navigation" });
    await drawer.waitFor();
    await drawer.locator('a:has-text("Logs to Level")').click();
    await page.waitForURL("**/woodcutting/logs-to-level");
    await drawer.waitFor({ state: "detached" });
    // The address changes before the skill's code has loaded and the page switches.
    await waitForHeading(page, "Logs to Level");
    await page.click('button[aria-label="Open menu"]');
    await drawer.waitFor();
    expect(await drawer.locator('a[aria-current="page"]').allTextContents()).toEqual(["Logs to Level"]);
    await page.keyboard.press("Escape");
    await drawer.waitFor({ state: "detached" });
    await page.close();
  });
});
