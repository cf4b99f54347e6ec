import { useMemo, type Dispatch, type SetStateAction } from "react";
import { usePersistentState, type PersistentStateOptions } from "../persistent-state";
import type { SettingsDescription } from "./description";

/** One setter per field: `setCurrentLevel` for `currentLevel`. */
export type FieldSetters<S> = {
  readonly [K in keyof S & string as `set${Capitalize<K>}`]: Dispatch<SetStateAction<S[K]>>;
};

export const setterName = (field: string) => `set${field.charAt(0).toUpperCase()}${field.slice(1)}`;

function fieldOptions<S extends object, K extends keyof S>(
  description: SettingsDescription<S>,
  field: K,
): PersistentStateOptions<S[K]> {
  const { revive, codecs } = description;
  const codec = codecs?.[field];
  return {
    reviver: (stored) => {
      const valid = revive ? revive(field, stored) : stored;
      return codec ? codec.fromJson(valid) : (valid as S[K]);
    },
    replacer: codec?.toJson,
  };
}

/**
 * Every field of a description as one persisted value under its own key
 * (read right after the first drawing, written on every change), gathered
 * into one state record with one setter per field.
 */
export function useSettingsRecord<S extends object>(
  description: SettingsDescription<S>,
): { state: S; set: FieldSetters<S> } {
  const fields = Object.keys(description.storageKeys) as (keyof S & string)[];
  const values: unknown[] = [];
  const setters: unknown[] = [];
  for (const field of fields) {
    // The field list never changes for a description, so the hooks run in the same order on every drawing.
    const [value, setValue] = usePersistentState<S[typeof field]>(
      description.storageKeys[field],
      description.defaults[field],
      fieldOptions(description, field),
    );
    values.push(value);
    setters.push(setValue);
  }
  // eslint-disable-next-line react-hooks/exhaustive-deps -- one entry per field, in a fixed order
  const state = useMemo(() => Object.fromEntries(fields.map((field, i) => [field, values[i]])) as S, values);
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the setters are stable
  const set = useMemo(
    () => Object.fromEntries(fields.map((field, i) => [setterName(field), setters[i]])) as FieldSetters<S>,
    setters,
  );
  return { state, set };
}
