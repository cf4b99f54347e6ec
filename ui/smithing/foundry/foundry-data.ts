// The Giants' Foundry game data the page shows by name: shops, items, metals.
import { calc } from "../../lib/calc";
import type { FoundryItem, FoundryShop, SmithingData } from "../../lib/calc/ops/smithing";

interface FoundryData {
  data: SmithingData;
  shopById: ReadonlyMap<string, FoundryShop>;
  itemById: ReadonlyMap<string, FoundryItem>;
}

let cached: FoundryData | null = null;

/** Read from the core once, on first use. */
export function foundryData(): FoundryData {
  if (!cached) {
    const data = calc("smithing.data", {});
    cached = {
      data,
      shopById: new Map(data.FOUNDRY_SHOPS.map((shop) => [shop.id, shop])),
      itemById: new Map(data.FOUNDRY_ITEMS.map((item) => [item.id, item])),
    };
  }
  return cached;
}
