// The axe texts of the Woodcutting and Fletching sections. Both follow the same
// rules; only the punctuation differs, so each section passes its own texts.
import type { WoodcuttingAxe } from "../../lib/calc/ops/woodcutting";

export interface AxeLabelTexts {
  /** Follows the crystal axe's option text. */
  crystalRequirement: string;
  /** Joins "{axe} needs Woodcutting {level}" and "using the {axe} until then." in the fallback note. */
  fallbackJoin: string;
}

export const WOODCUTTING_AXE_LABEL_TEXTS: AxeLabelTexts = {
  crystalRequirement: ", needs Song of the Elves + 50 Agility",
  fallbackJoin: "; ",
};

const byId = (axes: readonly WoodcuttingAxe[], id: string) => axes.find((axe) => axe.id === id);
const lowerName = (axe: WoodcuttingAxe | undefined, id: string) => (axe?.name ?? id).toLowerCase();

/** "Rune axe (Woodcutting 41)"; the crystal axe adds its quest and Agility requirement. */
export function axeOptionLabel(axe: WoodcuttingAxe, texts: AxeLabelTexts): string {
  const label = `${axe.name} (Woodcutting ${axe.woodcuttingLevel})`;
  return axe.id === "crystal" ? label + texts.crystalRequirement : label;
}

/**
 * Why a weaker axe is used: "Dragon axe needs Woodcutting 61; using the rune axe until then."
 * Nothing when the chosen axe is the one used, or when the chosen id names no axe.
 */
export function axeFallbackNote(
  axes: readonly WoodcuttingAxe[],
  chosenId: string,
  effectiveId: string,
  texts: AxeLabelTexts,
): string | undefined {
  const chosen = byId(axes, chosenId);
  if (!chosen || chosenId === effectiveId) return undefined;
  return (
    `${chosen.name} needs Woodcutting ${chosen.woodcuttingLevel}${texts.fallbackJoin}` +
    `using the ${lowerName(byId(axes, effectiveId), effectiveId)} until then.`
  );
}

/** "Woodcutting 60 · rune axe (dragon needs 61)": the level, the axe used and, when it differs, the chosen one. */
export function effectiveAxeChipLabel(
  axes: readonly WoodcuttingAxe[],
  level: number,
  chosenId: string,
  effectiveId: string,
): string {
  const label = `Woodcutting ${level} · ${lowerName(byId(axes, effectiveId), effectiveId)}`;
  const chosen = byId(axes, chosenId);
  return chosen && chosenId !== effectiveId ? `${label} (${chosen.id} needs ${chosen.woodcuttingLevel})` : label;
}
