// The ranking of farmable monsters for the current Herblore settings, through
// the core's batch operation, shared by every visit of the page in one cache.
import { calc } from "../../lib/calc";
import type { Monster, MonsterSettingsArgs } from "../../lib/calc/ops/monster";
import { findMonster } from "./monster-data";
import { RankingCache, startRankingTask, type RankingTask } from "./ranking-task";

export interface RankingEntry {
  monster: Monster;
  xpPerKill: number;
}

export type FarmableRanking = RankingTask<RankingEntry>;

const cache = new RankingCache<RankingEntry>();

export function rankingKey(settings: MonsterSettingsArgs): string {
  return calc("herblore.rankingKey", settings);
}

function rankBatch(settings: MonsterSettingsArgs, offset: number, count: number) {
  const batch = calc("herblore.rankFarmableMonsters", { ...settings, offset, count });
  const entries = batch.entries.flatMap((entry) => {
    const monster = findMonster(entry.monsterId);
    return monster ? [{ monster, xpPerKill: entry.xpPerKill }] : [];
  });
  return { total: batch.total, entries };
}

/** The task of these settings: the cached one (finished or running), or a new one started now. */
export function rankFarmableMonsters(settings: MonsterSettingsArgs, key = rankingKey(settings)): FarmableRanking {
  return cache.get(key, () => startRankingTask((offset, count) => rankBatch(settings, offset, count)));
}

/** The task of these settings if one is cached. */
export function cachedRanking(key: string): FarmableRanking | undefined {
  return cache.peek(key);
}
