// The Smithing tables and constants, read once from the core.
import { calc } from "../lib/calc";
import type { Alloy, SmithingData } from "../lib/calc/ops/smithing";

export interface SmithingTables extends SmithingData {
  alloyById: ReadonlyMap<string, Alloy>;
}

let tables: SmithingTables | null = null;

/** The core's Smithing tables; the core must be loaded (it is before any Smithing page draws). */
export function smithingTables(): SmithingTables {
  if (!tables) {
    const data = calc("smithing.data", {});
    tables = { ...data, alloyById: new Map(data.alloys.map((alloy) => [alloy.id, alloy])) };
  }
  return tables;
}
