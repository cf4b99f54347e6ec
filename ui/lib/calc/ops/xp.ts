// Argument and result types of the experience-curve operations.
export interface XpOperations {
  xpForLevel: { args: { level: number }; result: number };
  levelForXp: { args: { xp: number }; result: number };
  experienceTable: { args: Record<string, never>; result: number[] };
  clampLevelInput: { args: { value: number }; result: number };
  clampXpInput: { args: { value: number }; result: number };
}
