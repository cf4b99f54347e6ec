// Stored Herblore values are taken as they are, so a hand-edited or corrupt
// entry can hold anything JSON can. Before they reach the core (which refuses
// wrongly typed arguments) or a figure on screen, each value of the wrong type
// falls back to its default.
import type { CompostKey, ComputeArgs } from "../lib/calc/ops/herblore";
import { herbloreTables } from "./herblore-data";
import { defaultHerbloreSettings, type HerbloreSettingsState } from "./HerbloreSettingsProvider";

export interface CalculationSettings {
  bankText: string;
  farmingLevel: number;
  herbloreLevel: number;
  targetLevel: number;
  gateByLevel: boolean;
  compost: CompostKey;
  magicSecateurs: boolean;
  enabledPotionIds: string[];
  overrides: [string, string][];
}

let defaults: HerbloreSettingsState | null = null;

const finite = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;
const bool = (value: unknown, fallback: boolean) => (typeof value === "boolean" ? value : fallback);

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
    gateByLevel: bool(state.gateByLevel, defaults.gateByLevel),
    compost: compostKeys.includes(state.compost) ? state.compost : defaults.compost,
    magicSecateurs: bool(state.magicSecateurs, defaults.magicSecateurs),
    enabledPotionIds: strings(state.enabledPotionIds),
    overrides: pins(state.overrides),
  };
}

/** The arguments of `herblore.compute` for these settings. */
export function computeArgs(settings: CalculationSettings): ComputeArgs {
  const { targetLevel: _target, ...args } = settings;
  return args;
}
