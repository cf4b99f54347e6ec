import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../lib/calc";
import type { LogsToLevelPlan } from "../lib/calc/ops/woodcutting";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

export interface LogsToLevelPlanValue {
  result: LogsToLevelPlan;
}

const Context = createContext<LogsToLevelPlanValue | null>(null);

/** One row per tree to the target level; recomputed only when a setting it reads changes (not the gather quantity). */
export function LogsToLevelPlanProvider({ children }: { children: ReactNode }) {
  const { currentLevel, currentXp, xpMode, targetLevel, axe, inGuild, lumberjackOutfit, fellingAxeRations } =
    useWoodcuttingSettings().state;
  const value = useMemo(
    () => ({
      result: calc("woodcutting.logsToLevelPlan", {
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        axe,
        inGuild,
        lumberjackOutfit,
        fellingAxeRations,
      }),
    }),
    [currentLevel, currentXp, xpMode, targetLevel, axe, inGuild, lumberjackOutfit, fellingAxeRations],
  );
  return <Context.Provider value={value}>{children}</Context.Provider>;
}

export function useLogsToLevelPlan(): LogsToLevelPlanValue {
  const plan = useContext(Context);
  if (!plan) throw new Error("useLogsToLevelPlan must be used within a LogsToLevelPlanProvider");
  return plan;
}
