import { describe, expect, it, vi } from "vitest";
import { createHintTiming, HINT_OPEN_DELAY_MS } from "./hint-timing";

describe("hint timing", () => {
  it.each([
    ["nothing shown yet", [], 1000, HINT_OPEN_DELAY_MS],
    ["a hint is open", [["open", "a", 0]], 1000, 0],
    [
      "one closed 299 ms ago",
      [
        ["open", "a", 0],
        ["close", "a", 701],
      ],
      1000,
      0,
    ],
    [
      "one closed 300 ms ago",
      [
        ["open", "a", 0],
        ["close", "a", 700],
      ],
      1000,
      HINT_OPEN_DELAY_MS,
    ],
    [
      "a replaced hint closed late, the new one still open",
      [
        ["open", "a", 0],
        ["open", "b", 10],
        ["close", "a", 20],
      ],
      1000,
      0,
    ],
  ] as const)("waits as it should when %s", (_, steps, now, delay) => {
    const timing = createHintTiming();
    const closers = { a: vi.fn(), b: vi.fn() };
    for (const [step, hint, at] of steps) {
      if (step === "open") timing.opened(closers[hint]);
      else timing.closed(closers[hint], at);
    }
    expect(timing.hoverDelay(now)).toBe(delay);
  });

  it("closes the open hint when another opens, and not when the same one opens again", () => {
    const timing = createHintTiming();
    const first = vi.fn();
    const second = vi.fn();
    timing.opened(first);
    timing.opened(first);
    expect(first).not.toHaveBeenCalled();
    timing.opened(second);
    expect(first).toHaveBeenCalledOnce();
    expect(second).not.toHaveBeenCalled();
  });
});
