// @vitest-environment happy-dom
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadCalcInNode } from "../../lib/calc/node";
import * as calcModule from "../../lib/calc";
import type { WoodcuttingSettings } from "../../lib/calc/ops/woodcutting";
import { mount } from "../testing/mount";
import { asResult, createPlanHolder, pickFields } from "./plan-holder";

beforeAll(() => loadCalcInNode());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

const SETTINGS: WoodcuttingSettings = {
  currentLevel: 60,
  currentXp: null,
  xpMode: false,
  targetLevel: 99,
  axe: "dragon",
  inGuild: false,
  lumberjackOutfit: false,
  fellingAxeRations: false,
  gatherQuantity: 100,
};

let current = SETTINGS;
const holder = createPlanHolder({
  holder: "DemoPlanProvider",
  access: "useDemoPlan",
  useSettings: () => ({ state: current }),
  operation: "woodcutting.gatherTimePlan",
  pick: ["currentLevel", "axe", "gatherQuantity"],
  shape: asResult,
});

describe("createPlanHolder", () => {
  it("asks the core with the picked fields only, again only when one of their values changes", () => {
    const calls = vi.spyOn(calcModule, "calc");
    const plans: unknown[] = [];
    function Probe() {
      plans.push(holder.usePlan());
      return null;
    }
    const tree = () => (
      <holder.Provider>
        <Probe />
      </holder.Provider>
    );
    const mounted = mount(tree());
    // A field outside the pick, then an unchanged picked value: the same plan.
    current = { ...current, targetLevel: 50 };
    mounted.rerender(tree());
    current = { ...current, currentLevel: 60 };
    mounted.rerender(tree());
    expect(new Set(plans).size).toBe(1);
    current = { ...current, gatherQuantity: 200 };
    mounted.rerender(tree());
    expect(new Set(plans).size).toBe(2);
    expect(calls.mock.calls).toEqual([
      ["woodcutting.gatherTimePlan", { currentLevel: 60, axe: "dragon", gatherQuantity: 100 }],
      ["woodcutting.gatherTimePlan", { currentLevel: 60, axe: "dragon", gatherQuantity: 200 }],
    ]);
  });

  it("refuses a use outside its provider by name", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    function Orphan() {
      holder.usePlan();
      return null;
    }
    expect(() => mount(<Orphan />)).toThrow("useDemoPlan must be used within a DemoPlanProvider");
  });

  it("projects a record in the pick's order", () => {
    expect(Object.keys(pickFields(SETTINGS, ["axe", "currentLevel"]))).toEqual(["axe", "currentLevel"]);
  });
});

// Compile-time checks: tsc fails when a pick names a setting the operation does not take,
// or one whose values the operation's argument does not accept.
createPlanHolder({
  holder: "",
  access: "",
  useSettings: () => ({ state: SETTINGS }),
  operation: "woodcutting.logsToLevelPlan",
  // @ts-expect-error -- the plan takes no "woodcuttingLevel"
  pick: ["woodcuttingLevel"],
  shape: asResult,
});
createPlanHolder({
  holder: "",
  access: "",
  useSettings: () => ({ state: { ...SETTINGS, axe: 7 } }),
  operation: "woodcutting.logsToLevelPlan",
  // @ts-expect-error -- a number is no axe
  pick: ["axe"],
  shape: asResult,
});
