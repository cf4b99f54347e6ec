// Words for the secondaries limit: each secondary's name as the potion list
// writes it, and what raising a short one does to the potion XP and the total.
import type { SecondaryPair, SecondaryUse } from "../lib/calc/ops/herblore";
import { formatInteger, formatNumber } from "../shell/format";
import { herbloreTables } from "./herblore-data";
import { joinAnd } from "./portion-text";

/** "Wine of zamorak", "Coconut milk": the potion list's name of a secondary or base. */
export function supplyName(category: string): string {
  const { potions, supplyItems } = herbloreTables();
  return (
    potions.find((potion) => potion.secondaryCategory === category)?.secondary ??
    supplyItems.find((item) => item.supply === category && item.each === 1)?.name ??
    category
  );
}

/** The name inside a sentence: "snape grass", "wine of zamorak". */
export function supplyWords(category: string): string {
  const name = supplyName(category);
  return name.charAt(0).toLowerCase() + name.slice(1);
}

/** "+1,500", "−2", "+0": the sign always shown, U+2212 for a minus. */
export function signedInteger(x: number): string {
  const rounded = Math.round(x) + 0;
  return `${rounded < 0 ? "\u2212" : "+"}${formatInteger(Math.abs(rounded))}`;
}

export interface ShortfallLine {
  key: string;
  /** "409.9 more snape grass", "10 magic roots and 10 coconut milk" (no break after a figure). */
  what: string;
  /** "+35,862 potion XP". */
  potionXp: string;
  /** "−110,102 in total". */
  total: string;
  /** ": those herbs earn more as paste" when the total falls; else empty. */
  why: string;
  xp: number;
}

const line = (key: string, what: string, xp: number, total: number): ShortfallLine => ({
  key,
  what,
  potionXp: `${signedInteger(xp)} potion XP`,
  total: `${signedInteger(total)} in total`,
  why: Math.round(total) < 0 ? ": those herbs earn more as paste" : "",
  xp,
});

/** Each short secondary, and each pair short together, most potion XP first (ties in category order). */
export function shortfallLines(secondaries: readonly SecondaryUse[], pairs: readonly SecondaryPair[]): ShortfallLine[] {
  const single = secondaries
    .filter((use) => use.xpIfUnlimited > 0)
    .map((use) =>
      line(
        use.category,
        `${formatNumber(use.shortBy)}\u00a0more ${supplyWords(use.category)}`,
        use.xpIfUnlimited,
        use.totalXpIfUnlimited,
      ),
    );
  const together = pairs.map((pair) =>
    line(
      pair.supplies.map((supply) => supply.category).join("+"),
      joinAnd(pair.supplies.map((supply) => `${formatNumber(supply.shortBy)}\u00a0${supplyWords(supply.category)}`)),
      pair.xpIfUnlimited,
      pair.totalXpIfUnlimited,
    ),
  );
  return [...single, ...together].sort((a, b) => b.xp - a.xp);
}

/** "612 herbs the secondaries don't cover go to Mixology". */
export function uncoveredNote(units: number): string {
  const count = formatNumber(units);
  const one = count === "1";
  return `${count} herb${one ? "" : "s"} the secondaries don't cover ${one ? "goes" : "go"} to Mixology`;
}
