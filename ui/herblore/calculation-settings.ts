// Stored Herblore values are taken as they are, so a hand-edited or corrupt
// entry can hold anything JSON can. Before they reach the core (which refuses
// wrongly typed arguments) or a figure on screen, each value of the wrong type
// falls back to its default.
import type { ComputeArgs, HerbloreSettingsRecord } from "../lib/calc/ops/herblore";
import { asBoolean } from "../lib/revive";
import { herbloreTables } from "./herblore-data";
import { defaultHerbloreSettings, type HerbloreSettingsState } from "./HerbloreSettingsProvider";

/** The stored settings record with every value of a usable type. */
export type CalculationSettings = HerbloreSettingsRecord;

let defaults: HerbloreSettingsState | null = null;

const finite = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

function strings(values: Iterable<unknown>): string[] {
  return [...values].filter((id): id is string => typeof id === "string");
}

function pins(map: ReadonlyMap<unknown, unknown>): [string, string][] {
  return [...map].filter((pin): pin is [string, string] => typeof pin[0] === "string" && typeof pin[1] === "string");
}

/** The settings with every value of the wrong type replaced by its default. */
export function calculationSettings(state: HerbloreSettingsState): CalculationSettings {
  defaults ??= defaultHerbloreSettings();
  const compostKeys: readonly string[] = herbloreTables().compostKeys;
  return {
    bankText: typeof state.bankText === "string" ? state.bankText : defaults.bankText,
    farmingLevel: finite(state.farmingLevel, defaults.farmingLevel),
    herbloreLevel: finite(state.herbloreLevel, defaults.herbloreLevel),
    targetLevel: finite(state.targetLevel, defaults.targetLevel),
    gateByLevel: asBoolean(state.gateByLevel, defaults.gateByLevel),
    compost: compostKeys.includes(state.compost) ? state.compost : defaults.compost,
    magicSecateurs: asBoolean(state.magicSecateurs, defaults.magicSecateurs),
    enabledPotionIds: strings(state.enabledPotionIds),
    overrides: pins(state.overrides),
  };
}

/** The arguments of `herblore.compute` for these settings. */
export function computeArgs(settings: CalculationSettings): ComputeArgs {
  const { targetLevel: _target, ...args } = settings;
  return args;
}
