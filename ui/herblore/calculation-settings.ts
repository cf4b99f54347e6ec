// Stored Herblore values are taken as they are, so a hand-edited or corrupt
// entry can hold anything JSON can. Before they reach a calculation or a
// figure on screen, the core's load rule gives each value of the wrong type its
// default (`herblore.reviveSettings`).
import { calc } from "../lib/calc";
import type { ComputeArgs, HerbloreSettingsRecord } from "../lib/calc/ops/herblore";
import type { HerbloreSettingsState } from "./HerbloreSettingsProvider";

/** The stored settings record with every value of a usable type. */
export type CalculationSettings = HerbloreSettingsRecord;

// The holder keeps one state object until a setting changes.
const revived = new WeakMap<HerbloreSettingsState, CalculationSettings>();

/** The settings with every value of the wrong type replaced by its default. */
export function calculationSettings(state: HerbloreSettingsState): CalculationSettings {
  let settings = revived.get(state);
  if (!settings) {
    settings = calc("herblore.reviveSettings", {
      ...state,
      enabledPotionIds: [...state.enabledPotionIds],
      overrides: [...state.overrides],
    });
    revived.set(state, settings);
  }
  return settings;
}

/** The arguments of `herblore.compute` for these settings. */
export function computeArgs(settings: CalculationSettings): ComputeArgs {
  const { targetLevel: _target, ...args } = settings;
  return args;
}
