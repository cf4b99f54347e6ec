// The Herblore settings shared by both Herblore pages, each mirrored to its own
// "hc:" local-storage key. Stored values are taken as they are (no validation
// beyond turning the stored arrays back into a set and a map); the calculations
// read them through `calculationSettings`. Keys and defaults come from the core.
import { calc } from "../lib/calc";
import type { CompostKey, HerbPatchId, KandarinDiaryKey } from "../lib/calc/ops/herblore";
import { storageKeysOf, type SettingsDescription } from "../shell/settings/description";
import { createSettingsHolder, type SkillSettings } from "../shell/settings/create-settings-holder";

export interface HerbloreSettingsState {
  bankText: string;
  farmingLevel: number;
  herbloreLevel: number;
  targetLevel: number;
  gateByLevel: boolean;
  compost: CompostKey;
  magicSecateurs: boolean;
  enabledPotionIds: ReadonlySet<string>;
  /** Pinned potion per herb: herb id → potion id. */
  overrides: ReadonlyMap<string, string>;
  farmingCape: boolean;
  attasPlant: boolean;
  kandarinDiary: KandarinDiaryKey;
  kourendHardDiary: boolean;
  /** The patches of the run as stored; the calculation reads an empty set as all ten. */
  herbPatches: HerbPatchId[];
}

interface HerbloreUpdates {
  togglePotion: (potionId: string) => void;
  bulkToggleCategory: (category: string) => void;
  setOverride: (herbId: string, potionId: string) => void;
  clearOverride: (herbId: string) => void;
}

export type HerbloreSettingsActions = HerbloreSettings["actions"];
export type HerbloreSettings = SkillSettings<HerbloreSettingsState, HerbloreUpdates>;

/** Field → "hc:" storage key, from the core. */
export function herbloreStorageKeys() {
  return storageKeysOf<HerbloreSettingsState>(calc("herblore.settingsFields", {}));
}

/** The settings a fresh profile starts with, from the core. */
export function defaultHerbloreSettings(): HerbloreSettingsState {
  const defaults = calc("herblore.defaultSettings", {});
  return {
    ...defaults,
    enabledPotionIds: new Set(defaults.enabledPotionIds),
    overrides: new Map(defaults.overrides),
  };
}

function describeHerbloreSettings(): SettingsDescription<HerbloreSettingsState> {
  return {
    storageKeys: herbloreStorageKeys(),
    defaults: defaultHerbloreSettings(),
    codecs: {
      enabledPotionIds: {
        fromJson: (stored) => new Set(stored as Iterable<string>),
        toJson: (value) => [...value],
      },
      overrides: {
        fromJson: (stored) => new Map(stored as Iterable<[string, string]>),
        toJson: (value) => [...value],
      },
    },
  };
}

const holder = createSettingsHolder<HerbloreSettingsState, HerbloreUpdates>({
  holder: "HerbloreSettingsProvider",
  access: "useHerbloreSettings",
  describe: describeHerbloreSettings,
  actions: ({ setEnabledPotionIds, setOverrides }) => ({
    togglePotion: (potionId) =>
      setEnabledPotionIds((enabled) => {
        const next = new Set(enabled);
        if (!next.delete(potionId)) next.add(potionId);
        return next;
      }),
    bulkToggleCategory: (category) =>
      setEnabledPotionIds((enabled) => {
        const ids = [...enabled].filter((id): id is string => typeof id === "string");
        return new Set(calc("herblore.bulkToggleCategory", { enabledPotionIds: ids, category }));
      }),
    setOverride: (herbId, potionId) => setOverrides((pins) => new Map(pins).set(herbId, potionId)),
    clearOverride: (herbId) =>
      setOverrides((pins) => {
        if (!pins.has(herbId)) return pins;
        const next = new Map(pins);
        next.delete(herbId);
        return next;
      }),
  }),
});

export const HerbloreSettingsProvider = holder.Provider;
export const useHerbloreSettings = holder.useSettings;
