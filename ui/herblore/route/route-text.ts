// The route card's sentences and figures as text.
import type { FarmRoute, FarmStop, FarmTotals, HerbloreRoute, SupplyToGather } from "../../lib/calc/ops/route";
import { formatInteger, formatNumber } from "../../shell/format";
import { signedInteger, supplyWords } from "../shortfall-text";

const plural = (count: string, one: string, many = `${one}s`) => `${count} ${count === "1" ? one : many}`;

export function routeTitle(targetLevel: number): string {
  return `Route to level ${String(targetLevel)}`;
}

/** What the bank does toward the target, or that there is nothing to do. */
export function routeHeadline(route: HerbloreRoute): string {
  const { bank } = route;
  if (route.outcome === "alreadyThere" || !bank) return `Already at level ${String(route.currentLevel)}`;
  if (route.outcome === "bankReaches") {
    return `Your bank alone takes you to level ${String(bank.levelReached)}, ${formatInteger(bank.pastTargetXp)} XP past your target (${String(route.targetLevel)})`;
  }
  return `Your bank takes you from ${formatInteger(bank.fromXp)} to ${formatInteger(bank.toXp)} XP, level ${String(bank.levelReached)}; ${formatInteger(route.missingXp)} XP remain`;
}

/** "18,751 kills or 75 hours of killing"; in kills alone without a kill rate. */
export function farmSummary(totals: FarmTotals): string {
  const kills = plural(formatInteger(totals.kills), "kill");
  return totals.hours === null ? kills : `${kills} or ${plural(hoursText(totals.hours), "hour")} of killing`;
}

export const hoursText = (hours: number) => formatNumber(hours, 1);

export const levelsText = (fromLevel: number, toLevel: number) => `${String(fromLevel)} → ${String(toLevel)}`;

/** The farm earns nothing from the stop's level until Mixology opens. */
export function stopSentence(stop: FarmStop): string {
  return `No XP from this farm below level ${String(stop.untilLevel)} with your potions`;
}

export function stopShortfall(stop: FarmStop): string {
  return `The route stops at level ${String(stop.fromLevel)}, ${formatInteger(stop.missingXp)} XP short of your target.`;
}

/** "38,303 herbs in all. 1,687 seeds to plant: 169 herb runs at 10 patches." */
export function harvestSentence(totals: FarmTotals): string {
  const herbs = `${plural(formatInteger(totals.herbs), "herb")} in all.`;
  const seeds = formatInteger(totals.seeds);
  if (seeds === "0") return `${herbs} No seeds to plant.`;
  return `${herbs} ${plural(seeds, "seed")} to plant: ${plural(formatInteger(totals.herbRuns), "herb run")} at ${plural(
    String(totals.patches),
    "patch",
    "patches",
  )}.`;
}

export interface GatherLine {
  key: string;
  /** "2,654.1 aldarium". */
  what: string;
  /** "+330,018 potion XP". */
  potionXp: string;
  /** "−25,001 in total". */
  total: string;
  /** ": those herbs earn more as paste" when the total falls; else empty. */
  why: string;
}

/** Each supply the farm's potions are short of, most potion XP first (ties in supply order). */
export function gatherLines(gather: readonly SupplyToGather[]): GatherLine[] {
  return gather
    .filter((supply) => formatNumber(supply.shortBy) !== "0")
    .sort((a, b) => b.potionXp - a.potionXp)
    .map((supply) => ({
      key: supply.category,
      what: `${formatNumber(supply.shortBy)}\u00a0${supplyWords(supply.category)}`,
      potionXp: `${signedInteger(supply.potionXp)} potion XP`,
      total: `${signedInteger(supply.totalXpChange)} in total`,
      why: Math.round(supply.totalXpChange) < 0 ? ": those herbs earn more as paste" : "",
    }));
}

/** "No monster selected: the best farms at level 73, in kills." */
export function suggestedIntro(route: HerbloreRoute): string {
  return `No monster selected: the best ${String(route.farms.length)} farms from level ${String(route.bank?.levelReached ?? route.currentLevel)}, in kills.`;
}

/** A farm's XP per kill over its stages: "229" or "120–229". */
export function xpPerKillText(farm: FarmRoute): string {
  const rates = farm.stages.map((stage) => Math.round(stage.xpPerKill));
  if (rates.length === 0) return "0";
  const low = Math.min(...rates);
  const high = Math.max(...rates);
  return low === high ? formatInteger(low) : `${formatInteger(low)}–${formatInteger(high)}`;
}
