// The Woodcutting settings shared by both Woodcutting pages, each mirrored to
// its own "woodcutting:v1:" key and validated when read back.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import type { WoodcuttingAxeId, WoodcuttingSettings as WoodcuttingSettingsState } from "../lib/calc/ops/woodcutting";
import { asBoolean, clampInteger, oneOf, reviveNullableXp } from "../lib/revive";
import { usePersistentState } from "../shell/persistent-state";

export type { WoodcuttingSettingsState };

export interface WoodcuttingSettingsActions {
  setCurrentLevel: (level: number) => void;
  setCurrentXp: (xp: number | null) => void;
  setXpMode: (on: boolean) => void;
  setTargetLevel: (level: number) => void;
  setAxe: (axe: WoodcuttingAxeId) => void;
  setInGuild: (on: boolean) => void;
  setLumberjackOutfit: (on: boolean) => void;
  setFellingAxeRations: (on: boolean) => void;
  setGatherQuantity: (quantity: number) => void;
}

export interface WoodcuttingSettings {
  state: WoodcuttingSettingsState;
  actions: WoodcuttingSettingsActions;
}

const AXE_IDS: readonly WoodcuttingAxeId[] = ["bronze", "iron", "steel", "black", "mithril", "adamant", "rune", "dragon", "crystal"];

const Context = createContext<WoodcuttingSettings | null>(null);

export function WoodcuttingSettingsProvider({ children }: { children: ReactNode }) {
  const [currentLevel, setCurrentLevel] = usePersistentState("woodcutting:v1:level", 60, { reviver: (v) => clampInteger(v, 1, 99, 60) });
  const [currentXp, setCurrentXp] = usePersistentState<number | null>("woodcutting:v1:xp", null, { reviver: reviveNullableXp });
  const [xpMode, setXpMode] = usePersistentState("woodcutting:v1:xpMode", false, { reviver: (v) => asBoolean(v, false) });
  const [targetLevel, setTargetLevel] = usePersistentState("woodcutting:v1:target", 99, { reviver: (v) => clampInteger(v, 1, 99, 99) });
  const [axe, setAxe] = usePersistentState<WoodcuttingAxeId>("woodcutting:v1:axe", "dragon", { reviver: (v) => oneOf(v, AXE_IDS, "dragon") });
  const [inGuild, setInGuild] = usePersistentState("woodcutting:v1:inGuild", true, { reviver: (v) => asBoolean(v, true) });
  const [lumberjackOutfit, setLumberjackOutfit] = usePersistentState("woodcutting:v1:lumberjackOutfit", false, {
    reviver: (v) => asBoolean(v, false),
  });
  const [fellingAxeRations, setFellingAxeRations] = usePersistentState("woodcutting:v1:fellingAxeRations", false, {
    reviver: (v) => asBoolean(v, false),
  });
  const [gatherQuantity, setGatherQuantity] = usePersistentState("woodcutting:v1:gatherQuantity", 5000, {
    reviver: (v) => clampInteger(v, 1, 1_000_000, 5000),
  });
  const actions = useMemo<WoodcuttingSettingsActions>(
    () => ({
      setCurrentLevel,
      setCurrentXp,
      setXpMode,
      setTargetLevel,
      setAxe,
      setInGuild,
      setLumberjackOutfit,
      setFellingAxeRations,
      setGatherQuantity,
    }),
    [setCurrentLevel, setCurrentXp, setXpMode, setTargetLevel, setAxe, setInGuild, setLumberjackOutfit, setFellingAxeRations, setGatherQuantity],
  );
  const value = useMemo<WoodcuttingSettings>(
    () => ({
      state: { currentLevel, currentXp, xpMode, targetLevel, axe, inGuild, lumberjackOutfit, fellingAxeRations, gatherQuantity },
      actions,
    }),
    [currentLevel, currentXp, xpMode, targetLevel, axe, inGuild, lumberjackOutfit, fellingAxeRations, gatherQuantity, actions],
  );
  return <Context.Provider value={value}>{children}</Context.Provider>;
}

export function useWoodcuttingSettings(): WoodcuttingSettings {
  const settings = useContext(Context);
  if (!settings) throw new Error("useWoodcuttingSettings must be used within a WoodcuttingSettingsProvider");
  return settings;
}
