// Monster ranking through WebAssembly in Node, to set beside the native figure.
import { calc } from "../lib/calc";
import { loadCalcInNode } from "../lib/calc/node";
import { timePerCall } from "./timing";

await loadCalcInNode();
timePerCall("wasm herblore.rankFarmableMonsters (225, defaults)", () => calc("herblore.rankFarmableMonsters", {}));
timePerCall("wasm herblore.rankFarmableMonsters (225, all to Mixology)", () =>
  calc("herblore.rankFarmableMonsters", { enabledPotionIds: [] }),
);
timePerCall("wasm herblore.monsterResult (Aberrant spectre)", () =>
  calc("herblore.monsterResult", { monsterId: 2, killsPerHour: 250 }),
);
