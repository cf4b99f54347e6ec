// How a skill's settings are described: the core's rows (field, storage key,
// default, load rule, input bounds), its defaults and its load rule for a
// stored record. Nothing about a setting is written down in the pages.
import type { InputBounds, SettingField } from "../../lib/calc/ops/settings";

export type SettingFields<S> = { readonly [K in keyof S]-?: SettingField<K & string> };

export interface SettingsDescription<S extends object> {
  /** Every field's row, by field; the field order is the core's and fixed for the life of the page. */
  fields: SettingFields<S>;
  /** The settings a fresh profile starts with. */
  defaults: S;
  /** The load rule: a stored record (any subset of fields, any JSON) to the settings the pages read. */
  revive: (stored: Partial<Record<keyof S, unknown>>) => S;
}

/**
 * A description from the core's three answers. Every field of the defaults
 * needs a row and every row a default: a setting the core does not describe
 * fully stops the holder instead of going unsaved.
 */
export function describeFromCore<S extends object>(core: {
  fields: readonly SettingField<keyof S & string>[];
  defaults: S;
  revive: (stored: Partial<Record<keyof S, unknown>>) => S;
}): SettingsDescription<S> {
  const fields = Object.fromEntries(core.fields.map((row) => [row.field, row])) as SettingFields<S>;
  for (const field of Object.keys(core.defaults)) {
    if (!(field in fields)) throw new Error(`The setting "${field}" has no row (no storage key)`);
  }
  for (const row of core.fields) {
    if (!(row.field in core.defaults)) throw new Error(`The setting "${row.field}" has no default`);
  }
  return { fields, defaults: core.defaults, revive: core.revive };
}

/** The input bounds of a setting that has a number box. */
export function boundsOf(row: SettingField): InputBounds {
  if (!row.input) throw new Error(`The setting "${row.field}" has no input bounds`);
  return row.input;
}
