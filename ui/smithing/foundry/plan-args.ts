// The settings each Giants' Foundry computation depends on, and nothing else:
// a plan keyed on their values recomputes exactly when its result can change.
import type { SmithingSettings } from "../../lib/calc/ops/smithing";
import type { ArgsPick } from "../../shell/settings/plan-holder";

/** What every band's figures depend on. */
const BAND_FIELDS = [
  "currentLevel",
  "currentXp",
  "xpMode",
  "targetLevel",
  "mouldPreset",
  "customMouldScore",
  "mistakes",
  "grog",
  "includeTierC",
  "unlocks",
  "secondsPerVisit",
] as const;

/**
 * The strategy card's inputs: whole bands, so owned bars play no part, and the
 * same for any pick (the card marks the picked row itself); sorted by the sort order.
 */
export const STRATEGY_FIELDS = [...BAND_FIELDS, "sortBy"] as const satisfies ArgsPick<
  SmithingSettings,
  "smithing.strategyBands"
>;

/** The thirteen inputs of the plan (the sort order is not one of them). */
export const PLAN_FIELDS = [...BAND_FIELDS, "ownedBars", "selections"] as const satisfies ArgsPick<
  SmithingSettings,
  "smithing.foundryPlan"
>;
