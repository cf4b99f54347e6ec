// Argument and result types of the monster drop and Monster XP operations.
import type { AllocationArgs, FarmingArgs } from "./herblore";

export type DropKind = "grimy" | "clean" | "seed";

export interface MonsterDrop {
  herbId: string;
  kind: DropKind;
  perKill: number;
}

export interface Monster {
  id: number;
  name: string;
  combat: number;
  isBoss?: true;
  isSuperior?: true;
  drops: MonsterDrop[];
}

export interface MonsterHerbRow {
  herbId: string;
  herbName: string;
  seedsPerHour: number;
  herbsPerHour: number;
  bestPotionName: string | null;
  potionXpPerHour: number;
}

export interface ConfiguredXp {
  potionXpPerHour: number;
  mixologyXpPerHour: number;
  totalXpPerHour: number;
}

export interface MonsterResult {
  monster: Monster;
  rows: MonsterHerbRow[];
  totalSeedsPerHour: number;
  totalHerbsPerHour: number;
  potionXpPerHour: number;
  mixologyXpPerHour: number;
  configured: ConfiguredXp;
}

export interface RankingEntry {
  monsterId: number;
  name: string;
  combat: number;
  xpPerKill: number;
}

export type MonsterSettingsArgs = FarmingArgs & AllocationArgs;

export interface MonsterOperations {
  "herblore.monsters": { args: Record<string, never>; result: Monster[] };
  /** null when no monster has that id. */
  "herblore.monsterResult": {
    args: { monsterId: number; killsPerHour?: number } & MonsterSettingsArgs;
    result: MonsterResult | null;
  };
  "herblore.rankingKey": { args: MonsterSettingsArgs; result: string };
  /** Without offset/count: all 225 farmable monsters sorted; with them: one batch in table order. */
  "herblore.rankFarmableMonsters": {
    args: { offset?: number; count?: number } & MonsterSettingsArgs;
    result: { total: number; entries: RankingEntry[] };
  };
}
