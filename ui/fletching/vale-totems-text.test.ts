import { beforeAll, describe, expect, it } from "vitest";
import { loadCalcInNode } from "../lib/calc/node";
import {
  bankingCalibrationLine,
  decorationBasisLine,
  fletchingData,
  formatSeconds,
  knifeRunSecondsLabel,
  runShapeChipLabel,
} from "./vale-totems-text";

beforeAll(() => loadCalcInNode());

describe("Vale Totems texts", () => {
  it.each([
    [true, "full run: 8 totems · 40 logs", "the full run drops 270 s → 250 s"],
    [false, "partial run: 5 totems · 25 logs", "the partial run drops 180 s → 160 s"],
  ])("describes the run with log basket %s", (logBasket, shape, knife) => {
    expect(runShapeChipLabel(logBasket)).toBe(shape);
    expect(knifeRunSecondsLabel(logBasket)).toBe(knife);
  });

  it("states a banking calibration the run constants reproduce: 90 totems an hour", () => {
    const c = fletchingData().constants;
    expect((3600 / (c.runSecondsFull + c.bankingSecondsPerRun)) * c.totemsPerRunFull).toBe(90);
    expect(bankingCalibrationLine()).toMatch(
      /^Banked runs add 50 s of banking per run — calibrated so the 270 s full run /,
    );
  });

  it.each([
    ["selfSufficient", false, /^Decorations are mandatory in chop-during mode — modeled as 4 × /],
    ["selfSufficient", true, /^Decorations are mandatory in chop-during mode — /],
    ["banked", true, /^Decorations fletched en route are modeled as 4 × .* — not modeled\.$/],
    [
      "banked",
      false,
      /^Decorations arrive pre-fletched from the bank \(no decoration XP counted\); toggled on they are modeled/,
    ],
  ] as const)("explains decorations in mode %s with the switch %s", (mode, on, line) => {
    expect(decorationBasisLine(mode, on)).toMatch(line);
  });

  it("rounds seconds to whole ones, grouped", () => {
    expect(formatSeconds(95.6)).toBe("96 s");
    expect(formatSeconds(1234.4)).toBe("1,234 s");
  });
});
