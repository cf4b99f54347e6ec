import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../lib/calc";
import type { GatherTimePlan } from "../lib/calc/ops/woodcutting";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

export interface GatherTimePlanValue {
  result: GatherTimePlan;
}

const Context = createContext<GatherTimePlanValue | null>(null);

/** One row per tree for the quantity to gather; recomputed only when a setting it reads changes (not the target). */
export function GatherTimePlanProvider({ children }: { children: ReactNode }) {
  const { currentLevel, currentXp, xpMode, axe, inGuild, lumberjackOutfit, fellingAxeRations, gatherQuantity } =
    useWoodcuttingSettings().state;
  const value = useMemo(
    () => ({
      result: calc("woodcutting.gatherTimePlan", {
        currentLevel,
        currentXp,
        xpMode,
        axe,
        inGuild,
        lumberjackOutfit,
        fellingAxeRations,
        gatherQuantity,
      }),
    }),
    [currentLevel, currentXp, xpMode, axe, inGuild, lumberjackOutfit, fellingAxeRations, gatherQuantity],
  );
  return <Context.Provider value={value}>{children}</Context.Provider>;
}

export function useGatherTimePlan(): GatherTimePlanValue {
  const plan = useContext(Context);
  if (!plan) throw new Error("useGatherTimePlan must be used within a GatherTimePlanProvider");
  return plan;
}
