// Argument and result types of the experience-curve operations.

/** How far gained XP goes from the current level toward a target level. */
export interface GoalProgress {
  startXp: number;
  goalXp: number;
  levelReached: number;
  /** goalXp − startXp, at least 0. */
  neededXp: number;
  /** Still missing after the gain, at least 0. */
  xpToGo: number;
  /** The part of the gain that counts toward the goal. */
  towardGoalXp: number;
  /** 0..100; 0 when nothing is needed. */
  progressPercent: number;
}

export interface XpOperations {
  xpForLevel: { args: { level: number }; result: number };
  levelForXp: { args: { xp: number }; result: number };
  experienceTable: { args: Record<string, never>; result: number[] };
  clampLevelInput: { args: { value: number }; result: number };
  clampXpInput: { args: { value: number }; result: number };
  clampIntegerInput: { args: { value: number; min: number; max: number }; result: number };
  goalProgress: { args: { currentLevel: number; targetLevel: number; gainedXp: number }; result: GoalProgress };
}
