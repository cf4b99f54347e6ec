// Words for where a herb's forms go: the breakdown's form labels and the note
// on unfinished potions that make nothing.
import type { Portion, PortionForm, UnmadeUnf, UnusedUnf } from "../lib/calc/ops/herblore";
import { formatNumber } from "../shell/format";
import { herbloreTables } from "./herblore-data";

const FORM_WORDS: Record<Exclude<PortionForm, "baseUnf">, string> = { herb: "herbs", waterUnf: "unfinished" };

function formWord(portion: Portion): string {
  if (portion.form !== "baseUnf") return FORM_WORDS[portion.form];
  return herbloreTables().baseUnfItems.find((item) => item.herbId === portion.herbId)?.name ?? "unfinished";
}

const joinWith = (conjunction: string) => (words: readonly string[]) =>
  words.length < 2 ? words.join("") : `${words.slice(0, -1).join(", ")} ${conjunction} ${words.at(-1)}`;
export const joinAnd = joinWith("and");
const joinOr = joinWith("or");

/**
 * Potion id → the forms it is made from ("herbs", "unfinished", "Antidote++ (unf)"),
 * for the potions of herbs whose forms go to different potions; other potions have none.
 */
export function portionLabels(portions: readonly Portion[]): Map<string, string> {
  const made = portions.filter((portion) => portion.potionId !== null && portion.units > 0);
  const labels = new Map<string, string>();
  for (const herbId of new Set(made.map((portion) => portion.herbId))) {
    const ofHerb = made.filter((portion) => portion.herbId === herbId);
    const forms = new Set(ofHerb.map((portion) => portion.form)).size;
    if (forms < 2 || new Set(ofHerb.map((portion) => portion.potionId)).size < 2) continue;
    for (const potionId of new Set(ofHerb.map((portion) => portion.potionId!))) {
      const words = ofHerb.filter((portion) => portion.potionId === potionId).map(formWord);
      labels.set(potionId, [...new Set(words)].join(" + "));
    }
  }
  return labels;
}

/** "24 Antidote++ (unf) unused: Antidote++ is off". */
export function unusedUnfNote(entry: UnusedUnf): string {
  const { potionById } = herbloreTables();
  const name = (id: string) => potionById.get(id)?.name ?? id;
  const off = entry.potions.filter((potion) => potion.reason === "disabled").map((potion) => name(potion.potionId));
  const gated = entry.potions.filter((potion) => potion.reason === "level");
  const reasons: string[] = [];
  if (off.length > 0) reasons.push(`${joinAnd(off)} ${off.length === 1 ? "is" : "are"} off`);
  for (const level of new Set(gated.map((potion) => potionById.get(potion.potionId)?.level ?? 0))) {
    const names = gated
      .filter((potion) => (potionById.get(potion.potionId)?.level ?? 0) === level)
      .map((potion) => name(potion.potionId));
    reasons.push(`${joinAnd(names)} need${names.length === 1 ? "s" : ""} Herblore ${level}`);
  }
  return `${formatNumber(entry.units)} ${entry.name} unused: ${reasons.join("; ")}`;
}

/** "10 Antidote+ (unf) unmade: 10 more yew roots needed". */
export function unmadeUnfNote(entry: UnmadeUnf, supplyName: (category: string) => string): string {
  const units = formatNumber(entry.units);
  return `${units} ${entry.name} unmade: ${units} more ${joinOr(entry.categories.map(supplyName))} needed`;
}
