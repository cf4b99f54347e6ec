// Argument and result types of the herblore operations.
import type { SettingField } from "./settings";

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
/** "unf": in a vial of water; "baseUnf": in another base (Antidote+ (unf), Cadantine blood potion (unf), …). */
export type ItemKind = "seed" | "grimy" | "clean" | "unf" | "baseUnf" | PasteColour | "ignore";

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
  /** Present for the herb kinds seed, grimy, clean, unf and baseUnf. */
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
  /** The 71 known bank item ids and what they stand for. */
  itemClasses: { itemId: number; cls: ItemClass }[];
  /** Unfinished potions in a base other than a vial of water, with the potions each can become. */
  baseUnfItems: { itemId: number; name: string; herbId: string; potionIds: string[] }[];
  /** Bank items counted toward a secondary or base ("coconut milk", "vial of blood"), `each` per item. */
  supplyItems: { itemId: number; name: string; supply: string; each: number }[];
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
  /** Herb units: grimy, clean, water unfinished and grown from seeds. */
  total: number;
  /** Unfinished potions in another base: they make only their own potions and are not in `total`. */
  fromBaseUnf: number;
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

export type PortionForm = "herb" | "waterUnf" | "baseUnf";

/** Units of one form of one herb going to one potion (null: ground for Mixology). */
export interface Portion {
  herbId: string;
  form: PortionForm;
  potionId: string | null;
  units: number;
}

/** Unfinished potions in another base none of whose potions may be made: they make nothing. */
export interface UnusedUnf {
  itemId: number;
  name: string;
  herbId: string;
  units: number;
  potions: { potionId: string; reason: "disabled" | "level" }[];
}

/** Base-made unfinished potions the secondaries limit leaves unmade, though a potion could take them. */
export interface UnmadeUnf {
  itemId: number;
  name: string;
  herbId: string;
  units: number;
  /** The secondaries of the potions they could become. */
  categories: string[];
}

export interface AllocationResult {
  choiceByHerb: HerbChoice[];
  leftoverUnitsByHerb: HerbUnits[];
}

export interface BankAllocationResult extends AllocationResult {
  /** By herb and form, potions in table order, Mixology last. */
  portions: Portion[];
  unusedUnf: UnusedUnf[];
  /** Empty unless limited to the secondaries. */
  unmadeUnf: UnmadeUnf[];
  /** Herb units an enabled potion could take that go to Mixology for want of secondaries or bases. */
  uncoveredUnits: number;
}

/** A secondary or base ("coconut milk", "vial of blood") the potions may use. */
export interface SecondaryUse {
  category: string;
  inBank: number;
  used: number;
  /** The fewest more that earn the whole of `xpIfUnlimited`; with the limit off, how many more the plan needs. */
  shortBy: number;
  /** The potion XP this one unlimited would add (0 with the limit off). */
  xpIfUnlimited: number;
  /**
   * The change of the grand total with `shortBy` more: below 0 when the herbs those potions take earn more in
   * Mixology (0 with the limit off).
   */
  totalXpIfUnlimited: number;
}

/** A secondary and a base that one potion needs, both used up, that add potion XP only when both are raised. */
export interface SecondaryPair {
  /** The secondary, then the base, each with the fewest more that earn the gain. */
  supplies: { category: string; shortBy: number }[];
  xpIfUnlimited: number;
  totalXpIfUnlimited: number;
}

export interface PotionXp {
  potionId: string;
  chosen: boolean;
  /** Herb units it gets; limited to the secondaries: what the herb units alone allow. */
  units: number;
  xp: number;
  /** Potions made: `units` unless limited to the secondaries. */
  made: number;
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
  allocation: BankAllocationResult;
  potions: PotionXpResult;
  mixology: MixologyResult;
  potionXp: number;
  mixologyXp: number;
  grandTotal: number;
  /** Each secondary and base in use, in category order. */
  secondaries: SecondaryUse[];
  /** Limited to the secondaries: the pairs short together. */
  secondaryPairs: SecondaryPair[];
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

/** The Herblore settings as the calculations read them (a set and a map as JSON arrays). */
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
  limitToSecondaries: boolean;
  /** The Monster XP page's monster, or null. */
  monsterId: number | null;
  killsPerHour: number;
  farmingCape: boolean;
  attasPlant: boolean;
  kandarinDiary: KandarinDiaryKey;
  kourendHardDiary: boolean;
  /** The patches of the run, in table order; never empty once revived. */
  herbPatches: HerbPatchId[];
  /** The Monster XP page's farming session for its herb ranges, 0.1 to 1,000 hours. */
  sessionHours: number;
}

export type ComputeArgs = { bankText: string; limitToSecondaries?: boolean } & FarmingArgs & AllocationArgs;

export interface HerbloreOperations {
  "herblore.data": { args: Record<string, never>; result: HerbloreData };
  "herblore.settingsFields": {
    args: Record<string, never>;
    result: SettingField<keyof HerbloreSettingsRecord>[];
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
