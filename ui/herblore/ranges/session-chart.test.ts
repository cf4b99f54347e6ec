import { describe, expect, it } from "vitest";
import type { SessionRange } from "../../lib/calc/ops/ranges";
import { rangeText } from "./range-text";
import { sessionChart } from "./session-chart";

const RANGE = { expected: 12.4, p10: 9, p50: 12, p90: 16, coverage: 0.83, exact: true };

describe("session chart and range text", () => {
  it("writes a range as its two ends, or one count when they meet", () => {
    expect(rangeText({ ...RANGE, p10: 1530, p90: 1574 })).toBe("1,530–1,574");
    expect(rangeText({ ...RANGE, p10: 0, p90: 0 })).toBe("0");
  });

  it("draws each bar at its first count, named by its span in the table, its chance in per cent", () => {
    const session: SessionRange = {
      kills: 250,
      rows: [],
      total: RANGE,
      bars: [
        { from: 8, to: 10, probability: 0.25 },
        { from: 11, to: 13, probability: 0.5 },
        { from: 14, to: 14, probability: 0.24 },
      ],
    };
    const chart = sessionChart(session)!;
    expect(chart.x).toEqual([8, 11, 14]);
    expect(chart.series[0].values).toEqual([25, 50, 24]);
    expect(chart.series[0].style).toBe("bars");
    expect(chart.x.map(chart.xAxis.format)).toEqual(["8–10 herbs", "11–13 herbs", "14 herbs"]);
    expect(chart.yAxis.format(50)).toBe("50%");
    // A session that can only end one way has nothing to chart.
    expect(sessionChart({ ...session, bars: [{ from: 0, to: 0, probability: 1 }] })).toBeNull();
  });
});
