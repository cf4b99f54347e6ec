import { describe, expect, it } from "vitest";
import { readNumberBox } from "../shell/number-text";
import { asBoolean, clampInteger, oneOf, reviveNullableXp } from "./revive";

describe("stored-value revivers", () => {
  it.each([
    [75, 75],
    ["75", 60],
    [150, 99],
    [0, 1],
    [42.9, 42],
    [-3.5, 1],
    [null, 60],
    [true, 60],
    [undefined, 60],
    [Number.NaN, 60],
    [Number.POSITIVE_INFINITY, 60],
    [[75], 60],
  ])("clampInteger(%j, 1, 99, 60) = %j", (value, expected) => {
    expect(clampInteger(value, 1, 99, 60)).toBe(expected);
  });

  it.each([
    [null, null],
    [-20, 0],
    [1234.7, 1234],
    [250_000_000, 200_000_000],
    ["5000", null],
    [false, null],
    [Number.NaN, null],
    [undefined, null],
  ])("reviveNullableXp(%j) = %j", (value, expected) => {
    expect(reviveNullableXp(value)).toBe(expected);
  });

  it.each([
    [true, false, true],
    [false, true, false],
    ["true", false, false],
    [1, true, true],
    [null, false, false],
  ])("asBoolean(%j, %j) = %j", (value, fallback, expected) => {
    expect(asBoolean(value, fallback)).toBe(expected);
  });

  it.each([
    ["dragon", "dragon"],
    ["mithril", "bronze"],
    ["DRAGON", "bronze"],
    [3, "bronze"],
    [null, "bronze"],
  ])("oneOf(%j) = %j", (value, expected) => {
    expect(oneOf(value, ["bronze", "iron", "dragon"] as const, "bronze")).toBe(expected);
  });
});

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
