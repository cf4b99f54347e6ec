import { calc } from "../lib/calc";
import type { WoodcuttingSettings } from "../lib/calc/ops/woodcutting";

/** The level of the effective current XP: the exact XP while that mode is on and one is set, else the level. */
export function currentWoodcuttingLevel(
  state: Pick<WoodcuttingSettings, "currentLevel" | "currentXp" | "xpMode">,
): number {
  const xp =
    state.xpMode && state.currentXp !== null ? state.currentXp : calc("xpForLevel", { level: state.currentLevel });
  return calc("levelForXp", { xp });
}
