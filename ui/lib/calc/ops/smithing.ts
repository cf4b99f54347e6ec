// Argument and result types of the smithing operations.
import type { SettingField } from "./settings";

export type MetalId = "bronze" | "iron" | "steel" | "mithril" | "adamant" | "rune";
export type UnlockId = "members" | "ds1" | "qp32" | "sote" | "cots" | "giantDwarf" | "warriorsGuild";
export type BandKey = "1" | "30" | "50" | "70" | "85";
export type MouldPreset = "default" | "all" | "custom";
export type SortId = "netGp" | "xpPerHour" | "totalCost";

/**
 * The Smithing settings under their persisted field names. Every field may be
 * left out (it takes its default); a stored value that does not fit its field
 * becomes the default, as when it is read back from local storage.
 */
export interface SmithingSettings {
  currentLevel: number;
  currentXp: number | null;
  xpMode: boolean;
  targetLevel: number;
  mouldPreset: MouldPreset;
  customMouldScore: number;
  mistakes: number;
  grog: boolean;
  unlocks: UnlockId[];
  includeTierC: boolean;
  ownedBars: Partial<Record<MetalId, number>>;
  selections: Partial<Record<BandKey, string>>;
  sortBy: SortId;
  secondsPerVisit: number;
  blastFurnacePenalty: number;
  blastFurnaceCoalBag: boolean;
  blastFurnaceGauntlets: boolean;
  blastFurnaceCharos: boolean;
  blastFurnaceBar: string | null;
}

export type SmithingSettingsField = SettingField<keyof SmithingSettings>;

export type SmithingSettingsArgs = { [K in keyof SmithingSettings]?: unknown };

export interface Ore {
  oreId: string;
  name: string;
  perBar: number;
  price: number;
}

export interface BlastFurnaceBar {
  id: string;
  name: string;
  level: number;
  xpPerBar: number;
  smeltRate: number;
  smeltRateCoalBag: number | null;
  xpWithGauntlets: number | null;
  smeltRateWithGauntlets: number | null;
  ores: Ore[];
}

export interface Alloy {
  id: string;
  a: MetalId;
  barsA: number;
  b: MetalId | null;
  barsB: number;
  score: number;
}

export interface UnlockInfo {
  id: UnlockId;
  label: string;
  line: string;
  hintLabel: string;
}

export interface FoundryShop {
  id: string;
  name: string;
  location: string;
  requirements: UnlockId[];
  bankAccess: { tier: "S" | "A" | "B" | "C"; nearestBank: string; teleportNote: string };
}

export interface FoundryItem {
  id: string;
  name: string;
  metal: MetalId;
  foundryBars: number;
  smithingBars: number;
  shopId: string;
  stock: number;
  restockSeconds: number;
  basePrice: number;
}

export interface SmithingData {
  blastFurnaceBars: BlastFurnaceBar[];
  oreBuyRate: number;
  cofferGpPerHour: number;
  foremanGpPerHour: number;
  foremanGpPerHourCharos: number;
  foremanFreeLevel: number;
  /** Ordan's stock of each ore per world; a world hop gives fresh stock. */
  ordanStockPerWorld: number;
  defaultPenalty: number;
  metals: MetalId[];
  depositLevel: Record<MetalId, number>;
  alloys: Alloy[];
  mouldPresets: { default: number; all: number };
  mouldScoreMin: number;
  mouldScoreMax: number;
  secondsPerVisit: number;
  secondsPerVisitMin: number;
  secondsPerVisitMax: number;
  hopCostGp: number;
  refinementXp: number;
  /** Swords per hour by the number of sections, keys "3" to "7". */
  swordsPerHourBySections: Record<string, number>;
  uniformFootnote: string;
  foundryMinLevel: number;
  unlocks: UnlockInfo[];
  unlockHintOrder: UnlockId[];
  bandKeys: BandKey[];
  sortOptions: { id: SortId; label: string }[];
  foundryShops: FoundryShop[];
  foundryItems: FoundryItem[];
  settings: SmithingSettingsField[];
}

export interface BarRates {
  penaltyPercent: number;
  effectiveBuyRate: number;
  effectiveSmeltRate: number;
  oresPerBar: number;
  xpPerBar: number;
  barsPerHour: number;
  xpPerHour: number;
  oreGpPerBar: number;
  oreGpPerHour: number;
  buyShare: number;
  smeltShare: number;
}

export interface BarPlan {
  neededXp: number;
  bars: number;
  /** `worlds`: fresh-stock world hops for the line (Ordan stocks 100 per world). */
  ores: { oreId: string; name: string; count: number; gp: number; worlds: number }[];
  oreGp: number;
  hours: number;
  cofferGp: number;
  hoursBelow60: number;
  foremanGp: number;
  totalGp: number;
}

export interface BlastFurnaceRow {
  bar: BlastFurnaceBar;
  rates: BarRates;
  plan: BarPlan;
  eligible: boolean;
  picked: boolean;
  /** Ore + coffer + the foreman fee at the current level. */
  totalGpPerHour: number;
  /** null when the row makes no XP. */
  gpPerXp: number | null;
  /** The smelt rate before the penalty, as the shopping list shows it. */
  baseSmeltRate: number;
  buyPercent: number;
  smeltPercent: number;
}

export interface BlastFurnaceResult {
  currentXp: number;
  currentLevel: number;
  targetLevel: number;
  penaltyPercent: number;
  penaltyFactor: number;
  foremanGpPerHour: number;
  pickedBar: string | null;
  /** Highest XP per hour first. */
  rows: BlastFurnaceRow[];
}

export interface UnlockStateArgs {
  unlocks?: UnlockId[];
  includeTierC?: boolean;
}

export interface AlloySupply {
  supplyOk: boolean;
  /** Present only when supplyOk is false. */
  missingUnlockHint?: string;
}

export type DemandClass = "odd" | "mandatoryTwo" | "flexible";

export interface Band {
  bracket: 1 | 30 | 50 | 70 | 85;
  key: BandKey;
  fromLevel: number;
  toLevel: number;
  startXp: number;
  endXp: number;
}

/** One alloy in one band; gp figures are per sword. */
export interface StrategyRow {
  alloy: Alloy;
  quality: number;
  handInXp: number;
  xpPerSword: number;
  swords: number;
  hours: number;
  materialGp: number;
  commissionGp: number;
  netGp: number;
  supplyOk: boolean;
  /** Present only when supplyOk is false. */
  missingUnlockHint?: string;
  /** Present only when the alloy can be sourced. */
  shoppingHours?: number;
  totalHours?: number;
  swordsPerHour: number;
  /** xpPerSword x swordsPerHour: the "XP/hour" sort key. */
  xpPerHour: number;
  /** netGp / xpPerSword. */
  netGpPerXp: number;
}

export interface StrategyBand extends Band {
  /** Sorted by the settings' sortBy. */
  rows: StrategyRow[];
  /** The stored pick when the band offers it, else null. */
  pick: string | null;
  /** The pick's row cannot be sourced under the current unlocks. */
  pickBlocked: boolean;
  /** What "Use best net for every band" picks: the sourceable row with the highest net gp. */
  bestNet: string | null;
}

export interface Journey {
  currentXp: number;
  currentLevel: number;
  targetLevel: number;
  /** max(0, XP of the target level - current XP). */
  neededXp: number;
  mouldScore: number;
}

export interface StrategyBandsResult extends Journey {
  mistakes: number;
  /** Some row has a quality of 0 or less. */
  degenerate: boolean;
  bands: StrategyBand[];
}

export interface ShoppingLine {
  shopId: string;
  itemId: string;
  count: number;
  visits: number;
  gp: number;
  restockSeconds: number;
}

export interface PlanBand extends Band {
  /** The accepted pick, with swords and hours of the simulated band. */
  suggestion?: StrategyRow;
}

export interface PlanTotals {
  xp: number;
  swords: number;
  hours: number;
  shoppingVisits: number;
  shoppingHours: number;
  totalHours: number;
  materialGp: number;
  commissionGp: number;
  netGp: number;
  reputation: number;
}

export interface FoundryPlanResult {
  bands: PlanBand[];
  shoppingByBand: Partial<Record<BandKey, ShoppingLine[]>>;
  shoppingTotal: ShoppingLine[];
  /** Only metals with more than 0. */
  leftovers: Partial<Record<MetalId, number>>;
  totals: PlanTotals;
}

export interface FoundryPlan extends Journey {
  result: FoundryPlanResult;
  /** Band keys (of bands the plan has) whose pick the current unlocks cannot source. */
  invalidSelections: BandKey[];
}

export interface Allocation {
  shopId: string;
  lines: { itemId: string; count: number }[];
  visits: number;
  fillCost: number;
  score: number;
  overshootBars: number;
}

export interface SmithingOperations {
  "smithing.data": { args: Record<string, never>; result: SmithingData };
  "smithing.settingsFields": { args: Record<string, never>; result: SmithingSettingsField[] };
  "smithing.defaultSettings": { args: Record<string, never>; result: SmithingSettings };
  "smithing.reviveSettings": { args: SmithingSettingsArgs; result: SmithingSettings };
  "smithing.blastFurnace": { args: SmithingSettingsArgs; result: BlastFurnaceResult };
  "smithing.strategyBands": { args: SmithingSettingsArgs; result: StrategyBandsResult };
  "smithing.foundryPlan": { args: SmithingSettingsArgs; result: FoundryPlan };
  "smithing.allocateClass": {
    args: UnlockStateArgs & { metal: MetalId; demandClass: DemandClass; bars: number };
    result: Allocation | null;
  };
  "smithing.alloySupply": {
    args: UnlockStateArgs & { alloy: string };
    result: AlloySupply & { materialGpPerSword: number };
  };
}
