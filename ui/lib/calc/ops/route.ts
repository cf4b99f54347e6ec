// Argument and result types of the route to the target Herblore level: the bank,
// then a monster farm in stages, and what to gather for it.
import type { AllocationArgs, FarmingArgs } from "./herblore";

/** One stretch of a farm at one XP per kill, from `fromLevel` (at `fromXp`) to `toLevel` (at `toXp`). */
export interface RouteStage {
  fromLevel: number;
  toLevel: number;
  fromXp: number;
  toXp: number;
  xpPerKill: number;
  kills: number;
  /** null without a kill rate. */
  hours: number | null;
  herbs: number;
  seeds: number;
  xp: number;
}

/** A farm worth no XP from `fromLevel` on until Mixology opens (`untilLevel`): the route stops there. */
export interface FarmStop {
  fromLevel: number;
  untilLevel: number;
  missingXp: number;
}

/** A secondary or base ("coconut milk") the farm's potions use, against what the bank has left. */
export interface SupplyToGather {
  category: string;
  need: number;
  inBank: number;
  /** What the bank's own potions use (above `inBank` when not limited to the secondaries). */
  bankUses: number;
  /** To gather: the farm's need plus the bank's use, less the stock. */
  shortBy: number;
  /** The potion XP the farm's part of the shortfall (at most `need`) makes. */
  potionXp: number;
  /** The route's XP with the farm's part gathered, less with those herbs ground for Mixology (may be below 0). */
  totalXpChange: number;
}

export interface FarmTotals {
  kills: number;
  /** Hours of killing; null without a kill rate. */
  hours: number | null;
  herbs: number;
  seeds: number;
  /** Whole herb runs the seeds take at `patches` a run. */
  herbRuns: number;
  patches: number;
  xp: number;
}

export interface FarmRoute {
  monster: { id: number; name: string; combat: number };
  /** null for a suggested farm (no monster selected). */
  killsPerHour: number | null;
  stages: RouteStage[];
  stop: FarmStop | null;
  totals: FarmTotals;
  /** Supply order: the secondary categories, then the bases. */
  gather: SupplyToGather[];
}

export interface BankLeg {
  xp: number;
  fromXp: number;
  toXp: number;
  levelReached: number;
  /** How far past the target's XP the bank alone goes (0 when it falls short). */
  pastTargetXp: number;
}

export type RouteOutcome = "alreadyThere" | "bankReaches" | "farm";

export interface HerbloreRoute {
  outcome: RouteOutcome;
  currentLevel: number;
  targetLevel: number;
  startXp: number;
  goalXp: number;
  /** null when already at the target. */
  bank: BankLeg | null;
  missingXp: number;
  /** The farms are the ranking's best three at the level the bank reached, in kills. */
  suggested: boolean;
  farms: FarmRoute[];
}

/** Every Herblore setting; omitted ones take their defaults (no monster: the ranking's best three). */
export type RouteArgs = {
  bankText?: string;
  limitToSecondaries?: boolean;
  targetLevel?: number;
  monsterId?: number | null;
  killsPerHour?: number;
} & FarmingArgs &
  AllocationArgs;

export interface RouteOperations {
  "herblore.route": { args: RouteArgs; result: HerbloreRoute };
}
