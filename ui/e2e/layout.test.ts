// Every tool page read at every window width: tables fit their boxes, figures keep apart and no text is cut by its
// box or runs out of it; dialogs fit the smallest window and never scroll as a whole.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { waitForFigures } from "./support/dom";
import { dialogLayoutProblems, tableLayoutProblems, textOverflowProblems } from "./support/layout";
import { REAL_BANK } from "./support/real-bank";
import { openWithStorage, useSession } from "./support/session";

const session = useSession();

const WIDTHS = [320, 360, 390, 640, 768, 1024, 1200, 1280, 1440, 1920];
const json = JSON.stringify;

interface Variant {
  path: string;
  heading: string;
  /** What the wide variant keeps in storage: the settings that show the most columns, badges and rows. */
  wide: Record<string, string>;
}

const PAGES: Variant[] = [
  // A real bank with the secondaries limit on and a farm to the target: every card of the page, the Secondaries
  // card and the route's steps among them.
  {
    path: "/herblore/bank-xp",
    heading: "Bank XP",
    wide: {
      "hc:paste": json(REAL_BANK),
      "hc:limitSecondaries": "true",
      "hc:herblore": "40",
      "hc:target": "99",
      "hc:monsterId": "2",
    },
  },
  // Aberrant spectre: the most herbs, each with a long potion name.
  { path: "/herblore/monster-xp", heading: "Monster XP", wide: { "hc:monsterId": "2", "hc:kph": "10000" } },
  {
    path: "/smithing/giants-foundry",
    heading: "Giants' Foundry",
    wide: {
      "gf:v1:unlocks": json(["members", "sote", "cots"]),
      "gf:v1:tierC": "true",
      "gf:v1:grog": "true",
      "gf:v1:target": "99",
      "gf:v1:selections": json({ "1": "bronze-iron-9-19", "30": "iron-steel-14-14", "50": "iron-steel-14-14" }),
    },
  },
  {
    path: "/smithing/blast-furnace",
    heading: "Blast Furnace",
    // A saved pick the level does not allow yet: the widest bar cell (three badges).
    wide: { "bf:v1:bar": json("gold"), "gf:v1:target": "99" },
  },
  {
    path: "/fletching/vale-totems",
    heading: "Vale Totems",
    wide: { "fletching:v1:supplyMode": json("selfSufficient"), "fletching:v1:woodcuttingLevel": "1" },
  },
  {
    path: "/woodcutting/logs-to-level",
    heading: "Logs to Level",
    wide: {
      "woodcutting:v1:level": "1",
      "woodcutting:v1:lumberjackOutfit": "true",
      "woodcutting:v1:fellingAxeRations": "true",
    },
  },
  {
    path: "/woodcutting/gather-time",
    heading: "Gather Time",
    wide: {
      "woodcutting:v1:level": "1",
      "woodcutting:v1:gatherQuantity": "1000000",
      "woodcutting:v1:fellingAxeRations": "true",
    },
  },
];

/** The problems at each width, resizing one open page from wide to narrow. */
async function problemsByWidth(page: Page): Promise<Record<number, string[]>> {
  const found: Record<number, string[]> = {};
  for (const width of [...WIDTHS].reverse()) {
    await page.setViewportSize({ width, height: 900 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const problems = [...(await tableLayoutProblems(page)), ...(await textOverflowProblems(page))];
    if (problems.length > 0) found[width] = problems;
  }
  return found;
}

const SECONDARIES_TABLE = "secondaries-table";

describe("tables and cards fit every window width", () => {
  it.each(
    PAGES.flatMap((variant) => [
      [variant.path, "first visit", variant, {}] as const,
      [variant.path, "wide", variant, variant.wide] as const,
    ]),
  )("%s (%s)", async (_path, _kind, { path, heading }, storage) => {
    const page = await openWithStorage(session, path, heading, storage);
    await waitForFigures(page);
    // Without a bank or a monster the Herblore pages have no table yet; every other page and variant has.
    const herbloreFirstVisit = path.startsWith("/herblore/") && Object.keys(storage).length === 0;
    if (!herbloreFirstVisit) expect(await page.locator("main table").count()).toBeGreaterThan(0);
    if ("hc:limitSecondaries" in storage) expect(await page.getByTestId(SECONDARIES_TABLE).count()).toBe(1);
    if (path === "/herblore/bank-xp" && "hc:monsterId" in storage) {
      expect(await page.getByTestId("route-steps").count()).toBe(1);
      expect(await page.getByTestId("seed-ranges").count()).toBe(1);
    }
    if (path === "/herblore/monster-xp" && "hc:monsterId" in storage) {
      expect(await page.getByTestId("session-ranges").count()).toBe(1);
    }
    const problems = await problemsByWidth(page);
    expect(problems, JSON.stringify(problems, null, 1)).toEqual({});
    await page.close();
  });
});

const DIALOGS = [
  { path: "/herblore/bank-xp", heading: "Bank XP", tabs: ["Bank export", "Levels & farming", "Potions"] },
  {
    path: "/smithing/giants-foundry",
    heading: "Giants' Foundry",
    tabs: ["Levels & target", "Foundry", "Foundry unlocks", "Blast Furnace"],
  },
  { path: "/fletching/vale-totems", heading: "Vale Totems", tabs: ["Levels & target", "Vale Totems"] },
  { path: "/woodcutting/logs-to-level", heading: "Logs to Level", tabs: ["Levels & target", "Axe & modifiers"] },
];

/**
 * Wheels over the open dialog's tab panel well past its end and reports what that left wrong: the dialog's own
 * problems, a panel that scrolls without the fade that shows it, or a fade left once its end is reached.
 */
async function problemsAfterWheel(page: Page): Promise<string[]> {
  const panel = page.getByRole("tabpanel");
  const scrolls = await panel.evaluate((element) => element.scrollHeight > element.clientHeight + 1);
  const problems: string[] = [];
  if (scrolls) {
    // The fade follows the panel's content once it is drawn: give it a moment.
    const fade = page.getByTestId("scroll-fade");
    if (
      !(await fade.waitFor({ timeout: 2_000 }).then(
        () => true,
        () => false,
      ))
    ) {
      problems.push("the panel scrolls but shows no fade at its end");
    }
  }
  await panel.hover();
  for (let turn = 0; turn < 12; turn++) await page.mouse.wheel(0, 1500);
  if (scrolls) {
    await expect
      .poll(() => panel.evaluate((element) => element.scrollTop + element.clientHeight >= element.scrollHeight - 1))
      .toBe(true);
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  if ((await page.getByTestId("scroll-fade").count()) > 0) problems.push("the fade stays at the panel's end");
  return [...problems, ...(await dialogLayoutProblems(page))];
}

describe("settings dialogs fit the window and never scroll away", () => {
  it.each(DIALOGS)("$path at 360 × 600", async ({ path, heading, tabs }) => {
    const page = await openWithStorage(session, path, heading);
    await page.setViewportSize({ width: 360, height: 600 });
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    const found: Record<string, string[]> = {};
    for (const tab of tabs) {
      await page.getByRole("tab", { name: tab, exact: true }).click();
      await page.getByRole("tab", { name: tab, exact: true, selected: true }).waitFor();
      const problems = await problemsAfterWheel(page);
      if (problems.length > 0) found[tab] = problems;
    }
    expect(found, JSON.stringify(found, null, 1)).toEqual({});
    await page.close();
  });

  it("the Herblore dialog's Potions list at 1280 × 900, ingredients open", async () => {
    const page = await openWithStorage(session, "/herblore/bank-xp", "Bank XP", { "hc:paste": json(REAL_BANK) });
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    await page.getByRole("tab", { name: "Potions", exact: true }).click();
    await page.getByRole("button", { name: "Ingredients" }).click();
    expect(await problemsAfterWheel(page)).toEqual([]);
    await expect.poll(() => page.getByRole("heading", { name: "Herblore settings" }).isVisible()).toBe(true);
    await page.close();
  });
});
