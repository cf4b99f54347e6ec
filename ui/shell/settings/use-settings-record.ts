import { useCallback, useMemo, type Dispatch, type SetStateAction } from "react";
import { usePersistentState } from "../persistent-state";
import type { SettingsDescription } from "./description";

/** The setter of one field: a value, or an update from the field's current (revived) value. */
export type FieldSetter<S> = <K extends keyof S>(field: K) => Dispatch<SetStateAction<S[K]>>;

function reviveField<S extends object, K extends keyof S>(
  description: SettingsDescription<S>,
  field: K,
  stored: unknown,
) {
  return description.revive({ [field]: stored } as Partial<Record<keyof S, unknown>>)[field];
}

/**
 * Every field of a description as one persisted value under its row's
 * storage key (read right after the first drawing, written on every change).
 * A validated field is stored as its load rule makes it (a corrected value is
 * written back); a field kept as stored holds what storage holds and writes
 * nothing on load. Either way the record handed out is the revived one, so
 * nothing reads a raw value.
 */
export function useSettingsRecord<S extends object>(
  description: SettingsDescription<S>,
): { state: S; set: FieldSetter<S> } {
  const fields = Object.keys(description.fields) as (keyof S & string)[];
  const values: unknown[] = [];
  const setters: Dispatch<SetStateAction<unknown>>[] = [];
  for (const field of fields) {
    const row = description.fields[field];
    // The field list never changes for a description, so the hooks run in the same order on every drawing.
    const [stored, setStored] = usePersistentState<unknown>(row.storageKey, description.defaults[field], {
      reviver: row.keptAsStored ? undefined : (value) => reviveField(description, field, value),
      keepStored: row.keptAsStored,
    });
    const value = useMemo(() => reviveField(description, field, stored), [description, field, stored]);
    values.push(value);
    setters.push(setStored);
  }
  // eslint-disable-next-line react-hooks/exhaustive-deps -- one entry per field, in a fixed order
  const state = useMemo(() => Object.fromEntries(fields.map((field, i) => [field, values[i]])) as S, values);
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the setters are stable
  const setterByField = useMemo(
    () => new Map<keyof S, Dispatch<SetStateAction<unknown>>>(fields.map((field, i) => [field, setters[i]])),
    setters,
  );
  const set = useCallback(
    <K extends keyof S>(field: K): Dispatch<SetStateAction<S[K]>> => {
      const setStored = setterByField.get(field);
      if (!setStored) throw new Error(`The setting "${String(field)}" has no row`);
      return (next) =>
        setStored((stored: unknown) =>
          typeof next === "function"
            ? (next as (current: S[K]) => S[K])(reviveField(description, field, stored))
            : next,
        );
    },
    [description, setterByField],
  );
  return { state, set };
}
