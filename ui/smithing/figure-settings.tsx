// The settings a Smithing page's figures are drawn from. Working out a plan and
// drawing it takes longer than a keystroke may, so the figures follow the
// settings a step behind, at a lower priority than the inputs, and say so
// while they do; the inputs themselves (and a picked row) read the current ones.
import { createContext, useContext, useDeferredValue, type ReactNode } from "react";
import type { SmithingSettings } from "../lib/calc/ops/smithing";
import { PendingFigures } from "../shell/ui/pending";
import { useSmithingSettings } from "./SmithingSettingsProvider";

const FigureState = createContext<SmithingSettings | null>(null);
const FiguresPending = createContext(false);

/** Hands its content the settings the figures are drawn from (the current ones once they are worked out). */
export function FigureSettingsProvider({ children }: { children: ReactNode }) {
  const { state } = useSmithingSettings();
  const shown = useDeferredValue(state);
  return (
    <FigureState.Provider value={shown}>
      <FiguresPending.Provider value={shown !== state}>{children}</FiguresPending.Provider>
    </FigureState.Provider>
  );
}

/** The settings the figures are drawn from: the current ones or, while those are worked out, the last drawn. */
export function useFigureSettings(): { state: SmithingSettings } {
  const state = useContext(FigureState);
  if (state === null) throw new Error("useFigureSettings must be used within a FigureSettingsProvider");
  return { state };
}

/** The figures, marked pending while they show settings older than the current ones. */
export function SmithingFigures({ children }: { children: ReactNode }) {
  return (
    <PendingFigures pending={useContext(FiguresPending)} className="flex flex-col gap-6">
      {children}
    </PendingFigures>
  );
}
