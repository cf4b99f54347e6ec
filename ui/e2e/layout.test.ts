// Every tool page read at every window width: tables fit their boxes and figures keep apart; dialogs fit the
// smallest window.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import { dialogLayoutProblems, tableLayoutProblems } from "./support/layout";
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
  { path: "/herblore/bank-xp", heading: "Bank XP", wide: { "hc:paste": json(EXAMPLE_BANK) } },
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
    const problems = await tableLayoutProblems(page);
    if (problems.length > 0) found[width] = problems;
  }
  return found;
}

describe("tables fit every window width", () => {
  it.each(
    PAGES.flatMap((variant) => [
      [variant.path, "first visit", variant, {}] as const,
      [variant.path, "wide", variant, variant.wide] as const,
    ]),
  )("%s (%s)", async (_path, _kind, { path, heading }, storage) => {
    const page = await openWithStorage(session, path, heading, storage);
    // Without a bank or a monster the Herblore pages have no table yet; every other page and variant has.
    const herbloreFirstVisit = path.startsWith("/herblore/") && Object.keys(storage).length === 0;
    if (!herbloreFirstVisit) expect(await page.locator("main table").count()).toBeGreaterThan(0);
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

describe("settings dialogs fit the smallest window (360 × 600)", () => {
  it.each(DIALOGS)("$path", async ({ path, heading, tabs }) => {
    const page = await openWithStorage(session, path, heading);
    await page.setViewportSize({ width: 360, height: 600 });
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    const found: Record<string, string[]> = {};
    for (const tab of tabs) {
      await page.getByRole("tab", { name: tab, exact: true }).click();
      await page.getByRole("tab", { name: tab, exact: true, selected: true }).waitFor();
      const problems = await dialogLayoutProblems(page);
      if (problems.length > 0) found[tab] = problems;
    }
    expect(found, JSON.stringify(found, null, 1)).toEqual({});
    await page.close();
  });
});
