// Text and grouping helpers of the Giants' Foundry page; the figures come from the core.
import type { MetalId, ShoppingLine, StrategyRow } from "../../lib/calc/ops/smithing";
import { formatInteger, formatNumber } from "../../shell/format";
import { capitalize } from "../format";

type Hours = Pick<StrategyRow, "hours" | "shoppingHours" | "totalHours">;

/** "15 to 30". */
export const bandRange = ({ fromLevel, toLevel }: { fromLevel: number; toLevel: number }) =>
  `${fromLevel} to ${toLevel}`;

/** "0.2h play + 0.1h shop"; the shop part is "—" when the row has no shopping estimate. */
export function formatHoursSplit(row: Hours): string {
  const shop = row.shoppingHours === undefined ? "—" : `${formatNumber(row.shoppingHours)}h`;
  return `${formatNumber(row.hours)}h play + ${shop} shop`;
}

/** Play plus shopping hours, or the play hours and " + —" when shopping cannot be estimated. */
export function formatTotalHours(row: Hours): string {
  return row.totalHours === undefined ? `${formatNumber(row.hours)} + —` : formatNumber(row.totalHours);
}

export interface ShopGroup {
  shopId: string;
  lines: ShoppingLine[];
}

/** Runs of consecutive lines of the same shop (the lines come sorted by shop, so one group per shop). */
export function groupByShop(lines: readonly ShoppingLine[]): ShopGroup[] {
  const groups: ShopGroup[] = [];
  for (const line of lines) {
    const last = groups.at(-1);
    if (last?.shopId === line.shopId) last.lines.push(line);
    else groups.push({ shopId: line.shopId, lines: [line] });
  }
  return groups;
}

/** "Bronze 5 · Steel 1" in metal order, or null when nothing is left over. */
export function formatLeftovers(
  leftovers: Partial<Record<MetalId, number>>,
  metals: readonly MetalId[],
): string | null {
  const parts = metals
    .filter((metal) => (leftovers[metal] ?? 0) > 0)
    .map((metal) => `${capitalize(metal)} ${formatInteger(leftovers[metal]!)}`);
  return parts.length ? parts.join(" · ") : null;
}
