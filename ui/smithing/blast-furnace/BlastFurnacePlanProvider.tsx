import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../../lib/calc";
import type { BlastFurnaceResult } from "../../lib/calc/ops/smithing";
import { useSmithingSettings } from "../SmithingSettingsProvider";

export interface BlastFurnacePlan {
  /** One row per bar, highest XP per hour first. */
  result: BlastFurnaceResult;
}

const BlastFurnacePlanContext = createContext<BlastFurnacePlan | null>(null);

/**
 * Computes every bar's rates and plan from the eight inputs they depend on.
 * The picked bar is left out on purpose: picking a bar redraws, never recomputes.
 */
export function BlastFurnacePlanProvider({ children }: { children: ReactNode }) {
  const { state } = useSmithingSettings();
  const {
    currentLevel,
    currentXp,
    xpMode,
    targetLevel,
    blastFurnacePenalty,
    blastFurnaceCoalBag,
    blastFurnaceGauntlets,
    blastFurnaceCharos,
  } = state;
  const plan = useMemo<BlastFurnacePlan>(
    () => ({
      result: calc("smithing.blastFurnace", {
        currentLevel,
        currentXp,
        xpMode,
        targetLevel,
        blastFurnacePenalty,
        blastFurnaceCoalBag,
        blastFurnaceGauntlets,
        blastFurnaceCharos,
      }),
    }),
    [
      currentLevel,
      currentXp,
      xpMode,
      targetLevel,
      blastFurnacePenalty,
      blastFurnaceCoalBag,
      blastFurnaceGauntlets,
      blastFurnaceCharos,
    ],
  );
  return <BlastFurnacePlanContext.Provider value={plan}>{children}</BlastFurnacePlanContext.Provider>;
}

export function useBlastFurnacePlan(): BlastFurnacePlan {
  const plan = useContext(BlastFurnacePlanContext);
  if (!plan) throw new Error("useBlastFurnacePlan must be used within a BlastFurnacePlanProvider");
  return plan;
}
