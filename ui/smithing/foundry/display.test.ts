import { describe, expect, it } from "vitest";
import type { ShoppingLine } from "../../lib/calc/ops/smithing";
import { formatHoursSplit, formatLeftovers, formatTotalHours, groupByShop } from "./display";

describe("hours of a strategy row", () => {
  it.each([
    { row: { hours: 0.1875, shoppingHours: 0.05, totalHours: 0.2375 }, split: "0.2h play + 0.1h shop", total: "0.2" },
    { row: { hours: 6.625, shoppingHours: 1.4, totalHours: 8.025 }, split: "6.6h play + 1.4h shop", total: "8" },
    // A row that cannot be sourced has no shopping estimate.
    { row: { hours: 12.25 }, split: "12.3h play + — shop", total: "12.3 + —" },
  ])("$split", ({ row, split, total }) => {
    expect(formatHoursSplit(row)).toBe(split);
    expect(formatTotalHours(row)).toBe(total);
  });
});

const line = (shopId: string, itemId: string): ShoppingLine => ({
  shopId,
  itemId,
  count: 1,
  visits: 1,
  gp: 1,
  restockSeconds: 60,
});

describe("groupByShop", () => {
  it("keeps runs of one shop together, in order", () => {
    const groups = groupByShop([
      line("zeke", "a"),
      line("zeke", "b"),
      line("horvik", "c"),
      line("brian", "d"),
      line("brian", "e"),
    ]);
    expect(groups.map((g) => [g.shopId, g.lines.map((l) => l.itemId)])).toEqual([
      ["zeke", ["a", "b"]],
      ["horvik", ["c"]],
      ["brian", ["d", "e"]],
    ]);
  });

  it("gives no groups for no lines", () => {
    expect(groupByShop([])).toEqual([]);
  });
});

describe("formatLeftovers", () => {
  const METALS = ["bronze", "iron", "steel", "mithril", "adamant", "rune"] as const;

  it("lists metals with bars left in metal order, grouped digits", () => {
    expect(formatLeftovers({ steel: 1, bronze: 1200, iron: 0 }, METALS)).toBe("Bronze 1,200 · Steel 1");
  });

  it("is null when nothing is left", () => {
    expect(formatLeftovers({}, METALS)).toBeNull();
  });
});
