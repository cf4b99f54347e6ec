import type { LogsToLevelPlan } from "../lib/calc/ops/woodcutting";
import { asResult, createPlanHolder } from "../shell/settings/plan-holder";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

export interface LogsToLevelPlanValue {
  result: LogsToLevelPlan;
}

/** One row per tree to the target level; recomputed only when a setting it reads changes (not the gather quantity). */
const holder = createPlanHolder({
  holder: "LogsToLevelPlanProvider",
  access: "useLogsToLevelPlan",
  useSettings: useWoodcuttingSettings,
  operation: "woodcutting.logsToLevelPlan",
  pick: [
    "currentLevel",
    "currentXp",
    "xpMode",
    "targetLevel",
    "axe",
    "inGuild",
    "lumberjackOutfit",
    "fellingAxeRations",
  ],
  shape: asResult,
});

export const LogsToLevelPlanProvider = holder.Provider;
export const useLogsToLevelPlan: () => LogsToLevelPlanValue = holder.usePlan;
