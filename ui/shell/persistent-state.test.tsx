// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { usePersistentState, type PersistentStateOptions } from "./persistent-state";
import { holdUntil, isLive } from "./startup-gate";
import { act, mount } from "./testing/mount";

const KEY = "test:value";

/** Mounts one persisted value; records every drawn value and exposes the setter. */
function harness<T>(initial: T | (() => T), options?: PersistentStateOptions<T>) {
  const drawn: T[] = [];
  let set!: (next: T | ((previous: T) => T)) => void;
  function Probe() {
    const [value, setValue] = usePersistentState(KEY, initial, options);
    drawn.push(value);
    set = setValue;
    return null;
  }
  const mounted = mount(<Probe />);
  return { drawn, set: (next: T | ((previous: T) => T)) => act(() => set(next)), mounted };
}

const stored = () => window.localStorage.getItem(KEY);
/** A level's load rule: a finite number floored and held to 1..99, anything else 1. */
const level = {
  reviver: (value: unknown) =>
    typeof value === "number" && Number.isFinite(value) ? Math.min(99, Math.max(1, Math.floor(value))) : 1,
};

beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

describe("usePersistentState", () => {
  it("draws the initial value first and writes nothing while nothing changes", () => {
    const { drawn } = harness(99);
    expect(drawn).toEqual([99]);
    expect(stored()).toBeNull();
  });

  it("adopts a stored value right after the first drawing and never writes the initial one", () => {
    window.localStorage.setItem(KEY, "42");
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { drawn } = harness(99);
    expect(drawn[0]).toBe(99);
    expect(drawn.at(-1)).toBe(42);
    expect(setItem.mock.calls).not.toContainEqual([KEY, "99"]);
    expect(stored()).toBe("42");
  });

  it.each([
    ["a corrected value different from the initial one", 1, "150", 99],
    ["a corrected value equal to the initial one", 99, "150", 99],
    ["a value of the wrong type", 50, '"75"', 1],
  ])("writes back %s once", (_, initial, text, expected) => {
    window.localStorage.setItem(KEY, text);
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { drawn } = harness(initial, level);
    expect(drawn.at(-1)).toBe(expected);
    expect(stored()).toBe(String(expected));
    expect(setItem).toHaveBeenCalledTimes(1);
  });

  it("takes a stored value as is without a reviver (null included)", () => {
    window.localStorage.setItem(KEY, "null");
    const { drawn } = harness<number | null>(99);
    expect(drawn.at(-1)).toBeNull();
    expect(stored()).toBe("null");
  });

  it("with keepStored holds a loaded value without saving it back, then saves the next change", () => {
    window.localStorage.setItem(KEY, '[1, "a"]');
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { drawn, set } = harness<unknown>(null, { keepStored: true });
    expect(drawn.at(-1)).toEqual([1, "a"]);
    expect(setItem).not.toHaveBeenCalled();
    set(["b"]);
    expect(stored()).toBe('["b"]');
  });

  it.each([
    ["not JSON", "{oops", undefined],
    [
      "a reviver that throws",
      "5",
      {
        reviver: () => {
          throw new Error("bad");
        },
      },
    ],
  ])("keeps the initial value over %s, until the next change overwrites it", (_, text, options) => {
    window.localStorage.setItem(KEY, text);
    const { drawn, set } = harness<number>(7, options);
    expect(drawn.at(-1)).toBe(7);
    expect(stored()).toBe(text);
    set(8);
    expect(stored()).toBe("8");
  });

  it("saves once per change, applying functional updates and the replacer", () => {
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { drawn, set } = harness(() => new Set<string>(), {
      replacer: (value) => [...value],
      reviver: (value) => new Set(value as string[]),
    });
    set((previous) => new Set([...previous, "ranarr"]));
    set((previous) => new Set([...previous, "snapdragon"]));
    expect(stored()).toBe('["ranarr","snapdragon"]');
    expect(setItem).toHaveBeenCalledTimes(2);
    expect([...drawn.at(-1)!]).toEqual(["ranarr", "snapdragon"]);
  });

  it("does not save a set that leaves the value unchanged", () => {
    const setItem = vi.spyOn(window.localStorage, "setItem");
    const { set } = harness(5);
    set(5);
    expect(setItem).not.toHaveBeenCalled();
    set(6);
    set(5);
    expect(stored()).toBe("5");
  });

  it("reads the stored value only once the page is live, then saves as usual", async () => {
    window.localStorage.setItem(KEY, "42");
    let release!: () => void;
    holdUntil(new Promise<void>((resolve) => (release = resolve)));
    const { drawn, set } = harness(7, level);
    expect(drawn).toEqual([7]);
    // A change before then is kept and saved; the read that follows finds it.
    set(8);
    expect(stored()).toBe("8");
    await act(async () => release());
    expect(isLive()).toBe(true);
    expect(drawn.at(-1)).toBe(8);
    set(9);
    expect(stored()).toBe("9");
  });
  it("calls an initial-value function once", () => {
    const initial = vi.fn(() => 3);
    const { set } = harness(initial);
    set(4);
    set(5);
    expect(initial).toHaveBeenCalledTimes(1);
  });

  it("swallows storage failures and keeps working in memory", () => {
    vi.spyOn(window.localStorage, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(window.localStorage, "setItem").mockImplementation(() => {
      throw new Error("quota");
    });
    const { drawn, set } = harness(1);
    set(2);
    expect(drawn.at(-1)).toBe(2);
  });
});
