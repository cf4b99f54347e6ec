// The Herblore settings shared by both Herblore pages, each mirrored to its own
// "hc:" local-storage key. Stored values are taken as they are (no validation
// beyond turning the stored arrays back into a set and a map).
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../lib/calc";
import type { CompostKey } from "../lib/calc/ops/herblore";
import { usePersistentState } from "../shell/persistent-state";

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
}

export interface HerbloreSettingsActions {
  setBankText: (text: string) => void;
  setFarmingLevel: (level: number) => void;
  setHerbloreLevel: (level: number) => void;
  setTargetLevel: (level: number) => void;
  setGateByLevel: (on: boolean) => void;
  setCompost: (compost: CompostKey) => void;
  setMagicSecateurs: (on: boolean) => void;
  togglePotion: (potionId: string) => void;
  bulkToggleCategory: (category: string) => void;
  setOverride: (herbId: string, potionId: string) => void;
  clearOverride: (herbId: string) => void;
}

export interface HerbloreSettings {
  state: HerbloreSettingsState;
  actions: HerbloreSettingsActions;
}

export const HERBLORE_STORAGE_KEYS = {
  bankText: "hc:paste",
  farmingLevel: "hc:farming",
  herbloreLevel: "hc:herblore",
  targetLevel: "hc:target",
  gateByLevel: "hc:gate",
  compost: "hc:compost",
  magicSecateurs: "hc:secateurs",
  enabledPotionIds: "hc:enabled",
  overrides: "hc:overrides",
} as const;

/** The settings a fresh profile starts with, from the core. */
export function defaultHerbloreSettings(): HerbloreSettingsState {
  const defaults = calc("herblore.defaultSettings", {});
  return {
    ...defaults,
    enabledPotionIds: new Set(defaults.enabledPotionIds),
    overrides: new Map(defaults.overrides),
  };
}

const setOptions = {
  reviver: (stored: unknown) => new Set(stored as Iterable<string>) as ReadonlySet<string>,
  replacer: (value: ReadonlySet<string>) => [...value],
};

const mapOptions = {
  reviver: (stored: unknown) => new Map(stored as Iterable<[string, string]>) as ReadonlyMap<string, string>,
  replacer: (value: ReadonlyMap<string, string>) => [...value],
};

const HerbloreSettingsContext = createContext<HerbloreSettings | null>(null);

export function HerbloreSettingsProvider({ children }: { children: ReactNode }) {
  const defaults = useMemo(defaultHerbloreSettings, []);
  const keys = HERBLORE_STORAGE_KEYS;
  const [bankText, setBankText] = usePersistentState(keys.bankText, defaults.bankText);
  const [farmingLevel, setFarmingLevel] = usePersistentState(keys.farmingLevel, defaults.farmingLevel);
  const [herbloreLevel, setHerbloreLevel] = usePersistentState(keys.herbloreLevel, defaults.herbloreLevel);
  const [targetLevel, setTargetLevel] = usePersistentState(keys.targetLevel, defaults.targetLevel);
  const [gateByLevel, setGateByLevel] = usePersistentState(keys.gateByLevel, defaults.gateByLevel);
  const [compost, setCompost] = usePersistentState(keys.compost, defaults.compost);
  const [magicSecateurs, setMagicSecateurs] = usePersistentState(keys.magicSecateurs, defaults.magicSecateurs);
  const [enabledPotionIds, setEnabledPotionIds] = usePersistentState(
    keys.enabledPotionIds,
    defaults.enabledPotionIds,
    setOptions,
  );
  const [overrides, setOverrides] = usePersistentState(keys.overrides, defaults.overrides, mapOptions);

  const actions = useMemo<HerbloreSettingsActions>(
    () => ({
      setBankText,
      setFarmingLevel,
      setHerbloreLevel,
      setTargetLevel,
      setGateByLevel,
      setCompost,
      setMagicSecateurs,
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
    // The setters are stable; listed for completeness.
    [setBankText, setFarmingLevel, setHerbloreLevel, setTargetLevel, setGateByLevel, setCompost, setMagicSecateurs, setEnabledPotionIds, setOverrides],
  );

  const value = useMemo<HerbloreSettings>(
    () => ({
      state: { bankText, farmingLevel, herbloreLevel, targetLevel, gateByLevel, compost, magicSecateurs, enabledPotionIds, overrides },
      actions,
    }),
    [bankText, farmingLevel, herbloreLevel, targetLevel, gateByLevel, compost, magicSecateurs, enabledPotionIds, overrides, actions],
  );
  return <HerbloreSettingsContext.Provider value={value}>{children}</HerbloreSettingsContext.Provider>;
}

export function useHerbloreSettings(): HerbloreSettings {
  const settings = useContext(HerbloreSettingsContext);
  if (!settings) throw new Error("useHerbloreSettings must be used within a HerbloreSettingsProvider");
  return settings;
}
