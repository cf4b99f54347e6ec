// How a skill describes its settings once: every field with its storage key,
// the defaults, and the load rule a stored value passes through when read back.

/** A field whose state is not plain JSON (a set, a map) and how it is stored. */
export interface FieldCodec<T> {
  fromJson: (stored: unknown) => T;
  toJson: (value: T) => unknown;
}

export interface SettingsDescription<S extends object> {
  /** Every field with its local-storage key. The field order is fixed for the life of the page. */
  storageKeys: { readonly [K in keyof S]-?: string };
  /** The settings a fresh profile starts with. */
  defaults: S;
  /**
   * The load rule of one field: its stored JSON value to a valid one. A value
   * that changes this way is written back corrected. Without a rule, a stored
   * value is taken as it stands (and never rewritten on load).
   */
  revive?: <K extends keyof S>(field: K, stored: unknown) => unknown;
  codecs?: { readonly [K in keyof S]?: FieldCodec<S[K]> };
}

/** Field → storage key, from a list of fields as the core describes them. */
export function storageKeysOf<S extends object>(fields: readonly { field: string; storageKey: string }[]) {
  return Object.fromEntries(fields.map((f) => [f.field, f.storageKey])) as SettingsDescription<S>["storageKeys"];
}

/** A description whose fields, defaults and load rules come from the core's description of the skill. */
export function describeFromCore<S extends object>(core: {
  fields: readonly { field: string; storageKey: string }[];
  defaults: S;
  revive: (stored: Partial<Record<keyof S, unknown>>) => S;
}): SettingsDescription<S> {
  return {
    storageKeys: storageKeysOf<S>(core.fields),
    defaults: core.defaults,
    revive: (field, stored) => core.revive({ [field]: stored } as Partial<Record<keyof S, unknown>>)[field],
  };
}
