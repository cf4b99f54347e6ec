// The settings a page's figures are drawn from. Working out a plan and drawing it
// can take longer than a keystroke may, so the figures follow the settings a step
// behind, at a lower priority than the inputs, and say so while they do; the
// inputs themselves read the current settings.
import { createContext, useContext, useDeferredValue, type ReactNode } from "react";
import { PendingFigures } from "../ui/pending";

export function createFigureSettings<S>(holder: string, useSettings: () => { state: S }) {
  const FigureState = createContext<S | null>(null);
  const FiguresPending = createContext(false);

  /** Hands its content the settings the figures are drawn from (the current ones once they are worked out). */
  function FigureSettingsProvider({ children }: { children: ReactNode }) {
    const { state } = useSettings();
    const shown = useDeferredValue(state);
    return (
      <FigureState.Provider value={shown}>
        <FiguresPending.Provider value={shown !== state}>{children}</FiguresPending.Provider>
      </FigureState.Provider>
    );
  }
  FigureSettingsProvider.displayName = holder;

  /** The settings the figures are drawn from: the current ones or, while those are worked out, the last drawn. */
  function useFigureSettings(): { state: S } {
    const state = useContext(FigureState);
    if (state === null) throw new Error(`useFigureSettings must be used within a ${holder}`);
    return { state };
  }

  /** Whether the figures show settings older than the current ones. */
  const useFiguresPending = () => useContext(FiguresPending);

  /** The figures, marked pending while they show settings older than the current ones. */
  function Figures({ className, children }: { className?: string; children: ReactNode }) {
    return (
      <PendingFigures pending={useFiguresPending()} className={className}>
        {children}
      </PendingFigures>
    );
  }

  return { FigureSettingsProvider, useFigureSettings, useFiguresPending, Figures };
}
