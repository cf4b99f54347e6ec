import { describe, expect, it } from "vitest";
import { alloyLabel, formatDuration, formatGpPerXp, formatSignedGp, formatSignedNumber } from "./format";

describe("smithing display helpers", () => {
  it.each([
    ["formatDuration 59.6 s rounds up to a whole minute", () => formatDuration(59.6), "1m"],
    ["formatDuration 45 s", () => formatDuration(45), "45s"],
    ["formatDuration 125 s", () => formatDuration(125), "2m 5s"],
    ["formatDuration 3599 s", () => formatDuration(3599), "59m 59s"],
    ["formatDuration 3600 s", () => formatDuration(3600), "1h"],
    ["formatDuration 5400 s", () => formatDuration(5400), "1h 30m"],
    ["formatDuration drops seconds from an hour on", () => formatDuration(3659), "1h"],
    ["formatDuration of a negative time", () => formatDuration(-5), "0s"],
    ["formatSignedGp 0", () => formatSignedGp(0), "+0"],
    ["formatSignedGp −1,234", () => formatSignedGp(-1234), "\u22121,234"],
    ["formatSignedGp −0.4 keeps its minus", () => formatSignedGp(-0.4), "\u22120"],
    ["formatSignedGp 1,500,000", () => formatSignedGp(1_500_000), "+1,500,000"],
    ["formatSignedNumber −2.345 to 2 digits", () => formatSignedNumber(-2.345, 2), "\u22122.35"],
    ["formatGpPerXp 34/3", () => formatGpPerXp(34 / 3), "11.33"],
    ["formatGpPerXp keeps trailing zeros", () => formatGpPerXp(4.4), "4.40"],
    ["formatGpPerXp groups thousands", () => formatGpPerXp(1234.5), "1,234.50"],
    [
      "alloyLabel of a two-metal alloy",
      () => alloyLabel({ a: "bronze", barsA: 9, b: "iron", barsB: 19 }),
      "Bronze + Iron 9:19",
    ],
    ["alloyLabel of a pure alloy", () => alloyLabel({ a: "steel", barsA: 28, b: null, barsB: 0 }), "Steel (pure)"],
  ])("%s", (_, run, expected) => {
    expect(run()).toBe(expected);
  });
});
