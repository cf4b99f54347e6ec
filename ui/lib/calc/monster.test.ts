import { beforeAll, describe, expect, it } from "vitest";
import { calc } from "./index";
import { loadCalcInNode } from "./node";

beforeAll(() => loadCalcInNode());

describe("Monster XP through WebAssembly", () => {
  it("ranks farmable monsters in batches the same as in one call", () => {
    const entries = [];
    for (let offset = 0; offset < 225; offset += 25) {
      entries.push(...calc("herblore.rankFarmableMonsters", { offset, count: 25 }).entries);
    }
    const sorted = entries
      .map((entry, index) => ({ entry, index }))
      .sort((a, b) => b.entry.xpPerKill - a.entry.xpPerKill || a.index - b.index)
      .map(({ entry }) => entry);
    const whole = calc("herblore.rankFarmableMonsters", {});
    expect(whole.total).toBe(225);
    expect(sorted).toEqual(whole.entries);
    expect(whole.entries.slice(0, 5).map((e) => [e.name, Math.round(e.xpPerKill)])).toEqual([
      ["Aberrant spectre", 229],
      ["Nechryael", 210],
      ["Deviant spectre", 169],
      ["Turoth", 165],
      ["Cave horror", 135],
    ]);
  });

  it("gives the herb ranges the native core gives", () => {
    const seeds = calc("herblore.seedRange", { bankText: "5295\tRanarr seed\t60" });
    expect(seeds.herbs.map((herb) => [herb.seeds, Math.round(herb.expected), herb.p10, herb.p50, herb.p90])).toEqual([
      [60, 552, 530, 552, 574],
    ]);
    // The Mimic's 3.125 grimy ranarr a kill over 2.1 kills: a Poisson count of mean 6.5625.
    const session = calc("herblore.sessionRange", { monsterId: 8633, killsPerHour: 3, sessionHours: 0.7 })!;
    expect([session.total.p10, session.total.p50, session.total.p90]).toEqual([3, 6, 10]);
  });

  it("values the selected monster", () => {
    const result = calc("herblore.monsterResult", { monsterId: 2, killsPerHour: 250 });
    expect(result?.monster.name).toBe("Aberrant spectre");
    expect(Math.round(result!.totalHerbsPerHour)).toBe(511);
    expect(result!.configured.totalXpPerHour).toBeCloseTo(result!.potionXpPerHour, 6);
    expect(calc("herblore.monsterResult", { monsterId: 3 })).toBeNull();
  });
});
