// @vitest-environment happy-dom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { mount } from "../testing/mount";
import { useDrawnInSteps } from "./use-drawn-in-steps";

beforeEach(() =>
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame"] }),
);
afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

function drawnCounts(total: number, first: number, step: number) {
  const seen: number[] = [];
  function Probe() {
    seen.push(useDrawnInSteps(total, first, step));
    return null;
  }
  mount(<Probe />);
  return seen;
}

describe("useDrawnInSteps", () => {
  it("draws the first items at once, then a step more per frame until all are drawn", async () => {
    const seen = drawnCounts(12, 5, 5);
    expect(seen.at(-1)).toBe(5);
    for (let frame = 0; frame < 4; frame++) await act(() => vi.advanceTimersByTimeAsync(20));
    expect([...new Set(seen)]).toEqual([5, 10, 12]);
  });

  it("draws a list shorter than the first step at once and schedules nothing", async () => {
    const seen = drawnCounts(3, 5, 5);
    expect(seen.at(-1)).toBe(3);
    expect(vi.getTimerCount()).toBe(0);
  });
});
