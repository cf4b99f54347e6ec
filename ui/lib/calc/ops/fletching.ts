// Argument and result types of the fletching (Vale Totems) operations.
import type { SettingField } from "./settings";
import type { WoodcuttingAxeId } from "./woodcutting";

export type ValeTotemLogId = "oak" | "willow" | "maple" | "yew" | "magic" | "redwood";
export type SupplyMode = "banked" | "selfSufficient";

export interface ValeTotemLog {
  id: ValeTotemLogId;
  name: string;
  fletchingLevel: number;
  xpPerTotem: number;
  decorationItemName: string;
  decorationItemXp: number;
  woodcuttingLevel: number;
  woodcuttingXpPerLog: number;
  choppableInValley: boolean;
}

/** The Fletching settings; the plan takes any subset (missing fields take defaults). */
export interface FletchingSettings {
  currentLevel: number;
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
  supplyMode: SupplyMode;
  woodcuttingLevel: number;
  axe: WoodcuttingAxeId;
  logBasket: boolean;
  fletchingKnife: boolean;
  fletchDecorations: boolean;
}

/** Missing fields: Woodcutting 75, "dragon", basket on, knife and decorations off. */
export interface ValeTotemRateOptions {
  woodcuttingLevel?: number;
  axe?: string;
  logBasket?: boolean;
  fletchingKnife?: boolean;
  bankedDecorations?: boolean;
}

export interface ValeTotemBankedRates {
  totemsPerRun: number;
  logsPerRun: number;
  runSeconds: number;
  cycleSeconds: number;
  runsPerHour: number;
  xpPerRun: number;
  fletchingXpPerHour: number;
}

export interface ValeTotemSelfSufficientRates extends ValeTotemBankedRates {
  woodcuttingEligible: boolean;
  chopRatePerHour: number;
  gatherSecondsPerRun: number;
  logsChoppedPerHour: number;
  woodcuttingXpPerHour: number;
}

export interface ValeTotemRates {
  banked: ValeTotemBankedRates;
  /** null when the log cannot be chopped in the valley (redwood). */
  selfSufficient: ValeTotemSelfSufficientRates | null;
}

/** The eight figures a row shows in one mode; null is a dash. */
export interface ValeTotemCellValues {
  xpPerRun: number | null;
  cycleSeconds: number | null;
  runsPerHour: number | null;
  fletchingXpPerHour: number | null;
  gatherSecondsPerRun: number | null;
  woodcuttingXpPerHour: number | null;
  logsToTarget: number | null;
  hoursToTarget: number | null;
}

export interface ValeTotemsPlanRow {
  totemLog: ValeTotemLog;
  rates: ValeTotemRates;
  hoursToTarget: { banked: number; selfSufficient: number | null };
  logsToTarget: { banked: number; selfSufficient: number | null };
  fletchingEligible: boolean;
  cells: Record<SupplyMode, ValeTotemCellValues>;
}

export interface ValeTotemsPlan {
  currentXp: number;
  currentLevel: number;
  targetReached: boolean;
  /** The axe the chop-during mode swings at the settings' Woodcutting level. */
  effectiveAxe: WoodcuttingAxeId;
  /** The mode after its load rule; it only picks which cells the table shows. */
  supplyMode: SupplyMode;
  rows: ValeTotemsPlanRow[];
}

export interface FletchingData {
  logs: ValeTotemLog[];
  supplyModes: SupplyMode[];
  constants: {
    totemsPerRunFull: number;
    totemsPerRunPartial: number;
    logsPerTotem: number;
    runSecondsFull: number;
    runSecondsFullWithKnife: number;
    runSecondsPartial: number;
    runSecondsPartialWithKnife: number;
    bankingSecondsPerRun: number;
    valeTotemsFletchingRequirement: number;
    valeTotemsUnlockLevelsLabel: string;
  };
  settings: SettingField<keyof FletchingSettings>[];
}

export type StoredFletchingSettings = { [K in keyof FletchingSettings]?: unknown };

export interface FletchingOperations {
  "fletching.data": { args: Record<string, never>; result: FletchingData };
  "fletching.valeTotemRates": {
    args: { log: ValeTotemLogId; options?: ValeTotemRateOptions };
    result: ValeTotemRates;
  };
  "fletching.settingsFields": { args: Record<string, never>; result: SettingField<keyof FletchingSettings>[] };
  "fletching.defaultSettings": { args: Record<string, never>; result: FletchingSettings };
  "fletching.reviveSettings": { args: StoredFletchingSettings; result: FletchingSettings };
  "fletching.valeTotemsPlan": { args: Partial<FletchingSettings>; result: ValeTotemsPlan };
}
