// The route card of the Bank XP page against the command-line calculator's answer for the same settings, its
// chart drawn at both ends of the window widths in both themes, and the way to it from the Monster XP page.
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import type { HerbloreRoute } from "../lib/calc/ops/route";
import { formatInteger, formatNumber } from "../shell/format";
import { waitForFigures, waitForHeading } from "./support/dom";
import { openWithStorage, useSession } from "./support/session";

const session = useSession();
const PATH = "/herblore/bank-xp";
const CLI = fileURLToPath(new URL(`../../${process.env.BUILD ?? "build"}/harthwick-calc`, import.meta.url));

/** The worked example: the example bank at Herblore 70, target 90, Aberrant spectre at 250 kills per hour. */
const EXAMPLE = { bankText: EXAMPLE_BANK, herbloreLevel: 70, targetLevel: 90, monsterId: 2, killsPerHour: 250 };
const EXAMPLE_STORAGE = {
  "hc:paste": JSON.stringify(EXAMPLE_BANK),
  "hc:herblore": "70",
  "hc:target": "90",
  "hc:monsterId": "2",
  "hc:kph": "250",
};

function cliRoute(args: object): HerbloreRoute {
  return JSON.parse(execFileSync(CLI, ["herblore.route", JSON.stringify(args)], { encoding: "utf8" })) as HerbloreRoute;
}

async function openRoute(storage: Record<string, string>, width = 1280): Promise<Page> {
  const page = await openWithStorage(session, PATH, "Bank XP", storage);
  await page.setViewportSize({ width, height: 900 });
  await waitForFigures(page);
  return page;
}

const cells = async (page: Page, selector: string) =>
  (await page.locator(selector).allInnerTexts()).map((text) => text.replace(/\s+/g, " ").trim());

/** The rows of a table as trimmed cell texts, header cells included. */
async function rows(page: Page, testId: string, part = "tbody tr"): Promise<string[][]> {
  const found = await page.getByTestId(testId).locator(part).all();
  return Promise.all(
    found.map(async (row) =>
      (await row.locator("th, td").evaluateAll((all) => all.map((cell) => cell.textContent ?? ""))).map((text) =>
        text.replace(/\s+/g, " ").trim(),
      ),
    ),
  );
}

/** Whether the chart's canvas holds any drawn pixel. */
const chartDrawn = (page: Page) =>
  page.evaluate(() => {
    const canvas = document.querySelector<HTMLCanvasElement>('[data-testid="route-chart"] canvas');
    if (!canvas || canvas.width === 0) return false;
    const pixels = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] !== 0) return true;
    return false;
  });

const chartWidth = (page: Page) =>
  page.evaluate(() => document.querySelector('[data-testid="route-chart"] canvas')!.getBoundingClientRect().width);

describe("Bank XP route card", () => {
  it("shows the worked example's route as the command-line calculator answers it", async () => {
    const expected = cliRoute(EXAMPLE);
    const bank = expected.bank!;
    const farm = expected.farms[0];
    // The figures the example is known by.
    expect([bank.fromXp, bank.toXp, bank.levelReached, expected.missingXp].map(formatInteger)).toEqual([
      "737,627",
      "1,052,223",
      "73",
      "4,294,109",
    ]);
    expect([farm.totals.hours!, farm.stages[0].xpPerKill].map(formatInteger)).toEqual(["75", "229"]);

    const page = await openRoute(EXAMPLE_STORAGE);
    const card = page.getByTestId("route");
    expect(await card.getByRole("heading", { level: 2 }).innerText()).toBe("Route to level 90");
    expect(await page.getByTestId("route-headline").innerText()).toBe(
      `Your bank takes you from ${formatInteger(bank.fromXp)} to ${formatInteger(bank.toXp)} XP, level ${bank.levelReached}; ${formatInteger(expected.missingXp)} XP remain`,
    );
    expect(await page.getByTestId("route-farm").innerText()).toBe(
      `Aberrant spectre at 250 kills/hour: ${formatInteger(farm.totals.kills)} kills or ${formatNumber(farm.totals.hours!)} hours of killing.`,
    );
    const [bankRow, ...stageRows] = await rows(page, "route-steps");
    expect(bankRow).toEqual([`Your bank 70 → ${bank.levelReached}`, "—", "—", "—", "—", formatInteger(bank.xp)]);
    expect(stageRows).toEqual(
      farm.stages.map((stage) => [
        `${stage.fromLevel} → ${stage.toLevel} ${formatInteger(stage.xpPerKill)} XP/kill`,
        formatInteger(stage.kills),
        formatNumber(stage.hours!),
        formatInteger(stage.herbs),
        formatInteger(stage.seeds),
        formatInteger(stage.xp),
      ]),
    );
    const { totals } = farm;
    expect(await cells(page, '[data-testid="route-totals"] td')).toEqual([
      "Farm total",
      formatInteger(totals.kills),
      formatNumber(totals.hours!),
      formatInteger(totals.herbs),
      formatInteger(totals.seeds),
      formatInteger(totals.xp),
    ]);
    expect(await page.getByTestId("route-harvest").innerText()).toBe(
      `${formatInteger(totals.herbs)} herbs in all. ${formatInteger(totals.seeds)} seeds to plant: ${totals.herbRuns} herb runs at ${totals.patches} patches.`,
    );
    // Every supply the farm is short of, with the potion XP and the change in the total the core gives it.
    const gathered = await page.getByTestId("route-gather").locator("li").allInnerTexts();
    const short = farm.gather.filter((supply) => formatNumber(supply.shortBy) !== "0");
    expect(gathered).toHaveLength(short.length);
    for (const supply of short) {
      const potionXp = `+${formatInteger(supply.potionXp)} potion XP`;
      expect(gathered.find((line) => line.includes(potionXp))).toContain(formatNumber(supply.shortBy));
    }

    // The table standing in for the chart: the start, the bank at hour 0, then the end of each stage.
    let hours = 0;
    const points = [
      ["0", `${formatInteger(bank.fromXp)} XP (level 70)`],
      ["0", `${formatInteger(bank.toXp)} XP (level ${bank.levelReached})`],
      ...farm.stages.map((stage) => {
        hours += stage.hours!;
        return [formatNumber(hours), `${formatInteger(stage.toXp)} XP (level ${stage.toLevel})`];
      }),
    ];
    expect(await rows(page, "chart-table")).toEqual(points);
    expect(await page.getByTestId("route-chart").locator("[aria-hidden] canvas").count()).toBe(1);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it.each([
    [320, "dark"],
    [320, "light"],
    [1920, "dark"],
    [1920, "light"],
  ])("draws the chart at %i px in the %s theme, across its box", async (width, theme) => {
    const page = await openRoute({ ...EXAMPLE_STORAGE, theme }, width);
    await page.locator('[data-testid="route-chart"] [data-drawn]').waitFor();
    expect(await chartDrawn(page)).toBe(true);
    const box = await page.getByTestId("route-chart").boundingBox();
    expect(Math.abs((await chartWidth(page)) - box!.width)).toBeLessThanOrEqual(1);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
    await page.close();
  });

  it("draws the chart again in the colours of a new theme", async () => {
    const page = await openRoute({ ...EXAMPLE_STORAGE, theme: "dark" });
    await page.locator('[data-testid="route-chart"] [data-drawn]').waitFor();
    /** The colour of the most-drawn opaque pixel of the route's line (its brightest green). */
    const lineColour = () =>
      page.evaluate(() => {
        const canvas = document.querySelector<HTMLCanvasElement>('[data-testid="route-chart"] canvas')!;
        const pixels = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
        const counts = new Map<string, number>();
        for (let i = 0; i < pixels.length; i += 4) {
          if (pixels[i + 3] !== 255 || pixels[i + 1] <= pixels[i] + 40) continue;
          const key = `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`;
          counts.set(key, (counts.get(key) ?? 0) + 1);
        }
        return [...counts].sort((a, b) => b[1] - a[1])[0]?.[0];
      });
    const dark = await lineColour();
    await page.keyboard.press("d");
    await expect.poll(() => page.evaluate(() => document.documentElement.className)).toContain("light");
    await expect.poll(lineColour).not.toBe(dark);
    await page.close();
  });

  it.each<[string, Record<string, string>, string]>([
    ["a target at the level", { "hc:herblore": "90", "hc:target": "90" }, "Already at level 90"],
    [
      "a bank that reaches the target",
      { "hc:paste": JSON.stringify(EXAMPLE_BANK), "hc:herblore": "70", "hc:target": "72" },
      "Your bank alone takes you to level 73",
    ],
  ])("says so for %s, with no farm", async (_, storage, headline) => {
    const page = await openRoute(storage);
    expect(await page.getByTestId("route-headline").innerText()).toContain(headline);
    expect(await page.getByTestId("route-steps").count()).toBe(0);
    await page.close();
  });

  it("suggests the ranking's best three farms in kills with no monster selected, as the calculator does", async () => {
    const withoutMonster = Object.fromEntries(Object.entries(EXAMPLE).filter(([key]) => key !== "monsterId"));
    const expected = cliRoute(withoutMonster);
    expect(expected.suggested).toBe(true);
    const page = await openRoute(
      Object.fromEntries(Object.entries(EXAMPLE_STORAGE).filter(([key]) => key !== "hc:monsterId")),
    );
    expect(await rows(page, "route-suggested")).toEqual(
      expected.farms.map((farm) => [
        farm.monster.name,
        formatInteger(farm.stages[0].xpPerKill),
        formatInteger(farm.totals.kills),
        formatInteger(farm.totals.herbs),
        formatInteger(farm.totals.seeds),
      ]),
    );
    expect(await page.getByTestId("route-chart").count()).toBe(0);
    await page.close();
  });

  it("marks the suggested farms pending, never current, while a level change is ranked anew", async () => {
    const storage = Object.fromEntries(Object.entries(EXAMPLE_STORAGE).filter(([key]) => key !== "hc:monsterId"));
    const page = await openRoute(storage);
    const before = (await page.getByTestId("route-figures").textContent()) ?? "";
    // Every drawing of the card's figures records whether it was marked busy and what it said.
    await page.evaluate(() => {
      const w = window as unknown as { drawn: { busy: string | null; text: string }[] };
      w.drawn = [];
      const figures = document.querySelector<HTMLElement>('[data-testid="route-figures"]')!;
      new MutationObserver(() => {
        w.drawn.push({ busy: figures.getAttribute("aria-busy"), text: figures.textContent ?? "" });
      }).observe(figures, { attributes: true, childList: true, subtree: true, characterData: true });
    });
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    await page.getByRole("tab", { name: "Levels & farming" }).click();
    await page.locator("#herblore-level").fill("60");
    await page.keyboard.press("Escape");
    await waitForFigures(page);
    const expected = cliRoute({ ...EXAMPLE, herbloreLevel: 60, monsterId: null });
    expect(await page.getByTestId("route-headline").innerText()).toBe(
      `Your bank takes you from ${formatInteger(expected.bank!.fromXp)} to ${formatInteger(expected.bank!.toXp)} XP, level ${expected.bank!.levelReached}; ${formatInteger(expected.missingXp)} XP remain`,
    );
    expect((await rows(page, "route-suggested")).map(([name]) => name)).toEqual(
      expected.farms.map((farm) => farm.monster.name),
    );
    const drawn = await page.evaluate(() => (window as unknown as { drawn: { busy: string; text: string }[] }).drawn);
    expect(drawn.length).toBeGreaterThan(0);
    const beforeText = before.replace(/\s+/g, "");
    for (const { busy, text } of drawn) if (text.replace(/\s+/g, "") === beforeText) expect(busy).toBe("true");
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("is reached from the Monster XP page by a link within the pages", async () => {
    const page = await openWithStorage(session, "/herblore/monster-xp", "Monster XP", EXAMPLE_STORAGE);
    await page.evaluate(() => ((window as unknown as { samePage: boolean }).samePage = true));
    await page.getByRole("link", { name: "How long to your target with your bank?" }).click();
    await waitForHeading(page, "Bank XP");
    expect(new URL(page.url()).hash).toBe("#route");
    // The page changed without a reload, and the card is scrolled into view.
    expect(await page.evaluate(() => (window as unknown as { samePage?: boolean }).samePage)).toBe(true);
    await waitForFigures(page);
    await expect
      .poll(() => page.getByTestId("route").evaluate((card) => card.getBoundingClientRect().top))
      .toBeLessThan(200);
    await page.close();
    expect(session.errors).toEqual([]);
  });
});
