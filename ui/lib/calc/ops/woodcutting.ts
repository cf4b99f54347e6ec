// Argument and result types of the woodcutting operations.
import type { SettingField } from "./settings";

export type WoodcuttingAxeId =
  "bronze" | "iron" | "steel" | "black" | "mithril" | "adamant" | "rune" | "dragon" | "crystal";

export type WoodcuttingTreeId = "oak" | "willow" | "teak" | "maple" | "mahogany" | "yew" | "magic" | "redwood";

export interface WoodcuttingAxe {
  id: WoodcuttingAxeId;
  name: string;
  woodcuttingLevel: number;
}

export interface WoodcuttingTree {
  id: WoodcuttingTreeId;
  name: string;
  logName: string;
  woodcuttingLevel: number;
  xpPerLog: number;
  inGuild: boolean;
}

export interface SuccessChancePair {
  low: number;
  high: number;
}

/** The persisted Woodcutting settings; the plan operations take any subset (missing fields take defaults). */
export interface WoodcuttingSettings {
  currentLevel: number;
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
  axe: WoodcuttingAxeId;
  inGuild: boolean;
  lumberjackOutfit: boolean;
  fellingAxeRations: boolean;
  gatherQuantity: number;
}

/** Rate model options; a missing level counts as 60, a missing axe as "dragon", missing switches as off. */
export interface WoodcuttingRateOptions {
  woodcuttingLevel?: number;
  axe?: string;
  inGuild?: boolean;
  lumberjackOutfit?: boolean;
  fellingAxeRations?: boolean;
}

export interface WoodcuttingTreeRates {
  eligible: boolean;
  guildAvailable: boolean;
  effectiveLevel: number;
  successProbability: number;
  chopRatePerHour: number;
  keptLogsPerHour: number;
  xpPerChop: number;
  xpPerHour: number;
}

export interface WoodcuttingGatherResult {
  hoursToGather: number;
  successfulChops: number;
  xpGained: number;
}

export interface WoodcuttingTargetResult {
  logsToTarget: number;
  hoursToTarget: number;
}

export interface WoodcuttingData {
  axes: WoodcuttingAxe[];
  axeIds: WoodcuttingAxeId[];
  trees: WoodcuttingTree[];
  successChances: Record<WoodcuttingTreeId, Record<WoodcuttingAxeId, SuccessChancePair>>;
  constants: {
    rollsPerHour: number;
    guildInvisibleLevelBoost: number;
    guildWoodcuttingRequirement: number;
    lumberjackOutfitXpFactor: number;
    forestersRationsXpFactor: number;
    forestersRationsYieldFactor: number;
    axeDefault: WoodcuttingAxeId;
    woodcuttingTrainingLevelDefault: number;
    woodcuttingLevelDefault: number;
    gatherQuantityDefault: number;
    gatherQuantityMin: number;
    gatherQuantityMax: number;
    logsToLevelMinimumTreeLevel: number;
  };
  settings: SettingField<keyof WoodcuttingSettings>[];
}

/** What both tables' frames show: the effective current XP, its level and the axe actually used. */
export interface WoodcuttingPlanContext {
  currentXp: number;
  currentLevel: number;
  effectiveAxe: WoodcuttingAxeId;
}

/** A blanked row (in the guild, tree not there) has null cells, shown as dashes. */
export interface LogsToLevelRow {
  tree: WoodcuttingTree;
  rates: WoodcuttingTreeRates;
  logsAndHours: WoodcuttingTargetResult;
  blanked: boolean;
  cells: {
    xpPerLog: number;
    chopRatePerHour: number | null;
    xpPerHour: number | null;
    logsToTarget: number | null;
    hoursToTarget: number | null;
  };
}

export interface LogsToLevelPlan extends WoodcuttingPlanContext {
  targetReached: boolean;
  rows: LogsToLevelRow[];
}

export interface GatherTimeRow {
  tree: WoodcuttingTree;
  rates: WoodcuttingTreeRates;
  gather: WoodcuttingGatherResult;
  resultingLevel: number;
  blanked: boolean;
  cells: {
    chopRatePerHour: number | null;
    keptLogsPerHour: number | null;
    hoursToGather: number | null;
    xpGained: number | null;
    resultingLevel: number | null;
  };
}

export interface GatherTimePlan extends WoodcuttingPlanContext {
  /** The quantity after its load rule (1..1,000,000). */
  gatherQuantity: number;
  /** Chops (and rations) needed to keep gatherQuantity logs with rations: ceil(quantity / 0.8). */
  rationsChops: number;
  rows: GatherTimeRow[];
}

/** Stored values of any type are accepted and revived; unknown field names are refused. */
export type StoredWoodcuttingSettings = { [K in keyof WoodcuttingSettings]?: unknown };

export interface WoodcuttingOperations {
  "woodcutting.data": { args: Record<string, never>; result: WoodcuttingData };
  "woodcutting.resolveEffectiveAxe": { args: { level?: number; axe?: string }; result: WoodcuttingAxeId };
  "woodcutting.successChance": {
    args: { level?: number; axe?: string; tree: WoodcuttingTreeId };
    result: number;
  };
  "woodcutting.treeRates": {
    args: { tree: WoodcuttingTreeId; options?: WoodcuttingRateOptions };
    result: WoodcuttingTreeRates;
  };
  "woodcutting.hoursToGather": {
    args: { tree: WoodcuttingTreeId; quantity?: number; options?: WoodcuttingRateOptions };
    result: WoodcuttingGatherResult;
  };
  "woodcutting.logsToTarget": {
    args: { tree: WoodcuttingTreeId; currentXp?: number; targetLevel?: number; options?: WoodcuttingRateOptions };
    result: WoodcuttingTargetResult;
  };
  "woodcutting.settingsFields": { args: Record<string, never>; result: SettingField<keyof WoodcuttingSettings>[] };
  "woodcutting.defaultSettings": { args: Record<string, never>; result: WoodcuttingSettings };
  "woodcutting.reviveSettings": { args: StoredWoodcuttingSettings; result: WoodcuttingSettings };
  "woodcutting.logsToLevelPlan": { args: Partial<WoodcuttingSettings>; result: LogsToLevelPlan };
  "woodcutting.gatherTimePlan": { args: Partial<WoodcuttingSettings>; result: GatherTimePlan };
}
