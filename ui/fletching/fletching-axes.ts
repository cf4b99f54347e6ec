// The axe labels of the Vale Totems tool, which has its own Woodcutting level and axe.
import type { WoodcuttingAxe, WoodcuttingAxeId } from "../lib/calc/ops/woodcutting";
import { fletchingData } from "./vale-totems-text";

const axeById = (id: string): WoodcuttingAxe | undefined => fletchingData().axes.find((axe) => axe.id === id);

export function woodcuttingAxeOptionLabel(axe: WoodcuttingAxe): string {
  const label = `${axe.name} (Woodcutting ${axe.woodcuttingLevel})`;
  return axe.id === "crystal" ? `${label} — needs Song of the Elves + 50 Agility` : label;
}

/** "Woodcutting 50 · rune axe (dragon needs 61)": the level, the axe swung, and why when it is not the chosen one. */
export function effectiveAxeChipLabel(woodcuttingLevel: number, chosen: string, effective: WoodcuttingAxeId): string {
  const used = axeById(effective);
  const label = `Woodcutting ${woodcuttingLevel} · ${used?.name.toLowerCase() ?? effective}`;
  const picked = axeById(chosen);
  return picked && picked.id !== effective ? `${label} (${picked.id} needs ${picked.woodcuttingLevel})` : label;
}

/** Why the chosen axe is not the one swung, or null when it is (or names no axe). */
export function axeFallbackNote(chosen: string, effective: WoodcuttingAxeId): string | null {
  const picked = axeById(chosen);
  const used = axeById(effective);
  if (!picked || !used || picked.id === effective) return null;
  return `${picked.name} needs Woodcutting ${picked.woodcuttingLevel} — using the ${used.name.toLowerCase()} until then.`;
}
