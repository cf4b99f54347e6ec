import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../../lib/calc/node";
import type { FarmRoute, FarmTotals, HerbloreRoute, RouteStage, SupplyToGather } from "../../lib/calc/ops/route";
import { routeChart } from "./route-chart";
import { farmSummary, gatherLines, routeHeadline, harvestSentence, stopSentence, xpPerKillText } from "./route-text";

beforeAll(() => loadCalcInNode());

const totals = (over: Partial<FarmTotals> = {}): FarmTotals => ({
  kills: 18751.08,
  hours: 75.004,
  herbs: 38302.7,
  seeds: 1686.7,
  herbRuns: 169,
  patches: 10,
  xp: 4294109.45,
  ...over,
});

const stage = (fromLevel: number, toLevel: number, fromXp: number, toXp: number, over: Partial<RouteStage> = {}) => ({
  fromLevel,
  toLevel,
  fromXp,
  toXp,
  xpPerKill: 229,
  kills: (toXp - fromXp) / 229,
  hours: (toXp - fromXp) / 229 / 250,
  herbs: 1,
  seeds: 1,
  xp: toXp - fromXp,
  ...over,
});

const farm = (over: Partial<FarmRoute> = {}): FarmRoute => ({
  monster: { id: 2, name: "Aberrant spectre", combat: 96 },
  killsPerHour: 250,
  stages: [stage(73, 90, 1052222.55, 5346332)],
  stop: null,
  totals: totals(),
  gather: [],
  ...over,
});

const route = (over: Partial<HerbloreRoute>): HerbloreRoute => ({
  outcome: "farm",
  currentLevel: 70,
  targetLevel: 90,
  startXp: 737627,
  goalXp: 5346332,
  bank: { xp: 314595.55, fromXp: 737627, toXp: 1052222.55, levelReached: 73, pastTargetXp: 0 },
  missingXp: 4294109.45,
  suggested: false,
  farms: [farm()],
  ...over,
});

describe("routeHeadline", () => {
  it.each<[string, Partial<HerbloreRoute>, string]>([
    [
      "a target at or below the level",
      { outcome: "alreadyThere", currentLevel: 92, bank: null },
      "Already at level 92",
    ],
    [
      "a bank that reaches the target",
      {
        outcome: "bankReaches",
        targetLevel: 82,
        bank: { xp: 1e6, fromXp: 2e6, toXp: 3e6, levelReached: 84, pastTargetXp: 12345.4 },
      },
      "Your bank alone takes you to level 84, 12,345 XP past your target (82)",
    ],
    ["a bank that falls short", {}, "Your bank takes you from 737,627 to 1,052,223 XP, level 73; 4,294,109 XP remain"],
  ])("%s", (_, over, sentence) => {
    expect(routeHeadline(route(over))).toBe(sentence);
  });
});

describe("farm figures", () => {
  it.each<[Partial<FarmTotals>, string]>([
    [{}, "18,751 kills or 75 hours of killing"],
    [{ hours: null }, "18,751 kills"],
    [{ kills: 1.2, hours: 1.04 }, "1 kill or 1 hour of killing"],
    [{ kills: 3, hours: 0.25 }, "3 kills or 0.3 hours of killing"],
  ])("sums up %o as %s", (over, text) => {
    expect(farmSummary(totals(over))).toBe(text);
  });

  it.each<[Partial<FarmTotals>, string]>([
    [{}, "38,303 herbs in all. 1,687 seeds to plant: 169 herb runs at 10 patches."],
    [{ herbs: 1, seeds: 1, herbRuns: 1, patches: 1 }, "1 herb in all. 1 seed to plant: 1 herb run at 1 patch."],
    [{ seeds: 0.2, herbRuns: 1 }, "38,303 herbs in all. No seeds to plant."],
  ])("harvests %o as %s", (over, text) => {
    expect(harvestSentence(totals(over))).toBe(text);
  });

  it("says where a farm stops earning", () => {
    expect(stopSentence({ fromLevel: 55, untilLevel: 60, missingXp: 1000 })).toBe(
      "No XP from this farm below level 60 with your potions",
    );
  });

  it("gives a range of XP per kill when the stages differ", () => {
    expect(xpPerKillText(farm())).toBe("229");
    expect(xpPerKillText(farm({ stages: [stage(60, 70, 0, 1, { xpPerKill: 120.4 }), stage(70, 90, 1, 2)] }))).toBe(
      "120–229",
    );
  });
});

describe("gatherLines", () => {
  const supply = (category: string, shortBy: number, potionXp: number, totalXpChange: number): SupplyToGather => ({
    category,
    need: shortBy,
    inBank: 0,
    bankUses: 0,
    shortBy,
    potionXp,
    totalXpChange,
  });

  it("lists the shortfalls by potion XP, with a fall in the total explained, and skips what rounds to none", () => {
    const lines = gatherLines([
      supply("snape grass", 2373.32, 171803, 1500),
      supply("crushed nest", 5102.5, 918452.6, -222469.6),
      supply("eye of newt", 0.04, 10, 5),
    ]);
    expect(lines.map(({ what, potionXp, total, why }) => [what, potionXp, total, why])).toEqual([
      ["5,102.5\u00a0crushed nest", "+918,453 potion XP", "\u2212222,470 in total", ": those herbs earn more as paste"],
      ["2,373.3\u00a0snape grass", "+171,803 potion XP", "+1,500 in total", ""],
    ]);
  });
});

describe("routeChart", () => {
  it("draws the bank as a jump at hour 0 and each stage to its end, with the level marks", () => {
    const stages = [stage(73, 75, 1052222.55, 1210421), stage(75, 90, 1210421, 5346332)];
    const chart = routeChart(route({}), farm({ stages }))!;
    const [first, second] = stages.map((one) => one.hours ?? 0);
    expect(chart.x).toEqual([0, 0, first, first + second]);
    expect(chart.series[0].values).toEqual([737627, 1052222.55, 1210421, 5346332]);
    expect(chart.series[1].values).toEqual([5346332, 5346332, 5346332, 5346332]);
    expect(chart.yAxis.marks?.map((mark) => mark.label)).toEqual(["Lv 70", "Lv 75", "Lv 90"]);
    expect(chart.yAxis.format(1052222.55)).toBe("1,052,223 XP (level 73)");
  });

  it("marks the target when the farm stops short of it, and draws nothing without hours", () => {
    const stopped = farm({
      stop: { fromLevel: 75, untilLevel: 60, missingXp: 1 },
      stages: [stage(73, 75, 1052222.55, 1210421)],
    });
    expect(routeChart(route({}), stopped)!.yAxis.marks?.map((mark) => mark.label)).toEqual(["Lv 70", "Lv 75", "Lv 90"]);
    expect(routeChart(route({}), farm({ killsPerHour: null }))).toBeNull();
    expect(routeChart(route({}), farm({ stages: [] }))).toBeNull();
  });
});
