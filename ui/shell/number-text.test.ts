import { describe, expect, it } from "vitest";
import { readNumberBox } from "./number-text";

describe("number box text", () => {
  it.each([
    ["", 0],
    ["  ", 0],
    ["42", 42],
    ["42.9", 42.9],
    ["-1", -1],
    [".5", 0.5],
    ["1e3", 1000],
    ["abc", Number.NaN],
    ["0x10", Number.NaN],
    ["Infinity", Number.NaN],
    ["12abc", Number.NaN],
  ])("%j reads as %s", (text, expected) => {
    expect(readNumberBox({ value: text })).toBe(expected);
  });

  it("ignores text the browser rejected", () => {
    expect(readNumberBox({ value: "", validity: { badInput: true } })).toBeNaN();
  });
});
