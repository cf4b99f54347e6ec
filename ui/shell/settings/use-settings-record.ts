import { useCallback, useEffect, useRef, useState, type Dispatch, type SetStateAction } from "react";
import { whenLive } from "../startup-gate";
import type { SettingsDescription } from "./description";

/** The setter of one field: a value, or an update from the field's current (revived) value. */
export type FieldSetter<S> = <K extends keyof S>(field: K) => Dispatch<SetStateAction<S[K]>>;

type Stored<S> = Partial<Record<keyof S, unknown>>;

/** Marks a field whose stored text differs from what it must be stored as. */
const UNSYNCED = Symbol("unsynced");

interface Held<S> {
  /** What each field is stored as: as set, or as loaded (a validated field as its load rule made it). */
  raw: Stored<S>;
  /** The whole record through the load rules: what the pages read. */
  state: S;
}

function readStored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function store(key: string, value: unknown): void {
  try {
    const text = JSON.stringify(value);
    if (text !== undefined) window.localStorage.setItem(key, text);
  } catch {
    // Quota or storage unavailable: the value lives on in memory only.
  }
}

function sameValue(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const aKeys = Object.keys(a);
  const bKeys = Object.keys(b);
  if (aKeys.length !== bKeys.length) return false;
  return aKeys.every(
    (key) =>
      Object.prototype.hasOwnProperty.call(b, key) &&
      sameValue((a as Record<string, unknown>)[key], (b as Record<string, unknown>)[key]),
  );
}

/**
 * The revived record with every field whose value did not change kept as the
 * object it was (the previous record itself when nothing changed), so a memo
 * keyed on a field's identity recomputes only when its value changes.
 */
function keepUnchanged<S extends object>(previous: S, next: S): S {
  let changed = false;
  const kept = { ...next };
  for (const field of Object.keys(next) as (keyof S)[]) {
    if (sameValue(previous[field], next[field])) kept[field] = previous[field];
    else changed = true;
  }
  return changed ? kept : previous;
}

const fieldsOf = <S extends object>(description: SettingsDescription<S>) =>
  Object.keys(description.fields) as (keyof S & string)[];

/** Reads every key (unreadable or non-JSON texts are skipped) and revives the record once. */
function load<S extends object>(description: SettingsDescription<S>, synced: Stored<S>): Held<S> | null {
  const loaded: Stored<S> = {};
  const texts = new Map<keyof S & string, string>();
  for (const field of fieldsOf(description)) {
    const text = readStored(description.fields[field].storageKey);
    if (text === null) continue;
    try {
      loaded[field] = JSON.parse(text);
      texts.set(field, text);
    } catch {
      // Not JSON: the key is left as it is and the field keeps its default.
    }
  }
  if (texts.size === 0) return null;
  const raw: Stored<S> = { ...description.defaults, ...loaded };
  const state = description.revive(raw);
  for (const [field, text] of texts) {
    if (description.fields[field].keptAsStored) {
      synced[field] = loaded[field];
      continue;
    }
    // A validated field is held as its load rule made it; a corrected value is written back,
    // even when it comes out as the default.
    raw[field] = state[field];
    synced[field] = JSON.stringify(state[field]) === text ? state[field] : UNSYNCED;
  }
  return { raw, state };
}

/**
 * Every field of a description as one persisted value under its row's
 * storage key (read right after the first drawing, written on every change).
 * The record goes through the load rules whole, once per change. A value is
 * stored as it is set; on load a validated field's corrected value is written
 * back, while a field kept as stored holds what storage holds and writes nothing on
 * load. Either way the record handed out is the revived one, so nothing reads
 * a raw value.
 */
export function useSettingsRecord<S extends object>(
  description: SettingsDescription<S>,
): { state: S; set: FieldSetter<S> } {
  const [held, setHeld] = useState<Held<S>>(() => ({ raw: { ...description.defaults }, state: description.defaults }));
  // By field, the value storage agrees with (or must not be overwritten by, until it changes): at
  // first the defaults, so nothing is written until a value is loaded or set.
  const inSync = useRef<Stored<S> | null>(null);
  const synced = useCallback(
    () =>
      (inSync.current ??= Object.fromEntries(
        fieldsOf(description).map((field) => [field, description.defaults[field]]),
      ) as Stored<S>),
    [description],
  );

  useEffect(
    () =>
      whenLive(() => {
        const loaded = load(description, synced());
        if (loaded) setHeld((previous) => ({ raw: loaded.raw, state: keepUnchanged(previous.state, loaded.state) }));
      }),
    [description, synced],
  );

  // The record last checked against storage: the first one (the defaults) needs no writing.
  const checked = useRef(held);
  useEffect(() => {
    if (checked.current === held) return;
    checked.current = held;
    const agreed = synced();
    for (const field of fieldsOf(description)) {
      const value = held.raw[field];
      if (sameValue(value, agreed[field])) continue;
      agreed[field] = value;
      store(description.fields[field].storageKey, value);
    }
  }, [description, held, synced]);

  const set = useCallback<FieldSetter<S>>(
    (field) => (next) =>
      setHeld((previous) => {
        const value =
          typeof next === "function" ? (next as (current: unknown) => unknown)(previous.state[field]) : next;
        const raw = { ...previous.raw, [field]: value };
        return { raw, state: keepUnchanged(previous.state, description.revive(raw)) };
      }),
    [description],
  );
  return { state: held.state, set };
}
