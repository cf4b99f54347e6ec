// A page drawn in the pre-render carries the core's answers it used; the
// browser answers the same calls from them until a module is in.
import { beforeEach, describe, expect, it, vi } from "vitest";

type Calc = typeof import("./index");

/** A fresh copy of the bridge, with no module loaded. */
async function freshBridge(): Promise<Calc> {
  vi.resetModules();
  return import("./index");
}

let recorded: Map<string, string>;
beforeEach(async () => {
  const calc = await freshBridge();
  const { loadCalcInNode } = await import("./node");
  await loadCalcInNode(["woodcutting"]);
  const stop = calc.recordCalcAnswers();
  calc.calcUnchecked("xpForLevel", { level: 50 });
  calc.calcUnchecked("woodcutting.defaultSettings", {});
  expect(() => calc.calcUnchecked("xpForLevel", { level: "x" })).toThrow(calc.CalcError);
  recorded = stop();
  calc.calcUnchecked("xpForLevel", { level: 60 });
});

describe("recorded answers", () => {
  it("are written down per operation and arguments while recording, refusals left out", () => {
    expect([...recorded.keys()]).toEqual(['xpForLevel {"level":50}', "woodcutting.defaultSettings {}"]);
    expect(JSON.parse(recorded.get('xpForLevel {"level":50}')!)).toBe(101_333);
  });

  it("answer the same calls without a module, each time a fresh copy", async () => {
    const calc = await freshBridge();
    calc.addRecordedAnswers(Object.fromEntries(recorded));
    expect(calc.calcUnchecked("xpForLevel", { level: 50 })).toBe(101_333);
    const first = calc.calcUnchecked("woodcutting.defaultSettings", {}) as Record<string, unknown>;
    first.currentLevel = -1;
    expect(calc.calcUnchecked("woodcutting.defaultSettings", {})).not.toEqual(first);
  });

  it("send any other call to the core, suspending a drawing until it is in", async () => {
    const calc = await freshBridge();
    calc.addRecordedAnswers(Object.fromEntries(recorded));
    expect(() => calc.calcUnchecked("xpForLevel", { level: 51 })).toThrow("not loaded yet");
    const load = vi.fn(() => new Promise<void>(() => undefined));
    calc.loadCoreOnDemand(load);
    let thrown: unknown;
    try {
      calc.calcUnchecked("xpForLevel", { level: 51 });
    } catch (error) {
      thrown = error;
    }
    expect(thrown).toBeInstanceOf(Promise);
    expect(load).toHaveBeenCalledTimes(1);
    // Recorded calls still answer meanwhile.
    expect(calc.calcUnchecked("xpForLevel", { level: 50 })).toBe(101_333);
  });
});
