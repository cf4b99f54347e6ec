// axe-core on every page and every open dialog tab, in both themes: no serious or critical violation, and no text
// below AA where axe leaves the contrast undecided.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import { REAL_BANK } from "./support/real-bank";
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { seriousViolations } from "./support/axe";
import { openWithStorage, useSession } from "./support/session";

const session = useSession();
const json = JSON.stringify;
const THEMES = ["dark", "light"] as const;
// axe reads every element of the page: give it time on a busy machine.
const AXE_TIMEOUT = 120_000;

// Each page with stored settings that show its dimmed rows, badges and results, so those are checked too.
const PAGES: { path: string; heading: string; storage: Record<string, string>; ready?: string }[] = [
  { path: "/", heading: "Harthwick", storage: {} },
  { path: "/download", heading: "Download Harthwick", storage: {} },
  { path: "/no-such-page", heading: "Page not found", storage: {} },
  {
    path: "/herblore/bank-xp",
    heading: "Bank XP",
    // A farm to the target as well: the route card with its steps, chart and table of the chart's figures.
    storage: {
      "hc:paste": json(REAL_BANK),
      "hc:limitSecondaries": "true",
      "hc:herblore": "40",
      "hc:target": "99",
      "hc:monsterId": "2",
    },
    ready: "route-chart",
  },
  // Aberrant spectre heads the ranking: its entry is drawn selected.
  { path: "/herblore/monster-xp", heading: "Monster XP", storage: { "hc:monsterId": "2" }, ready: "best-to-farm" },
  {
    path: "/smithing/giants-foundry",
    heading: "Giants' Foundry",
    storage: { "gf:v1:selections": json({ "1": "bronze-iron-9-19", "30": "iron-steel-14-14" }) },
  },
  { path: "/smithing/blast-furnace", heading: "Blast Furnace", storage: { "bf:v1:bar": json("gold") } },
  {
    path: "/fletching/vale-totems",
    heading: "Vale Totems",
    storage: { "fletching:v1:supplyMode": json("selfSufficient"), "fletching:v1:woodcuttingLevel": "1" },
  },
  { path: "/woodcutting/logs-to-level", heading: "Logs to Level", storage: { "woodcutting:v1:level": "1" } },
  { path: "/woodcutting/gather-time", heading: "Gather Time", storage: { "woodcutting:v1:level": "1" } },
];

const folder = mkdtempSync(join(tmpdir(), "harthwick-a11y-"));
let backupFile = "";
let sharedFragment = "";
beforeAll(async () => {
  await loadCalcInNode(["settings"]);
  sharedFragment = calc("settings.encodeLink", { section: "smithing", settings: { targetLevel: 80 } }).fragment;
  const backup = calc("settings.writeBackup", {
    stored: { "hc:paste": json(EXAMPLE_BANK), "gf:v1:grog": "true", "unknown:key": "1", theme: "light" },
    date: "2026-03-09",
  });
  backupFile = join(folder, backup.fileName);
  writeFileSync(backupFile, backup.text);
});
afterAll(() => rmSync(folder, { recursive: true, force: true }));

/** On the Potions tab: the ingredient panel open, with chips on, off (unicorn horn dust) and mixed (aldarium). */
async function showEveryChipState(page: Page, tab: string) {
  if (tab !== "Potions") return;
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "Ingredients", exact: true }).click();
  const panel = dialog.getByTestId("ingredient-panel");
  await panel.getByRole("button", { name: "unicorn horn dust", exact: true }).click();
  await panel.locator('[data-state="off"]').first().waitFor();
  await dialog.getByRole("switch", { name: "Disable Goading potion" }).click();
  await panel.locator('[data-state="mixed"]').first().waitFor();
}

const openIn = (theme: string, path: string, heading: string, storage: Record<string, string>) =>
  openWithStorage(session, path, heading, { theme, ...storage });

describe.each(THEMES)("axe-core in the %s theme", (theme) => {
  it.each(PAGES)(
    "$path",
    async ({ path, heading, storage, ready }) => {
      const page = await openIn(theme, path, heading, storage);
      if (ready) await page.getByTestId(ready).waitFor();
      const violations = await seriousViolations(page);
      expect(violations, violations.join("\n")).toEqual([]);
      await page.close();
    },
    AXE_TIMEOUT,
  );

  it.each([
    {
      path: "/herblore/bank-xp",
      heading: "Bank XP",
      tabs: ["Bank export", "Levels & farming", "Potions"],
      storage: { "hc:paste": json(REAL_BANK) },
      prepare: showEveryChipState,
    },
    {
      path: "/smithing/blast-furnace",
      heading: "Blast Furnace",
      tabs: ["Levels & target", "Foundry", "Foundry unlocks", "Blast Furnace"],
    },
    { path: "/fletching/vale-totems", heading: "Vale Totems", tabs: ["Levels & target", "Vale Totems"] },
    { path: "/woodcutting/gather-time", heading: "Gather Time", tabs: ["Levels & target", "Axe & modifiers"] },
  ])(
    "the settings dialog of $path, every tab",
    async ({ path, heading, tabs, storage = {}, prepare }) => {
      const page = await openIn(theme, path, heading, storage);
      await page.getByRole("button", { name: "Settings", exact: true }).click();
      const found: string[] = [];
      for (const tab of tabs) {
        await page.getByRole("tab", { name: tab, exact: true }).click();
        await page.getByRole("tab", { name: tab, exact: true, selected: true }).waitFor();
        await prepare?.(page, tab);
        found.push(...(await seriousViolations(page, '[role="dialog"]')).map((line) => `${tab}: ${line}`));
      }
      expect(found, found.join("\n")).toEqual([]);
      await page.close();
    },
    AXE_TIMEOUT,
  );

  it(
    "the command menu, the monster list and the navigation drawer",
    async () => {
      const page: Page = await openIn(theme, "/herblore/monster-xp", "Monster XP", {});
      const found: string[] = [];
      await page.keyboard.press("Control+k");
      await page.getByRole("dialog", { name: "Command menu" }).waitFor();
      await page.keyboard.type("o");
      found.push(...(await seriousViolations(page, '[role="dialog"]')));
      await page.keyboard.press("Escape");
      await page.getByRole("combobox", { name: "Monster" }).click();
      await page.getByPlaceholder("Search monsters…").fill("spectre");
      found.push(...(await seriousViolations(page, "[data-radix-popper-content-wrapper]")));
      await page.keyboard.press("Escape");
      await page.setViewportSize({ width: 390, height: 800 });
      await page.getByRole("button", { name: "Open menu" }).click();
      await page.getByRole("dialog").waitFor();
      found.push(...(await seriousViolations(page, '[role="dialog"]')));
      expect(found, found.join("\n")).toEqual([]);
      await page.close();
    },
    AXE_TIMEOUT,
  );

  it(
    "the shared-setup bar, the shared link box and a backup's summary",
    async () => {
      const page = await openIn(theme, "/smithing/giants-foundry", "Giants' Foundry", {});
      await page.goto(session.site.url(`/smithing/giants-foundry#${sharedFragment}`));
      await page.getByRole("region", { name: "Shared setup" }).waitFor();
      const found = await seriousViolations(page);
      await page.keyboard.press("Control+k");
      await page.getByRole("option", { name: "Open a shared link" }).click();
      const box = page.getByRole("dialog", { name: "Open a shared link" });
      await box.getByRole("button", { name: "Open" }).click();
      await box.getByRole("alert").waitFor();
      found.push(...(await seriousViolations(page, '[role="dialog"]')));
      await page.keyboard.press("Escape");
      await page.goto(session.site.url("/"));
      const [chooser] = await Promise.all([
        page.waitForEvent("filechooser"),
        page.getByRole("button", { name: "Import settings" }).click(),
      ]);
      await chooser.setFiles(backupFile);
      await page.getByRole("dialog", { name: "Import settings" }).waitFor();
      found.push(...(await seriousViolations(page, '[role="dialog"]')));
      expect(found, found.join("\n")).toEqual([]);
      await page.close();
    },
    AXE_TIMEOUT,
  );
});
