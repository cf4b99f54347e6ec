// @vitest-environment happy-dom
// The record behind every settings holder, with a made-up description whose
// load rule counts its calls: one revival per change of any size.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { SettingField } from "../../lib/calc/ops/settings";
import { act, mount } from "../testing/mount";
import { describeFromCore } from "./description";
import { useSettingsRecord, type FieldSetter } from "./use-settings-record";

interface Demo {
  level: number;
  picks: string[];
  note: string;
}

const row = (field: keyof Demo, storageKey: string, keptAsStored = false): SettingField<keyof Demo> => ({
  field,
  storageKey,
  default: null,
  rule: { kind: "text" },
  input: null,
  keptAsStored,
});

/** Levels held to 1..99, picks kept only when they are strings, the note kept as stored (read as text). */
function demoDescription() {
  const revive = vi.fn((stored: Partial<Record<keyof Demo, unknown>>): Demo => {
    const level = typeof stored.level === "number" ? Math.min(99, Math.max(1, stored.level)) : 1;
    const picks = Array.isArray(stored.picks) ? stored.picks.filter((p) => typeof p === "string") : [];
    return { level, picks, note: typeof stored.note === "string" ? stored.note : "" };
  });
  const description = describeFromCore<Demo>({
    fields: [row("level", "demo:level"), row("picks", "demo:picks"), row("note", "demo:note", true)],
    defaults: { level: 1, picks: [], note: "" },
    revive,
  });
  return { description, revive };
}

function harness(stored: Record<string, string> = {}) {
  for (const [key, text] of Object.entries(stored)) window.localStorage.setItem(key, text);
  const { description, revive } = demoDescription();
  const drawn: Demo[] = [];
  let set!: FieldSetter<Demo>;
  function Probe() {
    const record = useSettingsRecord(description);
    drawn.push(record.state);
    set = record.set;
    return null;
  }
  const setItem = vi.spyOn(window.localStorage, "setItem");
  mount(<Probe />);
  return {
    drawn,
    revive,
    setItem,
    set: <K extends keyof Demo>(field: K, value: Demo[K]) => act(() => set(field)(value)),
  };
}

beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

describe("useSettingsRecord", () => {
  it("starts at the defaults without reviving or writing anything", () => {
    const h = harness();
    expect(h.drawn.at(-1)).toEqual({ level: 1, picks: [], note: "" });
    expect(h.revive).not.toHaveBeenCalled();
    expect(h.setItem).not.toHaveBeenCalled();
  });

  it("revives every stored key in one call, writes back only what its rule corrected", () => {
    const h = harness({ "demo:level": "150", "demo:picks": '["a", 7]', "demo:note": "42" });
    expect(h.revive).toHaveBeenCalledTimes(1);
    expect(h.drawn.at(-1)).toEqual({ level: 99, picks: ["a"], note: "" });
    expect(h.setItem.mock.calls).toEqual([
      ["demo:level", "99"],
      ["demo:picks", '["a"]'],
    ]);
    expect(window.localStorage.getItem("demo:note")).toBe("42");
  });

  it("revives once per change and keeps every unchanged field as the same object", () => {
    const h = harness({ "demo:picks": '["a","b"]' });
    const loaded = h.drawn.at(-1)!;
    h.revive.mockClear();
    h.set("level", 40);
    expect(h.revive).toHaveBeenCalledTimes(1);
    const after = h.drawn.at(-1)!;
    expect(after.level).toBe(40);
    expect(after.picks).toBe(loaded.picks);
    expect(h.setItem.mock.calls.at(-1)).toEqual(["demo:level", "40"]);

    // An equal value set again leaves the record itself as it was.
    h.set("picks", ["a", "b"]);
    expect(h.drawn.at(-1)).toBe(after);
  });
});
