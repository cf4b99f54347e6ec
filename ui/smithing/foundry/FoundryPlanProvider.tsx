// The Giants' Foundry plan of the current settings, from the core, recomputed
// only when one of its inputs changes.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../../lib/calc";
import type { BandKey, FoundryPlanResult, Journey } from "../../lib/calc/ops/smithing";
import { useFoundrySettings } from "./foundry-settings";
import { planArgs } from "./plan-args";

export interface Plan {
  result: FoundryPlanResult;
  /** Bands of the plan whose stored pick the current unlocks cannot source. */
  invalidSelections: ReadonlySet<BandKey>;
  /** Current XP and level, target, XP still needed, mould score. */
  journey: Journey;
}

const PlanContext = createContext<Plan | null>(null);

export function FoundryPlanProvider({ children }: { children: ReactNode }) {
  const args = planArgs(useFoundrySettings().state);
  const plan = useMemo<Plan>(() => {
    const { result, invalidSelections, ...journey } = calc("smithing.foundryPlan", args);
    return { result, invalidSelections: new Set(invalidSelections), journey };
    // The args object is new on every drawing; its values decide.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, Object.values(args));
  return <PlanContext.Provider value={plan}>{children}</PlanContext.Provider>;
}

export function usePlan(): Plan {
  const plan = useContext(PlanContext);
  if (!plan) throw new Error("usePlan must be used within a FoundryPlanProvider");
  return plan;
}
