// The bank result of the Bank XP page: the core's `herblore.compute` over the
// pasted bank and the settings that change it, recomputed only when one of
// those values changes (a target level change recomputes nothing), from the
// settings the figures are drawn from (a step behind the inputs).
import type { BankResult } from "../lib/calc/ops/herblore";
import { asResult, createPlanHolder } from "../shell/settings/plan-holder";
import { COMPUTE_FIELDS } from "./compute-args";
import { useHerbloreFigureSettings } from "./figure-settings";

export interface Bank {
  result: BankResult;
}

const holder = createPlanHolder({
  holder: "BankProvider",
  access: "useBank",
  useSettings: useHerbloreFigureSettings,
  operation: "herblore.compute",
  pick: COMPUTE_FIELDS,
  shape: asResult,
});

export const BankProvider = holder.Provider;
export const useBank: () => Bank = holder.usePlan;
