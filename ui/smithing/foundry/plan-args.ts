// The settings each Giants' Foundry computation depends on, and nothing else:
// a memo keyed on their values recomputes exactly when its result can change.
import type { SmithingSettings } from "../../lib/calc/ops/smithing";

/** The thirteen inputs of the plan (the sort order is not one of them). */
export function planArgs(s: SmithingSettings) {
  return {
    currentLevel: s.currentLevel,
    currentXp: s.currentXp,
    xpMode: s.xpMode,
    targetLevel: s.targetLevel,
    mouldPreset: s.mouldPreset,
    customMouldScore: s.customMouldScore,
    mistakes: s.mistakes,
    grog: s.grog,
    includeTierC: s.includeTierC,
    unlocks: s.unlocks,
    ownedBars: s.ownedBars,
    selections: s.selections,
    secondsPerVisit: s.secondsPerVisit,
  };
}

/**
 * The strategy card's rows: whole bands, so owned bars play no part, and the
 * same for any pick (the card marks the picked row itself); sorted by the sort order.
 */
export function strategyArgs(s: SmithingSettings) {
  const { ownedBars: _owned, selections: _picks, ...args } = planArgs(s);
  return { ...args, sortBy: s.sortBy };
}
