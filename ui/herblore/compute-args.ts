// The Herblore settings as the bank pipeline takes them.
import type { ComputeArgs, HerbloreSettingsRecord } from "../lib/calc/ops/herblore";

/** The arguments of `herblore.compute` for these settings (the target and the Monster XP fields play no part). */
export function computeArgs(settings: HerbloreSettingsRecord): ComputeArgs {
  const { targetLevel: _target, monsterId: _monster, killsPerHour: _kills, ...args } = settings;
  return args;
}
