import { describe, expect, it } from "vitest";
import { readableMarks } from "./chart-data";

const marks = (...values: number[]) => values.map((value) => ({ value, label: String(value) }));
const kept = (values: number[], gap: number) => readableMarks(marks(...values), (v) => v, gap).map((m) => m.value);

describe("readableMarks", () => {
  it.each<[number[], number, number[]]>([
    [[0, 100], 50, [0, 100]],
    [[0, 10, 20, 60, 100], 16, [0, 20, 60, 100]],
    // A mark crowding the last one gives way to it.
    [[0, 50, 95, 100], 16, [0, 50, 100]],
    [[0, 5, 10], 16, [0, 10]],
  ])("keeps of %o with a gap of %i: %o", (values, gap, expected) => {
    expect(kept(values, gap)).toEqual(expected);
  });
});
