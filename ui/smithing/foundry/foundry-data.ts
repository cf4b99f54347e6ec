// The shops and items the shopping list names, by id.
import type { FoundryItem, FoundryShop } from "../../lib/calc/ops/smithing";
import { smithingTables } from "../smithing-data";

interface FoundryLookups {
  shopById: ReadonlyMap<string, FoundryShop>;
  itemById: ReadonlyMap<string, FoundryItem>;
}

let lookups: FoundryLookups | null = null;

export function foundryLookups(): FoundryLookups {
  if (!lookups) {
    const { foundryShops: FOUNDRY_SHOPS, foundryItems: FOUNDRY_ITEMS } = smithingTables();
    lookups = {
      shopById: new Map(FOUNDRY_SHOPS.map((shop) => [shop.id, shop])),
      itemById: new Map(FOUNDRY_ITEMS.map((item) => [item.id, item])),
    };
  }
  return lookups;
}
