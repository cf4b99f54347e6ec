// Argument and result types of the herblore operations.

export type PasteColour = "mox" | "aga" | "lye";
export type CompostKey = "none" | "compost" | "supercompost" | "ultracompost" | "bottomless";
export type KandarinDiaryKey = "none" | "medium" | "hard" | "elite";
export type HerbPatchId =
  | "falador"
  | "catherby"
  | "ardougne"
  | "port-phasmatys"
  | "hosidius"
  | "farming-guild"
  | "troll-stronghold"
  | "weiss"
  | "harmony-island"
  | "civitas-illa-fortis";
export type ItemKind = "seed" | "grimy" | "clean" | "unf" | PasteColour | "ignore";

export interface Herb {
  id: string;
  name: string;
  seedId: number;
  grimyId: number;
  cleanId: number;
  unfPotionId: number;
  cleanLevel: number;
  cleanXp: number;
  ctsLow: number;
  ctsHigh: number;
  /** True for Huasca only: its ctsLow is approximate. */
  ctsLowApprox: boolean;
  paste: PasteColour;
  pastePerHerb: number;
}

export interface Potion {
  id: string;
  name: string;
  level: number;
  xp: number;
  herbId: string;
  secondary: string;
  secondaryCategory: string;
  members: boolean;
  /** The quest that unlocks the potion, or null. */
  questLocked: string | null;
  allocationEligible: boolean;
  /** The base when it is not a vial of water ("coconut milk base"), or null. */
  baseNote: string | null;
}

export interface PasteAmounts {
  mox: number;
  aga: number;
  lye: number;
}

export interface RewardRecipe {
  id: string;
  name: string;
  cost: PasteAmounts;
  level: number;
  xp: number;
}

export interface ItemClass {
  kind: ItemKind;
  /** Present for the herb kinds seed, grimy, clean and unf. */
  herbId?: string;
}

export interface HerbloreData {
  herbs: Herb[];
  potions: Potion[];
  /** Herb id to its potion ids, in potion table order. */
  potionsByHerb: Record<string, string[]>;
  secondaryCategories: string[];
  /** The compost keys in the order the compost choice lists them. */
  compostKeys: CompostKey[];
  compostLabels: Record<CompostKey, string>;
  compostLives: Record<CompostKey, number>;
  /** The ten herb patches, in the order the patch choice lists them. */
  herbPatches: { id: HerbPatchId; name: string }[];
  kandarinDiaryKeys: KandarinDiaryKey[];
  kandarinDiaryLabels: Record<KandarinDiaryKey, string>;
  /** Bonuses to the chance to save a harvest life, in whole percent (Kandarin: at Catherby only). */
  saveBonusPercent: {
    magicSecateurs: number;
    farmingCape: number;
    attasPlant: number;
    kandarinDiary: Record<KandarinDiaryKey, number>;
    kourendHardDiary: number;
  };
  mixologyMinLevel: number;
  pasteItemIds: PasteAmounts;
  refiningXpPerHerb: number;
  speedupXpPerPotion: number;
  rewardRecipes: RewardRecipe[];
  defaultEnabledPotionIds: string[];
  /** The 68 known bank item ids and what they stand for. */
  itemClasses: { itemId: number; cls: ItemClass }[];
}

export interface ParsedItem {
  id: number;
  name: string;
  qty: number;
  cls: ItemClass;
}

export interface UnrecognizedItem {
  id: number;
  name: string;
  qty: number;
}

export interface ParseResult {
  items: ParsedItem[];
  unrecognizedHerbish: UnrecognizedItem[];
  ignoredCount: number;
}

export interface HerbAggregate {
  herbId: string;
  fromGrimy: number;
  fromClean: number;
  fromUnf: number;
  seedCount: number;
  fromSeeds: number;
  total: number;
}

export interface AggregateResult {
  /** One per herb, in order of each herb's first item. */
  herbs: HerbAggregate[];
  pasteOnHand: PasteAmounts;
}

/** One entry of an ordered herb id → units map. */
export interface HerbUnits {
  herbId: string;
  units: number;
}

export interface HerbChoice {
  herbId: string;
  /** null when no potion is usable: the herb goes to Mixology. */
  potionId: string | null;
}

export interface AllocationResult {
  choiceByHerb: HerbChoice[];
  leftoverUnitsByHerb: HerbUnits[];
}

export interface PotionXp {
  potionId: string;
  chosen: boolean;
  units: number;
  xp: number;
}

export interface PotionXpResult {
  /** One per potion, in potion table order. */
  results: PotionXp[];
  subtotal: number;
}

export interface RecipeUse {
  recipeId: string;
  /** Continuous optimum: may be fractional; round only for display. */
  count: number;
}

export interface MixologyResult {
  pasteFromHerbs: PasteAmounts;
  pasteOnHand: PasteAmounts;
  paste: PasteAmounts;
  leftoverPaste: PasteAmounts;
  recipeUsage: RecipeUse[];
  refiningXp: number;
  deliveryXp: number;
  speedupXp: number;
  totalXp: number;
  leftoverHerbUnits: number;
  locked: boolean;
}

export interface BankResult {
  parse: ParseResult;
  herbAggregate: AggregateResult;
  /** Each aggregate's total, in aggregate order. */
  herbUnits: HerbUnits[];
  allocation: AllocationResult;
  potions: PotionXpResult;
  mixology: MixologyResult;
  potionXp: number;
  mixologyXp: number;
  grandTotal: number;
}

/** A pinned potion per herb, stored as [herb id, potion id] pairs. */
export type PotionOverridePairs = [herbId: string, potionId: string][];

/** Omitted fields take the settings' defaults. */
export interface FarmingArgs {
  farmingLevel?: number;
  compost?: CompostKey;
  magicSecateurs?: boolean;
  farmingCape?: boolean;
  attasPlant?: boolean;
  kandarinDiary?: KandarinDiaryKey;
  kourendHardDiary?: boolean;
  /** The patches of the run; empty reads as all ten. */
  herbPatches?: HerbPatchId[];
}

/** Omitted fields take the settings' defaults (every potion but the quest-locked ones, no pins, 99, off). */
export interface AllocationArgs {
  enabledPotionIds?: string[];
  overrides?: PotionOverridePairs;
  herbloreLevel?: number;
  gateByLevel?: boolean;
}

export interface MixologyArgs {
  herbloreLevel?: number;
  gateByLevel?: boolean;
}

/** The Herblore settings as stored (sets and maps as JSON arrays). */
export interface HerbloreSettingsRecord {
  bankText: string;
  farmingLevel: number;
  herbloreLevel: number;
  targetLevel: number;
  gateByLevel: boolean;
  compost: CompostKey;
  magicSecateurs: boolean;
  enabledPotionIds: string[];
  overrides: PotionOverridePairs;
  farmingCape: boolean;
  attasPlant: boolean;
  kandarinDiary: KandarinDiaryKey;
  kourendHardDiary: boolean;
  /** The patches of the run, in table order; never empty once revived. */
  herbPatches: HerbPatchId[];
}

export type ComputeArgs = { bankText: string } & FarmingArgs & AllocationArgs;

export interface HerbloreOperations {
  "herblore.data": { args: Record<string, never>; result: HerbloreData };
  "herblore.settingsFields": {
    args: Record<string, never>;
    result: { field: keyof HerbloreSettingsRecord; storageKey: string; default: unknown }[];
  };
  "herblore.defaultSettings": { args: Record<string, never>; result: HerbloreSettingsRecord };
  "herblore.reviveSettings": {
    args: { [K in keyof HerbloreSettingsRecord]?: unknown };
    result: HerbloreSettingsRecord;
  };
  "herblore.parseBank": { args: { text: string }; result: ParseResult };
  "herblore.isHerbLike": { args: { name: string }; result: boolean };
  "herblore.expectedYieldPerSeed": { args: { herbId: string } & FarmingArgs; result: number };
  "herblore.chooseBestPotion": { args: { herbId: string } & AllocationArgs; result: Potion | null };
  "herblore.bestPotions": { args: AllocationArgs; result: HerbChoice[] };
  "herblore.allocate": { args: { herbUnits: HerbUnits[] } & AllocationArgs; result: AllocationResult };
  "herblore.computeMixology": {
    args: { leftoverUnitsByHerb: HerbUnits[]; pasteOnHand: Partial<PasteAmounts> } & MixologyArgs;
    result: MixologyResult;
  };
  "herblore.compute": { args: ComputeArgs; result: BankResult };
  "herblore.bulkToggleCategory": { args: { enabledPotionIds: string[]; category: string }; result: string[] };
}
