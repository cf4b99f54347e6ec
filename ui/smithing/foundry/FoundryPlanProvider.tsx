// The Giants' Foundry plan of the figures' settings, from the core, recomputed
// only when one of its inputs changes.
import type { BandKey, FoundryPlanResult, Journey } from "../../lib/calc/ops/smithing";
import { createPlanHolder } from "../../shell/settings/plan-holder";
import type { ReactNode } from "react";
import { FigureSettingsProvider, useFigureSettings } from "../figure-settings";
import { PLAN_FIELDS } from "./plan-args";

export interface Plan {
  result: FoundryPlanResult;
  /** Bands of the plan whose stored pick the current unlocks cannot source. */
  invalidSelections: ReadonlySet<BandKey>;
  /** Current XP and level, target, XP still needed, mould score. */
  journey: Journey;
}

const holder = createPlanHolder({
  holder: "FoundryPlanProvider",
  access: "usePlan",
  useSettings: useFigureSettings,
  operation: "smithing.foundryPlan",
  pick: PLAN_FIELDS,
  shape: ({ result, invalidSelections, ...journey }): Plan => ({
    result,
    invalidSelections: new Set(invalidSelections),
    journey,
  }),
});

/** The plan, and the settings it was worked out from, for the page's figures. */
export function FoundryPlanProvider({ children }: { children: ReactNode }) {
  return (
    <FigureSettingsProvider>
      <holder.Provider>{children}</holder.Provider>
    </FigureSettingsProvider>
  );
}
export const usePlan: () => Plan = holder.usePlan;
