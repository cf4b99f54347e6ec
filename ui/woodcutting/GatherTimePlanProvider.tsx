import type { GatherTimePlan } from "../lib/calc/ops/woodcutting";
import { asResult, createPlanHolder } from "../shell/settings/plan-holder";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

export interface GatherTimePlanValue {
  result: GatherTimePlan;
}

/** One row per tree for the quantity to gather; recomputed only when a setting it reads changes (not the target). */
const holder = createPlanHolder({
  holder: "GatherTimePlanProvider",
  access: "useGatherTimePlan",
  useSettings: useWoodcuttingSettings,
  operation: "woodcutting.gatherTimePlan",
  pick: [
    "currentLevel",
    "currentXp",
    "xpMode",
    "axe",
    "inGuild",
    "lumberjackOutfit",
    "fellingAxeRations",
    "gatherQuantity",
  ],
  shape: asResult,
});

export const GatherTimePlanProvider = holder.Provider;
export const useGatherTimePlan: () => GatherTimePlanValue = holder.usePlan;
