import { describe, expect, it } from "vitest";
import { formatInteger, formatNumber } from "./format";

describe("formatInteger", () => {
  it.each([
    [2.5, "3"],
    [-2.5, "-2"],
    [-0.4, "0"],
    [1500, "1,500"],
    [1_000_000, "1,000,000"],
    [-1234567.6, "-1,234,568"],
    [13_034_431, "13,034,431"],
    [Number.NaN, "NaN"],
    [Number.POSITIVE_INFINITY, "∞"],
    [Number.NEGATIVE_INFINITY, "-∞"],
  ])("%s → %s", (x, text) => {
    expect(formatInteger(x)).toBe(text);
  });
});

describe("formatNumber", () => {
  it.each([
    [2.5, 0, "3"],
    [-2.5, 0, "-3"],
    [0.35, 1, "0.3"],
    [1.25, 1, "1.3"],
    [2.46, undefined, "2.5"],
    [2.04, undefined, "2"],
    [0.5, 0, "1"],
    [1234.5678, 2, "1,234.57"],
    [1_000_000.25, 1, "1,000,000.3"],
    [-0.04, 1, "0"],
    [3.1, 3, "3.1"],
    [Number.NaN, 1, "NaN"],
    [Number.POSITIVE_INFINITY, 2, "∞"],
    [Number.NEGATIVE_INFINITY, 2, "-∞"],
  ])("%s with %s digits → %s", (x, digits, text) => {
    expect(formatNumber(x, digits)).toBe(text);
  });
});
