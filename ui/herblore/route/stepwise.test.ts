import { describe, expect, it, vi } from "vitest";
import { startStepwise } from "./stepwise";

/** A pause the test lets go of, one step at a time. */
function manualPause() {
  const waiting: (() => void)[] = [];
  return {
    pause: () => new Promise<void>((resolve) => waiting.push(resolve)),
    async release() {
      waiting.shift()?.();
      await Promise.resolve();
      await Promise.resolve();
    },
  };
}

describe("startStepwise", () => {
  it("runs one step per turn, never inside the caller, and hands out the results once all have run", async () => {
    const ran: number[] = [];
    const { pause, release } = manualPause();
    const task = startStepwise(
      [1, 2, 3].map((n) => () => (ran.push(n), n * 10)),
      pause,
    );
    const listener = vi.fn();
    task.subscribe(listener);
    expect(ran).toEqual([]);
    await release();
    expect(ran).toEqual([1]);
    expect(task.results()).toBeNull();
    await release();
    await release();
    expect(ran).toEqual([1, 2, 3]);
    expect(task.results()).toEqual([10, 20, 30]);
    expect(task.results()).toBe(task.results());
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it("ends at a step that throws, with the results before it", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const task = startStepwise([
      () => "a",
      () => {
        throw new Error("no route");
      },
      () => "c",
    ]);
    await vi.waitFor(() => expect(task.results()).toEqual(["a"]));
  });
});
