// The bank result of the Bank XP page: the core's `herblore.compute` over the
// pasted bank and the settings that change it, recomputed only when one of
// those values changes.
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { calc } from "../lib/calc";
import type { BankResult } from "../lib/calc/ops/herblore";
import { computeArgs, useStableArgs } from "./compute-args";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";

export interface Bank {
  result: BankResult;
}

const BankContext = createContext<Bank | null>(null);

export function BankProvider({ children }: { children: ReactNode }) {
  const { state } = useHerbloreSettings();
  // Only the inputs of the calculation: a target level change must not recompute.
  const args = useStableArgs(computeArgs(state));
  const bank = useMemo<Bank>(() => ({ result: calc("herblore.compute", args) }), [args]);
  return <BankContext.Provider value={bank}>{children}</BankContext.Provider>;
}

export function useBank(): Bank {
  const bank = useContext(BankContext);
  if (!bank) throw new Error("useBank must be used within a BankProvider");
  return bank;
}
