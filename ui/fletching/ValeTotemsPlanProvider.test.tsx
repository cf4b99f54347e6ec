// @vitest-environment happy-dom
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import { act, mount } from "../shell/testing/mount";
import {
  FletchingSettingsProvider,
  useFletchingSettings,
  type FletchingSettingsHolder as FletchingSettings,
} from "./FletchingSettingsProvider";
import { useValeTotemsPlan, ValeTotemsPlanProvider, type ValeTotemsPlanValue } from "./ValeTotemsPlanProvider";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  document.body.innerHTML = "";
});

function harness() {
  const seen: { settings?: FletchingSettings; plan?: ValeTotemsPlanValue } = {};
  function Probe() {
    seen.settings = useFletchingSettings();
    seen.plan = useValeTotemsPlan();
    return null;
  }
  mount(
    <FletchingSettingsProvider>
      <ValeTotemsPlanProvider>
        <Probe />
      </ValeTotemsPlanProvider>
    </FletchingSettingsProvider>,
  );
  return {
    get plan() {
      return seen.plan!.result;
    },
    act: (change: (actions: FletchingSettings["actions"]) => void) => act(() => change(seen.settings!.actions)),
  };
}

describe("ValeTotemsPlanProvider", () => {
  it("keeps the computed rows when only the supply mode changes", () => {
    const view = harness();
    const before = view.plan;
    view.act((a) => a.setSupplyMode("selfSufficient"));
    expect(view.plan).toBe(before);
    view.act((a) => a.setFletchingKnife(true));
    expect(view.plan).not.toBe(before);
    expect(view.plan.rows[0].rates.banked.runSeconds).toBe(250);
  });

  it.each([
    ["setCurrentLevel", (a: FletchingSettings["actions"]) => a.setCurrentLevel(60)],
    ["setTargetLevel", (a: FletchingSettings["actions"]) => a.setTargetLevel(70)],
    ["setWoodcuttingLevel", (a: FletchingSettings["actions"]) => a.setWoodcuttingLevel(50)],
    ["setAxe", (a: FletchingSettings["actions"]) => a.setAxe("bronze")],
    ["setLogBasket", (a: FletchingSettings["actions"]) => a.setLogBasket(false)],
    ["setFletchDecorations", (a: FletchingSettings["actions"]) => a.setFletchDecorations(true)],
  ])("recomputes after %s", (_, change) => {
    const view = harness();
    const before = JSON.stringify(view.plan.rows);
    view.act(change);
    expect(JSON.stringify(view.plan.rows)).not.toBe(before);
  });

  it("names the holder when used outside it", () => {
    function Orphan() {
      useValeTotemsPlan();
      return null;
    }
    expect(() => mount(<Orphan />)).toThrow("useValeTotemsPlan must be used within a ValeTotemsPlanProvider");
  });
});
