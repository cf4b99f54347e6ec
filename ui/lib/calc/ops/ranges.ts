// Argument and result types of the herb ranges: how many herbs banked seeds and
// a farming session give in 8 runs of 10 (P10 to P90) beside the expected count.
import type { FarmingArgs } from "./herblore";

export interface HerbRange {
  /** The expected count, the same figure the page shows without ranges. */
  expected: number;
  /** The smallest counts whose cumulative probability reaches 0.10, 0.50 and 0.90. */
  p10: number;
  p50: number;
  p90: number;
  /** P(p10 ≤ herbs ≤ p90), at least 0.8. */
  coverage: number;
  /** False past the exact work budget: from the cumulant approximation (within a herb of the exact). */
  exact: boolean;
}

export interface SeedStackRange extends HerbRange {
  herbId: string;
  herbName: string;
  seeds: number;
}

export interface SeedRanges {
  /** The bank's seeds per herb, in the order of each herb's first item. */
  herbs: SeedStackRange[];
  seeds: number;
  total: HerbRange;
}

export interface SessionHerbRange extends HerbRange {
  herbId: string;
  herbName: string;
}

/** The session's total herbs from `from` to `to` (both included). */
export interface SessionBar {
  from: number;
  to: number;
  probability: number;
}

export interface SessionRange {
  kills: number;
  /** In the order of the monster result's rows. */
  rows: SessionHerbRange[];
  total: HerbRange;
  /** The total's distribution from its 0.5 % to its 99.5 % point, at most 24 bars. */
  bars: SessionBar[];
}

export interface RangeOperations {
  "herblore.seedRange": { args: { bankText?: string; limitToSecondaries?: boolean } & FarmingArgs; result: SeedRanges };
  /** null when no monster has that id. */
  "herblore.sessionRange": {
    args: { monsterId: number; killsPerHour?: number; sessionHours?: number } & FarmingArgs;
    result: SessionRange | null;
  };
}
