// @vitest-environment happy-dom
// A shared setup shown by the Herblore holder: the pages (and the bank result)
// read it while storage keeps the visitor's own, whose bank paste it uses.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { mountBankHarness } from "./testing/bank-harness";

beforeAll(() => loadCalcInNode());
beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

const PASTE = "207\tGrimy ranarr weed\t10";

const harness = mountBankHarness;

const storedText = () =>
  Object.fromEntries(
    Array.from({ length: window.localStorage.length }, (_, i) => window.localStorage.key(i)!).map((key) => [
      key,
      window.localStorage.getItem(key),
    ]),
  );

function visitorWithOwnSettings() {
  const own = { "hc:paste": PASTE, "hc:herblore": 60, "hc:compost": "supercompost", "hc:kph": 80 };
  for (const [key, value] of Object.entries(own)) window.localStorage.setItem(key, JSON.stringify(value));
  return storedText();
}

/** A decoded link: the whole record at its defaults but for what the link carried. */
const sharedRecord = (carried: object) => ({ ...calc("herblore.defaultSettings", {}), ...carried });

describe("a shared setup in the Herblore holder", () => {
  it("shows the shared values over the visitor's own bank paste, and edits change only what is shown", () => {
    const before = visitorWithOwnSettings();
    const h = harness();
    expect(h.control).toMatchObject({ section: "herblore", showing: false });
    const setItem = vi.spyOn(window.localStorage, "setItem");

    h.control_((c) =>
      c.show(sharedRecord({ herbloreLevel: 90, killsPerHour: 300, monsterId: 2 }), new Set(["bankText"])),
    );
    expect(h.control.showing).toBe(true);
    // Keys the link left out show at their defaults; the paste is the visitor's.
    expect(h.state).toMatchObject({ herbloreLevel: 90, killsPerHour: 300, monsterId: 2, compost: "ultracompost" });
    expect(h.state.bankText).toBe(PASTE);
    expect(h.bank.potionXp).toBe(10 * 87.5);

    h.act((a) => a.setHerbloreLevel(91));
    h.act((a) => a.setBankText(""));
    expect(h.state).toMatchObject({ herbloreLevel: 91, bankText: "" });
    expect(setItem).not.toHaveBeenCalled();
    expect(storedText()).toEqual(before);

    h.control_((c) => c.drop());
    expect(h.control.showing).toBe(false);
    expect(h.state).toMatchObject({ herbloreLevel: 60, compost: "supercompost", killsPerHour: 80, bankText: PASTE });
    expect(storedText()).toEqual(before);
  });

  it("keeps the shown values: keys the link left out reset to defaults, the bank paste stays, and a reload reads them", () => {
    visitorWithOwnSettings();
    const h = harness();
    h.control_((c) => c.show(sharedRecord({ herbloreLevel: 90, killsPerHour: 300 }), new Set(["bankText"])));
    h.act((a) => a.setTargetLevel(95));
    h.control_((c) => c.keep());
    expect(h.control.showing).toBe(false);
    const kept = { herbloreLevel: 90, killsPerHour: 300, targetLevel: 95, compost: "ultracompost", bankText: PASTE };
    expect(h.state).toMatchObject(kept);
    expect(JSON.parse(window.localStorage.getItem("hc:herblore")!)).toBe(90);
    expect(JSON.parse(window.localStorage.getItem("hc:compost")!)).toBe("ultracompost");
    expect(JSON.parse(window.localStorage.getItem("hc:paste")!)).toBe(PASTE);
    h.unmount();
    expect(harness().state).toMatchObject(kept);
  });

  it("puts a shown value through the load rule before showing it", () => {
    const h = harness();
    h.control_((c) => c.show(sharedRecord({ compost: "mulch", farmingLevel: "high" }), new Set(["bankText"])));
    expect(h.state).toMatchObject({ compost: "ultracompost", farmingLevel: 99 });
  });
});
