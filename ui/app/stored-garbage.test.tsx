// @vitest-environment happy-dom
// Whatever a profile holds under a settings key, every skill's holder starts
// working: the validated keys take their load rule's result (written back),
// the "hc:" keys are left as stored while the pages read the load rule's
// result. The keys are listed here once more, as profiles hold them: a row the
// core adds must be added here, so its key meets the garbage too.
import type { ComponentType, ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { FletchingSettingsProvider, useFletchingSettings } from "../fletching/FletchingSettingsProvider";
import { COMPUTE_FIELDS } from "../herblore/compute-args";
import { HerbloreSettingsProvider, useHerbloreSettings } from "../herblore/HerbloreSettingsProvider";
import type { HerbloreSettingsRecord } from "../lib/calc/ops/herblore";
import { calc, calcUnchecked } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import type { SettingField } from "../lib/calc/ops/settings";
import { SmithingSettingsProvider, useSmithingSettings } from "../smithing/SmithingSettingsProvider";
import { useWoodcuttingSettings, WoodcuttingSettingsProvider } from "../woodcutting/WoodcuttingSettingsProvider";
import { mount } from "../shell/testing/mount";
import { pickFields } from "../shell/settings/plan-holder";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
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

/** Every settings key a profile may hold, by skill. */
const STORED_KEYS: Record<Skill, readonly string[]> = {
  herblore: [
    "hc:paste",
    "hc:farming",
    "hc:herblore",
    "hc:target",
    "hc:gate",
    "hc:compost",
    "hc:secateurs",
    "hc:enabled",
    "hc:overrides",
    "hc:monsterId",
    "hc:kph",
    "hc:limitSecondaries",
    "hc:farmingCape",
    "hc:attas",
    "hc:kandarinDiary",
    "hc:kourendHard",
    "hc:patches",
    "hc:sessionHours",
  ],
  smithing: [
    "gf:v1:level",
    "gf:v1:xp",
    "gf:v1:xpMode",
    "gf:v1:target",
    "gf:v1:mouldPreset",
    "gf:v1:mouldCustom",
    "gf:v1:mistakes",
    "gf:v1:grog",
    "gf:v1:unlocks",
    "gf:v1:tierC",
    "gf:v1:ownedBars",
    "gf:v1:selections",
    "gf:v1:sort",
    "gf:v1:secsPerVisit",
    "bf:v1:penalty",
    "bf:v1:coalBag",
    "bf:v1:gauntlets",
    "bf:v1:charos",
    "bf:v1:bar",
  ],
  woodcutting: [
    "woodcutting:v1:level",
    "woodcutting:v1:xp",
    "woodcutting:v1:xpMode",
    "woodcutting:v1:target",
    "woodcutting:v1:axe",
    "woodcutting:v1:inGuild",
    "woodcutting:v1:lumberjackOutfit",
    "woodcutting:v1:fellingAxeRations",
    "woodcutting:v1:gatherQuantity",
  ],
  fletching: [
    "fletching:v1:level",
    "fletching:v1:xp",
    "fletching:v1:xpMode",
    "fletching:v1:target",
    "fletching:v1:supplyMode",
    "fletching:v1:woodcuttingLevel",
    "fletching:v1:axe",
    "fletching:v1:logBasket",
    "fletching:v1:fletchingKnife",
    "fletching:v1:fletchDecorations",
  ],
};

const HOLDERS: Record<Skill, { Provider: ComponentType<{ children: ReactNode }>; use: () => { state: object } }> = {
  herblore: { Provider: HerbloreSettingsProvider, use: useHerbloreSettings },
  smithing: { Provider: SmithingSettingsProvider, use: useSmithingSettings },
  woodcutting: { Provider: WoodcuttingSettingsProvider, use: useWoodcuttingSettings },
  fletching: { Provider: FletchingSettingsProvider, use: useFletchingSettings },
};

const SKILLS = Object.keys(STORED_KEYS) as Skill[];

const fieldsOf = (skill: Skill) => calcUnchecked(`${skill}.settingsFields`, {}) as SettingField[];

describe("the settings rows and the stored keys", () => {
  it.each(SKILLS)("%s: every row's key is listed above, and every listed key has a row", (skill) => {
    expect(fieldsOf(skill).map((row) => row.storageKey)).toEqual(STORED_KEYS[skill]);
  });

  it("every skill's rows have one shape", () => {
    const shapes = new Set(SKILLS.flatMap((skill) => fieldsOf(skill).map((row) => Object.keys(row).sort().join())));
    expect([...shapes]).toEqual(["default,field,input,keptAsStored,rule,storageKey"]);
  });
});

/** Stores `text` under every key of the skill, mounts its holder and returns the loaded state. */
function loadWith(skill: Skill, text: string) {
  for (const key of STORED_KEYS[skill]) window.localStorage.setItem(key, text);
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
  it.each(GARBAGE)(
    "%s: left as stored; the pages read the load rule's result and still price a bank",
    (_kind, text) => {
      const setItem = vi.spyOn(window.localStorage, "setItem");
      const state = loadWith("herblore", text) as unknown as HerbloreSettingsRecord;
      expect(setItem.mock.calls.map(([key]) => key)).toEqual(STORED_KEYS.herblore);
      for (const key of STORED_KEYS.herblore) expect(window.localStorage.getItem(key), key).toBe(text);

      const json = parsed(text);
      const stored = json.ok ? Object.fromEntries(fieldsOf("herblore").map((row) => [row.field, json.value])) : {};
      expect(state).toEqual(calc("herblore.reviveSettings", stored));
      expect(() =>
        calc("herblore.compute", { ...pickFields(state, COMPUTE_FIELDS), bankText: "207\tGrimy ranarr weed\t10" }),
      ).not.toThrow();
    },
  );
});
