// @vitest-environment happy-dom
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { EXAMPLE_BANK } from "./example-bank";
import { mount } from "../shell/testing/mount";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";
import { mountBankHarness } from "./testing/bank-harness";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

const harness = mountBankHarness;

const stored = (key: string) => {
  const text = window.localStorage.getItem(key);
  return text === null ? null : JSON.parse(text);
};

describe("HerbloreSettingsProvider", () => {
  it("starts at the defaults and writes nothing while nothing changes", () => {
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { state } = harness();
    expect(state).toMatchObject({
      bankText: "",
      farmingLevel: 99,
      herbloreLevel: 99,
      targetLevel: 99,
      gateByLevel: false,
      compost: "ultracompost",
      magicSecateurs: true,
    });
    expect(state.enabledPotionIds).toHaveLength(33);
    expect(state.enabledPotionIds).not.toContain("serum-207");
    expect(state.enabledPotionIds).not.toContain("goblin-potion");
    expect(state.overrides).toHaveLength(0);
    expect(state).toMatchObject({ monsterId: null, killsPerHour: 250, sessionHours: 1 });
    expect(setItem).not.toHaveBeenCalled();
  });

  it("reads every key as stored, writes nothing back, and hands out what the load rule makes of it", () => {
    const keys = Object.fromEntries(calc("herblore.settingsFields", {}).map((row) => [row.field, row.storageKey]));
    const values: Record<string, unknown> = {
      bankText: "207\tGrimy ranarr weed\t5",
      farmingLevel: "high",
      herbloreLevel: 59.5,
      targetLevel: 70,
      gateByLevel: true,
      compost: "none",
      magicSecateurs: false,
      enabledPotionIds: ["prayer-potion", "stale-id"],
      overrides: [["cadantine", "super-defence"]],
      limitToSecondaries: true,
      monsterId: 2,
      killsPerHour: 12_345.5,
      farmingCape: true,
      attasPlant: true,
      kandarinDiary: "hard",
      kourendHardDiary: true,
      herbPatches: ["weiss"],
      sessionHours: 2.5,
    };
    for (const [field, value] of Object.entries(values)) {
      window.localStorage.setItem(keys[field], JSON.stringify(value));
    }
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { state } = harness();
    // The farming level of the wrong type reads as its default; the level with a fraction and the kill rate
    // beyond its box stay as stored.
    expect(state).toEqual({ ...values, farmingLevel: 99 });
    expect(setItem).not.toHaveBeenCalled();
    expect(stored("hc:farming")).toBe("high");
  });

  it.each([
    ["hc:paste", "not json"],
    ["hc:enabled", "5"],
    ["hc:overrides", '"cadantine"'],
    ["hc:overrides", "[1, 2]"],
  ])("keeps the default when %s holds %s", (key, text) => {
    window.localStorage.setItem(key, text);
    const h = harness();
    expect(h.state.bankText).toBe("");
    expect(h.state.enabledPotionIds).toHaveLength(33);
    expect(h.state.overrides).toHaveLength(0);
    expect(window.localStorage.getItem(key)).toBe(text);
  });

  it("still prices the bank when stored values have the wrong type", () => {
    window.localStorage.setItem("hc:paste", JSON.stringify("207\tGrimy ranarr weed\t10"));
    window.localStorage.setItem("hc:farming", JSON.stringify("high"));
    window.localStorage.setItem("hc:compost", JSON.stringify("mulch"));
    window.localStorage.setItem("hc:herblore", "null");
    window.localStorage.setItem("hc:enabled", JSON.stringify([1, "prayer-potion"]));
    window.localStorage.setItem("hc:overrides", JSON.stringify([["ranarr", 7]]));
    const h = harness();
    expect(h.state.farmingLevel).toBe(99);
    expect(stored("hc:farming")).toBe("high");
    expect(h.bank.potionXp).toBe(10 * 87.5);
  });

  it("limits the bank result to the banked secondaries once switched on, and stores the switch", () => {
    window.localStorage.setItem("hc:paste", JSON.stringify("207\tGrimy ranarr weed\t10\n231\tSnape grass\t4"));
    const h = harness();
    expect(h.state.limitToSecondaries).toBe(false);
    expect(h.bank.potionXp).toBe(10 * 87.5);
    h.act((a) => a.setLimitToSecondaries(true));
    expect(stored("hc:limitSecondaries")).toBe(true);
    expect(h.bank.potionXp).toBe(4 * 87.5);
    expect(h.bank.allocation.leftoverUnitsByHerb).toEqual([{ herbId: "ranarr", units: 6 }]);
  });

  it("toggles potions, whole ingredient categories and pins, stored as arrays", () => {
    const h = harness();
    h.act((a) => a.togglePotion("prayer-potion"));
    expect(h.state.enabledPotionIds).not.toContain("prayer-potion");
    expect(stored("hc:enabled")).toHaveLength(32);
    h.act((a) => a.togglePotion("serum-207"));
    expect(stored("hc:enabled")).toContain("serum-207");

    // At least one of the category on: all off. None on: all on.
    const has = (id: string) => h.state.enabledPotionIds.includes(id);
    h.act((a) => a.togglePotion("antipoison"));
    h.act((a) => a.bulkToggleCategory("unicorn horn dust"));
    expect([has("antipoison"), has("superantipoison")]).toEqual([false, false]);
    h.act((a) => a.bulkToggleCategory("unicorn horn dust"));
    expect([has("antipoison"), has("superantipoison")]).toEqual([true, true]);
    expect(stored("hc:enabled")).toHaveLength(33);

    h.act((a) => a.setOverride("cadantine", "battlemage-potion"));
    h.act((a) => a.setOverride("cadantine", "super-defence"));
    h.act((a) => a.setOverride("ranarr", "prayer-potion"));
    expect(stored("hc:overrides")).toEqual([
      ["cadantine", "super-defence"],
      ["ranarr", "prayer-potion"],
    ]);
    h.act((a) => a.clearOverride("cadantine"));
    expect(stored("hc:overrides")).toEqual([["ranarr", "prayer-potion"]]);
  });

  it("recomputes the bank result only when one of its eight inputs changes", () => {
    const h = harness();
    h.act((a) => a.setBankText("207\tGrimy ranarr weed\t10"));
    const first = h.bank;
    expect(first.potionXp).toBe(875);
    h.act((a) => a.setTargetLevel(80));
    expect(h.bank).toBe(first);
    h.act((a) => a.setGateByLevel(true));
    expect(h.bank).not.toBe(first);
  });

  it("raises the example bank's total by what the Farming cape adds to its seeds", () => {
    const h = harness();
    h.act((a) => a.setBankText(EXAMPLE_BANK));
    const before = h.bank.grandTotal;
    h.act((a) => a.setFarmingCape(true));
    expect(stored("hc:farmingCape")).toBe(true);
    // Secateurs and cape: 93/256 to save instead of 89/256, for 60 Ranarr, 24 Snapdragon
    // and 12 Torstol seeds made into Prayer potions, Super restores and Surge potions.
    const extraPerSeed = 6 / (1 - 93 / 256) - 6 / (1 - 89 / 256);
    expect(h.bank.grandTotal - before).toBeCloseTo((60 * 87.5 + 24 * 142.5 + 12 * 185) * extraPerSeed, 6);
  });

  it.each([
    ["hc:farmingCape", '"yes"'],
    ["hc:attas", "1"],
    ["hc:kandarinDiary", '"master"'],
    ["hc:kourendHard", "[true]"],
    ["hc:patches", '["moon",3]'],
    ["hc:patches", "[]"],
    ["hc:patches", "not json"],
  ])("keeps the default yield when %s holds %s", (key, text) => {
    const reference = harness();
    reference.act((a) => a.setBankText(EXAMPLE_BANK));
    const expected = reference.bank.grandTotal;
    document.body.innerHTML = "";
    window.localStorage.clear();

    window.localStorage.setItem("hc:paste", JSON.stringify(EXAMPLE_BANK));
    window.localStorage.setItem(key, text);
    const h = harness();
    expect(h.state).toMatchObject({
      farmingCape: false,
      attasPlant: false,
      kandarinDiary: "none",
      kourendHardDiary: false,
    });
    expect(h.state.herbPatches).toHaveLength(10);
    expect(h.bank.grandTotal).toBe(expected);
    expect(window.localStorage.getItem(key)).toBe(text);
  });

  it("refuses to be used outside its holder", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    function Orphan() {
      useHerbloreSettings();
      return null;
    }
    expect(() => mount(<Orphan />)).toThrow("useHerbloreSettings must be used within a HerbloreSettingsProvider");
  });
});
