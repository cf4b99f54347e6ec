// The herb ranges on both Herblore pages against the command-line calculator's answers for the same
// settings: the seeds of the Bank XP page and the farming session of the Monster XP page, following
// every setting that moves them, with the session's chart drawn at 320 px in both themes.
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EXAMPLE_BANK } from "../herblore/example-bank";
import type { HerbRange, SeedRanges, SessionRange } from "../lib/calc/ops/ranges";
import { formatInteger, formatNumber } from "../shell/format";
import { waitForFigures } from "./support/dom";
import { openWithStorage, useSession } from "./support/session";

const session = useSession();
const CLI = fileURLToPath(new URL(`../../${process.env.BUILD ?? "build"}/harthwick-calc`, import.meta.url));

function cli<T>(operation: string, args: object): T {
  return JSON.parse(execFileSync(CLI, [operation, JSON.stringify(args)], { encoding: "utf8" })) as T;
}

const range = (r: HerbRange) =>
  r.p10 === r.p90 ? formatInteger(r.p10) : `${formatInteger(r.p10)}–${formatInteger(r.p90)}`;

/** The rows of a table as trimmed cell texts. */
async function rows(page: Page, testId: string, part = "tbody tr"): Promise<string[][]> {
  const found = await page.getByTestId(testId).locator(part).all();
  return Promise.all(found.map(async (row) => (await row.locator("th, td").allTextContents()).map((t) => t.trim())));
}

async function open(path: string, heading: string, storage: Record<string, string>, width = 1280) {
  const page = await openWithStorage(session, path, heading, storage);
  await page.setViewportSize({ width, height: 900 });
  await waitForFigures(page);
  return page;
}

/** Records every drawing of the figures under `testId`: whether it was marked busy and what it said. */
async function recordDrawings(
  page: Page,
  testId: string,
): Promise<() => Promise<{ busy: string | null; text: string }[]>> {
  await page.evaluate((id) => {
    const w = window as unknown as { drawn: { busy: string | null; text: string }[] };
    w.drawn = [];
    const figures = document.querySelector<HTMLElement>(`[data-testid="${id}"]`)!;
    new MutationObserver(() => {
      w.drawn.push({ busy: figures.getAttribute("aria-busy"), text: figures.textContent ?? "" });
    }).observe(figures, { attributes: true, childList: true, subtree: true, characterData: true });
  }, testId);
  return () => page.evaluate(() => (window as unknown as { drawn: { busy: string | null; text: string }[] }).drawn);
}

/** After a change, the figures drawn for the inputs before it are always marked busy, never shown as current. */
function expectOldFiguresMarkedBusy(before: string, drawn: { busy: string | null; text: string }[]) {
  expect(drawn.length).toBeGreaterThan(0);
  for (const { busy, text } of drawn) if (text === before) expect(busy).toBe("true");
  expect(drawn[drawn.length - 1].text).not.toBe(before);
}

/** Each setting that moves a seed's yield, as stored and as the calculator takes it. */
const YIELD_SETTINGS: [string, Record<string, string>, object][] = [
  ["the defaults", {}, {}],
  ["Farming 40", { "hc:farming": "40" }, { farmingLevel: 40 }],
  ["no compost", { "hc:compost": '"none"' }, { compost: "none" }],
  ["no secateurs", { "hc:secateurs": "false" }, { magicSecateurs: false }],
  ["the Farming cape", { "hc:farmingCape": "true" }, { farmingCape: true }],
  ["the Attas plant", { "hc:attas": "true" }, { attasPlant: true }],
  ["elite Kandarin", { "hc:kandarinDiary": '"elite"' }, { kandarinDiary: "elite" }],
  ["hard Kourend", { "hc:kourendHard": "true" }, { kourendHardDiary: true }],
  [
    "two patches of different chances",
    { "hc:patches": '["catherby","hosidius"]', "hc:kandarinDiary": '"hard"' },
    { herbPatches: ["catherby", "hosidius"], kandarinDiary: "hard" },
  ],
];

describe("Herbs from your seeds (Bank XP)", () => {
  it.each(YIELD_SETTINGS)("shows each herb's range and the total with %s", async (_, storage, args) => {
    const expected = cli<SeedRanges>("herblore.seedRange", { bankText: EXAMPLE_BANK, ...args });
    const page = await open("/herblore/bank-xp", "Bank XP", { "hc:paste": JSON.stringify(EXAMPLE_BANK), ...storage });
    expect(await rows(page, "seed-ranges")).toEqual(
      expected.herbs.map((herb) => [
        herb.herbName,
        formatInteger(herb.seeds),
        formatInteger(herb.expected),
        range(herb),
      ]),
    );
    expect(await rows(page, "seed-ranges", "tfoot tr")).toEqual([
      ["All seeds", formatInteger(expected.seeds), formatInteger(expected.total.expected), range(expected.total)],
    ]);
    await page.close();
    expect(session.errors).toEqual([]);
  });

  it("marks the ranges busy, never current, while a new Farming level is worked out", async () => {
    const page = await open("/herblore/bank-xp", "Bank XP", { "hc:paste": JSON.stringify(EXAMPLE_BANK) });
    const before = (await page.getByTestId("seed-ranges-figures").textContent()) ?? "";
    const drawn = await recordDrawings(page, "seed-ranges-figures");
    await page.getByRole("button", { name: "Settings", exact: true }).click();
    await page.getByRole("tab", { name: "Levels & farming" }).click();
    await page.locator("#farming-level").fill("45");
    await page.keyboard.press("Escape");
    await waitForFigures(page);
    const expected = cli<SeedRanges>("herblore.seedRange", { bankText: EXAMPLE_BANK, farmingLevel: 45 });
    expect((await rows(page, "seed-ranges"))[0]).toEqual([
      "Ranarr weed",
      "60",
      formatInteger(expected.herbs[0].expected),
      range(expected.herbs[0]),
    ]);
    expectOldFiguresMarkedBusy(before, await drawn());
    await page.close();
  });

  it("reads 60 Ranarr seeds as 552 herbs expected, 530–574 in 8 of 10 runs, and has no card without seeds", async () => {
    const page = await open("/herblore/bank-xp", "Bank XP", { "hc:paste": JSON.stringify(EXAMPLE_BANK) });
    expect((await rows(page, "seed-ranges"))[0]).toEqual(["Ranarr weed", "60", "552", "530–574"]);
    await page.close();
    const empty = await open("/herblore/bank-xp", "Bank XP", {
      "hc:paste": JSON.stringify("207\tGrimy ranarr weed\t5"),
    });
    expect(await empty.getByTestId("seed-ranges-card").count()).toBe(0);
    await empty.close();
  });
});

describe("Herbs in a session (Monster XP)", () => {
  const SESSION = { "hc:monsterId": "2", "hc:kph": "250" };

  async function expectSession(page: Page, args: object) {
    const expected = cli<SessionRange>("herblore.sessionRange", { monsterId: 2, killsPerHour: 250, ...args });
    await expect
      .poll(() => rows(page, "session-ranges"))
      .toEqual(expected.rows.map((row) => [row.herbName, formatNumber(row.expected), range(row)]));
    expect(await rows(page, "session-ranges", "tfoot tr")).toEqual([
      ["All herbs", formatNumber(expected.total.expected), range(expected.total)],
    ]);
    expect(await page.getByTestId("session-kills").innerText()).toBe(
      `${formatNumber(expected.kills)} kills of Aberrant spectre.`,
    );
    // The table standing in for the chart: one row per bar.
    expect((await rows(page, "chart-table")).map(([herbs]) => herbs)).toHaveLength(expected.bars.length);
    return expected;
  }

  it("follows the session hours typed and the yield settings, as the calculator does", async () => {
    const page = await open("/herblore/monster-xp", "Monster XP", SESSION);
    expect(await page.getByTestId("session-card").getByRole("heading", { level: 2 }).innerText()).toBe(
      "Herbs in 1 hour",
    );
    await expectSession(page, {});
    await page.getByLabel("Session hours").fill("2.5");
    await waitForFigures(page);
    await expectSession(page, { sessionHours: 2.5 });
    expect(await page.evaluate(() => localStorage.getItem("hc:sessionHours"))).toBe("2.5");
    await page.close();

    const withBonuses = await open("/herblore/monster-xp", "Monster XP", {
      ...SESSION,
      "hc:kph": "120",
      "hc:sessionHours": "3",
      "hc:kandarinDiary": '"elite"',
      "hc:farming": "70",
    });
    await expectSession(withBonuses, { killsPerHour: 120, sessionHours: 3, kandarinDiary: "elite", farmingLevel: 70 });
    await withBonuses.close();
    expect(session.errors).toEqual([]);
  });

  it("marks the session's figures busy, never current, while a new kill rate is worked out", async () => {
    const page = await open("/herblore/monster-xp", "Monster XP", SESSION);
    const before = (await page.getByTestId("session-figures").textContent()) ?? "";
    const drawn = await recordDrawings(page, "session-figures");
    await page.getByLabel("Kills per hour").fill("400");
    await waitForFigures(page);
    const expected = cli<SessionRange>("herblore.sessionRange", { monsterId: 2, killsPerHour: 400 });
    expect(await rows(page, "session-ranges", "tfoot tr")).toEqual([
      ["All herbs", formatNumber(expected.total.expected), range(expected.total)],
    ]);
    expectOldFiguresMarkedBusy(before, await drawn());
    await page.close();
  });

  it.each([
    [320, "dark"],
    [320, "light"],
  ])("draws the session's chart at %i px in the %s theme, within the window", async (width, theme) => {
    const page = await open("/herblore/monster-xp", "Monster XP", { ...SESSION, theme }, width);
    await page.locator('[data-testid="session-chart"] [data-drawn]').waitFor();
    const drawn = await page.evaluate(() => {
      const canvas = document.querySelector<HTMLCanvasElement>('[data-testid="session-chart"] canvas');
      if (!canvas || canvas.width === 0) return false;
      const pixels = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      for (let i = 3; i < pixels.length; i += 4) if (pixels[i] !== 0) return true;
      return false;
    });
    expect(drawn).toBe(true);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
    await page.close();
  });
});
