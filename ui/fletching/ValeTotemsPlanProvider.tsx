// The Vale Totems plan: the core's rows for every log in both supply modes,
// recomputed when a setting the figures depend on changes. The supply mode only
// picks which cells the table shows, so it is left out.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../lib/calc";
import type { ValeTotemsPlan } from "../lib/calc/ops/fletching";
import { useFletchingSettings } from "./FletchingSettingsProvider";

export interface ValeTotemsPlanValue {
  result: ValeTotemsPlan;
}

const ValeTotemsPlanContext = createContext<ValeTotemsPlanValue | null>(null);

export function ValeTotemsPlanProvider({ children }: { children: ReactNode }) {
  const { state } = useFletchingSettings();
  const {
    currentLevel,
    currentXp,
    xpMode,
    targetLevel,
    woodcuttingLevel,
    axe,
    logBasket,
    fletchingKnife,
    fletchDecorations,
  } = state;
  const plan = useMemo<ValeTotemsPlanValue>(
    () => ({
      result: calc("fletching.valeTotemsPlan", {
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        woodcuttingLevel,
        axe,
        logBasket,
        fletchingKnife,
        fletchDecorations,
      }),
    }),
    [currentLevel, currentXp, xpMode, targetLevel, woodcuttingLevel, axe, logBasket, fletchingKnife, fletchDecorations],
  );
  return <ValeTotemsPlanContext.Provider value={plan}>{children}</ValeTotemsPlanContext.Provider>;
}

export function useValeTotemsPlan(): ValeTotemsPlanValue {
  const plan = useContext(ValeTotemsPlanContext);
  if (!plan) throw new Error("useValeTotemsPlan must be used within a ValeTotemsPlanProvider");
  return plan;
}
