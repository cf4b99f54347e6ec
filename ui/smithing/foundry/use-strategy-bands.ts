import { useMemo } from "react";
import { calc } from "../../lib/calc";
import type { StrategyBandsResult } from "../../lib/calc/ops/smithing";
import type { FoundrySettings } from "./foundry-settings";
import { strategyArgs } from "./plan-args";

/** Every band's strategy rows in the chosen order, with its pick and best-net row, from the core. */
export function useStrategyBands({ state }: FoundrySettings): StrategyBandsResult {
  const args = strategyArgs(state);
  // eslint-disable-next-line react-hooks/exhaustive-deps
  return useMemo(() => calc("smithing.strategyBands", args), Object.values(args));
}
