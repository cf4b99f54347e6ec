// The Herblore settings as the bank pipeline and the Monster XP operations take them.
import { useMemo } from "react";
import type { ComputeArgs, HerbloreSettingsRecord } from "../lib/calc/ops/herblore";
import type { MonsterSettingsArgs } from "../lib/calc/ops/monster";

/** The arguments of `herblore.compute` for these settings (the target and the Monster XP fields play no part). */
export function computeArgs(settings: HerbloreSettingsRecord): ComputeArgs {
  const { targetLevel: _target, monsterId: _monster, killsPerHour: _kills, ...args } = settings;
  return args;
}

/** The farming and potion settings (the bank text, target, limit, monster and kill rate play no part in them). */
export function monsterSettingsArgs(settings: HerbloreSettingsRecord): MonsterSettingsArgs {
  const { bankText: _bank, limitToSecondaries: _limit, ...args } = computeArgs(settings);
  return args;
}

/**
 * The same object for as long as its fields hold the same values, so a change
 * to a setting the arguments leave out recomputes nothing. A projection always
 * lists its fields in one order, so the dependency list keeps its length.
 */
export function useStableArgs<T extends object>(args: T): T {
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the fields' values are the dependencies
  return useMemo(() => args, Object.values(args));
}
