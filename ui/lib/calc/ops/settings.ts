// The one shape in which the core describes every skill's settings (`<skill>.settingsFields`).

/** How a stored value is read back; what does not fit takes the field's default (or null where noted). */
export type SettingRule =
  | { kind: "clampInteger"; min: number; max: number }
  | { kind: "reviveNullableXp"; min: number; max: number }
  /** Held to min..max (null: unbounded), never rounded. */
  | { kind: "clampReal"; min: number | null; max: number | null }
  | { kind: "asBoolean" }
  | { kind: "oneOf"; allowed: string[] }
  | { kind: "oneOfOrNull"; allowed: string[] }
  | { kind: "wholeNumberOrNull" }
  | { kind: "text" }
  /** Known ids in table order (allowed null: any text, as given), each once; with `emptyReadsAsDefault`, none left reads as the default. */
  | { kind: "idSet"; allowed: string[] | null; emptyReadsAsDefault?: true }
  | {
      kind: "idMap";
      keys: string[];
      values: { kind: "clampInteger"; min: number; max: number } | { kind: "oneOf"; allowed: string[] };
    }
  | { kind: "pairList" };

/** What a setting's number box holds a typed number to; `whole` boxes floor it first. */
export interface InputBounds {
  min: number;
  max: number;
  whole: boolean;
}

export interface SettingField<F extends string = string> {
  field: F;
  storageKey: string;
  default: unknown;
  rule: SettingRule;
  /** The number box's bounds; null for a setting without one. */
  input: InputBounds | null;
  /** Stored values are read as they are and never written back corrected; the rule gives what pages read. */
  keptAsStored: boolean;
}
