import { beforeAll, describe, expect, it } from "vitest";
import { CalcError, calc, calcUnchecked } from "./index";
import { loadCalcInNode } from "./node";

beforeAll(() => loadCalcInNode());

describe("smithing through WebAssembly", () => {
  it("gives the Blast Furnace defaults table", () => {
    const result = calc("smithing.blastFurnace", {});
    const table = result.rows.map((row) => [
      row.bar.id,
      row.rates.barsPerHour,
      Math.round(row.rates.xpPerHour * 10) / 10,
      row.totalGpPerHour,
      row.gpPerXp?.toFixed(2),
      Math.round(row.plan.hours * 10) / 10,
      row.plan.totalGp,
      row.eligible,
    ]);
    expect(table).toEqual([
      ["gold", 2901, 65272.5, 739725, "11.33", 11.3, 8225671, false],
      ["silver", 2901, 39743.7, 411912, "10.36", 18.5, 7444920, false],
      ["iron", 2901, 36262.5, 159525, "4.40", 20.3, 3042474, true],
      ["mithril", 958, 28740, 448166, "15.59", 25.6, 11223006, false],
      ["steel", 1447, 25322.5, 220124, "8.69", 29, 6116376, false],
      ["bronze", 1447, 8971.4, 98576, "10.99", 82, 7302810, true],
    ]);
    const iron = result.rows[2];
    expect(iron.plan.ores[0].worlds).toBe(589);
    expect([iron.baseSmeltRate, iron.buyPercent, iron.smeltPercent, result.penaltyFactor]).toEqual([6325, 43, 57, 0.8]);
  });

  it("reads settings through their load rules and refuses unknown fields", () => {
    expect(calc("smithing.reviveSettings", { currentLevel: "12", blastFurnaceBar: "gold" })).toMatchObject({
      currentLevel: 15,
      blastFurnaceBar: "gold",
    });
    expect(() => calcUnchecked("smithing.blastFurnace", { penalty: 5 })).toThrow(CalcError);
  });

  it("plans the Giants' Foundry three picks", () => {
    const plan = calc("smithing.foundryPlan", {
      selections: { "1": "bronze-iron-9-19", "30": "iron-steel-14-14", "50": "iron-steel-14-14" },
    });
    expect(plan.result.bands.map((band) => band.suggestion?.swords)).toEqual([3, 15, 105]);
    expect(plan.result.totals).toMatchObject({ swords: 123, shoppingVisits: 186 });
    expect(plan.invalidSelections).toEqual([]);
    const strategies = calc("smithing.strategyBands", {});
    expect(strategies.bands.map((band) => band.bestNet)).toEqual([
      "bronze-iron-9-19",
      "iron-steel-14-14",
      "iron-steel-14-14",
    ]);
  });

  it("lists the smithing tables", () => {
    const data = calc("smithing.data", {});
    expect(data.foundryItems).toHaveLength(111);
    expect(data.foundryShops).toHaveLength(18);
    expect(data.alloys.map((a) => a.id)[0]).toBe("bronze-iron-9-19");
  });
});
