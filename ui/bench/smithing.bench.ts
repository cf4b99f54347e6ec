// WebAssembly smithing figures in Node, to set beside the native ones.
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { timePerCall } from "./timing";

const fiveBandsEveryUnlock = {
  currentLevel: 1,
  targetLevel: 99,
  includeTierC: true,
  ownedBars: { iron: 500 },
  unlocks: ["members", "ds1", "qp32", "sote", "cots", "giantDwarf", "warriorsGuild"],
  selections: {
    "1": "bronze-iron-9-19",
    "30": "iron-steel-14-14",
    "50": "steel-mithril-14-14",
    "70": "mithril-adamant-14-14",
    "85": "adamant-rune-14-14",
  },
} as const;

await loadCalcInNode();
timePerCall("wasm smithing.foundryPlan (5 bands, all unlocks)", () =>
  calc("smithing.foundryPlan", { ...fiveBandsEveryUnlock, unlocks: [...fiveBandsEveryUnlock.unlocks] }),
);
timePerCall("wasm smithing.strategyBands (5 bands, all unlocks)", () =>
  calc("smithing.strategyBands", { ...fiveBandsEveryUnlock, unlocks: [...fiveBandsEveryUnlock.unlocks] }),
);
timePerCall("wasm smithing.blastFurnace (defaults)", () => calc("smithing.blastFurnace", {}));
