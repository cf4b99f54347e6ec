import type { BlastFurnaceResult } from "../../lib/calc/ops/smithing";
import { asResult, createPlanHolder } from "../../shell/settings/plan-holder";
import { useSmithingSettings } from "../SmithingSettingsProvider";

export interface BlastFurnacePlan {
  /** One row per bar, highest XP per hour first. */
  result: BlastFurnaceResult;
}

/**
 * Every bar's rates and plan from the eight inputs they depend on. The picked
 * bar is left out on purpose: picking a bar redraws, never recomputes.
 */
const holder = createPlanHolder({
  holder: "BlastFurnacePlanProvider",
  access: "useBlastFurnacePlan",
  useSettings: useSmithingSettings,
  operation: "smithing.blastFurnace",
  pick: [
    "currentLevel",
    "currentXp",
    "xpMode",
    "targetLevel",
    "blastFurnacePenalty",
    "blastFurnaceCoalBag",
    "blastFurnaceGauntlets",
    "blastFurnaceCharos",
  ],
  shape: asResult,
});

export const BlastFurnacePlanProvider = holder.Provider;
export const useBlastFurnacePlan: () => BlastFurnacePlan = holder.usePlan;
