// @vitest-environment happy-dom
// Whatever a profile holds under a settings key, every skill's holder starts
// working: the validated keys take their load rule's result (written back),
// the "hc:" keys are left as stored while the calculation uses the defaults.
import type { ComponentType, ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { FletchingSettingsProvider, useFletchingSettings } from "../../fletching/FletchingSettingsProvider";
import { calculationSettings, computeArgs } from "../../herblore/calculation-settings";
import {
  HerbloreSettingsProvider,
  useHerbloreSettings,
  type HerbloreSettingsState,
} from "../../herblore/HerbloreSettingsProvider";
import { calc, calcUnchecked } from "../../lib/calc";
import { loadCalcInNode } from "../../lib/calc/node";
import { SmithingSettingsProvider, useSmithingSettings } from "../../smithing/SmithingSettingsProvider";
import { useWoodcuttingSettings, WoodcuttingSettingsProvider } from "../../woodcutting/WoodcuttingSettingsProvider";
import { mount } from "../testing/mount";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  document.body.innerHTML = "";
});

/** Stored texts of every JSON type, out-of-range numbers and text that is not JSON at all. */
const GARBAGE: readonly [string, string][] = [
  ["a large number", "123456789.5"],
  ["a negative number", "-7"],
  ["a string", '"12"'],
  ["an array", '[1, "a", ["x", 2]]'],
  ["an object", '{"a": 1, "members": true}'],
  ["null", "null"],
  ["a boolean", "true"],
  ["truncated JSON", '{"level": 4'],
];

type Skill = "herblore" | "smithing" | "woodcutting" | "fletching";

const HOLDERS: Record<Skill, { Provider: ComponentType<{ children: ReactNode }>; use: () => { state: object } }> = {
  herblore: { Provider: HerbloreSettingsProvider, use: useHerbloreSettings },
  smithing: { Provider: SmithingSettingsProvider, use: useSmithingSettings },
  woodcutting: { Provider: WoodcuttingSettingsProvider, use: useWoodcuttingSettings },
  fletching: { Provider: FletchingSettingsProvider, use: useFletchingSettings },
};

const fieldsOf = (skill: Skill) =>
  calcUnchecked(`${skill}.settingsFields`, {}) as { field: string; storageKey: string; default: unknown }[];

/** Stores `text` under every key of the skill, mounts its holder and returns the loaded state. */
function loadWith(skill: Skill, text: string) {
  for (const { storageKey } of fieldsOf(skill)) window.localStorage.setItem(storageKey, text);
  const { Provider, use } = HOLDERS[skill];
  let state: object | undefined;
  function Probe() {
    state = use().state;
    return null;
  }
  mount(
    <Provider>
      <Probe />
    </Provider>,
  );
  return state as Record<string, unknown>;
}

const parsed = (text: string): { ok: true; value: unknown } | { ok: false } => {
  try {
    return { ok: true, value: JSON.parse(text) };
  } catch {
    return { ok: false };
  }
};

describe.each(["smithing", "woodcutting", "fletching"] as const)("stored garbage in every %s key", (skill) => {
  it.each(GARBAGE)("%s: each key takes its load rule's result and is written back", (_kind, text) => {
    const state = loadWith(skill, text);
    const json = parsed(text);
    for (const { field, storageKey, default: fallback } of fieldsOf(skill)) {
      const expected = json.ok
        ? (calcUnchecked(`${skill}.reviveSettings`, { [field]: json.value }) as Record<string, unknown>)[field]
        : fallback;
      expect(state[field], field).toEqual(expected);
      const after = window.localStorage.getItem(storageKey);
      expect(after, storageKey).toBe(json.ok ? JSON.stringify(expected) : text);
    }
  });
});

describe("stored garbage in every Herblore key", () => {
  it.each(GARBAGE)("%s: left as stored; the calculation reads the defaults and still prices a bank", (_kind, text) => {
    const state = loadWith("herblore", text) as unknown as HerbloreSettingsState;
    // The set and the map are rebuilt from what was stored (and saved in that form); every other value keeps its JSON.
    const asStored: Record<string, unknown> = {
      enabledPotionIds: [...state.enabledPotionIds],
      overrides: [...state.overrides],
    };
    for (const { field, storageKey } of fieldsOf("herblore")) {
      const after = window.localStorage.getItem(storageKey);
      if (field in asStored && after !== text) expect(after, storageKey).toBe(JSON.stringify(asStored[field]));
      else if (after === text) continue;
      // A loaded object is saved back once in its own encoding: the same JSON value.
      else expect(JSON.parse(after!), storageKey).toEqual(JSON.parse(text));
    }

    const settings = calculationSettings(state);
    const defaults = calc("herblore.defaultSettings", {});
    expect(settings.compost).toBe(defaults.compost);
    expect(typeof settings.gateByLevel).toBe("boolean");
    expect(typeof settings.magicSecateurs).toBe("boolean");
    expect(typeof settings.bankText).toBe("string");
    for (const level of [settings.farmingLevel, settings.herbloreLevel, settings.targetLevel]) {
      expect(Number.isFinite(level)).toBe(true);
    }
    expect(settings.enabledPotionIds.every((id) => typeof id === "string")).toBe(true);
    expect(settings.overrides.every((pin) => pin.length === 2 && pin.every((id) => typeof id === "string"))).toBe(true);
    expect(() =>
      calc("herblore.compute", { ...computeArgs(settings), bankText: "207\tGrimy ranarr weed\t10" }),
    ).not.toThrow();
  });
});
