import { describe, expect, it } from "vitest";
import { applyStore, dateText } from "./backup";

/** A storage that refuses to write the keys in `refused`, as a full quota does. */
function memoryStorage(
  initial: Record<string, string>,
  refused: string[] = [],
): Storage & { data: Map<string, string> } {
  const data = new Map(Object.entries(initial));
  return {
    data,
    get length() {
      return data.size;
    },
    key: (i) => [...data.keys()][i] ?? null,
    getItem: (key) => data.get(key) ?? null,
    setItem: (key, value) => {
      if (refused.includes(key)) throw new DOMException("quota", "QuotaExceededError");
      data.set(key, value);
    },
    removeItem: (key) => void data.delete(key),
    clear: () => data.clear(),
  };
}

describe("importing a backup's store", () => {
  const before = { "hc:herblore": "60", "hc:paste": '"207\\tGrimy ranarr weed\\t10"', theme: "dark" };
  const store = { "hc:herblore": "90", "woodcutting:v1:targetLevel": "80", theme: "light", "hc:paste": '""' };

  it("writes every key as its raw text", () => {
    const storage = memoryStorage(before);
    applyStore(store, storage);
    expect(Object.fromEntries(storage.data)).toEqual({ ...before, ...store });
  });

  it.each([["hc:herblore"], ["woodcutting:v1:targetLevel"], ["hc:paste"]])(
    "changes nothing when writing %s fails part way",
    (refused) => {
      const storage = memoryStorage(before, [refused]);
      expect(() => applyStore(store, storage)).toThrow("quota");
      expect(Object.fromEntries(storage.data)).toEqual(before);
    },
  );
});

describe("a backup's file name date", () => {
  it.each([
    [new Date(2025, 2, 9, 23, 59), "2025-03-09"],
    [new Date(2026, 11, 31, 0, 0), "2026-12-31"],
  ])("names the local date of %s as %s", (date, text) => {
    expect(dateText(date)).toBe(text);
  });
});
