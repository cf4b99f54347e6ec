// The Fletching settings (the Vale Totems tool's levels, its own Woodcutting
// level and axe, and the run assumptions), each mirrored to its own
// "fletching:v1:" key and validated when read back.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import type { FletchingSettings as FletchingSettingsState } from "../lib/calc/ops/fletching";
import type { WoodcuttingAxeId } from "../lib/calc/ops/woodcutting";
import { asBoolean, clampInteger, oneOf, reviveNullableXp } from "../lib/revive";
import { usePersistentState } from "../shell/persistent-state";

export type { FletchingSettingsState };

export interface FletchingSettingsActions {
  setCurrentLevel: (level: number) => void;
  setCurrentXp: (xp: number | null) => void;
  setXpMode: (on: boolean) => void;
  setTargetLevel: (level: number) => void;
  setSupplyMode: (mode: FletchingSettingsState["supplyMode"]) => void;
  setWoodcuttingLevel: (level: number) => void;
  setAxe: (axe: WoodcuttingAxeId) => void;
  setLogBasket: (on: boolean) => void;
  setFletchingKnife: (on: boolean) => void;
  setFletchDecorations: (on: boolean) => void;
}

export interface FletchingSettings {
  state: FletchingSettingsState;
  actions: FletchingSettingsActions;
}

const AXE_IDS: readonly WoodcuttingAxeId[] = ["bronze", "iron", "steel", "black", "mithril", "adamant", "rune", "dragon", "crystal"];

const FletchingSettingsContext = createContext<FletchingSettings | null>(null);

export function FletchingSettingsProvider({ children }: { children: ReactNode }) {
  const [currentLevel, setCurrentLevel] = usePersistentState("fletching:v1:level", 20, {
    reviver: (v) => clampInteger(v, 1, 99, 20),
  });
  const [currentXp, setCurrentXp] = usePersistentState<number | null>("fletching:v1:xp", null, { reviver: reviveNullableXp });
  const [xpMode, setXpMode] = usePersistentState("fletching:v1:xpMode", false, { reviver: (v) => asBoolean(v, false) });
  const [targetLevel, setTargetLevel] = usePersistentState("fletching:v1:target", 90, {
    reviver: (v) => clampInteger(v, 1, 99, 90),
  });
  const [supplyMode, setSupplyMode] = usePersistentState<FletchingSettingsState["supplyMode"]>("fletching:v1:supplyMode", "banked", {
    reviver: (v) => oneOf(v, ["banked", "selfSufficient"], "banked"),
  });
  const [woodcuttingLevel, setWoodcuttingLevel] = usePersistentState("fletching:v1:woodcuttingLevel", 75, {
    reviver: (v) => clampInteger(v, 1, 99, 75),
  });
  const [axe, setAxe] = usePersistentState<WoodcuttingAxeId>("fletching:v1:axe", "dragon", {
    reviver: (v) => oneOf(v, AXE_IDS, "dragon"),
  });
  const [logBasket, setLogBasket] = usePersistentState("fletching:v1:logBasket", true, { reviver: (v) => asBoolean(v, true) });
  const [fletchingKnife, setFletchingKnife] = usePersistentState("fletching:v1:fletchingKnife", false, {
    reviver: (v) => asBoolean(v, false),
  });
  const [fletchDecorations, setFletchDecorations] = usePersistentState("fletching:v1:fletchDecorations", false, {
    reviver: (v) => asBoolean(v, false),
  });
  const actions = useMemo<FletchingSettingsActions>(
    () => ({
      setCurrentLevel,
      setCurrentXp,
      setXpMode,
      setTargetLevel,
      setSupplyMode,
      setWoodcuttingLevel,
      setAxe,
      setLogBasket,
      setFletchingKnife,
      setFletchDecorations,
    }),
    [],
  );
  const value = useMemo<FletchingSettings>(
    () => ({
      state: {
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        supplyMode,
        woodcuttingLevel,
        axe,
        logBasket,
        fletchingKnife,
        fletchDecorations,
      },
      actions,
    }),
    [currentLevel, currentXp, xpMode, targetLevel, supplyMode, woodcuttingLevel, axe, logBasket, fletchingKnife, fletchDecorations, actions],
  );
  return <FletchingSettingsContext.Provider value={value}>{children}</FletchingSettingsContext.Provider>;
}

export function useFletchingSettings(): FletchingSettings {
  const settings = useContext(FletchingSettingsContext);
  if (!settings) throw new Error("useFletchingSettings must be used within a FletchingSettingsProvider");
  return settings;
}
