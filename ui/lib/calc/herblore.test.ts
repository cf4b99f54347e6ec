import { readFileSync } from "node:fs";
import { beforeAll, describe, expect, it } from "vitest";
import { CalcError, calc } from "./index";
import { loadCalcInNode } from "./node";

const exampleBank = readFileSync(
  new URL("../../../core/test/herblore/fixtures/example_bank.txt", import.meta.url),
  "utf8",
);

beforeAll(() => loadCalcInNode());

describe("herblore through WebAssembly", () => {
  it("prices the example bank with the default settings", () => {
    const result = calc("herblore.compute", { bankText: exampleBank });
    const y = 6 / (1 - 89 / 256);

    expect(result.parse.items).toHaveLength(11);
    expect(result.parse.ignoredCount).toBe(2);
    const chosen = result.potions.results.filter((r) => r.chosen);
    expect(chosen.map((r) => [r.potionId, r.units])).toEqual([
      ["prayer-potion", expect.closeTo(87 + 60 * y, 9)],
      ["goading-potion", 154],
      ["super-restore", expect.closeTo(40 + 24 * y, 9)],
      ["surge-potion", expect.closeTo(31 + 12 * y, 9)],
      ["menaphite-remedy", 51],
    ]);
    expect(result.allocation.leftoverUnitsByHerb).toEqual([]);

    const a = (2 * 9276 - 6410) / 30;
    const b = (2 * 6410 - 9276) / 30;
    const mix = result.mixology;
    expect(mix.paste).toEqual({ mox: 0, aga: 9276, lye: 6410 });
    expect(mix.recipeUsage.map((u) => u.recipeId)).toEqual(["ALA", "ALL"]);
    expect(mix.recipeUsage.map((u) => Math.round(u.count))).toEqual([405, 118]);
    expect(mix.recipeUsage[0].count).toBeCloseTo(a, 9);
    expect(mix.recipeUsage[1].count).toBeCloseTo(b, 9);
    expect(mix.totalXp).toBeCloseTo(290 * a + 340 * b + 14 * (a + b), 6);
    expect(result.grandTotal).toBeCloseTo(result.potionXp + result.mixologyXp, 6);
  });

  it("limits the example bank to its secondaries in the WebAssembly core too", () => {
    const result = calc("herblore.compute", { bankText: exampleBank, limitToSecondaries: true });
    const made = result.potions.results.filter((r) => r.made > 0).map((r) => [r.potionId, r.made]);
    expect(made).toEqual([["prayer-potion", 229]]);
    expect(result.potionXp).toBe(229 * 87.5);
    const snape = result.secondaries.find((use) => use.category === "snape grass");
    expect(snape).toMatchObject({ inBank: 229, used: 229 });
    expect(snape?.xpIfUnlimited).toBeCloseTo((87 + 60 * (6 / (1 - 89 / 256)) - 229) * 87.5, 6);
    expect(result.mixology.leftoverHerbUnits).toBeGreaterThan(0);
  });

  it("treats a no-break space like a tab", () => {
    const tab = calc("herblore.parseBank", { text: "5295\tRanarr seed\t1,234" });
    const nbsp = calc("herblore.parseBank", { text: "5295\u00a0Ranarr seed\u00a01,234" });
    expect(nbsp).toEqual(tab);
    expect(tab.items[0]).toMatchObject({ id: 5295, qty: 1234, cls: { kind: "seed", herbId: "ranarr" } });
  });

  it("serves the tables the pages draw from", () => {
    const data = calc("herblore.data", {});
    expect(data.herbs.map((h) => h.id)).toContain("dwarf-weed");
    expect(data.potionsByHerb.harralander).toHaveLength(5);
    expect(data.defaultEnabledPotionIds).toHaveLength(33);
  });

  it("refuses an unknown compost key", () => {
    expect(() => calc("herblore.compute", { bankText: "", compost: "mulch" as never })).toThrow(CalcError);
  });
});
