// Figures the Herblore pages show that are not game results of their own.
/** The shares of the banked total from potions and from Mixology, in percent (whole numbers for the labels). */
export function xpShares(potionXp: number, total: number) {
  const potions = total > 0 ? (potionXp / total) * 100 : 0;
  return { potions, potionsLabel: Math.round(potions), mixologyLabel: Math.round(100 - potions) };
}
