// @vitest-environment happy-dom
// The three validated skills' holders: keys, defaults and load rules come from
// the core; a value the load rule corrects is written back corrected.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ComponentType, ReactNode } from "react";
import { FletchingSettingsProvider, useFletchingSettings } from "../fletching/FletchingSettingsProvider";
import { loadCalcInNode } from "../lib/calc/node";
import { SmithingSettingsProvider, useSmithingSettings } from "../smithing/SmithingSettingsProvider";
import { useWoodcuttingSettings, WoodcuttingSettingsProvider } from "../woodcutting/WoodcuttingSettingsProvider";
import { act, mount } from "../shell/testing/mount";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

interface Holder {
  Provider: ComponentType<{ children: ReactNode }>;
  use: () => { state: object; actions: object };
}

const HOLDERS: Record<string, Holder> = {
  smithing: { Provider: SmithingSettingsProvider, use: useSmithingSettings },
  woodcutting: { Provider: WoodcuttingSettingsProvider, use: useWoodcuttingSettings },
  fletching: { Provider: FletchingSettingsProvider, use: useFletchingSettings },
};

function harness(skill: string) {
  const { Provider, use } = HOLDERS[skill];
  let seen: { state: object; actions: object } | undefined;
  function Probe() {
    seen = use();
    return null;
  }
  mount(
    <Provider>
      <Probe />
    </Provider>,
  );
  return {
    state: () => seen!.state as Record<string, unknown>,
    actions: () => seen!.actions as Record<string, (...args: never[]) => void>,
  };
}

const stored = (key: string) => window.localStorage.getItem(key);

describe("validated settings holders", () => {
  it.each([
    [
      "smithing",
      { currentLevel: 15, currentXp: null, targetLevel: 70, sortBy: "netGp", unlocks: [], blastFurnacePenalty: 20 },
    ],
    [
      "woodcutting",
      { currentLevel: 60, currentXp: null, targetLevel: 99, axe: "dragon", inGuild: true, gatherQuantity: 5000 },
    ],
    ["fletching", { currentLevel: 20, targetLevel: 90, supplyMode: "banked", woodcuttingLevel: 75, logBasket: true }],
  ])("%s starts at the core's defaults and writes nothing", (skill, defaults) => {
    const setItem = vi.spyOn(window.localStorage, "setItem");
    expect(harness(skill).state()).toMatchObject(defaults);
    expect(setItem).not.toHaveBeenCalled();
  });

  it.each([
    // skill, key, stored JSON text, field, state after load, text written back (null: left as it was)
    ["woodcutting", "woodcutting:v1:level", "150", "currentLevel", 99, "99"],
    ["woodcutting", "woodcutting:v1:level", '"12"', "currentLevel", 60, "60"],
    ["woodcutting", "woodcutting:v1:axe", '"infernal"', "axe", "dragon", '"dragon"'],
    ["woodcutting", "woodcutting:v1:gatherQuantity", "0", "gatherQuantity", 1, "1"],
    ["woodcutting", "woodcutting:v1:xp", "-20", "currentXp", 0, "0"],
    ["woodcutting", "woodcutting:v1:inGuild", "false", "inGuild", false, "false"],
    ["woodcutting", "woodcutting:v1:level", "{not json", "currentLevel", 60, "{not json"],
    ["smithing", "gf:v1:level", "12.7", "currentLevel", 12, "12"],
    [
      "smithing",
      "gf:v1:unlocks",
      '["warriorsGuild","members","nope","members"]',
      "unlocks",
      ["members", "warriorsGuild"],
      '["members","warriorsGuild"]',
    ],
    [
      "smithing",
      "gf:v1:selections",
      '{"40":"x","1":"bronze-iron-9-19"}',
      "selections",
      { "1": "bronze-iron-9-19" },
      '{"1":"bronze-iron-9-19"}',
    ],
    ["smithing", "bf:v1:bar", '"adamant"', "blastFurnaceBar", null, "null"],
    ["fletching", "fletching:v1:supplyMode", "7", "supplyMode", "banked", '"banked"'],
    ["fletching", "fletching:v1:woodcuttingLevel", "[]", "woodcuttingLevel", 75, "75"],
  ])("%s: %s stored as %s loads by its rule and is written back", (skill, key, text, field, loaded, after) => {
    window.localStorage.setItem(key, text);
    const h = harness(skill);
    expect(h.state()[field]).toEqual(loaded);
    expect(stored(key)).toBe(after);
  });

  it("stores every change under its field's key and keeps the other keys untouched", () => {
    const h = harness("smithing");
    act(() => h.actions().setTargetLevel(80 as never));
    act(() => h.actions().toggleUnlock("members" as never));
    act(() => h.actions().setOwnedBarCount("iron" as never, 30 as never));
    act(() => h.actions().setSelection("30" as never, "iron-steel-14-14" as never));
    act(() => h.actions().clearSelection("1" as never));
    expect(h.state()).toMatchObject({
      targetLevel: 80,
      unlocks: ["members"],
      ownedBars: { iron: 30 },
      selections: { "30": "iron-steel-14-14" },
    });
    expect([
      stored("gf:v1:target"),
      stored("gf:v1:unlocks"),
      stored("gf:v1:ownedBars"),
      stored("gf:v1:selections"),
    ]).toEqual(["80", '["members"]', '{"iron":30}', '{"30":"iron-steel-14-14"}']);
    expect(stored("gf:v1:level")).toBeNull();
  });

  it.each([
    ["smithing", "useSmithingSettings must be used within a SmithingSettingsProvider"],
    ["woodcutting", "useWoodcuttingSettings must be used within a WoodcuttingSettingsProvider"],
    ["fletching", "useFletchingSettings must be used within a FletchingSettingsProvider"],
  ])("%s refuses to be used outside its holder", (skill, message) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { use } = HOLDERS[skill];
    function Orphan() {
      use();
      return null;
    }
    expect(() => mount(<Orphan />)).toThrow(message);
  });
});
