import { beforeAll, describe, expect, it } from "vitest";
import { CalcError, calc, calcUnchecked } from "./index";
import { loadCalcInNode } from "./node";

beforeAll(() => loadCalcInNode());

describe("calculator core through WebAssembly", () => {
  it("computes the experience curve", () => {
    expect(calc("xpForLevel", { level: 99 })).toBe(13_034_431);
    expect(calc("levelForXp", { xp: 82 })).toBe(1);
    expect(calc("experienceTable", {})).toHaveLength(100);
  });

  it.each([
    ["noSuchOperation", {}, 'unknown operation "noSuchOperation"'],
    ["xpForLevel", { level: "99" }, 'field "level" must be a number, got string'],
    ["xpForLevel", { lvl: 99 }, 'unknown field "lvl"'],
  ])("refuses %s %j with an error, not a crash", (operation, args, message) => {
    expect(() => calcUnchecked(operation, args)).toThrow(CalcError);
    expect(() => calcUnchecked(operation, args)).toThrow(message);
    expect(calc("xpForLevel", { level: 2 })).toBe(83);
  });

  it("carries non-ASCII text both ways", () => {
    expect(() => calcUnchecked("xpForLevel", { lévél: 1 })).toThrow('unknown field "lévél"');
  });
});
