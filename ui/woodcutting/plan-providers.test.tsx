// @vitest-environment happy-dom
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import { act, mount } from "../shell/testing/mount";
import { GatherTimePlanProvider, useGatherTimePlan, type GatherTimePlanValue } from "./GatherTimePlanProvider";
import { LogsToLevelPlanProvider, useLogsToLevelPlan, type LogsToLevelPlanValue } from "./LogsToLevelPlanProvider";
import { useWoodcuttingSettings, WoodcuttingSettingsProvider } from "./WoodcuttingSettingsProvider";

beforeAll(() => loadCalcInNode(["woodcutting"]));
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  document.body.innerHTML = "";
});

type Settings = ReturnType<typeof useWoodcuttingSettings>;

/** Both plans under one settings holder, as the section frame has them. */
function harness() {
  const seen: { settings?: Settings; logs?: LogsToLevelPlanValue; gather?: GatherTimePlanValue } = {};
  function Probe() {
    seen.settings = useWoodcuttingSettings();
    seen.logs = useLogsToLevelPlan();
    seen.gather = useGatherTimePlan();
    return null;
  }
  mount(
    <WoodcuttingSettingsProvider>
      <LogsToLevelPlanProvider>
        <GatherTimePlanProvider>
          <Probe />
        </GatherTimePlanProvider>
      </LogsToLevelPlanProvider>
    </WoodcuttingSettingsProvider>,
  );
  return {
    plans: () => ({ logs: seen.logs!.result, gather: seen.gather!.result }),
    act: (change: (actions: Settings["actions"]) => void) => act(() => change(seen.settings!.actions)),
  };
}

describe("Woodcutting plans recompute only on the settings they read", () => {
  it.each([
    ["the target level", (a: Settings["actions"]) => a.setTargetLevel(70), { logs: true, gather: false }],
    ["the gather quantity", (a: Settings["actions"]) => a.setGatherQuantity(1234), { logs: false, gather: true }],
    ["the axe", (a: Settings["actions"]) => a.setAxe("steel"), { logs: true, gather: true }],
    ["the guild location", (a: Settings["actions"]) => a.setInGuild(false), { logs: true, gather: true }],
    ["the rations", (a: Settings["actions"]) => a.setFellingAxeRations(true), { logs: true, gather: true }],
  ])("changing %s", (_, change, recomputed) => {
    const h = harness();
    const before = h.plans();
    h.act(change);
    const after = h.plans();
    expect({ logs: after.logs !== before.logs, gather: after.gather !== before.gather }).toEqual(recomputed);
  });

  it("reads the gather quantity into the table's header figure and the rations chop count", () => {
    const h = harness();
    h.act((a) => {
      a.setGatherQuantity(5001);
      a.setFellingAxeRations(true);
    });
    expect(h.plans().gather).toMatchObject({ gatherQuantity: 5001, rationsChops: 6252 });
  });
});

describe("plan holders outside their provider", () => {
  it.each([
    ["useLogsToLevelPlan", useLogsToLevelPlan, "useLogsToLevelPlan must be used within a LogsToLevelPlanProvider"],
    ["useGatherTimePlan", useGatherTimePlan, "useGatherTimePlan must be used within a GatherTimePlanProvider"],
  ])("%s fails with its message", (_, hook, message) => {
    function Orphan() {
      hook();
      return null;
    }
    const errors = console.error;
    console.error = () => {};
    try {
      expect(() => mount(<Orphan />)).toThrow(message);
    } finally {
      console.error = errors;
    }
  });
});
