// By keyboard alone: settings dialogs open on their tab and give focus back to their opener; tab strips move with
// the arrow keys; the filterable lists pick the best match with Enter.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { REAL_BANK } from "./support/real-bank";
import { openWithStorage, useSession, waitForHydration } from "./support/session";

const session = useSession();

/** The accessible name of the focused element and, for a tab, whether it is selected. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    return {
      role: element?.getAttribute("role") ?? element?.tagName.toLowerCase() ?? null,
      text: element?.textContent?.trim() ?? null,
      selected: element?.getAttribute("aria-selected") ?? null,
    };
  });

const isFocused = (locator: Locator) => locator.evaluate((element) => element === document.activeElement);

describe("settings dialogs and their openers", () => {
  it.each([
    {
      path: "/woodcutting/logs-to-level",
      heading: "Logs to Level",
      opener: (page: Page) => page.getByTestId("woodcutting-chips").getByRole("button"),
      tab: "Axe & modifiers",
    },
    {
      path: "/smithing/blast-furnace",
      heading: "Blast Furnace",
      opener: (page: Page) => page.getByRole("button", { name: /^Ironman penalty: 20% · edit$/ }),
      tab: "Blast Furnace",
    },
    {
      path: "/fletching/vale-totems",
      heading: "Vale Totems",
      opener: (page: Page) => page.getByTestId("vale-totems-chips").getByRole("button").first(),
      tab: "Vale Totems",
    },
    {
      path: "/smithing/giants-foundry",
      heading: "Giants' Foundry",
      opener: (page: Page) => page.getByRole("button", { name: "Settings", exact: true }),
      tab: "Levels & target",
    },
    {
      path: "/herblore/bank-xp",
      heading: "Bank XP",
      opener: (page: Page) => page.getByRole("button", { name: "Settings", exact: true }),
      tab: "Bank export",
    },
  ])("$path: Enter on the opener focuses $tab; Escape gives focus back", async ({ path, heading, opener, tab }) => {
    const page = await openWithStorage(session, path, heading);
    await page.setViewportSize({ width: 390, height: 700 });
    const control = opener(page);
    await control.scrollIntoViewIfNeeded();
    await control.focus();
    const scrolled = await page.evaluate(() => window.scrollY);
    await page.keyboard.press("Enter");
    await page.getByRole("dialog").waitFor();
    await expect.poll(() => focused(page)).toEqual({ role: "tab", text: tab, selected: "true" });
    await page.keyboard.press("Escape");
    await page.getByRole("dialog").waitFor({ state: "detached" });
    await expect.poll(() => isFocused(control)).toBe(true);
    expect(await page.evaluate(() => window.scrollY)).toBe(scrolled);
    await page.close();
  });

  it("the tab strip is one Tab stop; arrows, Home and End move between the tabs and show each", async () => {
    const page = await openWithStorage(session, "/smithing/giants-foundry", "Giants' Foundry");
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    await expect.poll(() => focused(page)).toEqual({ role: "tab", text: "Levels & target", selected: "true" });
    const moves: [string, string][] = [
      ["ArrowRight", "Foundry"],
      ["ArrowRight", "Foundry unlocks"],
      ["End", "Blast Furnace"],
      ["ArrowRight", "Levels & target"],
      ["ArrowLeft", "Blast Furnace"],
      ["Home", "Levels & target"],
    ];
    for (const [key, tab] of moves) {
      await page.keyboard.press(key);
      await expect
        .poll(async () => ({ key, ...(await focused(page)) }))
        .toEqual({
          key,
          role: "tab",
          text: tab,
          selected: "true",
        });
    }
    await page.keyboard.press("ArrowRight");
    await page.getByLabel("Mould score").waitFor();
    // Tab leaves the strip for the panel; Shift+Tab comes back to the selected tab only.
    await page.keyboard.press("Tab");
    expect((await focused(page)).role).not.toBe("tab");
    await page.keyboard.press("Shift+Tab");
    expect(await focused(page)).toEqual({ role: "tab", text: "Foundry", selected: "true" });
    await page.keyboard.press("Shift+Tab");
    expect((await focused(page)).role).not.toBe("tab");
    // And Tab from there reaches the selected tab at once, never the strip around it.
    await page.keyboard.press("Tab");
    expect(await focused(page)).toEqual({ role: "tab", text: "Foundry", selected: "true" });
    await page.close();
  });

  it("focus falls back to the header's Settings button when a setting in the dialog removed its opener", async () => {
    const page = await openWithStorage(session, "/herblore/bank-xp", "Bank XP", {
      "hc:paste": JSON.stringify(REAL_BANK),
      "hc:limitSecondaries": "true",
    });
    await page.getByRole("button", { name: "Limited to your secondaries" }).focus();
    await page.keyboard.press("Enter");
    await expect.poll(() => focused(page)).toEqual({ role: "tab", text: "Potions", selected: "true" });
    await page.getByRole("switch", { name: "Limit to the secondaries in my bank" }).press("Space");
    await page.getByRole("button", { name: "Limited to your secondaries" }).waitFor({ state: "detached" });
    await page.keyboard.press("Escape");
    await page.getByRole("dialog").waitFor({ state: "detached" });
    await expect.poll(() => isFocused(page.getByRole("button", { name: "Settings", exact: true }))).toBe(true);
    await page.close();
  });
});

describe("filterable lists: Enter picks the best match", () => {
  it("the monster list", async () => {
    const cases: [string, string][] = [
      ["turoth", "Turoth"],
      ["nechryael", "Nechryael"],
      ["kurask", "Kurask"],
      ["KURASK", "Kurask"],
      ["spiked", "Spiked Turoth"],
      ["aberrant", "Aberrant spectre"],
      ["greater nech", "Greater Nechryael"],
      ["abhor", "Abhorrent spectre"],
    ];
    const page = await openWithStorage(session, "/herblore/monster-xp", "Monster XP");
    const select = page.getByRole("combobox", { name: "Monster" });
    const search = page.getByPlaceholder("Search monsters…");
    const picked: [string, string][] = [];
    for (const [query] of cases) {
      await select.focus();
      await page.keyboard.press("Enter");
      await search.waitFor();
      await search.pressSequentially(query);
      await page.keyboard.press("Enter");
      await search.waitFor({ state: "detached" });
      picked.push([query, await select.innerText()]);
    }
    expect(picked).toEqual(cases);
    await page.close();
  });

  it("the command menu", async () => {
    const cases: [string, string][] = [
      ["ve", "/fletching/vale-totems"],
      ["vale", "/fletching/vale-totems"],
      ["level", "/woodcutting/logs-to-level"],
      ["lo", "/woodcutting/logs-to-level"],
      ["bl", "/smithing/blast-furnace"],
      ["mon", "/herblore/monster-xp"],
      ["xp", "/herblore/bank-xp"],
      ["down", "/download"],
    ];
    const page = await session.open("/");
    const menu = page.getByRole("dialog", { name: "Command menu" });
    const went: [string, string][] = [];
    for (const [query] of cases) {
      await page.goto(session.site.url("/"));
      await waitForHydration(page);
      await page.keyboard.press("Control+k");
      await menu.waitFor();
      await page.keyboard.type(query);
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => location.pathname !== "/");
      went.push([query, new URL(page.url()).pathname]);
    }
    expect(went).toEqual(cases);
    await page.close();
  });
});
