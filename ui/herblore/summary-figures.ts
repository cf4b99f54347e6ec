// Figures the Herblore pages show that are not game results of their own.
import { MAX_LEVEL } from "../lib/levels";

/** Herblore levels may carry decimals: a typed level is only limited to 1..99, never floored. */
export const limitLevel = (value: number) => Math.min(MAX_LEVEL, Math.max(1, value));

/** The shares of the banked total from potions and from Mixology, in percent (whole numbers for the labels). */
export function xpShares(potionXp: number, total: number) {
  const potions = total > 0 ? (potionXp / total) * 100 : 0;
  return { potions, potionsLabel: Math.round(potions), mixologyLabel: Math.round(100 - potions) };
}
