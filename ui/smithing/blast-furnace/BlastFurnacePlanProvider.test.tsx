// @vitest-environment happy-dom
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { loadCalcInNode } from "../../lib/calc/node";
import { act, mount } from "../../shell/testing/mount";
import { SmithingSettingsProvider, useSmithingSettings } from "../SmithingSettingsProvider";
import { BlastFurnacePlanProvider, useBlastFurnacePlan, type BlastFurnacePlan } from "./BlastFurnacePlanProvider";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

function harness() {
  const seen: { plan?: BlastFurnacePlan; settings?: ReturnType<typeof useSmithingSettings> } = {};
  function Probe() {
    seen.plan = useBlastFurnacePlan();
    seen.settings = useSmithingSettings();
    return null;
  }
  mount(
    <SmithingSettingsProvider>
      <BlastFurnacePlanProvider>
        <Probe />
      </BlastFurnacePlanProvider>
    </SmithingSettingsProvider>,
  );
  return {
    get result() {
      return seen.plan!.result;
    },
    act: (change: (actions: ReturnType<typeof useSmithingSettings>["actions"]) => void) =>
      act(() => change(seen.settings!.actions)),
  };
}

describe("BlastFurnacePlanProvider", () => {
  it("recomputes for its eight inputs and not for a picked bar or a Foundry setting", () => {
    const plan = harness();
    const first = plan.result;
    plan.act((actions) => actions.setBlastFurnaceBar("iron"));
    plan.act((actions) => actions.setMistakes(3));
    plan.act((actions) => actions.toggleUnlock("members"));
    expect(plan.result).toBe(first);

    plan.act((actions) => actions.setBlastFurnacePenalty(0));
    expect(plan.result).not.toBe(first);
    expect(plan.result.rows.find((row) => row.bar.id === "gold")!.rates.barsPerHour).toBe(3626);
    const changes: [string, (actions: ReturnType<typeof useSmithingSettings>["actions"]) => void][] = [
      ["current level", (a) => a.setCurrentLevel(40)],
      ["exact XP", (a) => a.setCurrentXp(50_000)],
      ["XP mode", (a) => a.setXpMode(true)],
      ["target", (a) => a.setTargetLevel(80)],
      ["coal bag", (a) => a.setBlastFurnaceCoalBag(true)],
      ["gauntlets", (a) => a.setBlastFurnaceGauntlets(true)],
      ["charos", (a) => a.setBlastFurnaceCharos(true)],
    ];
    for (const [name, change] of changes) {
      const before = plan.result;
      plan.act(change);
      expect(plan.result, name).not.toBe(before);
    }
    expect(plan.result).toMatchObject({ currentLevel: 42, targetLevel: 80 });
  });

  it("refuses to be read outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    function Orphan() {
      useBlastFurnacePlan();
      return null;
    }
    expect(() => mount(<Orphan />)).toThrow("useBlastFurnacePlan must be used within a BlastFurnacePlanProvider");
  });
});
