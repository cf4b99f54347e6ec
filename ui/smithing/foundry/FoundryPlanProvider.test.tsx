// @vitest-environment happy-dom
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../../lib/calc/node";
import { act, mount } from "../../shell/testing/mount";
import { useFoundrySettings, type FoundrySettings } from "./foundry-settings";
import { FoundryPlanProvider, usePlan, type Plan } from "./FoundryPlanProvider";
import { SmithingSettingsProvider } from "../SmithingSettingsProvider";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  document.body.innerHTML = "";
});

function harness() {
  const seen: { settings?: FoundrySettings; plan?: Plan } = {};
  function Probe() {
    seen.settings = useFoundrySettings();
    seen.plan = usePlan();
    return null;
  }
  mount(
    <SmithingSettingsProvider>
      <FoundryPlanProvider>
        <Probe />
      </FoundryPlanProvider>
    </SmithingSettingsProvider>,
  );
  return {
    get plan() {
      return seen.plan!;
    },
    act: (change: (settings: FoundrySettings) => void) => act(() => change(seen.settings!)),
  };
}

describe("FoundryPlanProvider", () => {
  it("recomputes the plan when a pick changes, and not when the sort changes", () => {
    const page = harness();
    const before = page.plan;
    expect(before.result.totals.swords).toBe(0);

    page.act((s) => s.setSortBy("xpPerHour"));
    expect(page.plan).toBe(before);

    page.act((s) => s.setSelection("1", "bronze-iron-9-19"));
    expect(page.plan).not.toBe(before);
    expect(page.plan.result.bands[0].suggestion?.swords).toBe(3);
    expect(page.plan.result.totals.swords).toBe(3);
  });

  it("refuses to be read outside its provider", () => {
    function Orphan() {
      usePlan();
      return null;
    }
    const quiet = console.error;
    console.error = () => {};
    try {
      expect(() => mount(<Orphan />)).toThrow("usePlan must be used within a FoundryPlanProvider");
    } finally {
      console.error = quiet;
    }
  });
});
