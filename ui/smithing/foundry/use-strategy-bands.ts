import { calc } from "../../lib/calc";
import type { StrategyBandsResult } from "../../lib/calc/ops/smithing";
import { usePickedSettings } from "../../shell/settings/plan-holder";
import type { SmithingSettings } from "../../lib/calc/ops/smithing";
import { STRATEGY_FIELDS } from "./plan-args";
import { useMemo } from "react";

/** Every band's strategy rows in the chosen order, with its pick and best-net row, from the core. */
export function useStrategyBands({ state }: { state: SmithingSettings }): StrategyBandsResult {
  const args = usePickedSettings(state, STRATEGY_FIELDS);
  return useMemo(() => calc("smithing.strategyBands", args), [args]);
}
