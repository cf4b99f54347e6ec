// The one shape in which the core describes every skill's settings (`<skill>.settingsFields`),
// and the operations that share them as a link and back them up as one file (`settings.*`).
import type { FletchingSettings } from "./fletching";
import type { HerbloreSettingsRecord } from "./herblore";
import type { SmithingSettings } from "./smithing";
import type { WoodcuttingSettings } from "./woodcutting";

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

/** The skills whose settings a link carries and a backup holds. */
export type SettingsSection = "herblore" | "smithing" | "woodcutting" | "fletching";

/** Each section's settings record, by field name, as its settings holder keeps it. */
export interface SectionSettings {
  herblore: HerbloreSettingsRecord;
  smithing: SmithingSettings;
  woodcutting: WoodcuttingSettings;
  fletching: FletchingSettings;
}

/** Fields no link carries (private to the user): a decoded link leaves them out, so the page keeps its own. */
export type BackupOnlyFields = { herblore: "bankText"; smithing: never; woodcutting: never; fletching: never };

/** A link's settings: every field it may carry, through the load rules (left out: the default). */
export type LinkedSettings<S extends SettingsSection> = Omit<SectionSettings[S], BackupOnlyFields[S]>;

export type DecodedLink =
  | { [S in SettingsSection]: { ok: true; section: S; settings: LinkedSettings<S>; keys: string[] } }[SettingsSection]
  | { ok: false; reason: string };

/** A backup's content by section ("theme": the theme key), with how many values each holds. */
export interface BackupSection {
  section: SettingsSection | "theme";
  count: number;
}

export type ReadBackupResult =
  | {
      ok: true;
      /** The program version and date that wrote the file ("" when it names none). */
      version: string;
      date: string;
      sections: BackupSection[];
      valueCount: number;
      hasBankPaste: boolean;
      /** Keys in the file that are no setting of this version; they are not restored. */
      skipped: string[];
      /** Every restored value as the text to write under its local-storage key; apply it whole. */
      store: Record<string, string>;
    }
  | { ok: false; reason: string };

/** The largest backup file read (4 MiB); a bigger one is refused before it is parsed. */
export const SETTINGS_BACKUP_MAX_BYTES = 4 * 1024 * 1024;
/** The longest link decoded. */
export const SETTINGS_LINK_MAX_CHARS = 8000;

export interface SettingsOperations {
  /** `fragment`: "s=1.<section>.<Base64URL of {storageKey: value}>", the values away from their defaults. */
  "settings.encodeLink": {
    args: { [S in SettingsSection]: { section: S; settings?: Partial<SectionSettings[S]> } }[SettingsSection];
    result: { fragment: string };
  };
  /** `link`: a whole address with "#s=1.…", or the fragment with or without "#". */
  "settings.decodeLink": { args: { link: string }; result: DecodedLink };
  /** `stored`: local-storage texts by key (null: absent); `date`: "YYYY-MM-DD". */
  "settings.writeBackup": {
    args: { stored: Record<string, string | null>; date: string };
    result: { fileName: string; text: string };
  };
  "settings.readBackup": { args: { text: string }; result: ReadBackupResult };
}
