import type { BlastFurnaceResult } from "../../lib/calc/ops/smithing";
import { asResult, createPlanHolder } from "../../shell/settings/plan-holder";
import type { ReactNode } from "react";
import { FigureSettingsProvider, useFigureSettings } from "../figure-settings";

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
  useSettings: useFigureSettings,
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

/** The plan, and the settings it was worked out from, for the page's figures. */
export function BlastFurnacePlanProvider({ children }: { children: ReactNode }) {
  return (
    <FigureSettingsProvider>
      <holder.Provider>{children}</holder.Provider>
    </FigureSettingsProvider>
  );
}
export const useBlastFurnacePlan: () => BlastFurnacePlan = holder.usePlan;
