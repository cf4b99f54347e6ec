// The Vale Totems plan: the core's rows for every log in both supply modes,
// recomputed when a setting the figures depend on changes. The supply mode only
// picks which cells the table shows, so it is left out.
import type { ValeTotemsPlan } from "../lib/calc/ops/fletching";
import { asResult, createPlanHolder } from "../shell/settings/plan-holder";
import { useFletchingSettings } from "./FletchingSettingsProvider";

export interface ValeTotemsPlanValue {
  result: ValeTotemsPlan;
}

const holder = createPlanHolder({
  holder: "ValeTotemsPlanProvider",
  access: "useValeTotemsPlan",
  useSettings: useFletchingSettings,
  operation: "fletching.valeTotemsPlan",
  pick: [
    "currentLevel",
    "currentXp",
    "xpMode",
    "targetLevel",
    "woodcuttingLevel",
    "axe",
    "logBasket",
    "fletchingKnife",
    "fletchDecorations",
  ],
  shape: asResult,
});

export const ValeTotemsPlanProvider = holder.Provider;
export const useValeTotemsPlan: () => ValeTotemsPlanValue = holder.usePlan;
