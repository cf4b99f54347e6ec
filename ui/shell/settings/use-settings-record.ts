import { useCallback, useEffect, useMemo, useRef, useState, type Dispatch, type SetStateAction } from "react";
import { whenLive } from "../startup-gate";
import type { SettingsDescription } from "./description";

/** The setter of one field: a value, or an update from the field's current (revived) value. */
export type FieldSetter<S> = <K extends keyof S>(field: K) => Dispatch<SetStateAction<S[K]>>;

type Stored<S> = Partial<Record<keyof S, unknown>>;

/** Marks a field whose stored text differs from what it must be stored as. */
const UNSYNCED = Symbol("unsynced");

interface Shown<S> {
  raw: Stored<S>;
  state: S;
}

/** A shared setup shown instead of the stored record; edits change it, never storage. */
interface Shared<S> extends Shown<S> {
  /** Fields a link never carries (the bank paste): shown and kept as the visitor's own. */
  local: ReadonlySet<keyof S>;
}

interface Held<S> extends Shown<S> {
  /** What each field is stored as: as set, or as loaded (a validated field as its load rule made it). */
  raw: Stored<S>;
  /** The whole record through the load rules: what the pages read. */
  state: S;
  shared: Shared<S> | null;
}

/** Fired on the window when stored settings were replaced wholesale (a backup imported). */
export const SETTINGS_REPLACED_EVENT = "harthwick:settings-replaced";

/** What a holder offers for a shared setup. */
export interface SharedSetupActions<S> {
  /** Shows a decoded record (each field revived) over the stored one; `local` fields stay the visitor's own. */
  show: (settings: Partial<S>, local: ReadonlySet<keyof S>) => void;
  /** Stores the shown record (the local fields kept) and shows storage again. */
  keep: () => void;
  /** Shows the stored record again, storage untouched. */
  drop: () => void;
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
function load<S extends object>(description: SettingsDescription<S>, synced: Stored<S>): Shown<S> | null {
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

/** The shared record with its local fields taken from `own`. */
function withLocal<S extends object>(
  description: SettingsDescription<S>,
  raw: Stored<S>,
  own: Stored<S>,
  local: ReadonlySet<keyof S>,
  previous: S | null,
): Shared<S> {
  const merged = { ...raw };
  for (const field of local) merged[field] = own[field];
  const state = description.revive(merged);
  return { raw: merged, state: previous ? keepUnchanged(previous, state) : state, local };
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
): { state: S; set: FieldSetter<S>; showingShared: boolean; shared: SharedSetupActions<S> } {
  const [held, setHeld] = useState<Held<S>>(() => ({
    raw: { ...description.defaults },
    state: description.defaults,
    shared: null,
  }));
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

  useEffect(() => {
    const reload = () => {
      const loaded = load(description, synced());
      if (!loaded) return;
      setHeld((previous) => ({
        raw: loaded.raw,
        state: keepUnchanged(previous.state, loaded.state),
        shared:
          previous.shared &&
          withLocal(description, previous.shared.raw, loaded.raw, previous.shared.local, previous.shared.state),
      }));
    };
    const cancel = whenLive(reload);
    window.addEventListener(SETTINGS_REPLACED_EVENT, reload);
    return () => {
      cancel();
      window.removeEventListener(SETTINGS_REPLACED_EVENT, reload);
    };
  }, [description, synced]);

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
        const shown = previous.shared ?? previous;
        const value = typeof next === "function" ? (next as (current: unknown) => unknown)(shown.state[field]) : next;
        const raw = { ...shown.raw, [field]: value };
        const state = keepUnchanged(shown.state, description.revive(raw));
        return previous.shared
          ? { ...previous, shared: { ...previous.shared, raw, state } }
          : { ...previous, raw, state };
      }),
    [description],
  );

  const shared = useMemo<SharedSetupActions<S>>(
    () => ({
      show: (settings, local) =>
        setHeld((previous) => ({
          ...previous,
          shared: withLocal(
            description,
            { ...settings },
            previous.raw,
            local,
            previous.shared?.state ?? previous.state,
          ),
        })),
      keep: () =>
        setHeld((previous) => {
          if (!previous.shared) return previous;
          const raw: Stored<S> = { ...previous.shared.state };
          for (const field of previous.shared.local) raw[field] = previous.raw[field];
          return { raw, state: keepUnchanged(previous.state, description.revive(raw)), shared: null };
        }),
      drop: () => setHeld((previous) => (previous.shared ? { ...previous, shared: null } : previous)),
    }),
    [description],
  );

  return { state: (held.shared ?? held).state, set, showingShared: held.shared !== null, shared };
}
